#pragma once
// The data-protection notice of the contract shown in the contract editor:
// the editor fills the eleven boxes, the user may correct any of them (only
// the printout changes) and prints the page.
#include <QDialog>

class QLineEdit;
class QPushButton;

class TfrmPrivacy : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmPrivacy(QWidget *owner = nullptr);

    QLineEdit *txtNumContratto, *txtData, *txtDitta, *txtCliente, *txtCodFisc, *txtDataNasc, *txtComuneNasc,
        *txtProvNasc, *txtPrivacy, *txtLuogoFirma, *txtDataFirma;
    QPushButton *btnStampa, *btnChiudi;

    void btnStampaClick();

protected:
    void showEvent(QShowEvent *e) override;
};
