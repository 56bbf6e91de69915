/*
 * Tests the summary logic without widgets. controllaPeriodo checks and builds the period.
 * riepilogoIncassi reads a year archive, filters and totals its contracts, and fills a LineBuffer.
 * Smaller helpers format the warning, the interval and the printed lines.
 */
#include "contracts/ListaContratti.h"
#include "contracts/RiepilogoIncassi.h"
#include "support/TestSupport.h"

#include <QDir>

using namespace contratti;
using platform::MsgKind;

// Each case stops at the first failing check, and `failed` tells which one: 2 for the year, 3 to 6
// for a missing day or month, 8 and 10 for a date that does not exist, and 11 for an end date
// before the start. The year needs exactly four digits, so " 202" and "../x" are refused. A blank
// day counts as missing. Month names ignore case and surrounding spaces. Missing-field checks
// warn, while date checks use a plain message.
TEST(RiepilogoIncassi, PeriodChecksInTheirOrder)
{
    const QString valida = "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare ";
    struct Caso
    {
        QString anno, gi, mi, gf, mf;
        int failed;
        QString messaggio;
        MsgKind kind;
        QString focus;
        QString dal, al;
    } casi[] = {
        {"2024", "05", "Marzo", "31", "Dicembre", 0, "", MsgKind::Warning, "", "05/03/2024", "31/12/2024"},
        {"2024", "29", "febbraio", "29", " FEBBRAIO ", 0, "", MsgKind::Warning, "", "29/02/2024", "29/02/2024"},
        {"202", "", "", "", "", 2, "Attenzione: indicare l'anno solare utilizzando quattro cifre.", MsgKind::Warning, "txtAnno", "", ""},
        {"", "01", "Gennaio", "01", "Gennaio", 2, "Attenzione: indicare l'anno solare utilizzando quattro cifre.", MsgKind::Warning, "txtAnno", "", ""},
        {"../x", "01", "Gennaio", "01", "Gennaio", 2, "Attenzione: indicare l'anno solare utilizzando quattro cifre.", MsgKind::Warning, "txtAnno", "", ""},
        {" 202", "01", "Gennaio", "01", "Gennaio", 2, "Attenzione: indicare l'anno solare utilizzando quattro cifre.", MsgKind::Warning, "txtAnno", "", ""},
        {"2024", " ", "Marzo", "", "", 3, "Attenzione: indicare il giorno di inizio intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning, "txtGiornoInizio", "", ""},
        {"2024", "01", "", "", "", 4, "Attenzione: indicare il mese di inizio intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning, "txtMeseInizio", "", ""},
        {"2024", "01", "Marzo", "", "Aprile", 5, "Attenzione: indicare il giorno di fine intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning, "txtGiornoFine", "", ""},
        {"2024", "01", "Marzo", "02", "", 6, "Attenzione: indicare il mese di fine intervallo selezionandolo dall'elenco a cascata.", MsgKind::Warning, "txtMeseFine", "", ""},
        {"2024", "31", "Aprile", "01", "Maggio", 8, "Attenzione: la data 31/04/2024 di inizio intervallo non esiste." + valida + "una data valida.", MsgKind::Plain, "txtGiornoInizio", "31/04/2024", ""},
        {"2023", "01", "Febbraio", "29", "Febbraio", 10, "Attenzione: la data 29/02/2023 di fine intervallo non esiste." + valida + "una data valida.", MsgKind::Plain, "txtGiornoFine", "01/02/2023", "29/02/2023"},
        {"2024", "02", "Maggio", "01", "Maggio", 11, "Attenzione: la data di fine intervallo (01/05/2024) non può essere anteriore a quella di inizio intervallo (02/05/2024)." + valida + "un intervallo di tempo valido.", MsgKind::Plain, "", "02/05/2024", "01/05/2024"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.failed);
        // Starting from "x" shows that every path writes both outputs: they are emptied on early
        // refusals, and the start date is kept once it has been formed, even if a later check
        // fails.
        QString dal = "x", al = "x";
        const Esito e = controllaPeriodo(c.anno, c.gi, c.mi, c.gf, c.mf, dal, al);
        EXPECT_EQ(e.failed, c.failed);
        EXPECT_EQ(e.message, c.messaggio);
        // Kind and focus are only meaningful on a refusal.
        if (c.failed) {
            EXPECT_EQ(e.kind, c.kind);
            EXPECT_EQ(e.focus, c.focus);
        }
        EXPECT_EQ(dal, c.dal);
        EXPECT_EQ(al, c.al);
    }
}

// Each test writes contracts into a fresh 2024 archive and reads the summary back through `linee`.
class IncassiTest : public testsupport::RotalisTest
{
protected:
    QString path() const { return archivePath("2024"); }
    void aggiungi(const QString &num, const QString &data, const QString &cf, const QString &targa,
                  const QString &totale)
    {
        ContrattoRecord r{};
        r.NumContratto.set(num);
        r.Data.set(data);
        r.CodFisc.set(cf);
        r.Targa.set(targa);
        r.Totale.set(totale);
        qint64 k = 0;
        ASSERT_TRUE(contratti::aggiungi(path(), r, k));
    }
    // The summary of path(), its lines kept in `linee`.
    Incassi riepilogo(const QString &cf, const QString &targa, const QString &dal, const QString &al)
    {
        return riepilogoIncassi(path(), cf, targa, dal, al, linee);
    }
    // The contract number sits at characters 3 and 4 of each list line.
    QStringList numeri() const
    {
        QStringList out;
        for (const QString &l : linee.texts())
            out << l.mid(3, 2).trimmed();
        return out;
    }
    // The archive key stored with each list line, in list order.
    std::vector<qint64> records() const
    {
        std::vector<qint64> out;
        for (int i = 0; i < linee.size(); ++i)
            out.push_back(linee.record(i));
        return out;
    }

    lists::LineBuffer linee;
};

// The period runs from 1 to 31 March inclusive, so contracts 4 and 5 fall outside it. Contract 6
// has no amount and is neither listed nor counted as left out. The fiscal code is matched without
// regard to case, so "rss" finds both RSSMRA80 and rssmra80. The plate is matched anywhere, so
// "CD" finds AB123CD and AB555CD. A total keeps a third decimal when an amount has one: 0,1 + 0,2
// + 0,00 + 99,999 = 100,299. Otherwise it shows two, so 0,1 alone gives 0,10.
TEST_F(IncassiTest, TotalsOverASmallYear)
{
    aggiungi("1", "01/03/2024", "RSSMRA80", "AB123CD", "0,1");
    aggiungi("2", "15/03/2024", "BNCLGU75", "XY987ZW", "0,2");
    aggiungi("3", "31/03/2024", "rssmra80", "AB555CD", "0,00");
    aggiungi("4", "29/02/2024", "RSSMRA80", "AB123CD", "100,00"); // the day before
    aggiungi("5", "01/04/2024", "RSSMRA80", "AB123CD", "100,00"); // the day after
    aggiungi("6", "10/03/2024", "RSSMRA80", "AB123CD", "");        // no amount
    aggiungi("7", "20/03/2024", "VRDGPP60", "ZZ000ZZ", "99,999");

    struct Caso
    {
        QString cf, targa;
        QStringList listati;
        QString totale;
    } casi[] = {
        {"", "", {"1", "2", "3", "7"}, "100,299"},
        {"rss", "", {"1", "3"}, "0,10"},
        {"", "ab1", {"1"}, "0,10"},
        {"RSS", "CD", {"1", "3"}, "0,10"},
        {"BNC", "", {"2"}, "0,20"},
        {"VRD", "", {"7"}, "99,999"},
        {"NESSUNO", "", {}, "0,00"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE((c.cf + "|" + c.targa).toStdString());
        const Incassi i = riepilogo(c.cf, c.targa, "01/03/2024", "31/03/2024");
        EXPECT_TRUE(i.letto);
        EXPECT_EQ(i.scartati, 0);
        EXPECT_EQ(numeri(), c.listati);
        EXPECT_EQ(i.totale, c.totale);
    }
    // 0,1 + 0,2 without the floating-point remainder.
    EXPECT_EQ(riepilogo("", "", "01/03/2024", "15/03/2024").totale, "0,30");
}

// Only contracts that fall in the period and pass the filter are examined. Of those, 2 (a 35th
// day) and 3 ("dieci") are counted as left out, while 4 and 5 are never examined. The total is
// 150,00 + 200,50 = 350,50.
TEST_F(IncassiTest, UnreadableContractsAreLeftOutAndCounted)
{
    aggiungi("1", "01/03/2024", "A", "", "150,00");
    aggiungi("2", "35/03/2024", "A", "", "10,00");     // a date that does not convert
    aggiungi("3", "02/03/2024", "A", "", "dieci");     // an amount that does not convert
    aggiungi("4", "02/05/2024", "A", "", "dieci");     // outside the period: never looked at
    aggiungi("5", "03/03/2024", "B", "", "xx");        // filtered out: never looked at
    aggiungi("6", "31/03/2024", "A", "", "200,50");
    const Incassi i = riepilogo("A", "", "01/03/2024", "31/03/2024");
    EXPECT_TRUE(i.letto);
    EXPECT_EQ(numeri(), (QStringList{"1", "6"}));
    EXPECT_EQ(records(), (std::vector<qint64>{1, 6}));
    EXPECT_EQ(i.totale, "350,50");
    EXPECT_EQ(i.scartati, 2);
    // The plural wording is used for a count of 2.
    EXPECT_EQ(avvisoScartati(2),
              "Attenzione: 2 contratti non sono stati inclusi nel riepilogo perché la data di stipula o l'importo "
              "totale non sono validi.\n\r\n\rIl totale indicato comprende soltanto i contratti in elenco.");
}

// A year with no archive reads successfully, with no lines and a total of 0,00.
TEST_F(IncassiTest, EmptyOrMissingYearAndThePrintedLines)
{
    const Incassi i = riepilogo("", "", "01/01/2024", "31/12/2024");
    EXPECT_TRUE(i.letto);
    EXPECT_TRUE(linee.isEmpty());
    EXPECT_EQ(i.totale, "0,00");

    // A directory in place of the archive file makes the read fail.
    ASSERT_TRUE(QDir().mkpath(file("2023.rvd")));
    EXPECT_FALSE(riepilogoIncassi(archivePath("2023"), "", "", "01/01/2023", "31/12/2023", linee).letto);

    // The interval text trims the dates it is given.
    EXPECT_EQ(intervalloIncassi(" 01/03/2024 ", "31/03/2024"), "Dal   01/03/2024   al   31/03/2024");
    // The printed lines are the list lines followed by a separator, the interval and the total.
    EXPECT_EQ(righeStampaIncassi({"riga"}, "Dal   01/03/2024   al   31/03/2024", "0,30"),
              (QStringList{"riga", "- - - - - - - - - - - - - - - -",
                           "INTERVALLO SELEZIONATO:    Dal   01/03/2024   al   31/03/2024",
                           "TOTALE IMPORTI INCASSATI:  € 0,30"}));
}
