/*
 * Tests importing rental contracts into a fine: how a contract maps onto the twenty editor boxes,
 * and the year-file dialog that opens a year, filters its contracts and hands the chosen one on.
 * The fixture registers a receiver under the name "multe" in the import registry. A dialog whose
 * lblMemory holds that name passes the chosen contract and its 1-based record number to that
 * receiver. The receiver keeps the colour, the one value absent from the list line, so contracts
 * with equal lines can be told apart. Each dialog test clicks btnApriClick before btnCercaClick,
 * because the search runs over the year just opened.
 */
#include "MulteFixture.h"

#include "contracts/ListaContratti.h"
#include "fines/ImportaContratto.h"
#include "fines/frmImpContrattiRVD.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Builds a contract with the same values in every field that the list line and the boxes use, so
// cases differ only in number, customer and colour. The number is stored as given, without
// trimming.
ContrattoRecord contratto(const char *numero, const char *cliente, const char *colore)
{
    ContrattoRecord c{};
    c.NumContratto.set(QString::fromUtf8(numero));
    c.Data.set("30/09/2026");
    c.Cliente.set(QString::fromUtf8(cliente));
    c.CodFisc.set("RSSMRA80E05C573X");
    c.DataInizio.set("30/09/2026");
    c.OraInizio.set("09:00");
    c.DataFine.set("02/10/2026");
    c.OraFine.set("18:00");
    c.Targa.set("AB123CD");
    c.Totale.set("150,00");
    c.Colore.set(QString::fromUtf8(colore)); // not in the list line
    c.Veicolo.set("Autovettura");
    c.ProvRes.set("ZZ");
    c.Conducente.set("Bianchi Luca");
    return c;
}

} // namespace

TEST(ImportaContratto, TwentyValuesIntoTheirBoxes)
{
    // The padded number checks that its box receives it trimmed: " 77 " gives "77".
    ContrattoRecord c = contratto(" 77 ", "Rossi Mario", "Blu");
    c.Recapito.set("333 1");
    c.IndirizzoRes.set("Via Roma, 1");
    c.ComuneRes.set("Rimini");
    c.CapRes.set("47921");
    c.DataNasc.set("05/05/1980");
    c.ComuneNasc.set("Cesena");
    c.ProvNasc.set("FC");
    c.Marca.set("Fiat Panda");
    // The vector is compared whole, so both the order of the pairs and the colour landing in
    // txtModello are checked.
    const std::vector<std::pair<QString, QString>> attesi = {
        {"txtNumContratto", "77"},      {"txtDataContratto", "30/09/2026"}, {"txtDataInizio", "30/09/2026"},
        {"txtOraInizio", "09:00"},      {"txtDataFine", "02/10/2026"},      {"txtOraFine", "18:00"},
        {"txtVeicolo", "Autovettura"},  {"txtMarca", "Fiat Panda"},         {"txtModello", "Blu"},
        {"txtTarga", "AB123CD"},        {"txtCliente", "Rossi Mario"},      {"txtCodFisc", "RSSMRA80E05C573X"},
        {"txtRecapito", "333 1"},       {"txtIndirizzoRes", "Via Roma, 1"}, {"txtComuneRes", "Rimini"},
        {"txtProvRes", "ZZ"},           {"txtCapRes", "47921"},             {"txtDataNasc", "05/05/1980"},
        {"txtComuneNasc", "Cesena"},    {"txtProvNasc", "FC"},
    };
    EXPECT_EQ(multe::valoriDaContratto(c), attesi);
}

class ImpContrattiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Dialogs route the chosen contract to the receiver whose name is in their lblMemory. Each
        // call appends the record number and the colour.
        multe::importazioni().add("multe", [this](const ContrattoRecord &c, qint64 k) {
            importati.push_back({k, c.Colore.get()});
        });
    }
    void TearDown() override
    {
        // Removing the key stops a later test from reaching this lambda, which captures a fixture
        // that no longer exists.
        multe::importazioni().remove("multe");
        RotalisTest::TearDown();
    }
    void scriviAnno(std::initializer_list<ContrattoRecord> contratti)
    {
        // Appends in the given order, so the first contract is record 1. A failing ASSERT here
        // returns only from this helper, and the test goes on with a partial file.
        TypedRecordFile<ContrattoRecord> f(file("2026.rvd"));
        ASSERT_TRUE(f.open());
        for (const ContrattoRecord &c : contratti)
            ASSERT_TRUE(f.append(c));
    }
    std::vector<std::pair<qint64, QString>> importati;
};

// Only four digits open a year; the filters then search that year's file.
TEST_F(ImpContrattiTest, YearMustBeFourDigits)
{
    // Empty, short, long and non-digit years each give the single warning, leave the year panel
    // showing and set no file name.
    for (const char *anno : {"", "26", "20266", "20a6"}) {
        TfrmImpContrattiRVD dlg;
        dlg.show();
        // Each new dialog starts with the year box already filled, so setText replaces that value.
        EXPECT_EQ(dlg.txtAnno->text(), "2026");
        dlg.txtAnno->setText(QString::fromLatin1(anno));
        // Clearing first makes the size check count only the message from this click.
        messages.clear();
        dlg.btnApriClick();
        ASSERT_EQ(messages.size(), 1u) << anno;
        EXPECT_EQ(lastMessage(), "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
        EXPECT_FALSE(dlg.panAnno->isHidden());
        EXPECT_TRUE(dlg.lblFile->text().isEmpty());
    }
}

// A year without contracts is created empty and lists nothing; criteria are
// matched as typed, an accented capital only as itself; two contracts with
// equal lines each load their own record.
TEST_F(ImpContrattiTest, SearchAndTheChosenContract)
{
    {
        // Scoped so this dialog is destroyed before the contracts are written.
        TfrmImpContrattiRVD dlg;
        dlg.show();
        dlg.btnApriClick();
        EXPECT_EQ(dlg.lblFile->text(), file("2026.rvd"));
        dlg.btnCercaClick();
        EXPECT_TRUE(dlg.lines().isEmpty());
        EXPECT_EQ(dlg.lblTrovate->text(), "Il presente riepilogo contiene 0 schede");
        EXPECT_TRUE(QFile::exists(file("2026.rvd")));
    }
    // Records 1 and 3 share number and customer and differ only in colour, so their list lines
    // match.
    scriviAnno({contratto("77", "Rossi Mario", "Blu"), contratto("78", "Èrcole Bianchi", "Nero"),
                contratto("77", "Rossi Mario", "Rosso")});
    // A blank-only criterion counts as none and matches all three, while the trailing blank of
    // "mario " must be matched and finds nothing. "ROSSI" matches regardless of case, but "èrcole"
    // misses the capital È. In the last case every driver contains "luca", so the customer
    // criterion alone picks the one contract.
    const struct
    {
        const char *cliente, *conducente;
        int righe;
    } casi[] = {
        {"", "", 3}, {"  ", "", 3}, {"ROSSI", "", 2}, {"mario ", "", 0}, {"èrcole", "", 0}, {"Èrc", "luca", 1},
    };
    for (const auto &c : casi) {
        TfrmImpContrattiRVD dlg;
        dlg.show();
        dlg.btnApriClick();
        dlg.txtCliente->setText(QString::fromUtf8(c.cliente));
        dlg.txtConducente->setText(QString::fromUtf8(c.conducente));
        dlg.btnCercaClick();
        EXPECT_EQ(dlg.lines().size(), c.righe) << c.cliente;
    }
    // Rows 0 and 2 show equal lines; the colour received proves each row loads its own record,
    // numbered row + 1.
    for (const auto &[riga, colore] : {std::pair{0, "Blu"}, std::pair{2, "Rosso"}}) {
        importati.clear();
        TfrmImpContrattiRVD dlg;
        // Names the receiver registered in SetUp as the destination of the double click.
        dlg.lblMemory->setText("multe");
        dlg.show();
        dlg.btnApriClick();
        dlg.btnCercaClick();
        ASSERT_EQ(dlg.lines().size(), 3);
        EXPECT_EQ(dlg.lines()[0], dlg.lines()[2]);
        // A contract with an empty colour yields the same line, which shows the colour is not part
        // of it.
        EXPECT_EQ(dlg.lines()[0], contratti::lineaContratto(contratto("77", "Rossi Mario", "")));
        dlg.selectRow(riga);
        dlg.lstRecordsDblClick();
        ASSERT_EQ(importati.size(), 1u);
        EXPECT_EQ(importati[0], (std::pair<qint64, QString>{riga + 1, colore}));
    }
}
