/*
 * Tests the fine form's logic. It checks the order in which the save check rejects blank required
 * boxes and an out-of-range amount, and it tells an eleven-digit VAT number from other codes. It
 * also checks the reading and writing of the five form defaults in Rotalis.ini, including a write
 * that fails on a full disk.
 */
#include "MulteFixture.h"

#include "fines/Impostazioni.h"
#include "platform/CheckedWrite.h"

using namespace multe;
using multetest::valoriDi;

// Each required box in turn, filled in order: the first blank one (blanks
// only count as blank) stops the save with its own warning and focus.
TEST(MulteLogic, SaveChecksInTheirOrder)
{
    // Rows follow the order controllaSalva checks the boxes: field name, the control that must get
    // focus, and the tail of the warning after the common prefix.
    const struct
    {
        const char *campo, *controllo, *inizio;
    } ordine[] = {
        {"Ditta", "txtDitta", "il nome della ditta di noleggio."},
        {"NumVerb", "txtNumVerb", "il numero di verbale."},
        {"DataVerb", "txtDataVerb", "il numero la data del verbale."},
        {"EnteVerb", "txtEnteVerb", "l'Ente che ha emesso il verbale."},
        {"CittaVerb", "txtCittaVerb", "la città dell'Ente che ha emesso il verbale."},
        {"Cliente", "txtCliente", "il nome del Cliente."},
        {"Infrazione", "txtInfrazione", "l'infrazione commessa dal Cliente."},
    };
    Valori v;
    v[std::size_t(indiceCampo("Importo"))] = "12,5"; // the save takes it as typed
    // Each box stays "x" once tested, so at each step only the current box is blank and the
    // warning must be its own; e.g. at "Cliente" the five earlier boxes are already filled.
    for (const auto &c : ordine) {
        // Blanks and a tab together must still count as an empty box.
        v[std::size_t(indiceCampo(QLatin1String(c.campo)))] = " \t ";
        const ControlloSalva r = controllaSalva(v);
        EXPECT_EQ(r.messaggio, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ") +
                                   QString::fromUtf8(c.inizio));
        EXPECT_EQ(r.controllo, QLatin1String(c.controllo));
        v[std::size_t(indiceCampo(QLatin1String(c.campo)))] = "x";
    }
    // With all seven boxes filled and Importo "12,5", the message is empty, which means the save
    // may go ahead.
    EXPECT_TRUE(controllaSalva(v).messaggio.isEmpty());
    // An amount this large is refused with focus on txtImporto; only the "Attenzione: " prefix of
    // its wording is checked.
    v[std::size_t(indiceCampo("Importo"))] = "9999999999,00";
    EXPECT_EQ(controllaSalva(v).controllo, "txtImporto");
    EXPECT_TRUE(controllaSalva(v).messaggio.startsWith("Attenzione: "));
}

TEST(MulteLogic, TaxCodeOrVatNumber)
{
    // Empty and blank text are not a VAT number; eleven digits are, even with blanks around them.
    // Ten digits plus a letter, and a sixteen-character tax code, are not. The failing input is
    // printed after the expectation.
    for (const auto &[codice, iva] : {std::pair{"", false}, std::pair{"   ", false}, std::pair{"01234567890", true},
                                      std::pair{" 123 ", true}, std::pair{"0123456789A", false},
                                      std::pair{"RSSMRA80E05C573X", false}})
        EXPECT_EQ(partitaIva(QString::fromLatin1(codice)), iva) << codice;
}

class ImpostazioniTest : public testsupport::RotalisTest
{};

// The five defaults go to section "Multe" trimmed, line breaks as blanks;
// a foreign section and a foreign key of the section stay.
TEST_F(ImpostazioniTest, DefaultsAreWrittenAndReadBackKeepingTheRest)
{
    ASSERT_TRUE(testsupport::writeFile(file("Rotalis.ini"), "[Altro]\r\nChiave=valore\r\n[Multe]\r\nExtra=1\r\n"));
    // Before any write, the foreign key Extra in section Multe yields no default, so all five come
    // back empty.
    EXPECT_EQ(leggiPredefiniti(), (std::array<QString, 5>{}));
    ASSERT_TRUE(scriviPredefiniti({" Rotalis srl ", "Verdi", "0541\r\n000", "Rimini", "Città"}));
    EXPECT_EQ(leggiPredefiniti(), (std::array<QString, 5>{"Rotalis srl", "Verdi", "0541  000", "Rimini", "Città"}));
    const QByteArray ini = testsupport::readFile(file("Rotalis.ini"));
    EXPECT_TRUE(ini.contains("[Altro]\r\nChiave=valore\r\n"));
    EXPECT_TRUE(ini.contains("Extra=1\r\n"));
    EXPECT_TRUE(ini.contains("Nome Contatto=Verdi\r\n"));
    EXPECT_TRUE(ini.contains("Firma=Citt\xE0"));
}

TEST_F(ImpostazioniTest, AFailedWriteSaysSoAndKeepsTheFile)
{
    ASSERT_TRUE(testsupport::writeFile(file("Rotalis.ini"), "[Multe]\r\nDitta=vecchia\r\n"));
    platform::FullDiskForTests discoPieno;
    // While the full-disk guard lives, the save returns false and the old file bytes must stay
    // exactly as written before.
    EXPECT_FALSE(scriviPredefiniti({"nuova", "", "", "", ""}));
    EXPECT_EQ(testsupport::readFile(file("Rotalis.ini")), "[Multe]\r\nDitta=vecchia\r\n");
}
