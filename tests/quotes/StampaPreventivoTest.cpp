// The quote editor's print, preview and PDF windows.
#include "QuoteEditorFixture.h"

#include "dialogs/ui/LogoDitta.h"
#include "platform/CheckedWrite.h"
#include "quotes/DocumentoPreventivo.h"
#include "quotes/frmStampaPrev.h"

#include <QFile>

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// Fixture over the quote editor that fills a quote with a number, a client padded with blanks,
// postcode, city, province, one line description and the vehicle, so each test can trace those
// texts into the report a window prepares.
class StampaPreventivoTest : public QuoteEditorTest
{
protected:
    void SetUp() override
    {
        QuoteEditorTest::SetUp();
        setText("txtNumFatt", "12/2026");
        // The blanks around the name let the print tests check that the report carries it trimmed,
        // as "Bianchi Laura".
        setText("txtCliente", " Bianchi Laura ");
        setText("txtCapCliente", "48121");
        setText("txtCittaCliente", "Ravenna");
        setText("txtProvCliente", "RA");
        setText("txtDesc03", "Noleggio furgone");
        setText("memVeicolo", "Furgone");
    }
    // Shows the window the command opens and runs `passi` on it; returns its name.
    QString apri(QToolButton *comando, const std::function<void(TfrmDocumentoPrev *)> &passi)
    {
        // `nome` is captured by reference and filled only while the click below runs the queued
        // script, so the script must be queued before the click.
        QString nome;
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmDocumentoPrev *>(d);
            EXPECT_NE(dlg, nullptr);
            nome = d->objectName();
            // A failed cast is already recorded by the check above; skipping `passi` keeps the
            // test from dereferencing null.
            if (dlg) {
                dlg->show();
                passi(dlg);
            }
            // The script hands back whatever result `passi` left on the dialog.
            return d->result();
        });
        comando->click();
        return nome;
    }
    // A plain 40 by 30 green picture in RGB32; the logo test converts what it reads back to this
    // format before comparing, since a picture read from a file need not come back in it.
    static QImage verde()
    {
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor(10, 120, 30));
        return img;
    }
};

TEST_F(StampaPreventivoTest, PrintAndPreviewTakeTheQuoteAsTheEditorShowsIt)
{
    // One row per command: the button pressed, the window's name, its caption and main button
    // text, and the action the fixture's printer must receive.
    struct Caso
    {
        QToolButton *comando;
        const char *finestra, *caption, *pulsante;
        report::PrintAction azione;
    };
    const Caso casi[] = {
        {w->cmdStampa, "frmStampaPrev", " Stampa scheda", "Stampa", report::PrintAction::Print},
        {w->cmdAnteprima, "frmAnteprimaPrev", " Anteprima di stampa", "Mostra anteprima", report::PrintAction::Preview},
    };
    for (const Caso &c : casi) {
        // Cleared for each case so printed[0] is this case's report alone.
        printed.clear();
        int esito = -1;
        // The result is read right after the press, inside the script, while the dialog is still
        // shown.
        const QString nome = apri(c.comando, [&](TfrmDocumentoPrev *d) {
            EXPECT_EQ(d->windowTitle(), c.caption);
            EXPECT_EQ(d->btnStampa->text(), c.pulsante);
            EXPECT_EQ(d->btnAnnulla->text(), "Annulla");
            d->btnStampa->click();
            esito = d->result();
        });
        EXPECT_EQ(nome, c.finestra);
        EXPECT_EQ(esito, QDialog::Accepted) << c.finestra;
        ASSERT_EQ(printed.size(), 1u) << c.finestra;
        EXPECT_EQ(printed[0].action, c.azione);
        const report::Report &rep = printed[0].report;
        EXPECT_EQ(rep.text("txtNumFatt")->text(), "Preventivo n. 12/2026");
        EXPECT_EQ(rep.text("txtCliente")->text(), "Bianchi Laura");
        // Postcode, city and province are joined by single blanks: "48121", "Ravenna" and "RA"
        // give "48121 Ravenna RA".
        EXPECT_EQ(rep.text("txtCittaCliente")->text(), "48121 Ravenna RA");
        EXPECT_EQ(rep.text("txtDesc03")->text(), "Noleggio furgone");
        EXPECT_EQ(rep.text("txtVeicolo")->text(), "Tipo veicolo:  Furgone");
        // No Logo.bmp: the built-in logo.
        EXPECT_EQ(rep.picture("imgLogo")->image, logo::incorporato());
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(StampaPreventivoTest, CancelOrAFailedPrint)
{
    // Annulla prepares no report.
    apri(w->cmdStampa, [](TfrmDocumentoPrev *d) { d->btnAnnulla->click(); });
    EXPECT_TRUE(printed.empty());

    // The print dialog cancelled: nothing said, the window closes.
    printOutcomes = {report::PrintOutcome::Cancelled};
    int esito = -1;
    apri(w->cmdStampa, [&](TfrmDocumentoPrev *d) {
        d->btnStampa->click();
        esito = d->result();
    });
    // Even when the print dialog is cancelled the window is accepted and nothing is said.
    EXPECT_EQ(esito, QDialog::Accepted);
    EXPECT_TRUE(messages.empty());

    // A printer that cannot start is said so; the window closes all the same.
    printOutcomes = {report::PrintOutcome::Failed};
    apri(w->cmdStampa, [&](TfrmDocumentoPrev *d) {
        d->btnStampa->click();
        esito = d->result();
    });
    EXPECT_EQ(esito, QDialog::Accepted);
    // Exactly one message, the print warning.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(lastMessage(), preventivi::avvisoStampa());
}

TEST_F(StampaPreventivoTest, TheLogoIsReadAgainAtEveryShowing)
{
    // Opens the preview, presses its button and returns the logo of the one report; with nothing
    // printed it returns a null image, so the check fails by inequality rather than by indexing an
    // empty vector.
    const auto logoStampato = [&] {
        printed.clear();
        apri(w->cmdAnteprima, [](TfrmDocumentoPrev *d) { d->btnStampa->click(); });
        return printed.empty() ? QImage() : printed[0].report.picture("imgLogo")->image;
    };
    // Before any logo is saved the built-in one is used.
    EXPECT_EQ(logoStampato(), logo::incorporato());
    ASSERT_TRUE(logo::salva(verde()));
    // The logo is read at each showing, so the green picture saved in between appears at once.
    EXPECT_EQ(logoStampato().convertToFormat(QImage::Format_RGB32), verde());
    // A file that is not a picture: the built-in logo, and nothing said.
    ASSERT_TRUE(testsupport::writeFile(logo::percorso(), "non un'immagine"));
    EXPECT_EQ(logoStampato(), logo::incorporato());
    EXPECT_TRUE(messages.empty());
}

TEST_F(StampaPreventivoTest, ThePdfIsWrittenThenOfferedToOpen)
{
    const QString pdf = file("Preventivo.pdf");
    // The old content lets the checks tell a freshly written PDF from a leftover file.
    ASSERT_TRUE(testsupport::writeFile(pdf, "vecchio"));
    // No: the window stays open, and a second press writes the file again.
    answers = {MsgAnswer::No, MsgAnswer::Yes};
    int esitoDopoNo = -1, esito = -1;
    const QString nome = apri(w->cmdPDF, [&](TfrmDocumentoPrev *d) {
        EXPECT_EQ(d->windowTitle(), " Esporta in PDF");
        EXPECT_EQ(d->btnStampa->text(), "Crea PDF");
        d->btnStampa->click();
        esitoDopoNo = d->result();
        // After the first press the file already holds a PDF, starting with "%PDF", although the
        // answer was No; removing it makes the second press prove that it writes again.
        EXPECT_TRUE(testsupport::readFile(pdf).startsWith("%PDF"));
        ASSERT_TRUE(QFile::remove(pdf));
        d->btnStampa->click();
        esito = d->result();
    });
    EXPECT_EQ(nome, "frmCrea_PDF_Prev");
    // A result of 0 means the first press did not close the window.
    EXPECT_EQ(esitoDopoNo, 0);
    EXPECT_EQ(esito, QDialog::Accepted);
    EXPECT_TRUE(testsupport::readFile(pdf).startsWith("%PDF"));
    ASSERT_EQ(messages.size(), 2u);
    for (const auto &m : messages) {
        EXPECT_EQ(m.kind, MsgKind::Confirmation);
        EXPECT_EQ(m.text, preventivi::domandaApriPdf());
    }
    // Only the Yes answer opens the file, once, as a local-file URL.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(pdf));
    EXPECT_TRUE(printed.empty());
}

TEST_F(StampaPreventivoTest, APdfThatCannotBeWrittenIsAFailureNotASuccess)
{
    const QString pdf = file("Preventivo.pdf");
    ASSERT_TRUE(testsupport::writeFile(pdf, "vecchio"));
    int esito = -1;
    apri(w->cmdPDF, [&](TfrmDocumentoPrev *d) {
        // The full-disk object lives only for this press, so only the write it starts fails.
        platform::FullDiskForTests pieno;
        d->btnStampa->click();
        esito = d->result();
    });
    EXPECT_EQ(esito, 0) << "the window stays open";
    ASSERT_EQ(messages.size(), 1u) << "no success question";
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(lastMessage(), preventivi::avvisoPdf());
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: "));
    EXPECT_TRUE(opened.empty());
    // The failed write leaves the earlier file as it was.
    EXPECT_EQ(testsupport::readFile(pdf), "vecchio");
}

} // namespace
