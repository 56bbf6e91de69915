#pragma once
// The company logo: shows Logo.bmp (or the built-in logo), lets the user pick
// a JPEG or bitmap picture, no logo or the built-in one, and saves the choice
// as Logo.bmp. The caller creates it, shows it modally and destroys it; nothing
// is handed back.
#include <QDialog>
#include <QImage>

class QLabel;
class QPushButton;
class QToolButton;

class TfrmLogo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmLogo(QWidget *owner = nullptr);

    QLabel *imgLogo = nullptr;    // the logo, fitted into 297 x 184
    QLabel *imgTemp = nullptr;    // hidden: the built-in logo
    QLabel *imgBianco = nullptr;  // hidden: the blank 2 x 2 picture
    QPushButton *btnSfoglia = nullptr;
    QPushButton *btnApplica = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QToolButton *btnCancLogo = nullptr; // no logo
    QToolButton *imgEuro = nullptr;     // built-in logo

    void btnSfogliaClick();
    void btnCancLogoClick();
    void imgEuroClick();
    void btnApplicaClick();
    void btnAnnullaClick();

    // The picture shown, at the size it was made from.
    const QImage &logo() const { return m_logo; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void mostra(const QImage &immagine);
    QImage m_logo;
};

namespace logo {
// The logo command of an editor: creates the dialog with `owner`, shows it
// modally and destroys it. Returns the dialog's result code.
int apriImpostazione(QWidget *owner);
} // namespace logo
