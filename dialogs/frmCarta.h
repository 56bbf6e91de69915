#pragma once
// Credit-card check: the Luhn check digit and the card family.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCarta : public QDialog
{
    Q_OBJECT
public:
    // The caller writes the trimmed text of its field into txtNumero, shows the
    // dialog modally and destroys it. The dialog only informs: nothing is
    // handed back.
    explicit TfrmCarta(QWidget *owner = nullptr);

    QLineEdit *txtNumero = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};
