/*
 * Tests the warehouse list helpers: the fixed-column search and inventory lines, the low-stock
 * comparison, the inventory total with its partial flag and warning text, the export row, the
 * printed article sheet and the archive scan in leggiInventario. The local articolo helper fills
 * only the code, stock, reorder level and value, leaving every other field at its default. The
 * last test writes records raw to Magazzino.pro and checks that the scan agrees line for line,
 * record for record and bit for bit with the same articles added one at a time through
 * aggiungiInventario.
 */
#include "common/RecordFile.h"
#include "common/Text.h"
#include "support/TestSupport.h"
#include "warehouse/ListeMagazzino.h"
#include "warehouse/SchedaArticolo.h"

#include <QFile>

#include <algorithm>
#include <numeric>

using namespace magazzino;

namespace {

// The defaults (stock and reorder level 0, value 0,00) let each caller set only the fields its
// test is about.
ArticoloRecord articolo(const QString &codice, const QString &giacenza = "0", const QString &sottoscorta = "0",
                        const QString &valore = "0,00")
{
    ArticoloRecord r{};
    r.Codice.set(codice);
    r.Giacenza.set(giacenza);
    r.Sottoscorta.set(sottoscorta);
    r.Valore.set(valore);
    return r;
}

} // namespace

TEST(ListeMagazzino, ResultAndInventoryLinesHaveFixedColumns)
{
    ArticoloRecord r = articolo("  CAT-01 ", "12", "0", "150,00");
    r.Marca.set("Konig");
    r.Modello.set(" T9 ");
    r.Descrizione.set(QString(60, u'd'));
    r.Costo.set("12,50");
    r.Note.set(" gomme invernali ");
    // The search line holds the code, trimmed and padded to 30, then two blanks and brand and
    // model joined by one blank and padded to 40, then cost and stock, each behind a label and
    // padded to a fixed width, and last the trimmed note. The model " T9 " appears trimmed.
    EXPECT_EQ(lineaRicerca(r), QStringLiteral("CAT-01") + QString(24, u' ') + "  Konig T9" + QString(32, u' ') +
                                   "  Costo: 12,50       " + "  Giacenza: 12          " + "  Note: gomme invernali");
    // The inventory line puts the description, cut to 50 characters, after the code, and adds € to
    // both cost and value.
    EXPECT_EQ(lineaInventario(r), QStringLiteral("CAT-01") + QString(24, u' ') + "  " + QString(50, u'd') +
                                      "  Costo: € 12,50       " + "  Giacenza: 12          " + "  Valore: € 150,00");
    // A long code is cut at 30 characters, the note is never cut.
    r.Codice.set(QString(35, u'c'));
    EXPECT_TRUE(lineaRicerca(r).startsWith(QString(30, u'c') + "  Konig"));
}

TEST(ListeMagazzino, LowStockComparesNumbers)
{
    struct Caso
    {
        const char *giacenza;
        const char *sottoscorta;
        std::optional<bool> listato;
    };
    // Numbers are compared, not texts: 1,5 equals 1,50, -0 equals 0, ",5" is 0,5 and so above 0,4,
    // "5," reads as 5, and 1E1 is 10, above 9. Since 0,1 is below 0,10000000000001, that article
    // is listed. nullopt marks articles skipped because one side does not convert, such as an
    // empty text, a lone minus or two commas.
    const Caso casi[] = {
        {"0", "0", true}, {"5", "5", true},  {"6", "5", false}, {"10", "9", false}, {"9", "10", true},
        {"-3", "0", true}, {"-3", "-4", false}, {"2,5", "2", false}, {"", "0", std::nullopt}, {"3", "tre", std::nullopt},
        {"1,5", "1,50", true}, {"-0", "0", true}, {",5", "0,4", false}, {"5,", "5", true}, {"1E1", "9", false},
        {"0,1", "0,10000000000001", true}, {"-", "0", std::nullopt}, {"1,2,3", "5", std::nullopt},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(sottoscorta(articolo("A", c.giacenza, c.sottoscorta)), c.listato)
            << c.giacenza << " / " << c.sottoscorta;
}

TEST(ListeMagazzino, InventoryTotal)
{
    struct Caso
    {
        std::vector<const char *> valori;
        const char *totale;
        int righe;
    };
    // The total carries € and at least two decimals, but keeps up to four when there are more:
    // 1,23456 gives 1,2346 and 1234,5 gives 1234,50, while -0,00005 rounds away from zero to
    // -0,0001.
    const Caso casi[] = {
        {{}, "€ 0,00", 0},
        {{"", ""}, "€ 0,00", 0},                      // empty values: neither listed nor counted
        {{"10,10", "20,20", "0,05"}, "€ 30,35", 3},
        {{"1,23456"}, "€ 1,2346", 1},
        {{"1234,5"}, "€ 1234,50", 1},
        {{"0,00", "7"}, "€ 7,00", 2},
        {{"10,00", "-2,50"}, "€ 7,50", 2},            // negative values are summed
        {{"-0,00005"}, "€ -0,0001", 1},              // a negative total rounds as its mirror
        // Unreadable values are passed over, the rest counts, and the total says it is not whole.
        {{"10,00", "1.000,00", "5,00"}, "€ 15,00 (parziale)", 2},
        {{"1,5", "abc", "", "2,5e"}, "€ 1,50 (parziale)", 1},
    };
    for (const Caso &c : casi) {
        Inventario inv;
        for (const char *v : c.valori)
            aggiungiInventario(inv, articolo("A", "0", "0", QString::fromUtf8(v)));
        EXPECT_EQ(totaleInventario(inv), QString::fromUtf8(c.totale)) << c.totale;
        EXPECT_EQ(inv.righe.size(), c.righe) << c.totale;
    }
    // letto false marks an interrupted read, and the sum then comes back bare: no €, no padding to
    // two decimals, so 1,5 stays 1,5.
    Inventario interrotto;
    aggiungiInventario(interrotto, articolo("A", "0", "0", "1,5"));
    interrotto.letto = false;
    EXPECT_EQ(totaleInventario(interrotto), "1,5"); // never shown as a finished total
    // The title trims the blanks around the total's text.
    EXPECT_EQ(titoloStampaInventario(" € 0,00 "), "Valore totale articoli in giacenza: € 0,00");
    EXPECT_EQ(avvisoInventarioParziale(1),
              "Attenzione: 1 articolo non è stato incluso nell'inventario perché il valore registrato nella scheda "
              "non è un numero valido.\n\r\n\rIl valore totale indicato comprende soltanto gli articoli in elenco.");
    // With 3, the warning switches to the plural.
    EXPECT_TRUE(avvisoInventarioParziale(3).startsWith("Attenzione: 3 articoli non sono stati inclusi nell'inventario"));
}

TEST(ListeMagazzino, ExportRowPutsTheDescriptionBeforeTheAccessories)
{
    // Field i holds "vi", so the row shows where each field lands: 4 and 5 swap, 18 is dropped,
    // and v23 closes the row, making 23 columns.
    ArticoloRecord r{};
    for (int i = 0; i < kCampi; ++i)
        setCampo(r, i, QStringLiteral("v%1").arg(i));
    const QStringList riga = rigaExport(r);
    ASSERT_EQ(riga.size(), 23);
    ASSERT_EQ(colonneExport().size(), 23u);
    EXPECT_EQ(riga.mid(0, 6), QStringList({"v0", "v1", "v2", "v3", "v5", "v4"}));
    EXPECT_FALSE(riga.contains("v18")); // the reorder level is not exported
    EXPECT_EQ(riga.last(), "v23");
}

class SchedaArticoloTest : public testsupport::RotalisTest
{
};

TEST_F(SchedaArticoloTest, SheetHoldsTheTextsAsShown)
{
    // A plain field list is enough to build the sheet. The code is shown trimmed, and the reorder
    // level keeps its unit suffix even when its value is empty.
    QStringList v;
    for (int i = 0; i < kCampi; ++i)
        v << QString();
    v[cCodice] = " [A-01] ";
    v[cSottoscorta] = "";
    v[cScadenza] = "fine 2027";
    const report::Report rep = reportScheda(v);
    EXPECT_EQ(rep.name(), "Scheda informativa");
    EXPECT_EQ(rep.text("txtTitolo")->text(), "SCHEDA ARTICOLO");
    EXPECT_EQ(rep.text("titCampo01")->text(), "Codice articolo:");
    EXPECT_EQ(rep.text("txtCampo01")->text(), "[A-01]");
    EXPECT_EQ(rep.text("titCampo15")->text(), "Preavviso sottoscorta:");
    EXPECT_EQ(rep.text("txtCampo15")->text(), " pezzi rimasti");
    EXPECT_EQ(rep.text("titCampo23")->text(), "Scadenza:");
    EXPECT_EQ(rep.text("txtCampo23")->text(), "fine 2027");
    EXPECT_EQ(rep.text("titCampo24")->text(), "Note:");
    EXPECT_EQ(rep.text("txtCalce")->text(), "Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
}

TEST_F(SchedaArticoloTest, SheetStandsAtTheMeasuresOfItsForm)
{
    // Places on the paper: the form's measures inside the margins of 10 mm.
    const report::Report rep = reportScheda(QStringList());
    const std::pair<const char *, QRectF> posti[] = {
        {"imgLogo", QRectF(13, 13, 17, 13)},      {"txtTitolo", QRectF(33, 13, 165, 9)},
        {"linSepara01", QRectF(33, 26, 165, 0)},   {"titCampo01", QRectF(13, 34, 52, 6)},
        {"txtCampo01", QRectF(70, 34, 128, 6)},    {"titCampo02", QRectF(13, 44, 52, 6)},
        {"txtCampo13", QRectF(70, 154, 128, 6)},   {"titCampo24", QRectF(13, 264, 52, 6)},
        {"txtCampo24", QRectF(70, 264, 128, 6)},   {"linSepara02", QRectF(13, 275, 185, 0)},
        {"txtCalce", QRectF(13, 279, 185, 6)},
    };
    for (const auto &[nome, posto] : posti) {
        const report::Object *o = rep.object(QLatin1String(nome));
        // Each named object must exist before its rectangle is compared, so a missing name stops
        // the loop.
        ASSERT_NE(o, nullptr) << nome;
        EXPECT_EQ(o->rect, posto) << nome;
    }
}

// The inventory window's scan (lines as bytes, in parallel parts for a big
// archive) against the articles added one by one: the same lines in the same
// sorted order, each with its record, and the very same total, summed in file
// order whatever the parts.
class InventarioArchivioTest : public testsupport::RotalisTest
{
};

TEST_F(InventarioArchivioTest, ScanGivesTheLinesAndTheTotalOfTheArticlesOneByOne)
{
    // The values include empty, unreadable, negative, tiny and very long texts, and the codes
    // differ by case, accents and symbols, so that both the total and the A–Z sort are put to
    // work.
    static const char *const valori[] = {"", "10,10", "0,05", "1.000,00", "-2,50", "1,23456", "abc", " 7 ",
                                         "0,1", "9876543,21", "0,000001", "-0,3", "3", "12345678901234,5"};
    static const char *const codici[] = {"CAT-01", "cat-01", "Élan", "€ 5", "[x]", "_a", "`q", "zz", "ZZ", "A"};
    const QString path = file("Magazzino.pro");
    std::vector<double> letti; // the values in file order (0: none)
    for (int n : {7, 10000}) { // one part, then parallel parts
        SCOPED_TRACE(n);
        std::vector<ArticoloRecord> archivio;
        for (int i = 0; i < n; ++i) {
            // The index moves through codes, stocks and values with different steps, so they recur
            // in shifting combinations across the records.
            ArticoloRecord r = articolo(QString::fromUtf8(codici[(i * 7) % 10]), QString::number(i % 13), "0",
                                        QString::fromUtf8(valori[(i * 5 + i / 14) % 14]));
            r.Descrizione.set(QStringLiteral("Articolo %1").arg(i % 37));
            if (i % 11 == 0)
                r.Valore.length = 255; // beyond the field: read as its capacity
            archivio.push_back(r);
        }
        {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            // Records are written as raw structs back to back, the layout the scan reads.
            f.write(reinterpret_cast<const char *>(archivio.data()), qint64(archivio.size() * sizeof(ArticoloRecord)));
        }
        Inventario atteso;
        std::vector<std::pair<QString, qint64>> righe;
        letti.assign(archivio.size(), 0);
        for (std::size_t k = 0; k < archivio.size(); ++k) {
            double v = 0;
            // Each record's value is kept, or 0 when it does not read, for the sum in parts at the
            // end.
            letti[k] = valoreInventario(archivio[k], v) == Valore::Letto ? v : 0;
            const qsizetype prima = atteso.righe.size();
            aggiungiInventario(atteso, archivio[k]);
            // Only articles that add a line get one in the expected list, numbered from 1 by file
            // position.
            if (atteso.righe.size() > prima)
                righe.emplace_back(atteso.righe.last(), qint64(k) + 1);
        }
        // stable_sort keeps file order among equal lines, which the scan must match for the
        // duplicate codes and descriptions.
        std::stable_sort(righe.begin(), righe.end(),
                         [](const auto &a, const auto &b) { return text::compareAZ(a.first, b.first) < 0; });

        lists::LineBuffer lines;
        const Inventario inv = leggiInventario(path, lines);
        ASSERT_TRUE(inv.letto);
        ASSERT_EQ(lines.size(), int(righe.size()));
        for (int i = 0; i < lines.size(); ++i) {
            ASSERT_EQ(lines.text(i), righe[std::size_t(i)].first) << i;
            ASSERT_EQ(lines.record(i), righe[std::size_t(i)].second) << i;
        }
        EXPECT_EQ(inv.somma, atteso.somma); // bit for bit
        EXPECT_EQ(inv.saltati, atteso.saltati);
        EXPECT_EQ(totaleInventario(inv), totaleInventario(atteso));
        // The scan fills the line buffer, leaving inv.righe empty.
        EXPECT_TRUE(inv.righe.isEmpty());

        lists::LineBuffer inOrdine;
        // With false the lines stay unsorted, so the record numbers must rise strictly from one
        // line to the next.
        leggiInventario(path, inOrdine, false);
        ASSERT_EQ(inOrdine.size(), int(righe.size()));
        for (int i = 1; i < inOrdine.size(); ++i)
            ASSERT_LT(inOrdine.record(i - 1), inOrdine.record(i));
    }
    // The fixture shows a total summed in another order: the big archive's
    // values, summed part after part from the last, give another double.
    double inParti = 0;
    // Four quarters of 2500 records, summed from the last quarter back: 7500–9999, then 5000–7499,
    // and so on, each quarter summed in file order.
    for (int p = 3; p >= 0; --p) {
        double parte = 0;
        for (std::size_t k = 10000 * p / 4; k < std::size_t(10000 * (p + 1) / 4); ++k)
            parte += letti[k];
        inParti += parte;
    }
    // The two orders must give different doubles; otherwise the bit-for-bit check above could not
    // tell whether the scan sums in file order.
    EXPECT_NE(inParti, std::accumulate(letti.begin(), letti.end(), 0.0));
}
