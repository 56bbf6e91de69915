#pragma once
// The customer editor: the screen on which the office enters and keeps the
// customer register "Clienti.pro".
#include "customers/ClienteRecord.h"
#include "platform/report/Report.h"

#include <QWidget>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class TfrmClienti : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmClienti(QWidget *parent = nullptr);

    // Record controls, in the order of the Enter chain.
    QLineEdit *txtCognome, *txtNome, *txtDitta, *txtSesso, *txtRecapito, *txtIndirizzoRes;
    QComboBox *txtProvRes;
    QLineEdit *txtComuneRes, *txtCapRes, *txtDataNasc, *txtComuneNasc;
    QComboBox *txtProvNasc;
    QLineEdit *txtTelCasa, *txtTelUff, *txtTelCel, *txtPec, *txtEmail, *txtCodFisc, *txtCarta, *txtScadeCarta,
        *txtPartitaIva, *txtIban, *txtTipoPat, *txtNumPat, *txtEnteRil, *txtDataRil, *txtDataSca, *txtConducente,
        *txtQuestioni, *txtNote, *txtCodiceDest;
    QCheckBox *chkRicontatta;
    // The attachments (hidden): file names and descriptions.
    QLabel *lblFile01, *lblFile02, *lblFile03, *lblDesc01, *lblDesc02, *lblDesc03;
    // The number of the record shown; blank for a record not yet stored.
    QLabel *lblPosizione;
    // The status hint line.
    QLabel *panInfo;

    QToolButton *cmdNuovo, *cmdDuplica, *cmdFile, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPDF,
        *cmdRicontatta, *cmdEsporta, *cmdGuida, *cmdEsci;
    QToolButton *cmdPrimo, *cmdIndietro, *cmdAvanti, *cmdUltimo;
    QToolButton *btnEmail, *btnCodFisc, *btnCarta, *btnPartitaIva, *btnIban;

    // Record <-> controls. Loading writes every field into its control (the
    // check box by the yes/no rule) and the number into lblPosizione.
    void caricaScheda(const ClienteRecord &r, qint64 k);
    // Fills a record from the controls (each text trimmed and cut by the field).
    void compilaScheda(ClienteRecord &r) const;
    // Empties every record control, the attachments and the position label.
    void svuota();

    // Commands.
    void cmdNuovoClick();
    void cmdDuplicaClick();
    void cmdFileClick();
    void cmdSalvaClick();
    void cmdTrovaClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdPDFClick();
    void cmdRicontattaClick();
    void cmdEsportaClick();
    void cmdGuidaClick();
    void cmdPrimoClick();
    void cmdIndietroClick();
    void cmdAvantiClick();
    void cmdUltimoClick();
    void btnEmailClick();
    void btnCodFiscClick();
    void btnCartaClick();
    void btnPartitaIvaClick();
    void btnIbanClick();

    // The customer sheet of the controls as they stand.
    report::Report scheda() const;
    // The help page's text (paragraphs joined by "\r\n\r\n").
    static QString testoGuida();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void FormShow();
    QWidget *costruisciPannelli();
    QWidget *costruisciComandi();
    void collegaComandi();
    void naviga(int comando);
};

extern TfrmClienti *frmClienti;
