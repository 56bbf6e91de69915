#pragma once
// Height, width, length and expiry of the article shown in the warehouse
// editor, four free texts. "Applica e chiudi" hands them back; nothing is
// stored until the article is saved.
#include <QDialog>
#include <QStringList>

#include <functional>

class QLineEdit;
class QPushButton;

class TfrmDatiPneumatici : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmDatiPneumatici(QWidget *owner = nullptr);

    QLineEdit *txtConsumo = nullptr;  // "Altezza:"
    QLineEdit *txtAderenza = nullptr; // "Larghezza:"
    QLineEdit *txtRumore = nullptr;   // "Lunghezza:"
    QLineEdit *txtOnde = nullptr;     // "Scadenza:"
    QPushButton *btnAnnulla = nullptr;
    QPushButton *btnApplica = nullptr;

    // Fills the four boxes (each text trimmed).
    void imposta(const QStringList &valori);
    // What "Applica e chiudi" does with the four trimmed texts, in box order.
    std::function<void(const QStringList &)> applica;

    void btnApplicaClick();
    void btnAnnullaClick();

protected:
    void showEvent(QShowEvent *event) override;
};
