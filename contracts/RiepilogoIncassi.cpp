/*
 * Runs the income summary. controllaPeriodo checks what the launcher holds and builds the two
 * dates as dd/mm/yyyy. riepilogoIncassi scans the year's file, which may be split into parts,
 * lists the contracts that match and totals their amounts. The last three functions format the
 * period, the warning about skipped contracts and the printed pages. riepilogoIncassi expects the
 * dal and al that controllaPeriodo produced.
 */
#include "contracts/RiepilogoIncassi.h"

#include "bookings/PrenotazioneRecord.h"
#include "common/ListLines.h"
#include "common/Money.h"
#include "common/Text.h"
#include "common/YearlyFile.h"
#include "contracts/ListaContratti.h"
#include "platform/Clock.h"

#include <string_view>
#include <vector>

namespace contratti {

namespace {

// dd/mm/yyyy from a day, a month name and the year; empty for an unknown month.
QString componiData(const QString &giorno, const QString &mese, const QString &anno)
{
    // When the month name is not recognised, the result is empty; the caller's DataValida check
    // then rejects that empty date.
    const QString m = prenotazioni::monthNumber(mese);
    if (m.isEmpty())
        return QString();
    return text::trim(giorno) + u'/' + m + u'/' + text::trim(anno);
}

} // namespace

Esito controllaPeriodo(const QString &anno, const QString &giornoInizio, const QString &meseInizio,
                       const QString &giornoFine, const QString &meseFine, QString &dal, QString &al)
{
    using platform::MsgKind;
    // The outputs are cleared first, so after a failure they hold only the dates built before it.
    dal.clear();
    al.clear();
    if (!yearly::validYear(anno))
        return {2, yearly::yearWarning(), MsgKind::Warning, QStringLiteral("txtAnno")};
    struct Vuoto
    {
        const QString &testo;
        const char *cosa;
        const char *controllo;
    };
    const Vuoto vuoti[] = {
        {giornoInizio, "il giorno di inizio", "txtGiornoInizio"},
        {meseInizio, "il mese di inizio", "txtMeseInizio"},
        {giornoFine, "il giorno di fine", "txtGiornoFine"},
        {meseFine, "il mese di fine", "txtMeseFine"},
    };
    // The four blank checks are numbered 3 to 6. The year check returns 2, and the later checks
    // return 8, 10 and 11, so each failure returns its own code.
    int n = 2;
    for (const Vuoto &v : vuoti) {
        ++n;
        if (text::trim(v.testo).isEmpty())
            return {n,
                    QStringLiteral("Attenzione: indicare %1 intervallo selezionandolo dall'elenco a cascata.")
                        .arg(QLatin1StringView(v.cosa)),
                    MsgKind::Warning, QLatin1StringView(v.controllo)};
    }
    const QString valida = QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare ");
    dal = componiData(giornoInizio, meseInizio, anno);
    if (!DataValida(dal))
        return {8, QStringLiteral("Attenzione: la data ") + dal + QStringLiteral(" di inizio intervallo non esiste.") + valida
                       + QStringLiteral("una data valida."),
                MsgKind::Plain, QStringLiteral("txtGiornoInizio")};
    al = componiData(giornoFine, meseFine, anno);
    if (!DataValida(al))
        return {10, QStringLiteral("Attenzione: la data ") + al + QStringLiteral(" di fine intervallo non esiste.") + valida
                        + QStringLiteral("una data valida."),
                MsgKind::Plain, QStringLiteral("txtGiornoFine")};
    QDate a, b;
    conv::strToDate(dal, a);
    conv::strToDate(al, b);
    // A period of a single day passes, because equal dates are not rejected.
    if (a > b)
        return {11, QStringLiteral("Attenzione: la data di fine intervallo (") + al
                        + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + dal
                        + QStringLiteral(").") + valida + QStringLiteral("un intervallo di tempo valido."),
                MsgKind::Plain, QString()};
    return {};
}

Incassi riepilogoIncassi(const QString &path, const QString &codFisc, const QString &targa, const QString &dal,
                         const QString &al, lists::LineBuffer &linee, int parti)
{
    Incassi out;
    // The filters are added in this order, so 0 is the tax code and 1 is the plate, as the lambda
    // below reads them.
    lists::Filters filtri;
    filtri.add(codFisc);
    filtri.add(targa);
    // Today's year (for the dates written with two digits or none) is asked
    // once: the clock reads the time zone on every call.
    const int anno = platform::today().year();
    QDate da, a;
    // If either end fails to convert, periodo is false and every contract that passes the filters
    // is counted as discarded.
    const bool periodo = conv::strToDate(dal, da, anno) && conv::strToDate(al, a, anno);
    // The parts of the scan run at once: each contract's outcome and amount
    // go to its own slot, and the total is summed afterwards in file order,
    // so it is the very sum of one amount after the other whatever the parts.
    enum class Esito : unsigned char { Fuori, Listato, Scartato };
    // Both vectors are indexed by record number. Slot 0 is never written, and the sum starts at 1.
    std::vector<Esito> esiti;
    std::vector<double> importi;
    // buildLines calls this with the record count n before the parts start, so each part then
    // writes only its own slots.
    const auto contati = [&](qint64 n) {
        esiti.assign(std::size_t(n) + 1, Esito::Fuori);
        importi.assign(std::size_t(n) + 1, 0.0);
    };
    // Order of tests: the filters, then an empty total, which is left out without being counted.
    // Next comes a date that does not convert, which is counted. A date outside the period is left
    // out without being counted. Last, an amount that does not convert is counted.
    const auto listato = [&](const ContrattoRecord &r, qint64 k) {
        if (filtri.isInForce(0) && !filtri.hits(0, lists::stored(r.CodFisc)))
            return false;
        if (filtri.isInForce(1) && !filtri.hits(1, lists::stored(r.Targa)))
            return false;
        const std::string_view totale = lists::ListLine::stored(r.Totale);
        if (totale.empty())
            return false;
        QDate data;
        if (!periodo || !conv::bytesToDate(lists::ListLine::stored(r.Data), data, anno)) {
            esiti[std::size_t(k)] = Esito::Scartato;
            return false;
        }
        if (data < da || data > a)
            return false;
        // The amount is written straight into its slot and is summed only when the outcome is
        // Listato.
        if (!conv::bytesToFloat(totale, importi[std::size_t(k)])) {
            esiti[std::size_t(k)] = Esito::Scartato;
            return false;
        }
        esiti[std::size_t(k)] = Esito::Listato;
        return true;
    };
    const lists::LineOf<ContrattoRecord> linea = [](const ContrattoRecord &r, lists::ListLine &l) {
        lineaContratto(r, l);
    };
    out.letto = lists::buildLines<ContrattoRecord>(path, listato, linea, false, linee, parti, contati);
    double somma = 0;
    // The sum runs in record order, so the total does not depend on how the scan was split.
    for (std::size_t k = 1; k < esiti.size(); ++k) {
        if (esiti[k] == Esito::Listato)
            somma += importi[k];
        else if (esiti[k] == Esito::Scartato)
            ++out.scartati;
    }
    // With no listed line, the total stays at its default "0,00".
    if (!linee.isEmpty())
        out.totale = NormalizzaImporto(conv::floatToStr(somma), VarianteImporto::importo4());
    return out;
}

QString intervalloIncassi(const QString &dal, const QString &al)
{
    return QStringLiteral("Dal   ") + text::trim(dal) + QStringLiteral("   al   ") + text::trim(al);
}

QString avvisoScartati(int scartati)
{
    // With exactly one contract the sentence is singular; any other count, zero included, uses the
    // plural.
    const QString quanti = scartati == 1 ? QStringLiteral("1 contratto non è stato incluso")
                                         : QStringLiteral("%1 contratti non sono stati inclusi").arg(scartati);
    return QStringLiteral("Attenzione: ") + quanti
           + QStringLiteral(" nel riepilogo perché la data di stipula o l'importo totale non sono validi.\n\r\n\r"
                            "Il totale indicato comprende soltanto i contratti in elenco.");
}

QStringList righeStampaIncassi(const QStringList &linee, const QString &intervallo, const QString &totale)
{
    // The three lines are added after the listed lines: a rule, the trimmed period and the trimmed
    // total with a euro sign.
    QStringList out = linee;
    out << QStringLiteral("- - - - - - - - - - - - - - - -")
        << QStringLiteral("INTERVALLO SELEZIONATO:    ") + text::trim(intervallo)
        << QStringLiteral("TOTALE IMPORTI INCASSATI:  € ") + text::trim(totale);
    return out;
}

} // namespace contratti
