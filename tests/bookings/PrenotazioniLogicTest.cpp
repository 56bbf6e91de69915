/*
 * Tests the booking rules without a window: the save checks and their order, the dates and times
 * they derive, the list line and sort key, the printed card, and the mailto and WhatsApp links.
 * Each test starts from valid(), a booking that passes every check, changes only the fields under
 * test, and compares against literal expected text. checkSave both checks and fills DataRit,
 * DataRic, OraRit and OraRic, so tests that need those fields call it first. formValue decodes a
 * link's query independently of the code under test.
 */
#include "bookings/Prenotazioni.h"
#include "support/TestSupport.h"

#include <QUrlQuery>

using namespace prenotazioni;

namespace {

// Pickup 05 March 2026 at 09:30, return 07 March 2026 at 18:00, every required text filled, so
// checkSave reports 0; each table row below breaks exactly one rule from this base.
BookingTexts valid()
{
    BookingTexts t;
    t.GiornoRit = "05";
    t.MeseRit = "Marzo";
    t.AnnoRit = "2026";
    t.OreRit = "09";
    t.MinutiRit = "30";
    t.GiornoRic = "07";
    t.MeseRic = "Marzo";
    t.AnnoRic = "2026";
    t.OreRic = "18";
    t.MinutiRic = "00";
    t.Veicolo = "Autovettura";
    t.Marca = "Fiat";
    t.Modello = "Panda";
    t.Targa = "AB123CD";
    t.Cliente = "Rossi Mario";
    return t;
}

// Decodes a query the way a web server reads a form: "&" and "=" split,
// "+" is a blank, %XX is a UTF-8 byte.
QString formValue(const QString &query, const QString &key)
{
    // Returns the first pair with a matching key, so a value that leaked an extra "&text=" into
    // the query would come back cut short and fail the comparison.
    for (const QString &pair : query.split(u'&')) {
        const qsizetype eq = pair.indexOf(u'=');
        if (pair.left(eq) != key)
            continue;
        // A fully encoded query is plain ASCII, so Latin-1 loses nothing; "+" becomes a blank
        // before the percent decoding, so a real plus, sent as %2B, survives as "+".
        QByteArray v = pair.mid(eq + 1).toLatin1();
        v.replace('+', ' ');
        return QString::fromUtf8(QByteArray::fromPercentEncoding(v));
    }
    // A marker no real value equals, so a missing key fails the comparison visibly instead of
    // matching an empty message.
    return QStringLiteral("<missing>");
}

} // namespace

// Row 1 empties every field, yet only check 1 fires, which shows the checks run in this order and
// stop at the first failure. A padded " 3 " fails the two-digit check, not the missing one, while
// a blank " " month counts as missing. Unknown month names and nonexistent dates (rows 20–23)
// point the focus at the field to fix. Impossible dates use the Plain box, and the range error
// (row 24) names no field to focus.
TEST(BookingChecks, EachCheckInItsOrderWithMessageBoxAndFocus)
{
    using platform::MsgKind;
    const QString pre = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    struct Case
    {
        std::function<void(BookingTexts &)> spoil;
        int check;
        QString message;
        MsgKind kind;
        QString focus;
    } cases[] = {
        {[](BookingTexts &t) { t = BookingTexts{}; }, 1, pre + "il giorno del ritiro del veicolo.", MsgKind::Warning, "txtGiornoRit"},
        {[](BookingTexts &t) { t.GiornoRit = " 3 "; }, 2, pre + "il giorno del ritiro del veicolo usando due cifre.", MsgKind::Warning, "txtGiornoRit"},
        {[](BookingTexts &t) { t.MeseRit = " "; }, 3, pre + "il mese del ritiro del veicolo.", MsgKind::Warning, "txtMeseRit"},
        {[](BookingTexts &t) { t.OreRit = ""; }, 4, pre + "l'ora del ritiro del veicolo.", MsgKind::Warning, "txtOreRit"},
        {[](BookingTexts &t) { t.MinutiRit = ""; }, 5, pre + "i minuti dell'ora del ritiro del veicolo.", MsgKind::Warning, "txtMinutiRit"},
        {[](BookingTexts &t) { t.OreRit = "9"; }, 6, pre + "l'ora del ritiro del veicolo usando due cifre.", MsgKind::Warning, "txtOreRit"},
        {[](BookingTexts &t) { t.MinutiRit = "5"; }, 7, pre + "i minuti dell'ora del ritiro del veicolo usando due cifre.", MsgKind::Warning, "txtMinutiRit"},
        {[](BookingTexts &t) { t.GiornoRic = ""; }, 8, pre + "il giorno della riconsegna del veicolo.", MsgKind::Warning, "txtGiornoRic"},
        {[](BookingTexts &t) { t.GiornoRic = "7"; }, 9, pre + "il giorno della riconsegna del veicolo usando due cifre.", MsgKind::Warning, "txtGiornoRic"},
        {[](BookingTexts &t) { t.MeseRic = ""; }, 10, pre + "il mese della riconsegna del veicolo.", MsgKind::Warning, "txtMeseRic"},
        {[](BookingTexts &t) { t.OreRic = ""; }, 11, pre + "l'ora della riconsegna del veicolo.", MsgKind::Warning, "txtOreRic"},
        {[](BookingTexts &t) { t.MinutiRic = ""; }, 12, pre + "i minuti dell'ora della riconsegna del veicolo.", MsgKind::Warning, "txtMinutiRic"},
        {[](BookingTexts &t) { t.OreRic = "1"; }, 13, pre + "l'ora della riconsegna del veicolo usando due cifre.", MsgKind::Warning, "txtOreRic"},
        {[](BookingTexts &t) { t.MinutiRic = "0"; }, 14, pre + "i minuti dell'ora della riconsegna del veicolo usando due cifre.", MsgKind::Warning, "txtMinutiRic"},
        {[](BookingTexts &t) { t.Veicolo = ""; }, 15, pre + "il tipo di veicolo.", MsgKind::Warning, "txtVeicolo"},
        {[](BookingTexts &t) { t.Marca = ""; }, 16, pre + "la marca del veicolo.", MsgKind::Warning, "txtMarca"},
        {[](BookingTexts &t) { t.Modello = ""; }, 17, pre + "il modello del veicolo.", MsgKind::Warning, "txtModello"},
        {[](BookingTexts &t) { t.Targa = ""; }, 18, pre + "il numero di targa del veicolo.", MsgKind::Warning, "txtTarga"},
        {[](BookingTexts &t) { t.Cliente = "  "; }, 19, pre + "il nome del cliente.", MsgKind::Warning, "txtCliente"},
        {[](BookingTexts &t) { t.MeseRit = "Marzolino"; }, 20,
         "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         MsgKind::Warning, "txtMeseRit"},
        {[](BookingTexts &t) { t.GiornoRit = "29"; t.MeseRit = "Febbraio"; t.AnnoRit = "2025"; }, 21,
         "Attenzione: la data 29/02/2025 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         MsgKind::Plain, "txtGiornoRit"},
        {[](BookingTexts &t) { t.MeseRic = "xx"; }, 22,
         "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         MsgKind::Warning, "txtMeseRic"},
        {[](BookingTexts &t) { t.GiornoRic = "31"; t.MeseRic = "Aprile"; }, 23,
         "Attenzione: la data 31/04/2026 non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         MsgKind::Plain, "txtGiornoRic"},
        {[](BookingTexts &t) { t.GiornoRic = "04"; }, 24,
         "Attenzione: la data di rientro del veicolo (04/03/2026) non può essere anteriore a quella di partenza "
         "(05/03/2026).\n\r\n\rPer poter salvare la prenotazione è necessario indicare un intervallo di tempo valido.",
         MsgKind::Plain, ""},
    };
    // Each row starts again from valid(), so a row's change never carries over into the next one.
    for (const Case &c : cases) {
        BookingTexts t = valid();
        c.spoil(t);
        const SaveCheck r = checkSave(t);
        EXPECT_EQ(r.failed, c.check);
        // The check number streamed after each comparison tells which row failed.
        EXPECT_EQ(r.message, c.message) << "check " << c.check;
        EXPECT_EQ(r.kind, c.kind) << "check " << c.check;
        EXPECT_EQ(r.focus, c.focus) << "check " << c.check;
    }
}

TEST(BookingChecks, DerivedFieldsAndAcceptedEdgeCases)
{
    BookingTexts t = valid();
    // checkSave takes the texts by reference and writes the derived fields into them: dates become
    // dd/mm/yyyy and times hh:mm.
    EXPECT_EQ(checkSave(t).failed, 0);
    EXPECT_EQ(t.DataRit, "05/03/2026");
    EXPECT_EQ(t.DataRic, "07/03/2026");
    EXPECT_EQ(t.OraRit, "09:30");
    EXPECT_EQ(t.OraRic, "18:00");

    // Same day, return time before the departure time: accepted.
    t = valid();
    // Only the dates are compared: 05/03 with 05/03 passes even though 07:00 is before 09:30.
    t.GiornoRic = "05";
    t.OreRic = "07";
    EXPECT_EQ(checkSave(t).failed, 0);

    // A month name of another case, loaded from a record, is accepted.
    t = valid();
    // The month name is matched without regard to case, and "MARZO" still gives month 03.
    t.MeseRit = "MARZO";
    EXPECT_EQ(checkSave(t).failed, 0);
    EXPECT_EQ(t.DataRit, "05/03/2026");

    // 30 December to 2 January: both in the file's year, so refused.
    t = valid();
    // Both dates take the single year 2026, so 02/01/2026 comes before 30/12/2026 and check 24
    // refuses the booking.
    t.GiornoRit = "30";
    t.MeseRit = "Dicembre";
    t.GiornoRic = "02";
    t.MeseRic = "Gennaio";
    EXPECT_EQ(checkSave(t).failed, 24);

    // 29 February in a leap year.
    t = valid();
    t.AnnoRit = t.AnnoRic = "2028";
    t.GiornoRit = "29";
    t.MeseRit = "Febbraio";
    EXPECT_EQ(checkSave(t).failed, 0);
}

TEST(BookingListLine, ColumnsFilledAndCut)
{
    BookingTexts t = valid();
    // Fills DataRit, DataRic, OraRit and OraRic, which toRecord and listLine read.
    checkSave(t);
    t.Recapito = "0612345678";
    PrenotazioneRecord r = toRecord(t);
    const QString line = listLine(r);
    // Fixed-width columns: brand and model, plate, client, phone, then the dates and times, 151
    // characters in all.
    EXPECT_EQ(line, "Fiat Panda                  Targa: AB123CD       Rossi Mario                Tel. 0612345678       "
                    "Da: 05/03/2026  Ore: 09:30  A: 07/03/2026  Ore: 18:00");
    EXPECT_EQ(line.size(), 151);
    // Brand and model are cut to 26 characters, then two blanks and "Targa:".
    t.Marca = QString(30, u'M');
    // The date columns are not padded: an empty return date leaves "A: " followed straight by "
    // Ore:".
    t.DataRic = "";
    r = toRecord(t);
    EXPECT_TRUE(listLine(r).startsWith(QString(26, u'M') + "  Targa: "));
    EXPECT_TRUE(listLine(r).contains("  A:   Ore: 18:00"));
}

TEST(BookingSortKey, MonthDayHourMinute)
{
    BookingTexts t = valid();
    checkSave(t);
    // Month, day, hour, minute of the pickup: 03, 05, 09, 30; a record with no pickup data gives
    // an empty key.
    EXPECT_EQ(sortKey(toRecord(t)), "03050930");
    EXPECT_EQ(sortKey(PrenotazioneRecord{}), "");
}

TEST(BookingCard, FifteenPairsWithTheirSeparators)
{
    BookingTexts t = valid();
    t.Posti = "5";
    const auto f = cardFields(t);
    // ASSERT stops the test here if the count is wrong, so the indexed reads below cannot go out
    // of range.
    ASSERT_EQ(f.size(), 15u);
    EXPECT_EQ(f[0].first, "Data partenza:");
    EXPECT_EQ(f[0].second, "05 Marzo 2026  -  Ora: 09:30");
    EXPECT_EQ(f[2].second, "Autovettura  -  Posti: 5");
    EXPECT_EQ(f[10].first, "Telefono preferenziale:");
    EXPECT_EQ(f[13].second, "07 Marzo 2026  -  Ora: 18:00");
    // A new booking: only the times show.
    BookingTexts empty;
    empty.OreRit = empty.MinutiRit = empty.OreRic = empty.MinutiRic = "00";
    // Day, month and year are joined by blanks, so three empty parts give two spaces; "  -  " then
    // adds two more before the dash, four spaces in all.
    EXPECT_EQ(cardFields(empty)[0].second, "    -  Ora: 00:00");
}

TEST(BookingLinks, MailtoCarriesTheAddressEncoded)
{
    struct Case
    {
        QString email;
    } cases[] = {{"mario.rossi@example.it"}, {""}, {"a&b#c+d%e?f@x.it"}, {"r\u00f2ssi@x.it"}};
    for (const Case &c : cases) {
        const QUrl url = mailtoUrl(c.email);
        EXPECT_TRUE(url.isValid()) << c.email.toStdString();
        EXPECT_EQ(url.scheme(), "mailto");
        EXPECT_EQ(url.path(QUrl::FullyDecoded), c.email);
        EXPECT_FALSE(url.hasQuery());
        EXPECT_FALSE(url.hasFragment());
    }
    EXPECT_EQ(mailtoUrl("").toString(), "mailto:");
    // Blanks around the address are trimmed off.
    EXPECT_EQ(mailtoUrl(" a@b.it ").toString(), "mailto:a@b.it");
}

TEST(BookingLinks, WhatsappMessageArrivesAsWritten)
{
    BookingTexts t = valid();
    t.SedeRit = "Roma Termini";
    t.SedeRic = "Milano";
    t.Colore = "Rosso";
    t.Posti = "5";
    // Lines end with \r\n and the vehicle details are bullet points (U+2022); the dates take the
    // month name, as on the card.
    const QString expected =
        QStringLiteral("Gentile Cliente,\r\n\r\nla presente è per confermare la prenotazione effettuata a nome di "
                       "Rossi Mario relativa al noleggio del seguente veicolo:\r\n\r\n"
                       "   \u2022 Tipo: Autovettura\r\n"
                       "   \u2022 Marca e modello: Fiat Panda\r\n"
                       "   \u2022 Targa: AB123CD\r\n"
                       "   \u2022 Colore: Rosso\r\n"
                       "   \u2022 Posti: 5\r\n\r\n"
                       "Le ricordiamo che il ritiro del mezzo dovrà avvenire in data 05 Marzo 2026 alle ore 09:30 "
                       "presso la sede di Roma Termini mentre la sua riconsegna è prevista in data 07 Marzo 2026 alle "
                       "ore 18:00 presso la sede di Milano.\r\n\r\n"
                       "Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
    EXPECT_EQ(whatsappMessage(t), expected);

    // Names holding the characters that have a meaning in a link.
    const QString names[] = {"Rossi & Figli", "Bar #1", "C++ Noleggi", "Sconto 100%", "Nicolò D'Aragona",
                             "a=b&text=x", "Ünal Çelik"};
    for (const QString &name : names) {
        BookingTexts u = t;
        u.Cliente = name;
        u.SedeRit = name;
        const QString msg = whatsappMessage(u);
        const QUrl url = whatsappUrl("3331234567", msg);
        ASSERT_TRUE(url.isValid());
        EXPECT_EQ(url.scheme(), "https");
        EXPECT_EQ(url.host(), "web.whatsapp.com");
        EXPECT_EQ(url.path(), "/send");
        // A raw "#" would start a fragment, so its absence shows the text was encoded.
        EXPECT_FALSE(url.hasFragment()) << name.toStdString();
        const QString query = url.query(QUrl::FullyEncoded);
        EXPECT_EQ(formValue(query, "phone"), "3331234567");
        EXPECT_EQ(formValue(query, "text"), msg) << name.toStdString();
        // Qt's own decoding agrees.
        EXPECT_EQ(QUrlQuery(url).queryItemValue("text", QUrl::FullyDecoded), msg);
        // And the link survives its way through a text and back.
        const QUrl again(url.toString(QUrl::FullyEncoded), QUrl::StrictMode);
        EXPECT_EQ(formValue(again.query(QUrl::FullyEncoded), "text"), msg);
    }
}

TEST(BookingLinks, WhatsappChecksNameThenMobile)
{
    BookingTexts t = valid();
    t.Cliente = "";
    // The client's name is checked before the mobile number.
    EXPECT_EQ(checkWhatsapp(t).focus, "txtCliente");
    t.Cliente = "Rossi";
    const auto c = checkWhatsapp(t);
    EXPECT_EQ(c.focus, "txtTelCel");
    EXPECT_EQ(c.message, "Attenzione: per inviare la conferma di prenotazione al cliente tramite WhatsApp è necessario "
                         "indicare il numero di cellulare.");
    // Any non-empty mobile number passes; no length is checked, and the empty message means
    // nothing to report.
    t.TelCel = "333";
    EXPECT_TRUE(checkWhatsapp(t).message.isEmpty());
}
