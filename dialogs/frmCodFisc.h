#pragma once
// Tax-code check: the check character of a codice fiscale.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmCodFisc : public QDialog
{
    Q_OBJECT
public:
    // The caller writes the trimmed text of its field into txtCodFisc, shows the
    // dialog modally and destroys it. The dialog only informs: nothing is
    // handed back.
    explicit TfrmCodFisc(QWidget *owner = nullptr);

    QLineEdit *txtCodFisc = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};
