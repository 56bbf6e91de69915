// The quote export opened from the quote editor.
#include "QuoteEditorFixture.h"

#include "platform/CheckedWrite.h"
#include "quotes/frmExpPreventivi.h"
#include "support/GridColumns.h"

#include <QFileInfo>
#include <QTableView>

using platform::MsgAnswer;

namespace {

// Builds on QuoteEditorTest, which provides the editor w, the modal-dialog script, the queued
// message-box answers, and the lists of messages, opened URLs and shown dialogs.
class EsportazionePreventiviTest : public QuoteEditorTest
{
protected:
    // An ASSERT inside a void helper returns only from the helper, so the calling test goes on
    // after a failed append.
    void aggiungi(const PreventivoRecord &r)
    {
        TypedRecordFile<PreventivoRecord> f(file("2026.pre"));
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(r));
    }
    // Value-initialised first, so every field not set here stays empty.
    static PreventivoRecord emesso(const char *numero, const char *data, const char *cliente)
    {
        PreventivoRecord r{};
        r.NumPreventivo.set(numero);
        r.Data.set(data);
        r.Ditta.set("Rotalis Noleggi S.r.l.");
        r.ViaDitta.set("Via Emilia 12");
        r.CapDitta.set("47121");
        r.CittaDitta.set(QStringLiteral("Forlì"));
        r.ProvDitta.set("FC");
        r.IvaDitta.set("01234567890");
        r.CodFiscDitta.set("RSSMRA70A01D704Z");
        r.Libero01.set("Tel. 0543 123456");
        r.Cliente.set(cliente);
        r.Veicolo.set("Furgone");
        r.Desc[0].set("Noleggio furgone");
        r.PercIva.set("22");
        return r;
    }
    // Opens the export from the editor's Excel command and runs `passi` on it.
    void esporta(const std::function<void(TfrmExpPreventivi *)> &passi)
    {
        // The lambda captures passi by reference. This holds because the modal script runs inside
        // the click below, before esporta returns. It always answers Rejected, so the editor takes
        // no result from the export.
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmExpPreventivi *>(d);
            EXPECT_NE(dlg, nullptr);
            if (dlg) {
                dlg->show();
                passi(dlg);
            }
            return int(QDialog::Rejected);
        });
        w->cmdEsporta->click();
        EXPECT_EQ(dialogsShown, std::vector<QString>{"frmExpPreventivi"});
    }
};

TEST_F(EsportazionePreventiviTest, TheYearIsWrittenByteForByteInFileOrder)
{
    // The customer name contains "&" and angle brackets, and the note has padding and non-ASCII
    // letters. The byte-for-byte comparison against the stored file therefore covers how these are
    // written. Record c has only its number.
    PreventivoRecord a = emesso("1/2026", "03/03/2026", "Bianchi & Figli <srl>");
    a.ViaCliente.set("Corso Mazzini 7");
    a.CapCliente.set("00184");
    a.CittaCliente.set("Roma");
    a.ProvCliente.set("RM");
    a.IvaCliente.set("09876543210");
    a.CodFiscCliente.set("BNCLRA80A41H199X");
    a.Riferimenti.set("Sig.ra Bianchi");
    a.Pagamento.set("Bonifico a 30 giorni");
    a.Banca.set("Banca di Romagna");
    a.Iban.set("IT60X0542811101000000123456");
    a.TotImponibile.set("153,00");
    a.TotImposta.set("33,66");
    a.TotIva.set("186,66");
    a.TotEsente.set("0,00");
    a.TotPreventivo.set("186,66");
    a.Note.set(QStringLiteral("  Prezzi validi trenta giorni dalla data di emissione; il ritiro del veicolo avviene "
                              "presso la sede di Forlì in orario d'ufficio, dal lunedì al venerdì. "));
    flag::store(a.Sospeso, false);
    PreventivoRecord b = emesso("2/2026", "10/03/2026", "Verdi Mario");
    b.CittaCliente.set(QStringLiteral("Città di Castello"));
    b.ProvCliente.set("PG");
    b.TotImponibile.set("1000,00");
    b.TotImposta.set("220,00");
    b.TotIva.set("1220,00");
    b.TotEsente.set("50,00");
    b.TotPreventivo.set("1270,00");
    flag::store(b.Sospeso, true);
    PreventivoRecord c{};
    c.NumPreventivo.set("3/2026");
    aggiungi(a);
    aggiungi(b);
    aggiungi(c);

    esporta([&](TfrmExpPreventivi *dlg) {
        EXPECT_EQ(dlg->windowTitle(), " Esporta archivio preventivi in Excel");
        EXPECT_EQ(dlg->settings().guideTitle, "Esportazione archivio preventivi in Excel");
        // One grid row per record, numbered from 1 in column 0. Column 25 is "In sospeso" and
        // shows "Sì" for record b.
        ASSERT_EQ(dlg->grid()->rowCount(), 3);
        for (int r = 0; r < 3; ++r)
            EXPECT_EQ(dlg->grid()->cell(r, 0), QString::number(r + 1));
        EXPECT_EQ(dlg->grid()->cell(1, 25), QStringLiteral("Sì"));
        // Yes writes the file. No answers the success message, which asks whether to open the
        // file, so nothing is opened.
        answers = {MsgAnswer::Yes, MsgAnswer::No};
        dlg->cmdEsportaClick();
    });
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(testsupport::readFile(file("Preventivi.xls")),
              testsupport::readFile(QStringLiteral(ROTALIS_SOURCE_DIR "/tests/quotes/data/Preventivi.xls")));
}

TEST_F(EsportazionePreventiviTest, TheGridShowsItsOwnWidths)
{
    esporta([](TfrmExpPreventivi *dlg) {
        // Twenty-six columns; "Città" appears twice, once for the issuer and once for the
        // customer.
        const testsupport::GridColumns attese = {
            {"N.", 60},
            {"Preventivo n.", 160},
            {"Data emissione", 120},
            {"Ditta emittente", 250},
            {"Città", 250},
            {"Partita IVA", 150},
            {"Codice fiscale", 150},
            {"Cliente", 250},
            {"Via e numero civico", 250},
            {"CAP", 100},
            {"Città", 250},
            {"Prov.", 50},
            {"Partita IVA Cliente", 150},
            {"Codice fiscale Cliente", 150},
            {"Riferimenti", 250},
            {"Pagamento", 250},
            {"Banca d'appoggio", 250},
            {"IBAN", 250},
            {"Totale imponibile", 150},
            {"% IVA", 100},
            {"Totale imposta", 150},
            {"Totale IVA inclusa", 150},
            {"Totale esente", 150},
            {"TOTALE PREVENTIVO", 150},
            {"Note", 350},
            {"In sospeso", 100},
        };
        EXPECT_EQ(testsupport::gridColumns(dlg->grdRecords), attese);
    });
}

TEST_F(EsportazionePreventiviTest, TheQuestionsDecideWritingAndOpening)
{
    aggiungi(emesso("1/2026", "03/03/2026", "Verdi Mario"));
    ASSERT_TRUE(testsupport::writeFile(file("Preventivi.xls"), "vecchio"));
    esporta([&](TfrmExpPreventivi *dlg) {
        // Answering No to the first question leaves the old file untouched. Yes, Yes then writes
        // the file and opens it, giving three messages in all: two questions and the success
        // message.
        answers = {MsgAnswer::No};
        dlg->cmdEsportaClick();
        EXPECT_EQ(testsupport::readFile(file("Preventivi.xls")), "vecchio");
        answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        dlg->cmdEsportaClick();
    });
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].text, excel::questionText());
    EXPECT_EQ(messages[2].text, excel::successText());
    EXPECT_TRUE(testsupport::readFile(file("Preventivi.xls")).contains("Verdi Mario"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(file("Preventivi.xls")));
}

TEST_F(EsportazionePreventiviTest, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    aggiungi(emesso("1/2026", "03/03/2026", "Verdi Mario"));
    ASSERT_TRUE(testsupport::writeFile(file("Preventivi.xls"), "vecchio"));
    esporta([&](TfrmExpPreventivi *dlg) {
        answers = {MsgAnswer::Yes};
        // Writes fail while this object is in scope. Only two messages appear, the question and
        // the failure notice. The old file stays, and nothing is opened.
        platform::FullDiskForTests pieno;
        dlg->cmdEsportaClick();
        EXPECT_TRUE(dlg->isVisible()) << "the window stays open";
    });
    ASSERT_EQ(messages.size(), 2u) << "no success question";
    EXPECT_EQ(lastMessage(), excel::failureText());
    EXPECT_EQ(testsupport::readFile(file("Preventivi.xls")), "vecchio");
    EXPECT_TRUE(opened.empty());
}

TEST_F(EsportazionePreventiviTest, AMissingYearIsCreatedEmptyAndShowsNoQuote)
{
    // Opening the export on a year with no file creates an empty file. The grid still shows
    // kDesignRows blank rows rather than none.
    ASSERT_FALSE(QFileInfo::exists(file("2026.pre")));
    esporta([&](TfrmExpPreventivi *dlg) {
        EXPECT_EQ(dlg->grid()->rowCount(), excel::GridModel::kDesignRows);
        EXPECT_EQ(dlg->grid()->cell(0, 0), "");
    });
    EXPECT_TRUE(QFileInfo::exists(file("2026.pre")));
    EXPECT_EQ(QFileInfo(file("2026.pre")).size(), 0);
}

} // namespace
