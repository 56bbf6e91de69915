/*
 * Tests TfrmExpContratti, which reads the year file named by the editor's lblFile label into a
 * grid and exports it to Contratti_RVD.xls. aggiungi appends ContrattoRecord entries through
 * TypedRecordFile. The expected spreadsheet is built by testsupport::expectedExcel from
 * kIntestazioni and rows of 25 cells. The tests cover the exported bytes, the grid's titles and
 * widths, an empty year, and a failed write that leaves the old file in place.
 */
#include "contracts/frmExpContratti.h"

#include "common/RecordFile.h"
#include "contracts/ContrattoRecord.h"
#include "platform/CheckedWrite.h"
#include "support/ExpectedExcel.h"
#include "support/GridColumns.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QTableView>
#include <QWidget>

namespace {

// Titles and widths of the 25 exported columns. Several of them differ from the grid's, for
// example Telefono is 200 here and 150 in the grid, and the grid also has an "N." column in front.
const std::vector<std::pair<const char *, int>> kIntestazioni{
    {"Contratto n.", 160},
    {"Data stipula", 120},
    {"Cognome e nome cliente", 250},
    {"Via e numero civico", 250},
    {"Comune di residenza", 250},
    {"Codice fiscale", 150},
    {"Telefono", 200},
    {"Conducente supplementare", 250},
    {"Tipologia tariffa", 250},
    {"Criterio conteggio", 300},
    {"Calcolo eccedenza", 300},
    {"Imp. totale", 180},
    {"Marca e modello veicolo", 250},
    {"Targa", 150},
    {"Inizio noleggio", 280},
    {"Sede ritiro", 250},
    {"Fine noleggio", 280},
    {"Sede riconsegna", 250},
    {"Tot. giorni", 150},
    {"Livello carburante", 150},
    {"Km partenza", 150},
    {"Km rientro", 150},
    {"Imp. cauzione", 150},
    {"Difetti veicolo al rientro", 300},
    {"Note", 300},
};

class EsportazioneContrattiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        editor = new QWidget;
        // The dialog reads the year's path from this label, so it must exist before the dialog is
        // built.
        auto *lbl = new QLabel(file("2026.rvd"), editor);
        lbl->setObjectName("lblFile");
    }
    void TearDown() override
    {
        delete editor;
        RotalisTest::TearDown();
    }
    void aggiungi(const ContrattoRecord &r)
    {
        // Each call opens the file again and appends one record. In a void helper, ASSERT ends
        // only the helper, not the test.
        TypedRecordFile<ContrattoRecord> f(file("2026.rvd"));
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(r));
    }
    QWidget *editor = nullptr;
};

ContrattoRecord contratto(const char *num, const char *cliente)
{
    // Value-initialised, so every field left unset is empty.
    ContrattoRecord r{};
    r.NumContratto.set(num);
    r.Cliente.set(QString::fromUtf8(cliente));
    return r;
}

TEST_F(EsportazioneContrattiTest, TheYearIsWrittenByteForByteInFileOrder)
{
    // The ampersand and angle brackets check the escaping, which gives "&amp;", "&lt;" and "&gt;".
    ContrattoRecord a = contratto("7", "Rossi & Figli <srl>");
    a.Data.set("12/05/2024");
    a.ComuneRes.set(QStringLiteral("Forlì"));
    a.ProvRes.set("FC");
    a.DataInizio.set("12/05/2024");
    a.OraInizio.set("09:30");
    a.Totale.set("135,00");
    a.Difetti.set("Graffio");
    ContrattoRecord b = contratto("3", "Bianchi");
    b.ComuneRes.set("Roma");
    aggiungi(a);
    aggiungi(b);

    TfrmExpContratti dlg(editor);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), " Esporta archivio contratti R.V.D. in Excel");
    ASSERT_EQ(dlg.grid()->rowCount(), 2);
    // Column 0 is the row ordinal. Contract "3" is in the second row because rows follow file
    // order, not number order.
    EXPECT_EQ(dlg.grid()->cell(0, 0), "1");
    EXPECT_EQ(dlg.grid()->cell(1, 1), "3");
    // Yes exports the file and No declines to open it, so opened stays empty.
    answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
    dlg.cmdEsportaClick();
    EXPECT_TRUE(opened.empty());

    QStringList rigaA(25), rigaB(25);
    rigaA[0] = "7";
    rigaA[1] = "12/05/2024";
    rigaA[2] = "Rossi &amp; Figli &lt;srl&gt;";
    // Comune and Prov are joined by a blank, "Forlì FC". With no province, b gives just "Roma".
    rigaA[4] = QStringLiteral("Forlì FC");
    rigaA[11] = "135,00";
    rigaA[14] = "Data: 12/05/2024 Ora: 09:30";
    // A missing date and time still give the labels, "Data:  Ora:", with two blanks between them.
    rigaA[16] = "Data:  Ora:";
    rigaA[23] = "Graffio";
    rigaB[0] = "3";
    rigaB[2] = "Bianchi";
    rigaB[4] = "Roma";
    rigaB[14] = "Data:  Ora:";
    rigaB[16] = "Data:  Ora:";
    EXPECT_EQ(testsupport::readFile(file("Contratti_RVD.xls")),
              testsupport::expectedExcel("Riepilogo Contratti RVD", kIntestazioni, {rigaA, rigaB}));
}

TEST_F(EsportazioneContrattiTest, TheGridShowsItsOwnTitlesAndWidths)
{
    TfrmExpContratti dlg(editor);
    dlg.show();
    const testsupport::GridColumns attese = {
        {"N.", 60},
        {"Contratto n.", 160},
        {"Data stipula", 120},
        {"Cognome e nome cliente", 250},
        {"Via e numero civico", 250},
        {"Comune di residenza", 250},
        {"Codice fiscale", 150},
        {"Telefono", 150},
        {"Conducente supplementare", 250},
        {"Tipologia tariffa", 200},
        {"Criterio conteggio", 300},
        {"Calcolo eccedenza", 300},
        {"Importo totale", 150},
        {"Marca e modello veicolo", 250},
        {"Targa", 120},
        {"Inizio noleggio", 280},
        {"Sede ritiro", 250},
        {"Fine noleggio", 280},
        {"Sede riconsegna", 250},
        {"Tot. giorni", 120},
        {"Livello carburante", 150},
        {"Km partenza", 150},
        {"Km rientro", 150},
        {"Imp. cauzione", 150},
        {"Difetti veicolo al rientro", 300},
        {"Note", 300},
    };
    EXPECT_EQ(testsupport::gridColumns(dlg.grdRecords), attese);
}

TEST_F(EsportazioneContrattiTest, AnEmptyYearExportsTheTenDesignRows)
{
    TfrmExpContratti dlg(editor);
    dlg.show();
    // An empty year shows 10 blank rows and exports 10 rows of 25 empty cells.
    EXPECT_EQ(dlg.grid()->rowCount(), 10);
    answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
    dlg.cmdEsportaClick();
    EXPECT_EQ(testsupport::readFile(file("Contratti_RVD.xls")),
              testsupport::expectedExcel("Riepilogo Contratti RVD", kIntestazioni,
                                         std::vector<QStringList>(10, QStringList(25))));
}

TEST_F(EsportazioneContrattiTest, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    aggiungi(contratto("1", "Verdi"));
    ASSERT_TRUE(testsupport::writeFile(file("Contratti_RVD.xls"), "vecchio"));
    TfrmExpContratti dlg(editor);
    dlg.show();
    answers = {platform::MsgAnswer::Yes};
    {
        // While the disk is full, the export fails and the old "vecchio" file must stay as it was.
        platform::FullDiskForTests pieno;
        dlg.cmdEsportaClick();
    }
    EXPECT_EQ(testsupport::readFile(file("Contratti_RVD.xls")), "vecchio");
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: il sistema non permette di esportare i dati."));
}

} // namespace
