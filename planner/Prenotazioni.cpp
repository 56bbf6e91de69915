/*
 * Turns the planner's bookings into text: day and vehicle headings, the 29 February check, the
 * booked-days lines and the picker lists, plus the checks of the interval dialog. Month names come
 * from kMesi through nomeMese, and numeroMese reads them back compared lower-case and trimmed, so
 * the capitalised names of vociMesi map to 1..12. verificaIntervallo builds dd/mm/yyyy dates from
 * the picker texts, stops at the first failing check with a message and a field to focus, and
 * otherwise lists the slots between the two dates.
 */
#include "planner/Prenotazioni.h"

#include "common/Text.h"

namespace planner {

namespace {
// Precondition: mese is 1..12, since it indexes kMesi directly with mese - 1.
QString nomeMese(int mese)
{
    return QString::fromUtf16(kMesi[std::size_t(mese - 1)].nome);
}
// The month number (1..12) of a name compared lower-case and trimmed; 0 for none.
int numeroMese(const QString &nome)
{
    const QString n = text::trim(text::lowerAZ(nome));
    for (int m = 1; m <= 12; ++m)
        if (n == nomeMese(m))
            return m;
    return 0;
}
} // namespace

QString intestazioneGiorno(int slot, const QString &anno)
{
    const Giorno g = giornoDiSlot(slot);
    // The day is not zero-padded here: 5 March with the year " 2025 " gives "Prenotazione del 5
    // marzo 2025".
    return QStringLiteral("Prenotazione del %1 %2 %3").arg(g.giorno).arg(nomeMese(g.mese), text::trim(anno));
}

bool haFebbraio29(const QString &anno)
{
    return DataValida(QStringLiteral("29/02/") + text::trim(anno));
}

QString avvisoFebbraio29(const QString &anno)
{
    return QStringLiteral("Attenzione: la data 29/02/") + text::trim(anno)
        + QStringLiteral(" non esiste.\n\r\n\rPer poter effettuare la prenotazione è necessario indicare una data valida.");
}

QString intestazioneVeicolo(const QString &marca, const QString &modello)
{
    return text::trim(marca) + u' ' + text::trim(modello);
}

QString rigaRiepilogo(int slot, const QString &testo)
{
    const Giorno g = giornoDiSlot(slot);
    // Pads day and month to 15 characters so the texts line up: "05 marzo" is 8 characters, so 7
    // blanks follow; the longest prefix, "30 settembre", is 12, so the count stays positive.
    QString prefisso = QStringLiteral("%1 ").arg(g.giorno, 2, 10, QLatin1Char('0')) + nomeMese(g.mese);
    prefisso += QString(15 - prefisso.size(), u' ');
    return prefisso + text::trim(testo);
}

QStringList righeRiepilogo(const Anno &anno)
{
    QStringList righe;
    // Slots run in the calendar order of a leap year, so the lines come out in date order; a day
    // counts only when prenotato holds.
    for (int i = 0; i < kGiorni; ++i)
        if (anno.prenotato(i))
            righe << rigaRiepilogo(i, anno.testi[std::size_t(i)]);
    return righe;
}

EsitoIntervallo verificaIntervallo(const Intervallo &in)
{
    using Campo = EsitoIntervallo::Campo;
    EsitoIntervallo e;
    // ferma fills the message, its kind and the field to focus and returns a copy; ok stays false,
    // so every early return is a failure.
    auto ferma = [&](platform::MsgKind tipo, Campo focus, const QString &msg) {
        e.tipo = tipo;
        e.focus = focus;
        e.messaggio = msg;
        return e;
    };
    // References into in, in the order the fields are reported: the first empty picker, starting
    // with the start day, gets the message and the focus.
    const struct
    {
        const QString &testo;
        Campo campo;
        const char16_t *cosa;
    } scelte[] = {
        {in.giornoInizio, Campo::GiornoInizio, u"il giorno di inizio"},
        {in.meseInizio, Campo::MeseInizio, u"il mese di inizio"},
        {in.giornoFine, Campo::GiornoFine, u"il giorno di fine"},
        {in.meseFine, Campo::MeseFine, u"il mese di fine"},
    };
    for (const auto &s : scelte)
        if (text::trim(s.testo).isEmpty())
            return ferma(platform::MsgKind::Warning, s.campo,
                         QStringLiteral("Attenzione: indicare ") + QString::fromUtf16(s.cosa)
                             + QStringLiteral(" intervallo selezionandolo dall'elenco a cascata."));

    // Builds "dd/mm/yyyy" from the picker texts, or an empty string when the month name is
    // unknown, which then fails the date check below.
    auto data = [](const QString &giorno, const QString &mese, const QString &anno) {
        const int m = numeroMese(mese);
        if (m == 0)
            return QString();
        return text::trim(giorno) + QStringLiteral("/%1/").arg(m, 2, 10, QLatin1Char('0')) + text::trim(anno);
    };
    e.dataInizio = data(in.giornoInizio, in.meseInizio, in.annoInizio);
    QDate inizio, fine;
    // The message quotes the built text, so the user sees which date was refused; an empty text
    // (unknown month) ends here too.
    if (!conv::strToDate(e.dataInizio, inizio) || e.dataInizio.isEmpty())
        return ferma(platform::MsgKind::Plain, Campo::GiornoInizio,
                     QStringLiteral("Attenzione: la data ") + e.dataInizio
                         + QStringLiteral(" di inizio intervallo non esiste.\n\r\n\r"
                                          "Per poter effettuare la prenotazione è necessario indicare una data valida."));
    e.dataFine = data(in.giornoFine, in.meseFine, in.annoFine);
    if (!conv::strToDate(e.dataFine, fine) || e.dataFine.isEmpty())
        return ferma(platform::MsgKind::Plain, Campo::GiornoFine,
                     QStringLiteral("Attenzione: la data ") + e.dataFine
                         + QStringLiteral(" di fine intervallo non esiste.\n\r\n\r"
                                          "Per effettuare la prenotazione è necessario indicare una data valida."));
    // Equal dates pass, giving a one-day interval; this message points to no field.
    if (inizio > fine)
        return ferma(platform::MsgKind::Plain, Campo::Nessuno,
                     QStringLiteral("Attenzione: la data di fine intervallo (") + e.dataFine
                         + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + e.dataInizio
                         + QStringLiteral(").\n\r\n\rPer effettuare la prenotazione è necessario indicare un "
                                          "intervallo di tempo valido."));
    if (text::trim(in.testo).isEmpty())
        return ferma(platform::MsgKind::Warning, Campo::Testo,
                     QStringLiteral("Attenzione: per effettuare la prenotazione è necessario indicare il nome del cliente."));

    // The days of the start year between the two dates, both included.
    const bool bisestile = haFebbraio29(in.annoInizio);
    // Every candidate date is built with the start year, so only days of that year can be
    // collected, however far the end date lies.
    for (int i = 0; i < kGiorni; ++i) {
        const Giorno g = giornoDiSlot(i);
        // Slot 59, 29 February, is in the grid for every year, so it is dropped here when the
        // start year has no such day.
        if (g.mese == 2 && g.giorno == 29 && !bisestile)
            continue;
        QDate giorno;
        if (!conv::strToDate(QStringLiteral("%1/%2/").arg(g.giorno, 2, 10, QLatin1Char('0')).arg(g.mese, 2, 10, QLatin1Char('0'))
                                 + text::trim(in.annoInizio),
                             giorno))
            continue;
        if (inizio <= giorno && giorno <= fine)
            e.giorni.push_back(i);
    }
    e.ok = true;
    return e;
}

QString domandaIntervallo(const QString &dataInizio, const QString &dataFine)
{
    return QStringLiteral("INTERVALLO SELEZIONATO:  DAL  ") + dataInizio + QStringLiteral(" AL ") + dataFine
        + QStringLiteral(".\r\n\r\nSi conferma la prenotazione?");
}

QStringList vociGiorni()
{
    QStringList v;
    // Two digits with a leading zero, "01".."31", the form lasciaGiorno compares against.
    for (int d = 1; d <= 31; ++d)
        v << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    return v;
}

QStringList vociMesi()
{
    QStringList v;
    for (int m = 1; m <= 12; ++m) {
        const QString n = nomeMese(m);
        // Capitalises only the first letter, "gennaio" to "Gennaio"; numeroMese still reads these
        // back since it lower-cases first.
        v << n.left(1).toUpper() + n.mid(1);
    }
    return v;
}

QString lasciaGiorno(const QString &testo)
{
    // Keeps the text as typed, blanks included, when its trimmed form is one of "01".."31"; "7" or
    // "32" become empty.
    return vociGiorni().contains(text::trim(testo)) ? testo : QString();
}

QString lasciaMese(const QString &testo)
{
    // Any case or spacing of a month name is kept as typed, since numeroMese ignores both.
    return numeroMese(testo) ? testo : QString();
}

} // namespace planner
