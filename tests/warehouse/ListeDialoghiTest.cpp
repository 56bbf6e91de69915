/*
 * Tests the warehouse list dialogs over an archive written by scrivi: the search window, the
 * low-stock list, the inventory list and the export window. SetUp installs a print handler that
 * keeps the title and lines passed to it, and TearDown removes it again. Each test writes its
 * articles, opens a dialog, triggers its buttons or double-clicks a line, and then checks the
 * codes listed, the labels, the fixture's messages, the record numbers handed back and, for the
 * export, the written file byte for byte against a stored copy.
 */
#include "MagazzinoFixture.h"

#include "support/GridColumns.h"
#include "warehouse/frmListeMagazzino.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace magazzino;
using namespace magazzinotest;

namespace {

class ListeDialoghiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Keeps the last title and lines handed to the list print handler, so that btnStampa can
        // be checked without anything being printed.
        lists::setListPrintHandler([this](QWidget *, const QString &t, const QStringList &l) {
            printedTitle = t;
            printedLines = l;
        });
    }
    void TearDown() override
    {
        // An empty handler replaces the lambda, which captures this, so that it cannot be called
        // once this fixture is gone.
        lists::setListPrintHandler({});
        RotalisTest::TearDown();
    }
    // The codes of the lines shown, in list order.
    static QStringList codici(const lists::ListDialog &d)
    {
        QStringList out;
        for (const QString &l : d.lines())
            out << text::trim(l.left(30));
        return out;
    }
    // Runs the search with these filters (as typed) and returns the codes listed.
    QStringList cerca(TfrmTrovaMagazzino &d, std::initializer_list<std::pair<QLineEdit *, const char *>> filtri)
    {
        for (const auto &[e, t] : filtri)
            e->setText(QString::fromUtf8(t));
        d.btnCercaClick();
        return codici(d);
    }

    QString printedTitle;
    QStringList printedLines;
};

} // namespace

TEST_F(ListeDialoghiTest, SearchMatchesEveryFilterAsTyped)
{
    // The codes differ in case, and one description begins with an accented capital, so that both
    // folding rules can be checked.
    scrivi({articolo({{cCodice, "Z-9"}, {cMarca, "Pirelli"}, {cNote, "misura 12"}}),
            articolo({{cCodice, "A-1"}, {cMarca, "PIRELLI"}, {cNote, "12 pollici"}, {cDescrizione, "Èlite"}}),
            articolo({{cCodice, "m-5"}, {cMarca, "Michelin"}, {cNote, "serie 12"}})});
    struct Caso
    {
        std::vector<std::pair<const char *, const char *>> filtri;
        QStringList codici;
    };
    // Each filter must be contained in its field, with only A–Z folded: " 12" needs a blank before
    // 12, so "12 pollici" misses while "misura 12" and "serie 12" match. The sort folds case as
    // well, placing m-5 between A-1 and Z-9.
    const std::vector<Caso> casi = {
        {{}, {"A-1", "m-5", "Z-9"}},                                     // no filter: all, in order of code
        {{{"txtMarca", "   "}}, {"A-1", "m-5", "Z-9"}},                  // blanks only: not in force
        {{{"txtMarca", "pirelli"}}, {"A-1", "Z-9"}},                     // A-Z folded
        {{{"txtNote", " 12"}}, {"m-5", "Z-9"}},                          // the blank is part of the filter
        {{{"txtMarca", "pirelli"}, {"txtNote", "poll"}}, {"A-1"}},       // every filter must hold
        {{{"txtMarca", "pirelli"}, {"txtNote", "   "}}, {"A-1", "Z-9"}},
        {{{"txtDescrizione", "èlite"}}, {}},                             // accented letters are not folded
    };
    for (const Caso &c : casi) {
        TfrmTrovaMagazzino d;
        d.show();
        for (const auto &[nome, t] : c.filtri)
            d.findChild<QLineEdit *>(QString::fromLatin1(nome))->setText(QString::fromUtf8(t));
        d.btnCercaClick();
        EXPECT_EQ(codici(d), c.codici) << (c.filtri.empty() ? "" : c.filtri[0].second);
        // The count label gives the number of lines listed, zero included, and the results panel
        // is visible after every search.
        EXPECT_EQ(d.lblTrovate->text(), QStringLiteral("Il presente elenco contiene %1 schede").arg(c.codici.size()));
        EXPECT_TRUE(d.panContainer->isVisibleTo(&d));
    }
}

TEST_F(ListeDialoghiTest, EqualLinesEachLoadTheirOwnRecordForTheWarehouseTag)
{
    // The two records give identical list lines, because the supplier, the only field in which
    // they differ, is not part of the line.
    const ArticoloRecord a = articolo({{cCodice, "A"}, {cMarca, "M"}, {cNote, "uguale"}, {cFornitore, "primo"}});
    const ArticoloRecord b = articolo({{cCodice, "A"}, {cMarca, "M"}, {cNote, "uguale"}, {cFornitore, "secondo"}});
    scrivi({a, b});
    for (int riga : {0, 1}) {
        TfrmTrovaMagazzino d;
        // lblMemory holds the tag that handBack compares; the double-click loads a record only
        // when the two match.
        d.lblMemory->setText("magazzino");
        std::vector<std::pair<QString, qint64>> caricati;
        d.handBack("magazzino", [&](const ArticoloRecord &r, qint64 k) { caricati.push_back({r.Fornitore.get(), k}); });
        d.show();
        d.btnCercaClick();
        ASSERT_EQ(d.lines().size(), 2);
        doppioClic(&d, riga);
        ASSERT_EQ(caricati.size(), 1u);
        EXPECT_EQ(caricati[0].second, riga + 1);
        EXPECT_EQ(caricati[0].first, riga == 0 ? "primo" : "secondo");
    }
    // Another tag writes nothing.
    TfrmTrovaMagazzino d;
    d.lblMemory->setText("altro");
    bool caricato = false;
    d.handBack("magazzino", [&](const ArticoloRecord &, qint64) { caricato = true; });
    d.show();
    d.btnCercaClick();
    doppioClic(&d, 0);
    EXPECT_FALSE(caricato);
}

TEST_F(ListeDialoghiTest, LowStockListsStockAtOrBelowTheReorderLevel)
{
    // Stock at or below the reorder level is listed: 5/5, 0/0 and -2/0 are, 6/5 and 10/9 are not.
    // The empty stock is skipped without any message, and the lines sort by code: G, H, J.
    scrivi({articolo({{cCodice, "K-10-9"}, {cGiacenza, "10"}, {cSottoscorta, "9"}}),
            articolo({{cCodice, "J-5-5"}, {cGiacenza, "5"}, {cSottoscorta, "5"}}),
            articolo({{cCodice, "I-vuota"}, {cGiacenza, ""}, {cSottoscorta, "3"}}), // unreadable: passed over
            articolo({{cCodice, "H-neg"}, {cGiacenza, "-2"}, {cSottoscorta, "0"}}),
            articolo({{cCodice, "G-0-0"}, {cGiacenza, "0"}, {cSottoscorta, "0"}}),
            articolo({{cCodice, "F-6-5"}, {cGiacenza, "6"}, {cSottoscorta, "5"}})});
    TfrmSottoscorta d;
    std::vector<qint64> caricati;
    d.handBackAlways([&](const ArticoloRecord &, qint64 k) { caricati.push_back(k); });
    d.show();
    EXPECT_EQ(codici(d), QStringList({"G-0-0", "H-neg", "J-5-5"}));
    EXPECT_TRUE(messages.empty());
    // The second line is H-neg, the fourth record written.
    doppioClic(&d, 1);
    EXPECT_EQ(caricati, std::vector<qint64>({4}));
    d.btnStampaClick();
    // Printing uses the fixed title and exactly the lines on screen.
    EXPECT_EQ(printedTitle, "Merce in esaurimento");
    EXPECT_EQ(printedLines, d.lines());
}

TEST_F(ListeDialoghiTest, InventoryListsStoredValuesAndTheirTotal)
{
    // A has the largest value but sorts first. D's 1.000 does not convert, so it is skipped but
    // counted, leaving a partial total of 10,10 + 20,20 + 0,05 = 30,35.
    scrivi({articolo({{cCodice, "B"}, {cValore, "10,10"}}), articolo({{cCodice, "A"}, {cValore, "20,20"}}),
            articolo({{cCodice, "C"}, {cValore, ""}}),           // no value: not listed
            articolo({{cCodice, "D"}, {cValore, "1.000"}}),      // unreadable: passed over, the scan goes on
            articolo({{cCodice, "E"}, {cValore, "0,05"}})});
    TfrmValoreTotale d;
    std::vector<qint64> caricati;
    d.handBackAlways([&](const ArticoloRecord &, qint64 k) { caricati.push_back(k); });
    d.show();
    EXPECT_EQ(codici(d), QStringList({"A", "B", "E"}));
    // The article passed over is told, and the total, shown and printed, is not whole.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
    EXPECT_EQ(messages[0].text, magazzino::avvisoInventarioParziale(1));
    EXPECT_EQ(d.lblTotale->text(), "€ 30,35 (parziale)");
    d.btnStampaClick();
    EXPECT_EQ(printedTitle, "Valore totale articoli in giacenza: € 30,35 (parziale)");
    doppioClic(&d, 2);
    EXPECT_EQ(caricati, std::vector<qint64>({5}));

    // Every value read: a whole total and no warning.
    QFile::remove(file("Magazzino.pro"));
    scrivi({articolo({{cCodice, "B"}, {cValore, "10,10"}}), articolo({{cCodice, "A"}, {cValore, "20,20"}})});
    messages.clear();
    TfrmValoreTotale intero;
    intero.show();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(intero.lblTotale->text(), "€ 30,30");

    // An empty archive: no lines, € 0,00, and find says the list is empty.
    QFile::remove(file("Magazzino.pro"));
    TfrmValoreTotale vuoto;
    vuoto.show();
    EXPECT_TRUE(vuoto.lines().isEmpty());
    EXPECT_EQ(vuoto.lblTotale->text(), "€ 0,00");
    vuoto.btnTrovaClick();
    EXPECT_EQ(lastMessage(), "Ricerca non applicabile: la lista non contiene nessuna voce.");
    EXPECT_TRUE(QFile::exists(file("Magazzino.pro")));
}

TEST_F(ListeDialoghiTest, ExportWritesTheArchiveByteForByte)
{
    // One record full of blanks, an ampersand, angle brackets and an accented letter, followed by
    // an all-default record, written together and compared with the stored file.
    scrivi({articolo({{cCodice, " CAT-01 "}, {cTipologia, "Catene"}, {cMarca, "Konig"}, {cModello, "T9"},
                      {cAccessori, "Sacca & guanti"}, {cDescrizione, "Catene da neve <R16>"}, {cFornitore, "Ricambi Srl"},
                      {cRecapiti, "051 123456"}, {cData, "10/01/2026"}, {cCosto, "25,00"}, {cValore, "300,00"},
                      {cDocumento, "Fattura 7"}, {cOrdine, "Telefono"}, {cPrezzo, "40,00"}, {cPercIva, "22,00"},
                      {cPrezzo_con_Iva, "48,80"}, {cCollocazione, "Scaffale A"}, {cGiacenza, "12"},
                      {cSottoscorta, "3"}, {cAltezza, "10"}, {cLarghezza, "20"}, {cLunghezza, "30"},
                      {cScadenza, "2030"}, {cNote, "Più venduto"}, {cFile01, "foto.jpg"}, {cCartella, "x"}}),
            ArticoloRecord{}});
    // Answers queued for the questions the export asks, taken in order: Yes, then No; opened
    // staying empty shows that nothing was opened after writing.
    answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
    TfrmExpMagazzino d;
    d.show();
    d.cmdEsportaClick();
    // The expected bytes come from a stored file under the source tree; an empty read stops the
    // test before a meaningless comparison.
    const QByteArray atteso = testsupport::readFile(QStringLiteral(ROTALIS_SOURCE_DIR "/tests/warehouse/data/Magazzino.xls"));
    ASSERT_FALSE(atteso.isEmpty());
    EXPECT_EQ(testsupport::readFile(file("Magazzino.xls")), atteso);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ListeDialoghiTest, ExportGridColumnsTakeTheirOwnWidths)
{
    TfrmExpMagazzino d;
    d.show();
    // Every grid column's header and width, in grid order; the document column sits at index 10.
    const testsupport::GridColumns attese = {
        {"N.", 60},
        {"Codice articolo", 150},
        {"Tipologia", 150},
        {"Marca", 150},
        {"Modello", 150},
        {"Descrizione in fattura", 350},
        {"Accessori", 350},
        {"Fornitore", 200},
        {"Recapito preferenziale", 250},
        {"Data acquisto", 100},
        {"Estremi documento di acquisto", 350},
        {"Modalità ordine merce", 250},
        {"Giacenza", 100},
        {"Costo", 100},
        {"Valore", 100},
        {"Prezzo senza IVA", 100},
        {"Perc. IVA", 100},
        {"Prezzo con IVA", 100},
        {"Collocazione in magazzino", 300},
        {"Altezza", 200},
        {"Larghezza", 200},
        {"Lunghezza", 200},
        {"Scadenza", 200},
        {"Note", 350},
    };
    EXPECT_EQ(testsupport::gridColumns(d.grdRecords), attese);
}

TEST_F(ListeDialoghiTest, ExportGridNamesTheDocumentColumnAsTheWindowDoes)
{
    TfrmExpMagazzino d;
    d.show();
    auto *grid = d.findChild<QTableView *>("grdRecords");
    ASSERT_NE(grid, nullptr);
    // Read straight from the model's horizontal header, not from the window.
    EXPECT_EQ(grid->model()->headerData(10, Qt::Horizontal).toString(), "Estremi documento di acquisto");
}
