#pragma once
// IBAN check: the ISO 13616 check digits of an Italian IBAN.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmIban : public QDialog
{
    Q_OBJECT
public:
    // The caller writes the trimmed text of its field into txtIban, shows the
    // dialog modally and destroys it. The dialog only informs: nothing is
    // handed back.
    explicit TfrmIban(QWidget *owner = nullptr);

    QLineEdit *txtIban = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};
