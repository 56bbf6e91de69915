#pragma once
// The numbering start of the quotes or of the contracts. The caller writes its
// tag ("preventivi" or "contrattirvd") into lblMemory and its own caption,
// shows the dialog modally and destroys it; numerazione::apri() does all of it:
//
//   numerazione::apri(this, "contrattirvd", " Impostazione inizio numerazione contratti");
#include <QDialog>
#include <QString>

class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmNumerazione : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmNumerazione(QWidget *owner = nullptr);

    QLabel *lblMemory = nullptr; // hidden: the caller tag
    QGroupBox *grpInizio = nullptr;
    QLineEdit *txtInizio = nullptr;
    QFrame *effInizio = nullptr; // focus highlight of txtInizio
    QPushButton *btnApplica = nullptr;
    QPushButton *btnAnnulla = nullptr;

    void btnApplicaClick();
    void btnAnnullaClick();
    // Leaving txtInizio: the text becomes a whole number.
    void txtInizioExit();

protected:
    void showEvent(QShowEvent *event) override;
};

namespace numerazione {
// Creates the dialog with `owner`, writes the tag and the caption, shows it
// modally and destroys it. Returns the dialog's result code.
int apri(QWidget *owner, const QString &tag, const QString &caption);
} // namespace numerazione
