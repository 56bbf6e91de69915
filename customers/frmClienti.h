#pragma once
// The customer editor: the screen on which the office enters and keeps the
// customer register "Clienti.pro".
#include "common/ui/Screens.h"
#include "customers/ClienteRecord.h"
#include "common/ui/ArchiveEditor.h"
#include "common/ui/EditorFrame.h"
#include "platform/report/Report.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;

class TfrmClienti : public editor::EditorFrame
{
    Q_OBJECT

public:
    explicit TfrmClienti(QWidget *parent = nullptr);
    ~TfrmClienti() override;

    // Record controls, in the order of the Enter chain.
    QLineEdit *txtCognome, *txtNome, *txtDitta, *txtSesso, *txtRecapito, *txtIndirizzoRes;
    QComboBox *txtProvRes;
    QLineEdit *txtComuneRes, *txtCapRes, *txtDataNasc, *txtComuneNasc;
    QComboBox *txtProvNasc;
    QLineEdit *txtTelCasa, *txtTelUff, *txtTelCel, *txtPec, *txtEmail, *txtCodFisc, *txtCarta, *txtScadeCarta,
        *txtPartitaIva, *txtIban, *txtTipoPat, *txtNumPat, *txtEnteRil, *txtDataRil, *txtDataSca, *txtConducente,
        *txtQuestioni, *txtNote, *txtCodiceDest;
    QCheckBox *chkRicontatta;
    // The attachment labels, lblPosizione (blank for a record not yet
    // stored), panInfo and the arrows are the frame's.

    QToolButton *cmdNuovo, *cmdDuplica, *cmdFile, *cmdSalva, *cmdTrova, *cmdAnteprima, *cmdStampa, *cmdPDF,
        *cmdRicontatta, *cmdEsporta, *cmdGuida, *cmdEsci;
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

private:
    void FormShow();
    void costruisciPannelli();
    void costruisciComandi();
    void collegaComandi();

    std::unique_ptr<archive::ArchiveEditor<ClienteRecord>> m_archivio;
};

extern screens::Screen<TfrmClienti> frmClienti;
