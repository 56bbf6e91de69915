/*
 * A dialog with one action that writes the contract open in the editor as an RTF document.
 * btnStampaClick acts only when the caller has put the tag "contrattirvd" in the hidden lblMemory.
 * It then runs CreaContrattoRtf on the editor and closes accepted. CreaContrattoRtf asks first,
 * writes the document built from the editor's controls, reports a write failure and stops, and on
 * success offers to open the file.
 */
#include "contracts/frmStampaContrattoRVD.h"

#include "common/Text.h"
#include "common/ui/TestoControllo.h"
#include "common/ui/WindowKit.h"
#include "contracts/ContrattoRtf.h"
#include "dialogs/ui/DialogoDocumento.h"
#include "platform/CheckedWrite.h"
#include "platform/Shell.h"
#include "platform/ui/MessageBox.h"

#include <QLabel>
#include <QPushButton>

TfrmStampaContrattoRVD::TfrmStampaContrattoRVD(QWidget *editor) : QDialog(editor), m_editor(editor)
{
    documento::impagina(this, QStringLiteral("frmStampaContrattoRVD"),
                        QStringLiteral(" Esporta e stampa contratto R.V.D."), QStringLiteral("Esporta e stampa"),
                        QStringLiteral("Premere il pulsante qui sotto per esportare il contratto in un documento RTF, "
                                       "il cui testo potrà essere personalizzato prima della stampa su carta."));
    btnAnnulla = documento::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = documento::pulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Esporta e stampa"));
    documento::riga(this, {btnAnnulla, btnStampa});
    lblMemory = kit::label(QString(), this, QStringLiteral("lblMemory"));
    lblMemory->hide();
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaContrattoRVD::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    kit::noAutoDefault(this);
    btnStampa->setFocus();
}

void TfrmStampaContrattoRVD::btnStampaClick()
{
    // With any other tag, the empty one included, the click does nothing and the dialog stays
    // open.
    if (text::trim(lblMemory->text()) != QLatin1String("contrattirvd"))
        return;
    CreaContrattoRtf(m_editor, this);
    // Closes accepted even when the user declined or the write failed, since CreaContrattoRtf
    // returns no result.
    accept();
}

void CreaContrattoRtf(QWidget *editor, QWidget *parent)
{
    if (!platform::conferma(QStringLiteral("Questa procedura esporterà il testo del contratto di noleggio veicolo "
                                           "senza conducente in un documento in formato RTF.\r\n\r\nSi conferma la "
                                           "creazione del file?"),
                            parent))
        return;
    const QString percorso = contratti::percorsoDocumentoRtf();
    // The text comes from the editor's controls, not from this dialog, and the whole file is
    // written in one call.
    if (!platform::writeWholeFile(percorso, contratti::documentoRtf(kit::lettoreControlli(editor)))) {
        platform::messaggio(QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi "
                                           "che il documento non sia già aperto."),
                            parent);
        return;
    }
    if (platform::conferma(QStringLiteral("Il file del contratto R.V.D. è stato creato con successo.\r\n\r\nSi vuole "
                                          "aprire il documento?"),
                           parent))
        TMisc::Open(QLatin1Char('"') + percorso + QLatin1Char('"'));
}
