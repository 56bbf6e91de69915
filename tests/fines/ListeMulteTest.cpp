/*
 * Tests the lists of fines: the fixed-width line that stands for a fine, the search dialog, the
 * list of pending fines and the export to a spreadsheet file. The fixture collects fines from two
 * sources into one vector of record number and customer. Fines chosen in the search dialog arrive
 * through the delivery registry under "multe". Pending fines arrive through the
 * TfrmSospeso::registraRitorno callback. TearDown unhooks both sources. The search and pending
 * tests share a five-fine archive whose file order the lists must keep, and each result is
 * compared by the customer column cut back out of its line.
 */
#include "MulteFixture.h"

#include "fines/frmExpMulte.h"
#include "fines/frmSospeso.h"
#include "fines/frmTrovaMulte.h"
#include "support/ExpectedExcel.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>

using namespace multe;
using multetest::multa;
using multetest::scriviArchivio;

TEST(LineaMulta, ColumnsAreCutAtTheirWidths)
{
    // The first case shows the padding: the blanks around the infringement are dropped before it
    // is padded to its column, and each later column opens with its label. In the second case the
    // article is cut to 15 characters and the customer to 25. The report number and its date share
    // one column, so "del" and the date are cut instead.
    const struct
    {
        MultaRecord r;
        QString linea;
    } casi[] = {
        {multa({{"Infrazione", " Sosta vietata "}, {"Articolo", "158"}, {"Cliente", "Rossi Mario"},
                {"NumVerb", "12/A"}, {"DataVerb", "15/10/2026"}, {"Esito", "Accolto"}}),
         "Sosta vietata                        Art. 158              Cl. Rossi Mario                "
         "Verb. n. 12/A del 15/10/2026        Esito: Accolto"},
        // Long values are cut; a long report number pushes its date out; the
        // outcome is shown whole.
        {multa({{"Infrazione", "Eccesso di velocità oltre i limiti consentiti"},
                {"Articolo", "142 comma 8 lettera b"},
                {"Cliente", "Bianchi Giovanni Battista Maria"},
                {"NumVerb", "1234567890123456"},
                {"DataVerb", "15/10/2026"},
                {"Esito", "Respinto dal Giudice di Pace, ricorso in appello"}}),
         "Eccesso di velocità oltre i limiti   Art. 142 comma 8 let  Cl. Bianchi Giovanni Battista  "
         "Verb. n. 1234567890123456 del 15/1  Esito: Respinto dal Giudice di Pace, ricorso in appello"},
        // An empty fine keeps every column's width and " del ".
        {MultaRecord{},
         "                                     Art.                  Cl.                            "
         "Verb. n.  del                       Esito: "},
    };
    // Converted to std::string so that a mismatch prints both lines in full.
    for (const auto &c : casi)
        EXPECT_EQ(lineaMulta(c.r).toStdString(), c.linea.toStdString());
}

class ListeMulteTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Both sources push the same pair, so a test reads one vector whichever list loaded the
        // fine.
        multe::consegne().add(QStringLiteral("multe"), [this](const MultaRecord &r, qint64 k) {
            caricate.push_back({k, r.Cliente.get()});
        });
        TfrmSospeso::registraRitorno([this](const MultaRecord &r, qint64 k) {
            caricate.push_back({k, r.Cliente.get()});
        });
    }
    void TearDown() override
    {
        multe::consegne().remove(QStringLiteral("multe"));
        // An empty callback unhooks the pending list, so it no longer calls into this fixture once
        // the fixture is destroyed.
        TfrmSospeso::registraRitorno({});
        RotalisTest::TearDown();
    }
    // Records loaded into the editor: number and customer.
    std::vector<std::pair<qint64, QString>> caricate;

    // A small archive in this file order.
    static void archivio()
    {
        // Only the first and fourth flags are exactly "Sì" once trimmed; the capital Ì, the
        // unaccented "Si" and "No" are not. The first and third infringements contain "Sosta".
        scriviArchivio({
            multa({{"Cliente", "Rossi Mario"}, {"Infrazione", "Sosta vietata"}, {"Sospeso", "Sì"}}),
            multa({{"Cliente", "Èrcole Bianchi"}, {"Infrazione", "Eccesso di velocità"}, {"Sospeso", "No"}}),
            multa({{"Cliente", "Verdi Luca"}, {"Infrazione", "Sosta vietata"}, {"Sospeso", "SÌ"}}),
            multa({{"Cliente", "Neri Anna"}, {"Infrazione", "Semaforo rosso"}, {"Sospeso", " Sì "}}),
            multa({{"Cliente", "Gialli Ugo"}, {"Infrazione", "Sorpasso"}, {"Sospeso", "Si"}}),
        });
    }
    // A line's customer column is the 25 characters from position 63, after the infringement
    // column, the article column and "Cl. ". Trimming removes the padding, so results are compared
    // by customer only.
    static QStringList clienti(const QStringList &linee)
    {
        QStringList out;
        for (const QString &l : linee)
            out << text::trim(l.mid(63, 25));
        return out;
    }
};

// Criteria are matched as typed (a trailing blank counts), A-Z without
// regard to case, accented letters exactly; the list keeps the file's order.
TEST_F(ListeMulteTest, SearchCriteriaAndFileOrder)
{
    archivio();
    // The last case shows that the criteria are combined: all five customers contain "i", yet only
    // the two fines whose infringement contains "sosta" are listed. "SOSTA" finds them regardless
    // of case.
    const struct
    {
        const char *cliente, *infrazione;
        QStringList attesi;
    } casi[] = {
        {"", "", {"Rossi Mario", "Èrcole Bianchi", "Verdi Luca", "Neri Anna", "Gialli Ugo"}},
        {"   ", "", {"Rossi Mario", "Èrcole Bianchi", "Verdi Luca", "Neri Anna", "Gialli Ugo"}},
        {"", "SOSTA", {"Rossi Mario", "Verdi Luca"}},
        {"rossi ", "", {"Rossi Mario"}},
        {"mario ", "", {}},
        {"èrcole", "", {}},
        {"Èrc", "velocità", {"Èrcole Bianchi"}},
        {"i", "sosta", {"Rossi Mario", "Verdi Luca"}},
    };
    for (const auto &c : casi) {
        // Names a failing case by its customer criterion.
        SCOPED_TRACE(c.cliente);
        TfrmTrovaMulte dlg;
        dlg.show();
        dlg.txtCliente->setText(QString::fromUtf8(c.cliente));
        dlg.txtInfrazione->setText(QString::fromUtf8(c.infrazione));
        dlg.btnCercaClick();
        EXPECT_EQ(clienti(dlg.lines()), c.attesi);
        // The count label is rebuilt from the expected size, so an empty result must read 0.
        EXPECT_EQ(dlg.lblTrovate->text(),
                  QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(c.attesi.size()));
    }
}

TEST_F(ListeMulteTest, SearchCreatesAMissingArchiveAndLoadsTheChosenFine)
{
    {
        TfrmTrovaMulte dlg;
        dlg.show();
        dlg.btnCercaClick();
        EXPECT_TRUE(dlg.lines().isEmpty());
        EXPECT_EQ(dlg.lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
        EXPECT_TRUE(QFile::exists(file("Multe.pro")));
    }
    // Two fines with equal lines: each line loads its own record.
    scriviArchivio({multa({{"Cliente", "Rossi"}, {"Infrazione", "Sosta"}}),
                    multa({{"Cliente", "Rossi"}, {"Infrazione", "Sosta"}, {"Ditta", "altra"}})});
    // With "multe", row 1 loads record 2 and row 0 loads record 1. With "x", under which SetUp
    // registers nothing, the double click loads nothing.
    for (const auto &[tag, riga, attesa] : {std::tuple{"multe", 1, 2}, std::tuple{"multe", 0, 1}, std::tuple{"x", 0, 0}}) {
        caricate.clear();
        TfrmTrovaMulte dlg;
        dlg.lblMemory->setText(QString::fromLatin1(tag));
        dlg.show();
        dlg.btnCercaClick();
        ASSERT_EQ(dlg.lines().size(), 2);
        EXPECT_EQ(dlg.lines()[0], dlg.lines()[1]);
        dlg.selectRow(riga);
        dlg.lstRecordsDblClick();
        if (attesa == 0) {
            EXPECT_TRUE(caricate.empty());
        } else {
            ASSERT_EQ(caricate.size(), 1u);
            EXPECT_EQ(caricate[0].first, attesa);
        }
    }
}

// Only a flag that is exactly "Sì" after trimming makes a fine pending; the
// chosen pending fine is loaded with its own number.
TEST_F(ListeMulteTest, PendingListAndItsHandBack)
{
    // Rows follow file order among the pending fines only. Row 1 is therefore the fourth record,
    // whose flag " Sì " passes after trimming.
    archivio();
    TfrmSospeso dlg;
    dlg.show();
    EXPECT_EQ(clienti(dlg.lines()), QStringList({"Rossi Mario", "Neri Anna"}));
    dlg.selectRow(1);
    dlg.lstRecordsDblClick();
    ASSERT_EQ(caricate.size(), 1u);
    EXPECT_EQ(caricate[0], (std::pair<qint64, QString>{4, "Neri Anna"}));
}

TEST_F(ListeMulteTest, NoPendingFineGivesAnEmptyListAndTheEmptyFindMessage)
{
    // The single fine is not pending, so the list is empty, and a find over it reports that there
    // is nothing to search rather than a miss.
    scriviArchivio({multa({{"Cliente", "Rossi"}, {"Sospeso", "No"}})});
    TfrmSospeso dlg;
    dlg.show();
    EXPECT_TRUE(dlg.lines().isEmpty());
    dlg.txtTrova->setText("rossi");
    dlg.btnTrovaClick();
    EXPECT_EQ(lastMessage(), "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

namespace {
// Twenty-five header captions with their column widths, in export order; the expected file is
// built from these.
const std::vector<std::pair<const char *, int>> kIntestazione = {
    {"Verbale n.", 200},       {"Data verbale", 200},         {"Ente emittente", 250},   {"Città", 250},
    {"Agente accertatore", 250}, {"Data notifica", 200},      {"Importo sanzione", 200}, {"Proprietario veicolo", 250},
    {"Cliente responsabile", 250}, {"Codice fiscale", 200},   {"Telefono", 200},         {"Contratto n.", 200},
    {"Data contratto", 200},   {"Inizio noleggio", 250},      {"Fine noleggio", 250},    {"Tipo veicolo", 250},
    {"Marca e modello", 280},  {"Colore", 250},               {"Targa", 200},            {"Infrazione", 250},
    {"Articolo violato", 200}, {"Data infrazione", 200},      {"Ora infrazione", 200},   {"Esito ricorso", 250},
    {"Data ricorso", 200},
};
} // namespace

// Empty archive: the header and the ten empty design rows. Two fines: one
// row each, rental start and end joined with their times, "<" and "&"
// escaped, the fields the export leaves out nowhere.
TEST_F(ListeMulteTest, ExportOfAnEmptyArchiveAndOfTwoFines)
{
    const QString xls = file("Multe.xls");
    {
        TfrmExpMulte dlg;
        dlg.show();
        dlg.cmdEsportaClick();
        // Even an empty archive exports ten rows of 25 empty cells below the header.
        const QStringList vuota(25, QString());
        EXPECT_EQ(testsupport::readFile(xls),
                  testsupport::expectedExcel("Ricorsi contro Multe", kIntestazione,
                                             std::vector<QStringList>(10, vuota)));
    }
    scriviArchivio({
        multa({{"NumVerb", "12/A"}, {"DataVerb", "15/10/2026"}, {"EnteVerb", "Polizia <Locale>"},
               {"CittaVerb", "Forlì"}, {"Agente", "Bianchi"}, {"DataNot", "10/11/2026"}, {"Importo", "41,00"},
               {"Proprietario", "Leasing & Co."}, {"Cliente", "Rossi Mario"}, {"CodFisc", "RSSMRA80E05C573X"},
               {"Recapito", "333 1"}, {"NumContratto", "77"}, {"DataContratto", "30/09/2026"},
               {"DataInizio", "30/09/2026"}, {"OraInizio", "09:00"}, {"DataFine", "02/10/2026"},
               {"OraFine", "18:00"}, {"Veicolo", "Autovettura"}, {"Marca", "Fiat Panda"}, {"Colore", "Blu"},
               {"Targa", "AB123CD"}, {"Infrazione", "Sosta"}, {"Articolo", "158"}, {"DataInf", "01/10/2026"},
               {"OraInf", "14:30"}, {"Esito", "Accolto"}, {"Data", "12/12/2026"}, {"Ditta", "NON ESPORTATA"},
               {"Firma", "NON ESPORTATA"}, {"Sospeso", "Sì"}}),
        MultaRecord{},
    });
    TfrmExpMulte dlg;
    dlg.show();
    // The grid shows one row per fine. Its rental cell for the empty fine keeps a trailing blank
    // that the exported cell lacks.
    EXPECT_EQ(dlg.grid()->rowCount(), 2);
    EXPECT_EQ(dlg.grid()->cell(1, 14), "Data:  - Ora: ");
    dlg.cmdEsportaClick();
    QStringList vuota(25, QString());
    // Columns 13 and 14, rental start and end, are the only cells of an empty fine that are not
    // empty.
    vuota[13] = vuota[14] = "Data:  - Ora:";
    // The appeal date that closes the row comes from the record's Data field, after the outcome.
    const QStringList prima = {"12/A", "15/10/2026", "Polizia &lt;Locale&gt;", "Forlì", "Bianchi", "10/11/2026",
                               "41,00", "Leasing &amp; Co.", "Rossi Mario", "RSSMRA80E05C573X", "333 1", "77",
                               "30/09/2026", "Data: 30/09/2026 - Ora: 09:00", "Data: 02/10/2026 - Ora: 18:00",
                               "Autovettura", "Fiat Panda", "Blu", "AB123CD", "Sosta", "158", "01/10/2026",
                               "14:30", "Accolto", "12/12/2026"};
    EXPECT_EQ(testsupport::readFile(xls),
              testsupport::expectedExcel("Ricorsi contro Multe", kIntestazione, {prima, vuota}));
}
