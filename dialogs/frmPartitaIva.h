#pragma once
// VAT-number check: the check digit of a partita IVA and the VAT office that issued it.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmPartitaIva : public QDialog
{
    Q_OBJECT
public:
    // The caller writes the trimmed text of its field into txtPartitaIva, shows the
    // dialog modally and destroys it. The dialog only informs: nothing is
    // handed back.
    explicit TfrmPartitaIva(QWidget *owner = nullptr);

    QLineEdit *txtPartitaIva = nullptr;
    QPushButton *btnControlla = nullptr;
    QPushButton *btnChiudi = nullptr;

    void btnControllaClick();
    void btnChiudiClick();

protected:
    void showEvent(QShowEvent *event) override;
};
