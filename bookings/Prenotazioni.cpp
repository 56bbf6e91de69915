/*
 * Converts between the fixed-width booking record and the editor's texts, and checks a booking in
 * a fixed order before saving, building its derived date and time fields on the way. It also gives
 * what the lists, card, e-mail and WhatsApp links, export and contract import show of a booking.
 * The summary reads the year's file in parts. NelPeriodo, built from CampoUguale field matchers,
 * picks the bookings that fall in the period. rigaRiepilogo writes each picked booking's row and
 * sort key, and the rows are then put in key order.
 */
#include "bookings/Prenotazioni.h"

#include "common/Text.h"
#include "platform/Cp1252.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <memory>

namespace prenotazioni {
namespace {

// Zero-padded two-digit texts for every number from `from` to `to`, inclusive; for example, 7
// gives "07".
QStringList numberList(int from, int to)
{
    QStringList l;
    for (int i = from; i <= to; ++i)
        l << QString::number(i).rightJustified(2, u'0');
    return l;
}

// A value filled with blanks and cut to n characters.
const QString &paraBreak()
{
    // The separator put between two paragraphs of a save message.
    static const QString s = QStringLiteral("\n\r\n\r");
    return s;
}

} // namespace

BookingTexts fromRecord(const PrenotazioneRecord &r)
{
    BookingTexts t;
    t.GiornoRit = r.GiornoRit.get();
    t.MeseRit = r.MeseRit.get();
    t.AnnoRit = r.AnnoRit.get();
    t.DataRit = r.DataRit.get();
    t.OreRit = r.OreRit.get();
    t.MinutiRit = r.MinutiRit.get();
    t.OraRit = r.OraRit.get();
    t.GiornoRic = r.GiornoRic.get();
    t.MeseRic = r.MeseRic.get();
    t.AnnoRic = r.AnnoRic.get();
    t.DataRic = r.DataRic.get();
    t.OreRic = r.OreRic.get();
    t.MinutiRic = r.MinutiRic.get();
    t.OraRic = r.OraRic.get();
    t.SedeRit = r.SedeRit.get();
    t.SedeRic = r.SedeRic.get();
    t.Veicolo = r.Veicolo.get();
    t.Marca = r.Marca.get();
    t.Modello = r.Modello.get();
    t.Colore = r.Colore.get();
    t.Posti = r.Posti.get();
    t.Targa = r.Targa.get();
    t.Alimentazione = r.Alimentazione.get();
    t.Cliente = r.Cliente.get();
    t.CodFisc = r.CodFisc.get();
    t.Recapito = r.Recapito.get();
    t.TelCel = r.TelCel.get();
    t.Email = r.Email.get();
    return t;
}

PrenotazioneRecord toRecord(const BookingTexts &t)
{
    // The record is value-initialized first, so any bytes a field's set leaves untouched are zero,
    // not left over.
    PrenotazioneRecord r{};
    r.GiornoRit.set(t.GiornoRit);
    r.MeseRit.set(t.MeseRit);
    r.AnnoRit.set(t.AnnoRit);
    r.DataRit.set(t.DataRit);
    r.OreRit.set(t.OreRit);
    r.MinutiRit.set(t.MinutiRit);
    r.OraRit.set(t.OraRit);
    r.GiornoRic.set(t.GiornoRic);
    r.MeseRic.set(t.MeseRic);
    r.AnnoRic.set(t.AnnoRic);
    r.DataRic.set(t.DataRic);
    r.OreRic.set(t.OreRic);
    r.MinutiRic.set(t.MinutiRic);
    r.OraRic.set(t.OraRic);
    r.SedeRit.set(t.SedeRit);
    r.SedeRic.set(t.SedeRic);
    r.Veicolo.set(t.Veicolo);
    r.Marca.set(t.Marca);
    r.Modello.set(t.Modello);
    r.Colore.set(t.Colore);
    r.Posti.set(t.Posti);
    r.Targa.set(t.Targa);
    r.Alimentazione.set(t.Alimentazione);
    r.Cliente.set(t.Cliente);
    r.CodFisc.set(t.CodFisc);
    r.Recapito.set(t.Recapito);
    r.TelCel.set(t.TelCel);
    r.Email.set(t.Email);
    return r;
}

const QStringList &dayList()
{
    // Each list is built once, on its first call, and shared afterwards.
    static const QStringList l = numberList(1, 31);
    return l;
}
const QStringList &hourList()
{
    static const QStringList l = numberList(0, 23);
    return l;
}
const QStringList &minuteList()
{
    static const QStringList l = numberList(0, 59);
    return l;
}

QString buildDate(const QString &day, const QString &month, const QString &year)
{
    // The day is only trimmed, not padded, so "7" stays one digit; checks 2 and 9 of checkSave
    // require two characters before any date is built. An unknown month gives "dd//yyyy".
    return text::trim(day) + u'/' + monthNumber(month) + u'/' + text::trim(year);
}

QString buildTime(const QString &hours, const QString &minutes)
{
    return text::trim(hours) + u':' + text::trim(minutes);
}

SaveCheck checkSave(BookingTexts &t)
{
    using platform::MsgKind;
    const QString pre = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    const QString twoDigits = QStringLiteral(" usando due cifre.");
    auto empty = [](const QString &s) { return text::trim(s).isEmpty(); };
    auto shortOf = [](const QString &s) { return text::trim(s).size() < 2; };
    // One check: whether it failed, the words naming the missing value, whether the message asks
    // for two digits, and the control to focus.
    struct Rule
    {
        bool failed;
        QString what;
        bool two;
        const char *focus;
    };
    // The conditions are all evaluated up front; the order of the array is the order of the
    // checks, and a check's number is its position, 1 to 19.
    const Rule rules[] = {
        {empty(t.GiornoRit), QStringLiteral("il giorno del ritiro del veicolo"), false, "txtGiornoRit"},
        {shortOf(t.GiornoRit), QStringLiteral("il giorno del ritiro del veicolo"), true, "txtGiornoRit"},
        {empty(t.MeseRit), QStringLiteral("il mese del ritiro del veicolo"), false, "txtMeseRit"},
        {empty(t.OreRit), QStringLiteral("l'ora del ritiro del veicolo"), false, "txtOreRit"},
        {empty(t.MinutiRit), QStringLiteral("i minuti dell'ora del ritiro del veicolo"), false, "txtMinutiRit"},
        {shortOf(t.OreRit), QStringLiteral("l'ora del ritiro del veicolo"), true, "txtOreRit"},
        {shortOf(t.MinutiRit), QStringLiteral("i minuti dell'ora del ritiro del veicolo"), true, "txtMinutiRit"},
        {empty(t.GiornoRic), QStringLiteral("il giorno della riconsegna del veicolo"), false, "txtGiornoRic"},
        {shortOf(t.GiornoRic), QStringLiteral("il giorno della riconsegna del veicolo"), true, "txtGiornoRic"},
        {empty(t.MeseRic), QStringLiteral("il mese della riconsegna del veicolo"), false, "txtMeseRic"},
        {empty(t.OreRic), QStringLiteral("l'ora della riconsegna del veicolo"), false, "txtOreRic"},
        {empty(t.MinutiRic), QStringLiteral("i minuti dell'ora della riconsegna del veicolo"), false, "txtMinutiRic"},
        {shortOf(t.OreRic), QStringLiteral("l'ora della riconsegna del veicolo"), true, "txtOreRic"},
        {shortOf(t.MinutiRic), QStringLiteral("i minuti dell'ora della riconsegna del veicolo"), true, "txtMinutiRic"},
        {empty(t.Veicolo), QStringLiteral("il tipo di veicolo"), false, "txtVeicolo"},
        {empty(t.Marca), QStringLiteral("la marca del veicolo"), false, "txtMarca"},
        {empty(t.Modello), QStringLiteral("il modello del veicolo"), false, "txtModello"},
        {empty(t.Targa), QStringLiteral("il numero di targa del veicolo"), false, "txtTarga"},
        {empty(t.Cliente), QStringLiteral("il nome del cliente"), false, "txtCliente"},
    };
    int n = 0;
    for (const Rule &r : rules) {
        // n is raised before the test, so the first rule reports 1 and the last 19.
        ++n;
        if (r.failed)
            return SaveCheck{n, pre + r.what + (r.two ? twoDigits : QStringLiteral(".")), MsgKind::Warning,
                             QString::fromLatin1(r.focus)};
    }

    // Only after the 19 checks pass are the times built, so both parts are known to be present and
    // at least two characters long.
    t.OraRit = buildTime(t.OreRit, t.MinutiRit);
    t.OraRic = buildTime(t.OreRic, t.MinutiRic);

    const QString monthMsg = QStringLiteral("Attenzione: selezionare il mese dal menu a cascata.") + paraBreak()
                             + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
    auto dateMsg = [](const QString &date) {
        return QStringLiteral("Attenzione: la data ") + date + QStringLiteral(" non esiste.") + paraBreak()
               + QStringLiteral("Per poter salvare la scheda è necessario indicare una data valida.");
    };
    // Checked before the date is built, since an unknown month would leave the month part of the
    // date empty.
    if (monthNumber(t.MeseRit).isEmpty())
        return SaveCheck{20, monthMsg, MsgKind::Warning, QStringLiteral("txtMeseRit")};
    t.DataRit = buildDate(t.GiornoRit, t.MeseRit, t.AnnoRit);
    // Check 21 shows the rejected date itself, in a plain box, with the focus on the departure
    // day.
    if (!DataValida(t.DataRit))
        return SaveCheck{21, dateMsg(t.DataRit), MsgKind::Plain, QStringLiteral("txtGiornoRit")};
    if (monthNumber(t.MeseRic).isEmpty())
        return SaveCheck{22, monthMsg, MsgKind::Warning, QStringLiteral("txtMeseRic")};
    t.DataRic = buildDate(t.GiornoRic, t.MeseRic, t.AnnoRic);
    if (!DataValida(t.DataRic))
        return SaveCheck{23, dateMsg(t.DataRic), MsgKind::Plain, QStringLiteral("txtGiornoRic")};

    // The results of strToDate are not tested here; checks 21 and 23 have already accepted both
    // dates.
    QDate from, to;
    conv::strToDate(t.DataRit, from);
    conv::strToDate(t.DataRic, to);
    // A return on the same day as the departure passes; only a return date earlier than the
    // departure fails check 24. That check has no focus, so the focus stays where it is.
    if (from > to)
        return SaveCheck{24,
                         QStringLiteral("Attenzione: la data di rientro del veicolo (") + t.DataRic
                             + QStringLiteral(") non può essere anteriore a quella di partenza (") + t.DataRit
                             + QStringLiteral(").") + paraBreak()
                             + QStringLiteral("Per poter salvare la prenotazione è necessario indicare un intervallo di tempo valido."),
                         MsgKind::Plain, QString()};
    return SaveCheck{};
}

void listLine(const PrenotazioneRecord &r, lists::ListLine &l)
{
    // The columns, in order: brand and model joined, plate, customer, preferred phone, departure
    // date and time, return date and time. Each column gets its width, except the return date,
    // which is written with rest.
    l.pair(r.Marca, r.Modello, 26)
        .label("  Targa: ")
        .col(r.Targa, 12)
        .label("  ")
        .col(r.Cliente, 25)
        .label("  Tel. ")
        .col(r.Recapito, 15)
        .label("  Da: ")
        .col(r.DataRit, 10)
        .label("  Ore: ")
        .col(r.OraRit, 5)
        .label("  A: ")
        .rest(r.DataRic)
        .label("  Ore: ")
        .col(r.OraRic, 5);
}

QString listLine(const PrenotazioneRecord &r)
{
    // The text form is built from the ListLine form, so the two stay the same line.
    return lists::lineText([&](lists::ListLine &l) { listLine(r, l); });
}

QString sortKey(const PrenotazioneRecord &r)
{
    // Builds the key through the ListLine overload below, so the text key and the keys written
    // into summary buffers come from the same parts.
    return lists::lineText([&r](lists::ListLine &l) { sortKey(r, l); });
}

namespace {

// The parts of the sort key, each trimmed: characters 4 and 5 of the trimmed
// date (one byte is one character), the departure day, hour and minutes.
std::array<std::string_view, 4> partiChiave(const PrenotazioneRecord &r)
{
    // In a stored "dd/mm/yyyy", the two characters at offset 3 are the month. A date of three
    // characters or fewer gives an empty month part.
    const std::string_view data = lists::ListLine::stored(r.DataRit);
    return {lists::ListLine::trimmed(data.size() > 3 ? data.substr(3, 2) : std::string_view()),
            lists::ListLine::stored(r.GiornoRit), lists::ListLine::stored(r.OreRit),
            lists::ListLine::stored(r.MinutiRit)};
}

} // namespace

void sortKey(const PrenotazioneRecord &r, lists::ListLine &l)
{
    // The four parts are appended one after the other in the order month, day, hour, minutes, so
    // keys compare chronologically within the year when each part has two digits.
    for (std::string_view part : partiChiave(r))
        l.restBytes(part);
}

std::vector<std::pair<QString, QString>> cardFields(const BookingTexts &t)
{
    // The departure and return lines each join day, month name and year, then the hour and minutes
    // after this separator.
    const QString ora = QStringLiteral("  -  Ora: ");
    return {
        {QStringLiteral("Data partenza:"),
         t.GiornoRit + u' ' + t.MeseRit + u' ' + t.AnnoRit + ora + t.OreRit + u':' + t.MinutiRit},
        {QStringLiteral("Sede partenza:"), t.SedeRit},
        {QStringLiteral("Tipo veicolo:"), t.Veicolo + QStringLiteral("  -  Posti: ") + t.Posti},
        {QStringLiteral("Marca:"), t.Marca},
        {QStringLiteral("Modello:"), t.Modello},
        {QStringLiteral("Colore:"), t.Colore},
        {QStringLiteral("Alimentazione:"), t.Alimentazione},
        {QStringLiteral("Targa:"), t.Targa},
        {QStringLiteral("Cognome e nome cliente:"), t.Cliente},
        {QStringLiteral("Codice fiscale:"), t.CodFisc},
        {QStringLiteral("Telefono preferenziale:"), t.Recapito},
        {QStringLiteral("Tel. cellulare:"), t.TelCel},
        {QStringLiteral("E-mail:"), t.Email},
        {QStringLiteral("Data rientro:"),
         t.GiornoRic + u' ' + t.MeseRic + u' ' + t.AnnoRic + ora + t.OreRic + u':' + t.MinutiRic},
        {QStringLiteral("Sede rientro:"), t.SedeRic},
    };
}

QString cardTitle()
{
    return QStringLiteral("SCHEDA PRENOTAZIONE VEICOLO");
}

QString cardNotice()
{
    return QStringLiteral(
        "La presente scheda di prenotazione veicolo ha carattere soltanto informativo e non sostituisce in alcun "
        "modo il Contratto di noleggio di autoveicolo senza conducente sottoscritto a parte dal Cliente.");
}

QString cardPrivacyTitle()
{
    return QStringLiteral("TRATTAMENTO DEI DATI PERSONALI");
}

QString cardPrivacy()
{
    return QStringLiteral(
        "Ai sensi del Regolamento (UE) 2016/679 il Cliente, con la sottoscrizione della presente scheda, dichiara "
        "di essere stato informato che i dati personali forniti potranno essere oggetto di trattamento. Il titolare "
        "del trattamento è indicato nel contratto di noleggio sottoscritto dal Cliente. I dati sono trattati per la "
        "conclusione e l'esecuzione dei contratti di noleggio, per la costituzione di una banca dati della clientela "
        "finalizzata ai medesimi scopi e per l'attivazione dei sistemi di pagamento convenuti; il locatore potrà "
        "inoltre utilizzarli per consentire alle pubbliche autorità di addebitare al Cliente responsabile le "
        "infrazioni al codice della strada e le relative sanzioni. Il trattamento avviene in modo sicuro e "
        "riservato. Il conferimento dei dati e il consenso al loro trattamento sono liberi ma necessari per la "
        "stipula del contratto; il Cliente potrà in ogni momento ottenerne l'aggiornamento, la rettifica o la "
        "cancellazione.");
}

QString cardSignature()
{
    return QStringLiteral("Firma del Cliente per accettazione.");
}

QUrl mailtoUrl(const QString &email)
{
    // Every character except unreserved ones and "@" is percent-encoded, so the address keeps its
    // "@" and spaces or "?" cannot break the link.
    const QByteArray address = QUrl::toPercentEncoding(text::trim(email), "@");
    return QUrl(QStringLiteral("mailto:") + QString::fromLatin1(address), QUrl::StrictMode);
}

QString whatsappMessage(const BookingTexts &t)
{
    const QString nl = QStringLiteral("\r\n");
    const QString bullet = QStringLiteral("   \u2022 ");
    return QStringLiteral("Gentile Cliente,") + nl + nl
           + QStringLiteral("la presente è per confermare la prenotazione effettuata a nome di ") + t.Cliente
           + QStringLiteral(" relativa al noleggio del") + QStringLiteral(" seguente veicolo:") + nl + nl
           + bullet + QStringLiteral("Tipo: ") + t.Veicolo + nl
           + bullet + QStringLiteral("Marca e modello: ") + t.Marca + u' ' + t.Modello + nl
           + bullet + QStringLiteral("Targa: ") + t.Targa + nl
           + bullet + QStringLiteral("Colore: ") + t.Colore + nl
           + bullet + QStringLiteral("Posti: ") + t.Posti + nl + nl
           + QStringLiteral("Le ricordiamo che il ritiro del mezzo dovrà avvenire in data ") + t.GiornoRit + u' '
           + t.MeseRit + u' ' + t.AnnoRit + QStringLiteral(" alle ore ") + t.OreRit + u':' + t.MinutiRit
           + QStringLiteral(" presso") + QStringLiteral(" la sede di ") + t.SedeRit
           + QStringLiteral(" mentre la sua riconsegna è prevista in data ") + t.GiornoRic + u' ' + t.MeseRic + u' '
           + t.AnnoRic + QStringLiteral(" alle") + QStringLiteral(" ore ") + t.OreRic + u':' + t.MinutiRic
           + QStringLiteral(" presso la sede di ") + t.SedeRic + u'.' + nl + nl
           + QStringLiteral("Ringraziandola per la preferenza accordataci, le porgiamo cordiali saluti.");
}

QUrl whatsappUrl(const QString &phone, const QString &message)
{
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(QStringLiteral("web.whatsapp.com"));
    url.setPath(QStringLiteral("/send"));
    // toPercentEncoding with no exceptions encodes everything outside the unreserved set as UTF-8,
    // so "+" becomes %2B and a "&" in the message cannot start a new key.
    const QString query = QStringLiteral("phone=") + QString::fromLatin1(QUrl::toPercentEncoding(phone))
                          + QStringLiteral("&text=") + QString::fromLatin1(QUrl::toPercentEncoding(message));
    url.setQuery(query, QUrl::StrictMode);
    return url;
}

WhatsappCheck checkWhatsapp(const BookingTexts &t)
{
    // The customer name is checked before the mobile number, so with both empty only the name is
    // reported.
    if (text::trim(t.Cliente).isEmpty())
        return {QStringLiteral("Attenzione: per inviare la conferma di prenotazione tramite WhatsApp è necessario "
                               "indicare il nome del cliente."),
                QStringLiteral("txtCliente")};
    if (text::trim(t.TelCel).isEmpty())
        return {QStringLiteral("Attenzione: per inviare la conferma di prenotazione al cliente tramite WhatsApp è "
                               "necessario indicare il numero di cellulare."),
                QStringLiteral("txtTelCel")};
    return {};
}

} // namespace prenotazioni

namespace prenotazioni {

// Each entry holds a header, a width in the file and, where given, true to allow typing in that
// column of the grid.
std::vector<excel::Column> colonneEsportazione(bool conCodice)
{
    std::vector<excel::Column> c = {
        {QStringLiteral("Data partenza"), 150},   {QStringLiteral("Ora partenza"), 150},
        {QStringLiteral("Sede partenza"), 250, true}, {QStringLiteral("Tipo veicolo"), 250},
        {QStringLiteral("Marca"), 250},           {QStringLiteral("Modello"), 250},
        {QStringLiteral("Colore"), 250},          {QStringLiteral("Alimentazione"), 250},
        {QStringLiteral("Targa"), 200},           {QStringLiteral("Posti"), 200, true},
        {QStringLiteral("Cliente"), 250, true},   {QStringLiteral("Codice fiscale"), 200},
        {QStringLiteral("Tel. preferenziale"), 200}, {QStringLiteral("Tel. cellulare"), 200},
        {QStringLiteral("E-mail"), 250},          {QStringLiteral("Data rientro"), 150},
        {QStringLiteral("Ora rientro"), 150, true}, {QStringLiteral("Sede rientro"), 250, true},
    };
    // Added last, so the sort key follows the 18 columns that match valoriEsportazione's values.
    if (conCodice)
        c.push_back({QStringLiteral("Codice Univoco"), 150, true});
    return c;
}

QStringList valoriEsportazione(const PrenotazioneRecord &r)
{
    return {r.DataRit.get(), r.OraRit.get(),  r.SedeRit.get(),  r.Veicolo.get(),  r.Marca.get(),
            r.Modello.get(), r.Colore.get(),  r.Alimentazione.get(), r.Targa.get(), r.Posti.get(),
            r.Cliente.get(), r.CodFisc.get(), r.Recapito.get(), r.TelCel.get(),  r.Email.get(),
            r.DataRic.get(), r.OraRic.get(),  r.SedeRic.get()};
}

QString meseRiepilogo(int index)
{
    // index 0..11 maps to month 1..12. Any other index gives an empty name, since monthName
    // rejects it.
    return text::lowerAZ(monthName(index + 1));
}

namespace {

// A stored field that, with A-Z folded to a-z when `fold`, is exactly the
// text `wanted` (as the decoded field compared with the text).
class CampoUguale
{
public:
    // A matcher holds the wanted text as Windows-1252 bytes. A text with any character outside
    // that code page can never match, so m_possible stays false for it.
    CampoUguale(const QString &wanted, bool fold) : m_fold(fold)
    {
        for (QChar c : wanted)
            m_possible = m_possible && cp1252::representable(c);
        m_bytes = cp1252::encode(wanted);
    }
    template <int N>
    bool operator()(const FixedText<N> &f) const
    {
        const std::string_view v = lists::ListLine::stored(f);
        // Compares raw stored bytes without decoding. The lengths must agree first, so "2024"
        // never matches a stored "20245".
        if (!m_possible || qsizetype(v.size()) != m_bytes.size())
            return false;
        for (std::size_t i = 0; i < v.size(); ++i) {
            char c = v[i];
            // Only the stored side is folded. With fold set, the wanted text must already be
            // lowercase: wanted "gennaio" matches a stored "Gennaio" or "GENNAIO", but wanted
            // "Gennaio" matches neither.
            if (m_fold && c >= 'A' && c <= 'Z')
                c = char(c + 32);
            if (c != m_bytes[qsizetype(i)])
                return false;
        }
        return true;
    }

private:
    QByteArray m_bytes;
    bool m_fold;
    bool m_possible = true;
};

} // namespace

QStringList valoriRiepilogo(const PrenotazioneRecord &r)
{
    QStringList valori = valoriEsportazione(r);
    valori << sortKey(r);
    return valori;
}

namespace {

// Whether a booking leaves in the summary's period.
class NelPeriodo
{
public:
    // The year is kept both folded and exact; the month and day only folded, since the header
    // gives the month in lowercase.
    NelPeriodo(Periodo periodo, const QString &anno, const QString &mese, const QString &giorno)
        : m_periodo(periodo), m_annoPiegato(anno, true), m_annoEsatto(anno, false), m_mesePiegato(mese, true),
          m_giornoPiegato(giorno, true)
    {
    }
    bool operator()(const PrenotazioneRecord &r) const
    {
        // Year summaries test only the departure year. Month and day summaries also require the
        // departure month and day, each against the exact year.
        switch (m_periodo) {
        case Periodo::Anno:
            return m_annoPiegato(r.AnnoRit);
        case Periodo::Mese:
            return m_mesePiegato(r.MeseRit) && m_annoEsatto(r.AnnoRit);
        case Periodo::Giorno:
            return m_giornoPiegato(r.GiornoRit) && m_mesePiegato(r.MeseRit) && m_annoEsatto(r.AnnoRit);
        }
        return false;
    }

private:
    Periodo m_periodo;
    CampoUguale m_annoPiegato, m_annoEsatto, m_mesePiegato, m_giornoPiegato;
};

// One stretch of the year's file, read and summarised by one part.
struct alignas(64) ParteRiepilogo
{
    // The records are raw memory filled by readRange, so they are freed with ::operator delete
    // without running any destructors.
    struct Libera
    {
        void operator()(PrenotazioneRecord *p) const { ::operator delete(p); }
    };
    // The part's records are kept between the two passes and released once its rows are written.
    std::unique_ptr<PrenotazioneRecord, Libera> records; // the stretch, as read
    qint64 primo = 1, quanti = 0;                         // its first record and its length
    // Indexes within this part's stretch, not file record numbers.
    std::vector<std::uint32_t> elencate;                  // the listed ones, in file order
    // Starts true, so a part given no records still counts as read.
    bool letta = true;
    lists::LineBuffer chiavi;
    // Width 0 until the second pass replaces it with a grid of the summary's width.
    excel::GridRows righe{0};
};

// The row of a listed booking (its count among the listed ones in file
// order, then its 19 values) and its key, numbered by that count.
void rigaRiepilogo(const PrenotazioneRecord &r, qint64 numero, excel::GridRows &righe, lists::LineBuffer &chiavi)
{
    const auto b = [](const auto &field) {
        const std::string_view v = lists::ListLine::stored(field);
        return QByteArrayView(v.data(), qsizetype(v.size()));
    };
    // Digits are written backwards from the end of the buffer. For example, 305 stores '5', '0',
    // '3' in the last three places, and digits then points at "305". A quint64 has at most 20
    // digits, so 24 places are enough. Zero still gives "0", because one digit is written before
    // the test.
    char number[24];
    char *digits = std::end(number);
    for (quint64 n = quint64(numero);;) {
        *--digits = char('0' + n % 10);
        if ((n /= 10) == 0)
            break;
    }
    // The key is written at the end of the part's shared key buffer. start marks where this
    // booking's key begins, so endLine can close just that key under its count.
    const std::size_t start = chiavi.buffer().size();
    lists::ListLine l(chiavi.buffer());
    sortKey(r, l);
    const std::string_view key = l.bytes();
    const QByteArrayView cells[] = {
        QByteArrayView(digits, std::end(number) - digits), b(r.DataRit), b(r.OraRit), b(r.SedeRit), b(r.Veicolo),
        b(r.Marca), b(r.Modello), b(r.Colore), b(r.Alimentazione), b(r.Targa), b(r.Posti),
        b(r.Cliente), b(r.CodFisc), b(r.Recapito), b(r.TelCel), b(r.Email), b(r.DataRic), b(r.OraRic),
        b(r.SedeRic), QByteArrayView(key.data(), qsizetype(key.size())),
    };
    righe.appendRowBytes(cells);
    // The key's number is the same count as the row's first cell, which is how the key's order
    // later maps back to the row.
    chiavi.endLine(start, numero);
}

} // namespace

bool riepilogo(const QString &path, Periodo periodo, const QString &anno, const QString &mese,
               const QString &giorno, excel::GridRows &grid, qint64 *prenotazioni)
{
    // Built once, so every part uses the same matchers.
    const NelPeriodo elencata(periodo, anno, mese, giorno);
    // Emptied first, so a failed open or read returns with an empty grid.
    grid.resize(0);
    if (prenotazioni)
        *prenotazioni = 0;
    // Opened here so a missing or unreadable file fails before any part starts.
    RecordFile file(path, int(sizeof(PrenotazioneRecord))); // read by the first part
    qint64 n = 0;
    if (!file.open() || (n = file.count()) < 0)
        return false;
    // The file in stretches, in parallel for a big year: each stretch is
    // read whole and its listed bookings picked; once the counts before each
    // stretch are known, each writes its listed bookings' rows into a grid
    // of its own, in file order, and their keys numbered by their counts.
    // The grids are then put one after the other and the rows in the order
    // of the keys, sorted as every list is (equal keys in file order).
    const int parts = lists::partsFor(n);
    // Parts are built in place and each is touched only by its own task, except when reading
    // earlier parts' counts after the first pass has finished.
    std::vector<ParteRiepilogo> parte(static_cast<std::size_t>(parts));
    lists::runParts(parts, [&](int p) {
        ParteRiepilogo &s = parte[std::size_t(p)];
        // Splits n records evenly. For example, with n = 10 and 3 parts, the parts cover records
        // 1–3, 4–6 and 7–10. With fewer records than parts, some parts get none.
        s.primo = 1 + n * p / parts;
        s.quanti = n * (p + 1) / parts - s.primo + 1;
        if (s.quanti <= 0)
            return;
        RecordFile own(path, int(sizeof(PrenotazioneRecord)));
        // Part 0 reuses the already opened file; every other part opens its own, so no two tasks
        // share one file object.
        RecordFile &f = p == 0 ? file : own;
        s.records.reset(static_cast<PrenotazioneRecord *>(
            ::operator new(std::size_t(s.quanti) * sizeof(PrenotazioneRecord))));
        // A failed open or read marks the part, and the whole summary then fails once every part
        // has returned.
        if (!f.open() || !f.readRange(s.primo, s.quanti, s.records.get())) {
            s.letta = false;
            return;
        }
        std::vector<std::uint32_t> elencate;
        // Only the indexes of matching bookings are kept; the records stay in memory for the
        // second pass.
        for (qint64 i = 0; i < s.quanti; ++i)
            if (elencata(s.records.get()[i]))
                elencate.push_back(std::uint32_t(i));
        s.elencate = std::move(elencate);
    });
    // Any part that failed to read ends the summary; the grid is still empty and the count is left
    // at 0.
    for (const ParteRiepilogo &s : parte)
        if (!s.letta)
            return false;
    // The count is the number of bookings read, not the number listed.
    if (prenotazioni)
        *prenotazioni = n;
    lists::runParts(parts, [&](int p) {
        ParteRiepilogo &s = parte[std::size_t(p)];
        qint64 numero = 0;
        // Sums the picked counts of every earlier part, so counts run on across parts in file
        // order. With parts of 3 and 2 picked bookings, part 1 numbers its rows 4 and 5.
        for (int q = 0; q < p; ++q)
            numero += qint64(parte[std::size_t(q)].elencate.size());
        lists::LineBuffer chiavi;
        excel::GridRows righe(grid.width());
        for (const std::uint32_t i : s.elencate)
            rigaRiepilogo(s.records.get()[i], ++numero, righe, chiavi);
        s.chiavi = std::move(chiavi);
        s.righe = std::move(righe);
        // Frees the records as soon as their rows are written, so peak memory is the file once
        // plus rows and keys.
        s.records.reset();
    });
    std::vector<lists::LineBuffer> chiavi;
    // The part grids are appended in part order, so the grid's row i is the booking counted i + 1.
    for (ParteRiepilogo &s : parte) {
        chiavi.push_back(std::move(s.chiavi));
        grid.append(std::move(s.righe));
    }
    // join, called with true, gives the keys in sorted order. Each key carries its count, so the
    // order of the rows can be read from it.
    const lists::LineBuffer ordine = lists::LineBuffer::join(chiavi, true);
    std::vector<qsizetype> order(std::size_t(ordine.size()));
    // Keys are numbered from 1 and rows from 0, so count 5 becomes row 4 of the appended grid.
    for (int k = 0; k < ordine.size(); ++k)
        order[std::size_t(k)] = qsizetype(ordine.record(k) - 1);
    grid.reorder(order);
    return true;
}

std::vector<std::pair<QString, QString>> valoriContratto(const PrenotazioneRecord &r)
{
    // The customer's model goes into txtMarca together with the brand, separated by one space; the
    // contract has no separate model control.
    return {
        {QStringLiteral("txtDataInizio"), r.DataRit.get()},
        {QStringLiteral("txtOraInizio"), r.OraRit.get()},
        {QStringLiteral("txtDataFine"), r.DataRic.get()},
        {QStringLiteral("txtOraFine"), r.OraRic.get()},
        {QStringLiteral("txtVeicolo"), r.Veicolo.get()},
        {QStringLiteral("txtMarca"), r.Marca.get() + u' ' + r.Modello.get()},
        {QStringLiteral("txtColore"), r.Colore.get()},
        {QStringLiteral("txtAlimentazione"), r.Alimentazione.get()},
        {QStringLiteral("txtTarga"), r.Targa.get()},
        {QStringLiteral("txtPosti"), r.Posti.get()},
        {QStringLiteral("txtCliente"), r.Cliente.get()},
        {QStringLiteral("txtCodFisc"), r.CodFisc.get()},
        {QStringLiteral("txtRecapito"), r.Recapito.get()},
        {QStringLiteral("txtSedeRit"), r.SedeRit.get()},
        {QStringLiteral("txtSedeRic"), r.SedeRic.get()},
    };
}

} // namespace prenotazioni
