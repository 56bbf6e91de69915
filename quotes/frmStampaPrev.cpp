/*
 * One dialog prints, previews or exports to PDF the quote shown in the editor window passed as its
 * parent. The output kind chosen at construction sets the dialog's name, caption, title,
 * explanation and main button text. Pressing the main button builds the report from
 * preventivi::documento and fills it by reading the editor's controls as they stand, with the
 * current logo. It then prints, previews or writes Preventivo.pdf. The company logo is read again
 * at each non-spontaneous showing.
 */
#include "quotes/frmStampaPrev.h"

#include "dialogs/ui/DialogoDocumento.h"
#include "common/ui/TestoControllo.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/LogoDitta.h"
#include "platform/Shell.h"
#include "platform/report/Renderer.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ReportPrint.h"
#include "quotes/DocumentoPreventivo.h"

#include <QPushButton>
#include <QShowEvent>

namespace {

struct Aspetto
{
    const char *nome, *caption, *titolo, *spiegazione, *pulsante;
};

// Pdf, and any value not handled by the switch, falls through to the PDF texts after the switch.
Aspetto aspetto(TfrmDocumentoPrev::Uscita u)
{
    switch (u) {
    case TfrmDocumentoPrev::Uscita::Stampa:
        return {"frmStampaPrev", " Stampa scheda", "Stampa preventivo",
                "Il pulsante Stampa invia alla stampante il preventivo mostrato nella schermata di emissione; "
                "il pulsante Annulla chiude questa finestra senza stampare.",
                "Stampa"};
    case TfrmDocumentoPrev::Uscita::Anteprima:
        return {"frmAnteprimaPrev", " Anteprima di stampa", "Anteprima di stampa",
                "Il pulsante Mostra anteprima visualizza sullo schermo il preventivo corrente così come verrà "
                "stampato; il pulsante Annulla chiude questa finestra.",
                "Mostra anteprima"};
    case TfrmDocumentoPrev::Uscita::Pdf:
        break;
    }
    return {"frmCrea_PDF_Prev", " Esporta in PDF", "Esporta in PDF",
            "Il pulsante Crea PDF salva il preventivo corrente nel file Preventivo.pdf della cartella del "
            "programma; il pulsante Annulla chiude questa finestra senza creare il file.",
            "Crea PDF"};
}

} // namespace

TfrmDocumentoPrev::TfrmDocumentoPrev(QWidget *editor, Uscita uscita)
    : QDialog(editor), m_editor(editor), m_uscita(uscita)
{
    // imgTemp keeps the built-in image. imgLogo starts from it until showEvent reads the company
    // logo.
    imgTemp = logo::incorporato();
    imgLogo = imgTemp;
    const Aspetto a = aspetto(uscita);
    documento::impagina(this, QString::fromLatin1(a.nome), QString::fromUtf8(a.caption), QString::fromUtf8(a.titolo),
                        QString::fromUtf8(a.spiegazione), QColor(0x42, 0x7A, 0xA8));
    btnAnnulla = documento::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnStampa = documento::pulsante(this, QStringLiteral("btnStampa"), QString::fromUtf8(a.pulsante));
    documento::riga(this, {btnAnnulla, btnStampa});
    // The tab order starts at the main button, although the row lays out Annulla first.
    setTabOrder(btnStampa, btnAnnulla);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmDocumentoPrev::btnStampaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    kit::noAutoDefault(this);
    btnStampa->setFocus();
}

void TfrmDocumentoPrev::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Shows sent by the window system, such as restoring a minimised window, keep the logo already
    // loaded. Only shows the program asks for reload it.
    if (e->spontaneous())
        return;
    // Read again at every showing, so a logo saved meanwhile is printed;
    // the built-in one (imgTemp) when Logo.bmp cannot be read.
    imgLogo = logo::caricaLogoDitta();
}

void TfrmDocumentoPrev::btnStampaClick()
{
    if (m_uscita == Uscita::Pdf) {
        creaPdf();
        return;
    }
    // The report takes the editor's fields as they read at this moment, so unsaved edits are
    // printed too.
    report::Report rep = preventivi::documento();
    preventivi::compila(rep, kit::lettoreControlli(m_editor), imgLogo);
    // Preview and print share the same outcome check, and each shows its window over this dialog.
    const auto esito = m_uscita == Uscita::Anteprima ? report::preview(rep, this) : report::print(rep, this);
    // Cancelling the print dialog is no failure; the window closes either way.
    if (esito == report::PrintOutcome::Failed)
        platform::avviso(preventivi::avvisoStampa(), this);
    accept();
}

void TfrmDocumentoPrev::creaPdf()
{
    // Unlike print and preview, the PDF path keeps the dialog open on failure or on a No answer.
    const QString pdf = preventivi::percorsoPdf();
    report::Report rep = preventivi::documento();
    preventivi::compila(rep, kit::lettoreControlli(m_editor), imgLogo);
    // A file that was not written is said so, and the window stays open.
    if (!report::exportPdf(rep, pdf)) {
        platform::avviso(preventivi::avvisoPdf(), this);
        return;
    }
    // On No the window stays open: "Crea PDF" may be pressed again.
    if (!platform::conferma(preventivi::domandaApriPdf(), this))
        return;
    // The path is wrapped in double quotes so that a folder name with spaces stays one piece. The
    // dialog then closes.
    TMisc::Open(u'"' + pdf + u'"');
    accept();
}
