#include "common/RecordFile.h"
#include "support/TestSupport.h"
#include "warehouse/ListeMagazzino.h"
#include "warehouse/SchedaArticolo.h"

using namespace magazzino;

namespace {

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
    EXPECT_EQ(lineaRicerca(r), QStringLiteral("CAT-01") + QString(24, u' ') + "  Konig T9" + QString(32, u' ') +
                                   "  Costo: 12,50       " + "  Giacenza: 12          " + "  Note: gomme invernali");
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
    const Caso casi[] = {
        {{}, "€ 0,00", 0},
        {{"", ""}, "€ 0,00", 0},                      // empty values: neither listed nor counted
        {{"10,10", "20,20", "0,05"}, "€ 30,35", 3},
        {{"1,23456"}, "€ 1,2346", 1},
        {{"1234,5"}, "€ 1234,50", 1},
        {{"0,00", "7"}, "€ 7,00", 2},
        {{"10,00", "-2,50"}, "€ 7,50", 2},            // negative values are summed
        {{"-0,00005"}, "€ -0,0001", 1},              // a negative total rounds as its mirror
        {{"10,00", "1.000,00", "5,00"}, "€ 15,00", 2}, // an unreadable value is passed over, the rest counts
    };
    for (const Caso &c : casi) {
        Inventario inv;
        for (const char *v : c.valori)
            aggiungiInventario(inv, articolo("A", "0", "0", QString::fromUtf8(v)));
        EXPECT_EQ(totaleInventario(inv), QString::fromUtf8(c.totale)) << c.totale;
        EXPECT_EQ(inv.righe.size(), c.righe) << c.totale;
    }
    Inventario interrotto;
    aggiungiInventario(interrotto, articolo("A", "0", "0", "1,5"));
    interrotto.letto = false;
    EXPECT_EQ(totaleInventario(interrotto), "1,5"); // never shown as a finished total
    EXPECT_EQ(titoloStampaInventario(" € 0,00 "), "Valore totale articoli in giacenza: € 0,00");
}

TEST(ListeMagazzino, ExportRowPutsTheDescriptionBeforeTheAccessories)
{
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
