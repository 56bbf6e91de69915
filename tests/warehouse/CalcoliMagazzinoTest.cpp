/*
 * Table-driven tests of the warehouse calculations: normalising typed money and whole-number
 * texts, adding or taking off VAT, stock value, the stock update total, the VAT rates read from
 * Zefiro.ini, and preparing an article's fields for saving. Each table pairs what a user typed
 * with the exact text expected back, and std::nullopt marks inputs where the calculation must
 * return no fields at all. The save tests build a full field list with the local articolo helper
 * and check that preparaSalvataggio either fills, rounds and recalculates, or refuses with a
 * warning, a field to focus and no values.
 */
#include "support/TestSupport.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/CalcoliMagazzino.h"

using namespace magazzino;

namespace {
// One typed text and the exact text the normaliser must return for it, kept as UTF-8 C strings and
// converted only at the check.
struct Caso
{
    const char *in;
    const char *out;
};
} // namespace

TEST(NormalizzazioneMagazzino, MoneyFields)
{
    // Money comes back with two decimals after a comma: an empty box or a bare comma reads as
    // zero, leading zeros drop, and extra decimals round to two (12,3456 gives 12,35). Halfway
    // cases do not all go up: 0,125 gives 0,13 but 5,555 gives 5,55 and 2,675 gives 2,67. A point,
    // a second comma or letters give 0,00, surrounding blanks are ignored, and a 15-digit integer
    // part passes while a 16-digit one falls back to 0,00.
    const Caso casi[] = {
        {"", "0,00"},       {",", "0,00"},        {"5,", "5,00"},      {",5", "0,50"},       {"5", "5,00"},
        {"5,5", "5,50"},    {"007", "7,00"},      {"12,3456", "12,35"}, {"0,125", "0,13"},   {"5,555", "5,55"},
        {"2,675", "2,67"},  {"abc", "0,00"},      {" 7 ", "7,00"},     {"1.5", "0,00"},      {"1,2,3", "0,00"},
        // Negatives mirror their positive counterparts; zero is never "-0".
        {"-5,00", "-5,00"}, {"-0,125", "-0,13"},  {"-12,3456", "-12,35"}, {"-0,001", "0,00"},
        {"123456789012345", "123456789012345,00"}, {"1000000000000000", "0,00"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(normalizzaImporto(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << "typed: " << c.in;
}

TEST(NormalizzazioneMagazzino, WholeNumberFields)
{
    // Whole numbers round to the nearest unit with halves moving away from zero (2,5 gives 3, -2,5
    // gives -3, 1,49 gives 1), a negative that rounds to nothing shows as 0, and exponent notation
    // is read, so 1E3 gives 1000.
    const Caso casi[] = {
        {"", "0"},    {"007", "7"},   {"2,5", "3"},   {"1,49", "1"}, {",5", "1"},   {"abc", "0"},
        {"12", "12"}, {"-3", "-3"},   {"-2,4", "-2"}, {"-2,5", "-3"}, {"-0,4", "0"}, {"1E3", "1000"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(NormalizzaIntero(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << "typed: " << c.in;
}

TEST(CalcoliMagazzino, PriceWithAndWithoutVat)
{
    // scorporo selects scorpora, which works out the price from the price with VAT, instead of
    // calcola, which works out the price with VAT from the price; an empty out means the call must
    // return nothing.
    struct Riga
    {
        bool scorporo;
        CampiPrezzo in;
        std::optional<CampiPrezzo> out;
    };
    // Worked examples: 10,25 at 22,00 gives 10,25 × 1,22 = 12,505, shown as 12,51; taking VAT off
    // 10,00 at 22,00 gives 10,00 / 1,22 = 8,197, shown as 8,20. A rate of -100 would make the
    // divisor 1 + (-100 / 100) = 0, so scorpora refuses.
    const Riga righe[] = {
        {false, {"100,00", "22,00", "0,00"}, CampiPrezzo{"100,00", "22,00", "122,00"}},
        {false, {"10,25", "22,00", "0,00"}, CampiPrezzo{"10,25", "22,00", "12,51"}},
        {false, {"5,00", "", "9,99"}, CampiPrezzo{"5,00", "", "5,00"}},           // empty rate: the price itself
        {false, {"", "22,00", ""}, CampiPrezzo{"0,00", "22,00", "0,00"}},         // empty boxes are filled first
        {false, {"-10,00", "22,00", "0,00"}, CampiPrezzo{"-10,00", "22,00", "-12,20"}},
        {false, {"5,00", "22%", "0,00"}, std::nullopt},                           // a rate that does not convert
        {false, {"5,00", "22,00", "abc"}, std::nullopt},                          // price with VAT must convert too
        {false, {"999999999999999", "22,00", "0,00"}, std::nullopt},              // result too large
        {true, {"0,00", "22,00", "122,00"}, CampiPrezzo{"100,00", "22,00", "122,00"}},
        {true, {"x", "22,00", "10,00"}, CampiPrezzo{"8,20", "22,00", "10,00"}},   // the old price is never read
        {true, {"0,00", "", ""}, CampiPrezzo{"0,00", "", "0,00"}},
        {true, {"0,00", "-100", "10,00"}, std::nullopt},                          // no division by zero
        {true, {"0,00", "22,00", "1,2,3"}, std::nullopt},
    };
    for (const Riga &r : righe) {
        const auto got = r.scorporo ? scorpora(r.in) : calcola(r.in);
        // Presence is asserted first, so the next line never dereferences an empty result.
        ASSERT_EQ(got.has_value(), r.out.has_value()) << r.in.prezzo.toStdString() << " / " << r.in.prezzoConIva.toStdString();
        if (got)
            EXPECT_EQ(*got, *r.out) << r.in.prezzo.toStdString() << " / " << r.in.prezzoConIva.toStdString();
    }
}

TEST(CalcoliMagazzino, StockValue)
{
    struct Riga
    {
        CampiValore in;
        std::optional<CampiValore> out;
    };
    // The value is cost times stock, keeping the stock's decimals: 2,50 × 3 = 7,50 and 2,00 × 2,5
    // = 5,00. A stock that is not empty stays exactly as typed, while an empty one comes back as 0
    // and an empty value as 0,00.
    const Riga righe[] = {
        {{"2,50", "3", "0,00"}, CampiValore{"2,50", "3", "7,50"}},
        {{"0,10", "3", "0,00"}, CampiValore{"0,10", "3", "0,30"}},
        {{"1,00", "", ""}, CampiValore{"1,00", "0", "0,00"}},          // empty stock and value are filled
        {{"2,00", "2,5", "0,00"}, CampiValore{"2,00", "2,5", "5,00"}},  // a stock with decimals counts with them
        {{"2,50", "-3", "0,00"}, CampiValore{"2,50", "-3", "-7,50"}},
        {{"abc", "3", "0,00"}, std::nullopt},
        {{"2,00", "tre", "0,00"}, std::nullopt},
    };
    for (const Riga &r : righe) {
        const auto got = calcolaValore(r.in);
        ASSERT_EQ(got.has_value(), r.out.has_value()) << r.in.costo.toStdString();
        if (got)
            EXPECT_EQ(*got, *r.out) << r.in.costo.toStdString();
    }
}

TEST(CalcoliMagazzino, StockUpdateTotal)
{
    struct Riga
    {
        QString modo;
        CampiGiacenza in;
        CampiGiacenza out;
    };
    // The mode label decides whether the quantity is added to or taken from the stock: 10 + 5 = 15
    // and 3 − 5 = -2. A stock that does not convert resets all three boxes to 0, the quantity
    // included.
    const Riga righe[] = {
        {modoAggiunta(), {"10", "5", "10"}, {"10", "5", "15"}},
        {modoSottrazione(), {"3", "5", "3"}, {"3", "5", "-2"}},
        {modoAggiunta(), {"", "", ""}, {"0", "0", "0"}},
        {modoAggiunta(), {"2,5", "1", "2,5"}, {"2,5", "1", "3,5"}},   // neither rounded nor completed
        {modoAggiunta(), {"dieci", "5", "dieci"}, {"0", "0", "0"}},   // a text that does not convert
        {QStringLiteral("Altro:"), {"10", "5", "7"}, {"10", "5", "7"}}, // an unknown mode keeps the total
    };
    for (const Riga &r : righe)
        EXPECT_EQ(calcolaTotale(r.modo, r.in), r.out) << r.in.giacenza.toStdString() << " " << r.modo.toStdString();
    // A text of 15 digits is not flagged for restarting; one of 16 digits is.
    EXPECT_FALSE(giacenzaDaRicominciare(QString(15, u'9')));
    EXPECT_TRUE(giacenzaDaRicominciare(QString(16, u'9')));
}

class AliquoteIva : public testsupport::RotalisTest
{
};

// Without the file, the three default rates are offered.
TEST_F(AliquoteIva, DefaultsReplaceOnlyEmptyAndZeroRates)
{
    EXPECT_EQ(aliquoteOfferte(aliquoteLette()), QStringList({"22,00", "10,00", "5,00"})); // no file
    // The [Altro] section has a key of the same name, which must not be read. In [aliquote iva]
    // the section and key names match regardless of case, and the value is trimmed of blanks; the
    // 0,00 stored for the second rate gives way to its default 10,00.
    ASSERT_TRUE(testsupport::writeFile(file("Zefiro.ini"),
                                       "[Altro]\r\nAliquota 1=1\r\n[aliquote iva]\r\naliquota 1= 4,00 \r\n"
                                       "Aliquota 2=0,00\r\n"));
    EXPECT_EQ(aliquoteOfferte(aliquoteLette()), QStringList({"4,00", "10,00", "5,00"}));
    // Given directly, "0" and "21%" are kept exactly as passed, and only the empty third rate
    // takes its default.
    EXPECT_EQ(aliquoteOfferte({"0", "21%", ""}), QStringList({"0", "21%", "5,00"}));
    // Reading the rates must leave the bytes of Zefiro.ini unchanged.
    const QByteArray before = testsupport::readFile(file("Zefiro.ini"));
    aliquoteLette();
    EXPECT_EQ(testsupport::readFile(file("Zefiro.ini")), before);
}

namespace {
// Builds a list of kCampi empty texts with only the code and the description filled in, the two
// fields that preparaSalvataggio refuses to do without.
QStringList articolo(const QString &codice, const QString &descrizione)
{
    QStringList v;
    for (int i = 0; i < kCampi; ++i)
        v << QString();
    v[cCodice] = codice;
    v[cDescrizione] = descrizione;
    return v;
}
} // namespace

TEST(SalvataggioMagazzino, FillsRoundsAndRecalculates)
{
    // With only the required fields, the empty numbers are filled in: stock and reorder level
    // become 0 and every money field becomes 0,00.
    Salvataggio s = preparaSalvataggio(articolo("A1", "Catene"));
    ASSERT_EQ(s.esito, Salvataggio::Pronto);
    EXPECT_EQ(s.valori[cGiacenza], "0");
    EXPECT_EQ(s.valori[cSottoscorta], "0");
    for (int c : {cCosto, cValore, cPrezzo, cPrezzo_con_Iva})
        EXPECT_EQ(s.valori[c], "0,00");

    // Stock and reorder level round half away from zero (2,5 gives 3, -1,5 gives -2). The typed
    // value 999,00 is replaced by cost times the rounded stock, 2,00 × 3 = 6,00, and the price
    // with VAT by 10,25 × 1,22 = 12,51.
    QStringList v = articolo("A1", "Catene");
    v[cGiacenza] = "2,5";
    v[cSottoscorta] = "-1,5";
    v[cCosto] = "2,00";
    v[cValore] = "999,00";
    v[cPrezzo] = "10,25";
    v[cPercIva] = "22,00";
    s = preparaSalvataggio(v);
    ASSERT_EQ(s.esito, Salvataggio::Pronto);
    EXPECT_EQ(s.valori[cGiacenza], "3");
    EXPECT_EQ(s.valori[cSottoscorta], "-2");
    EXPECT_EQ(s.valori[cValore], "6,00");
    EXPECT_EQ(s.valori[cPrezzo_con_Iva], "12,51");
}

TEST(SalvataggioMagazzino, RefusalsChangeNothing)
{
    struct Riga
    {
        int campo;
        const char *valore;
        Salvataggio::Esito esito;
        int focus;
    };
    // Each refusal names a field to focus, which is not always the field at fault: a rate that
    // does not convert points to the price with VAT, the field calcola would fill.
    const Riga righe[] = {
        {cCodice, "  ", Salvataggio::CodiceMancante, cCodice},
        {cDescrizione, "", Salvataggio::DescrizioneMancante, cDescrizione},
        {cPercIva, "22%", Salvataggio::CalcolaFallito, cPrezzo_con_Iva},
        {cCosto, "abc", Salvataggio::ValoreFallito, cCosto},
        {cGiacenza, "molti", Salvataggio::NumeroNonValido, cGiacenza},
        {cCosto, "123456789012345,00", Salvataggio::TroppoLungo, cCosto}, // 15 digits once normalised
    };
    for (const Riga &r : righe) {
        QStringList v = articolo("A1", "Catene");
        v[cPrezzo] = "7,00";
        v[r.campo] = QString::fromUtf8(r.valore);
        const Salvataggio s = preparaSalvataggio(v);
        EXPECT_EQ(s.esito, r.esito) << r.valore;
        EXPECT_EQ(s.campo, r.focus) << r.valore;
        EXPECT_TRUE(s.avviso.startsWith("Attenzione: ")) << r.valore;
        // TroppoLungo is the only outcome left out of the empty-values check.
        if (r.esito != Salvataggio::TroppoLungo)
            EXPECT_TRUE(s.valori.isEmpty()) << r.valore;
    }
    // Both required fields blank: only the code is asked for.
    EXPECT_EQ(preparaSalvataggio(articolo("", "")).esito, Salvataggio::CodiceMancante);
}
