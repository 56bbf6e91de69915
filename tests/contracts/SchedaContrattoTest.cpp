/*
 * Tests the contract card rules as plain functions. These are the ordered save checks, the count
 * of rental days, the proposed contract number and the clearing of a card. Further tests cover the
 * drop-down lists and the defaults stored in Rotalis.ini, which must leave the file's other
 * sections in place.
 */
#include "contracts/SchedaContratto.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

using namespace contratti;
using platform::MsgKind;

namespace {

// Builds a card that passes every save check while sitting at the limits. Importo 1234567,89 is
// exactly 10 characters, TotGiorni 99999 is exactly 5, and the date is a leap day.
Scheda completa()
{
    Scheda s;
    s.set("Ditta", "Rotalis S.r.l.");
    s.set("NumContratto", "12");
    s.set("Data", "29/02/2024");
    s.set("Luogo", "Roma");
    s.set("Cliente", "Rossi Mario");
    s.set("CodFisc", "RSSMRA80A01H501U");
    s.set("Targa", "AB123CD");
    s.set("DataInizio", "01/03/2024");
    s.set("Importo", "1234567,89");
    s.set("Totale", "0,00");
    s.set("Cauzione", "0,00");
    s.set("TotGiorni", "99999");
    return s;
}

} // namespace

// Most cases break a later field as well, so the reported failure proves the earlier check wins.
// For example, a blank Ditta with an empty NumContratto gives 1. Case 9 carries an 11-character
// Importo, yet reports the missing start date. From 10 on, over-long values are refused: Importo
// "12345678,90" has 11 characters, Totale and Cauzione 12, and TotGiorni "100000" 6 against 5.
TEST(SchedaContratto, SaveChecksStopAtTheFirstFailure)
{
    struct Caso
    {
        std::vector<std::pair<const char *, QString>> modifiche;
        int failed;
        QString inizio; // how the message begins
        QString focus;
    } casi[] = {
        {{}, 0, "", ""},
        {{{"Ditta", "  "}, {"NumContratto", ""}}, 1, "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria Ditta di noleggio.", "txtDitta"},
        {{{"NumContratto", " "}, {"Luogo", ""}}, 2, "Attenzione: per salvare la scheda è necessario indicare il numero del contratto.", "txtNumContratto"},
        {{{"Data", ""}}, 3, "Attenzione: per salvare la scheda è necessario indicare la data di stipula del contratto.", "txtData"},
        {{{"Data", "31/02/2024"}, {"Cliente", ""}}, 4, "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida nel formato gg/mm/anno.", "txtData"},
        {{{"Data", "29/02/2023"}}, 4, "Attenzione: la data indicata non esiste.", "txtData"},
        {{{"Luogo", ""}}, 5, "Attenzione: per salvare la scheda è necessario indicare il luogo di stipula del contratto.", "txtLuogo"},
        {{{"Cliente", ""}}, 6, "Attenzione: per salvare la scheda è necessario indicare il nome del cliente.", "txtCliente"},
        {{{"CodFisc", ""}}, 7, "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.", "txtCodFisc"},
        {{{"Targa", ""}}, 8, "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo noleggiato.", "txtTarga"},
        {{{"DataInizio", ""}, {"Importo", "12345678,90"}}, 9, "Attenzione: per salvare la scheda è necessario indicare la data di inizio noleggio.", "txtDataInizio"},
        // Nothing else is checked: an end date, times or days may be anything.
        {{{"DataFine", "pippo"}, {"OraInizio", "99:99"}, {"TotGiorni", ""}}, 0, "", ""},
        // A number that no longer fits is refused, not cut.
        {{{"Importo", "12345678,90"}}, 10, "Attenzione: il valore del campo \"Importo unitario\" supera i 10 caratteri", "txtImporto"},
        {{{"Totale", "99999999,999"}}, 11, "Attenzione: il valore del campo \"Importo totale\" supera i 10", "txtTotale"},
        {{{"Cauzione", "123456789,50"}}, 12, "Attenzione: il valore del campo \"Importo cauzione\"", "txtCauzione"},
        {{{"TotGiorni", "100000"}}, 13, "Attenzione: il valore del campo \"Totale giorni\" supera i 5 caratteri", "txtTotGiorni"},
    };
    for (const Caso &c : casi) {
        Scheda s = completa();
        for (const auto &[campo, valore] : c.modifiche)
            s.set(campo, valore);
        const Esito e = controllaSalvataggio(s);
        SCOPED_TRACE(c.failed);
        EXPECT_EQ(e.failed, c.failed);
        // Only the start of each message is fixed, and a passing card must carry no message at
        // all.
        EXPECT_TRUE(c.failed ? e.message.startsWith(c.inizio) : e.message.isEmpty()) << e.message.toStdString();
        EXPECT_EQ(e.focus, c.focus);
        if (c.failed)
            EXPECT_EQ(e.kind, MsgKind::Warning);
    }
}

// The start date counts only when the end date is a different day: 10 to 12 May gives 2, while the
// same day gives 1. 28 February to 1 March gives 2 across 2024's leap day and 1 in 2023. Short
// forms such as "3/5/24" are accepted. The start is checked before the end, so an end of "x" is
// never reached. Dates appear trimmed in the messages.
TEST(SchedaContratto, RentalDays)
{
    const QString inv = "\n\r\n\rPer poter calcolare il numero totale dei giorni di noleggio è necessario ";
    struct Caso
    {
        QString inizio, fine;
        QString giorni; // empty: refused
        QString messaggio;
        MsgKind kind;
        QString focus;
    } casi[] = {
        {"10/05/2024", "12/05/2024", "2", "", MsgKind::Warning, ""},
        {"10/05/2024", "10/05/2024", "1", "", MsgKind::Warning, ""},
        {"28/02/2024", "01/03/2024", "2", "", MsgKind::Warning, ""}, // over a leap day
        {"28/02/2023", "01/03/2023", "1", "", MsgKind::Warning, ""},
        {"31/12/2024", "01/01/2025", "1", "", MsgKind::Warning, ""},
        {"1/5/2024", "3/5/24", "2", "", MsgKind::Warning, ""},
        {" ", "12/05/2024", "", "Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di inizio noleggio.", MsgKind::Warning, "txtDataInizio"},
        {"10/05/2024", "", "", "Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di fine noleggio.", MsgKind::Warning, "txtDataFine"},
        {"30/02/2024", "x", "", "Attenzione: la data 30/02/2024 non esiste." + inv + "indicare una data valida.", MsgKind::Plain, "txtDataInizio"},
        {"10/05/2024", " 32/05/2024 ", "", "Attenzione: la data 32/05/2024 non esiste." + inv + "indicare una data valida.", MsgKind::Plain, "txtDataFine"},
        {"10/05/2024", "09/05/2024", "", "Attenzione: la data di fine noleggio (09/05/2024) non può essere anteriore a quella di inizio noleggio (10/05/2024)." + inv + "indicare un intervallo di tempo valido.", MsgKind::Plain, ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE((c.inizio + " " + c.fine).toStdString());
        // The sentinel shows that a refusal leaves the output untouched.
        QString giorni = "invariato";
        const Esito e = calcolaGiorni(c.inizio, c.fine, giorni);
        if (c.giorni.isEmpty()) {
            EXPECT_NE(e.failed, 0);
            EXPECT_EQ(e.message, c.messaggio);
            EXPECT_EQ(e.kind, c.kind);
            EXPECT_EQ(e.focus, c.focus);
            EXPECT_EQ(giorni, "invariato");
        } else {
            EXPECT_EQ(e.failed, 0);
            EXPECT_EQ(giorni, c.giorni);
        }
    }
}

// An empty start with 0 proposes 1. " 1 " with 10 gives 11 after trimming, and "-3" with 4 gives
// 1. Decimals, letters and a leading plus sign give no proposal. Clearing keeps the firm, place,
// court and insurance fields. It sets the three amounts to 0,00 and Saldato to No, and empties
// every other field, attachments included.
TEST(SchedaContratto, ProposedNumberAndClearing)
{
    EXPECT_EQ(numeroNuovo("", 0), "1");
    EXPECT_EQ(numeroNuovo(" 1 ", 10), "11");
    EXPECT_EQ(numeroNuovo("100", 0), "100");
    EXPECT_EQ(numeroNuovo("-3", 4), "1");
    EXPECT_FALSE(numeroNuovo("12,5", 0));
    EXPECT_FALSE(numeroNuovo("abc", 0));
    EXPECT_FALSE(numeroNuovo("+4", 0));

    Scheda s = completa();
    s.set("Foro", "Roma");
    s.set("Assicurazioni", "RCA");
    s.set("Saldato", "Sì");
    s.set("File01", "doc.pdf");
    const Scheda v = schedaVuota(s);
    for (const Campo &c : campi()) {
        SCOPED_TRACE(c.nome);
        const QString n = QLatin1StringView(c.nome);
        if (n == "Ditta" || n == "Luogo" || n == "Foro" || n == "Assicurazioni")
            EXPECT_EQ(v[c.nome], s[c.nome]);
        else if (n == "Importo" || n == "Totale" || n == "Cauzione")
            EXPECT_EQ(v[c.nome], "0,00");
        else if (n == "Saldato")
            EXPECT_EQ(v[c.nome], "No");
        else
            EXPECT_EQ(v[c.nome], "");
    }
}

// 112 province codes from AG to VV, 19 vehicle types, and a help text of 13 paragraphs separated
// by blank CRLF lines.
TEST(SchedaContratto, ListsOfTheDropDowns)
{
    EXPECT_EQ(listaProvince().size(), 112);
    EXPECT_EQ(listaProvince().front(), "AG");
    EXPECT_EQ(listaProvince().back(), "VV");
    EXPECT_EQ(listaVeicoli().size(), 19);
    EXPECT_EQ(listaAlimentazione()[2], "Elettricità");
    EXPECT_EQ(testoGuida().split("\r\n\r\n").size(), 13);
}

class PredefinitiTest : public testsupport::RotalisTest
{
};

// The defaults are 7 strings read from the [Contratti RVD] section, with FORO in position 4.
// Writing trims the firm name, keeps other sections and unknown keys, and turns each CRLF in the
// policies into two spaces, so the value stays on one line.
TEST_F(PredefinitiTest, DefaultsAreReadAndWrittenKeepingOtherSections)
{
    EXPECT_EQ(leggiPredefiniti(), QStringList(7, QString())); // no settings file yet
    ASSERT_TRUE(testsupport::writeFile(file("Rotalis.ini"),
                                       "[Numerazione Contratti RVD]\r\nInizio=100\r\n[Contratti RVD]\r\nFORO=Milano\r\nAltro=x\r\n"));
    EXPECT_EQ(leggiPredefiniti()[4], "Milano");

    ASSERT_TRUE(scriviPredefiniti({" Rotalis S.r.l. ", "Roma", "Via Roma 1", "Via Po 2", "Roma",
                                   "RCA\r\nKasko", "Mario Rossi"}));
    platform::IniFile ini(file("Rotalis.ini"));
    EXPECT_EQ(ini.readString("Numerazione Contratti RVD", "Inizio"), "100");
    EXPECT_EQ(ini.readString("Contratti RVD", "Altro"), "x");
    EXPECT_EQ(ini.readString("Contratti RVD", "Ditta"), "Rotalis S.r.l.");
    EXPECT_EQ(ini.readString("Contratti RVD", "Sede Riconsegna"), "Via Po 2");
    EXPECT_EQ(ini.readString("Contratti RVD", "Polizze"), "RCA  Kasko"); // one line in the file
    EXPECT_EQ(leggiPredefiniti(),
              (QStringList{"Rotalis S.r.l.", "Roma", "Via Roma 1", "Via Po 2", "Roma", "RCA  Kasko", "Mario Rossi"}));
}

TEST_F(PredefinitiTest, ASettingsFileThatCannotBeWrittenIsReported)
{
    // A directory where the settings file belongs makes the write fail and report false.
    ASSERT_TRUE(QDir().mkpath(file("Rotalis.ini")));
    EXPECT_FALSE(scriviPredefiniti(QStringList(7, "x")));
}
