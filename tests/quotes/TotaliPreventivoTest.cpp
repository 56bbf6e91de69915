/*
 * Tests the quote's totals calculation on texts: each case fills the quantity, price, discount and
 * amount texts of the 30 lines and the VAT rate, runs calcolaTotali, and compares the lines'
 * texts, the five totals and the rate afterwards. A successful run is repeated on its own output
 * and must change nothing. Two further tests cover completing numbers to two decimals and how a
 * failed calculation names the control to focus and the value in its warning.
 */
#include "quotes/TotaliPreventivo.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

using namespace preventivi;

namespace {

// A quote line as typed; n is 1-based and picks entry n - 1 of the 30 lines.
struct Riga
{
    int n; // line number 1..30
    const char *quant, *prezzo, *sconto, *importo;
    bool esente = false;
};

// A line's expected texts after the run.
struct Atteso
{
    int n;
    const char *quant, *prezzo, *importo;
};

// One table case; an empty `errore` means the run succeeds, and `rigaErrore` is compared after
// subtracting 1, so 0 matches the -1 of an error outside the lines.
struct Caso
{
    const char *nome;
    std::vector<Riga> righe;
    const char *aliquota;
    std::vector<Atteso> attesi;
    // taxable, VAT, VAT-inclusive, exempt, quote total; the rate afterwards
    const char *imponibile, *imposta, *ivaInclusa, *esente, *totale, *aliquotaDopo;
    std::optional<Dato> errore = std::nullopt;
    int rigaErrore = 0; // 1..30, 0 for the rate and the totals
};

PreventivoTesti quote(const Caso &c)
{
    PreventivoTesti q;
    for (auto &r : q.riga)
        r.testo[rImporto] = QStringLiteral("0,00"); // the labels' design text
    for (const Riga &r : c.righe) {
        // n must lie in 1..30 to index one of the lines.
        auto &riga = q.riga[std::size_t(r.n - 1)];
        riga.testo[rQuant] = QString::fromUtf8(r.quant);
        riga.testo[rPrezzo] = QString::fromUtf8(r.prezzo);
        riga.testo[rSconto] = QString::fromUtf8(r.sconto);
        riga.testo[rImporto] = QString::fromUtf8(r.importo);
        riga.esente = r.esente;
    }
    // The rate goes into its field; an empty rate reads back as "0" after a run.
    q.campo[cPercIva] = QString::fromUtf8(c.aliquota);
    return q;
}

} // namespace

TEST(TotaliPreventivo, AmountsAndTotalsFromFixedLines)
{
    // Shorthand for the zero amount that the failed cases and empty totals expect.
    const char *z = "0,00";
    // Worked first case: 2 x 10,05 = 20,10; 3 x 0,3333 = 0,9999 less 10% is 0,89991, written
    // "0,8999" with four decimals kept; the taxable sum 20,99991 shows as 21,00, VAT at 22% is
    // 4,61998 so 4,62, and with VAT 25,62; the exempt 5,50 joins only the quote total, 31,12.
    // Discounts over 100 turn an amount negative: 600 on 0,5 gives 0,5 x (1 - 6) = -2,50.
    const Caso casi[] = {
        {"lines taxable and exempt",
         {{1, "2", "10,05", "", ""}, {2, "3", "0,3333", "10", ""}, {3, "1", "5,50", "", "", true}},
         "22",
         {{1, "2", "10,05", "20,10"}, {2, "3", "0,3333", "0,8999"}, {3, "1", "5,50", "5,50"}},
         "21,00", "4,62", "25,62", "5,50", "31,12", "22"},
        {"empty quantity becomes 1, empty price 0,00",
         {{1, "", "120,00", "", ""}, {2, "4", "", "", ""}},
         "",
         {{1, "1", "120,00", "120,00"}, {2, "4", "0,00", "0,00"}},
         "120,00", z, "120,00", z, "120,00", "0"},
        {"three and four decimals are kept on the line",
         {{1, "1", "99,999", "", ""}, {2, "2", "0,00005", "", ""}},
         "0",
         {{1, "1", "99,999", "99,999"}, {2, "2", "0,00005", "0,0001"}},
         "100,00", z, "100,00", z, "100,00", "0"},
        {"discount of 100 and over",
         {{1, "1", "80", "100", ""}, {2, "1", "0,5", "600", ""}, {3, "1", "10", "150", ""}},
         "10",
         {{1, "1", "80", z}, {2, "1", "0,5", "-2,50"}, {3, "1", "10", "-5,00"}},
         "-7,50", "-0,75", "-8,25", z, "-8,25", "10"},
        {"a negative half rounds away from zero, zero has no sign",
         {{1, "1", "0,005", "200", ""}},
         "22",
         {{1, "1", "0,005", "-0,005"}},
         "-0,01", z, "-0,01", z, "-0,01", "22"},
        {"VAT taken on the unrounded taxable sum",
         {{1, "1", "10,004", "", ""}},
         "50",
         {{1, "1", "10,004", "10,004"}},
         "10,00", "5,00", "15,01", z, "15,01", "50"},
        {"each total rounded from unrounded sums",
         {{1, "1", "0,004", "", ""}, {2, "1", "0,004", "", "", true}},
         "",
         {{1, "1", "0,004", "0,004"}, {2, "1", "0,004", "0,004"}},
         z, z, z, z, "0,01", "0"},
        {"a line without quantity and price is passed over but counts",
         {{1, "", "", "50", "7,25", true}, {2, "  ", " ", "", ""}, {4, "1", "3", "", "0,00"}},
         "22",
         {{1, "", "", "7,25"}, {2, "  ", " ", ""}, {4, "1", "3", "3,00"}},
         "3,00", "0,66", "3,66", "7,25", "10,91", "22"},
        {"thirty empty lines", {}, "22", {{1, "", "", z}, {30, "", "", z}}, z, z, z, z, z, "22"},
        // 80-bit intermediates: 10 x 1,05 / 100 is 0,105 in extended precision
        // (0,11); formed in doubles it falls just below (0,10). The other way
        // round for 10 x 0,35 / 100, and 7,5 x 9,40 / 100 gives 0,71 (0,70
        // in doubles).
        {"extended precision VAT 1,05 at 10", {{1, "1", "1,05", "", ""}}, "10", {}, "1,05", "0,11", "1,16", z, "1,16", "10"},
        {"extended precision VAT 0,35 at 10", {{1, "1", "0,35", "", ""}}, "10", {}, "0,35", "0,03", "0,38", z, "0,38", "10"},
        {"extended precision VAT 9,40 at 7,5", {{1, "1", "9,40", "", ""}}, "7,5", {}, "9,40", "0,71", "10,11", z, "10,11", "7,5"},
        {"a long amount is written whole",
         {{1, "1", "1234567,8999", "", ""}},
         "0",
         {{1, "1", "1234567,8999", "1234567,8999"}},
         "1234567,90", z, "1234567,90", z, "1234567,90", "0"},
        // Failures: the totals become 0,00, what was written before stays.
        {"a rate that does not convert",
         {{1, "2", "1", "", ""}},
         "22,5,1",
         {{1, "2", "1", "2,00"}},
         z, z, z, z, z, "22,5,1", Dato::AliquotaIva},
        {"a price that does not convert stops the line pass",
         {{1, "1", "4", "", ""}, {2, "", "1,2,3", "", "9,99"}, {3, "1", "5", "", "8,88"}},
         "22",
         {{1, "1", "4", "4,00"}, {2, "1", "1,2,3", "9,99"}, {3, "1", "5", "8,88"}},
         z, z, z, z, z, "22", Dato::Prezzo, 2},
        {"a discount is met before the price and the quantity",
         {{5, "x", "", "1.5", ""}},
         "22",
         {{5, "x", "0,00", ""}},
         z, z, z, z, z, "22", Dato::Sconto, 5},
        {"a quantity that does not convert",
         {{7, "-", "2", "", ""}},
         "22",
         {},
         z, z, z, z, z, "22", Dato::Quantita, 7},
        {"an amount label that is not a number",
         {{1, "1", "2", "", ""}, {9, "", "", "", "abc"}},
         "22",
         {{1, "1", "2", "2,00"}, {9, "", "", "abc"}},
         z, z, z, z, z, "22", Dato::Importo, 9},
        {"an amount too large to read back",
         {{1, "999999", "9999999999", "", ""}},
         "22",
         {},
         z, z, z, z, z, "22", Dato::Importo, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        PreventivoTesti q = quote(c);
        // A total shown before the run never survives it.
        q.campo[cTotImponibile] = q.campo[cTotPreventivo] = QStringLiteral("stale");
        // calcolaTotali writes amounts and totals into q and returns an error only on failure. In
        // the unrounded-sum case 10,004 at 50 gives VAT 5,002, shown 5,00, and an inclusive
        // 15,006, shown 15,01, a cent above 10,00 + 5,00, since each total is rounded from
        // unrounded sums.
        const auto errore = calcolaTotali(q);
        ASSERT_EQ(errore.has_value(), c.errore.has_value());
        if (errore) {
            // The line index is 0-based, -1 when the rate or the totals failed.
            EXPECT_EQ(errore->dato, *c.errore);
            EXPECT_EQ(errore->riga, c.rigaErrore - 1);
        }
        // Only the listed lines are checked; the thirty-empty-lines case checks just the first and
        // the last.
        for (const Atteso &a : c.attesi) {
            const auto &t = q.riga[std::size_t(a.n - 1)].testo;
            EXPECT_EQ(t[rQuant], QString::fromUtf8(a.quant)) << a.n;
            EXPECT_EQ(t[rPrezzo], QString::fromUtf8(a.prezzo)) << a.n;
            EXPECT_EQ(t[rImporto], QString::fromUtf8(a.importo)) << a.n;
        }
        EXPECT_EQ(q.campo[cTotImponibile], QString::fromUtf8(c.imponibile));
        EXPECT_EQ(q.campo[cTotImposta], QString::fromUtf8(c.imposta));
        EXPECT_EQ(q.campo[cTotIva], QString::fromUtf8(c.ivaInclusa));
        EXPECT_EQ(q.campo[cTotEsente], QString::fromUtf8(c.esente));
        EXPECT_EQ(q.campo[cTotPreventivo], QString::fromUtf8(c.totale));
        EXPECT_EQ(q.campo[cPercIva], QString::fromUtf8(c.aliquotaDopo));
        // A second run on its own results gives the same texts.
        if (!errore) {
            PreventivoTesti again = q;
            EXPECT_FALSE(calcolaTotali(again));
            EXPECT_EQ(again.campo, q.campo);
            // Every one of the kRighePreventivo lines is compared, not only the listed ones.
            for (int r = 0; r < kRighePreventivo; ++r)
                EXPECT_EQ(again.riga[std::size_t(r)].testo, q.riga[std::size_t(r)].testo);
        }
    }
}

TEST(TotaliPreventivo, TwoDecimalCompletion)
{
    // Completion pads to two decimals and never cuts more ("0,8999" stays), fills a missing
    // integer part with 0 (",5" gives "0,50") and keeps a minus sign.
    const struct
    {
        const char *in, *out;
    } casi[] = {
        {"12", "12,00"}, {"2,5", "2,50"}, {",", "0,00"}, {",5", "0,50"}, {"5,", "5,00"},
        {"20,10", "20,10"}, {"0,8999", "0,8999"}, {"-3", "-3,00"}, {"-0,5", "-0,50"},
    };
    for (const auto &c : casi)
        EXPECT_EQ(dueDecimali(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(TotaliPreventivo, AFailedCalculationNamesItsValueAndField)
{
    struct
    {
        ErroreCalcolo e;
        const char *control, *names;
    } casi[] = {
        {{Dato::Quantita, 6}, "txtQuant07", "quantità indicata alla riga 7"},
        {{Dato::Prezzo, 29}, "txtPrezzo30", "prezzo indicato alla riga 30"},
        {{Dato::Sconto, 0}, "txtPercSconto01", "sconto indicata alla riga 1"},
        {{Dato::Importo, 2}, "txtQuant03", "importo della riga 3"},
        {{Dato::AliquotaIva, -1}, "txtPercIva", "aliquota IVA"},
        {{Dato::Totale, -1}, "txtPercIva", "totali del preventivo"},
    };
    for (const auto &c : casi) {
        EXPECT_EQ(controlloCalcolo(c.e), QString::fromUtf8(c.control));
        const QString avviso = avvisoCalcolo(c.e);
        // Every calculation warning opens with the same prefix.
        EXPECT_TRUE(avviso.startsWith("Attenzione: ")) << c.control;
        EXPECT_TRUE(avviso.contains(QString::fromUtf8(c.names))) << avviso.toStdString();
    }
}
