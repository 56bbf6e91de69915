#include "contracts/RiepilogoIncassi.h"

#include "bookings/PrenotazioneRecord.h"
#include "common/ListLines.h"
#include "common/Money.h"
#include "common/Text.h"
#include "contracts/ListaContratti.h"

namespace contratti {

namespace {

// dd/mm/yyyy from a day, a month name and the year; empty for an unknown month.
QString componiData(const QString &giorno, const QString &mese, const QString &anno)
{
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
    dal.clear();
    al.clear();
    if (anno.size() != 4)
        return {2, QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."), MsgKind::Warning,
                QStringLiteral("txtAnno")};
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
    if (a > b)
        return {11, QStringLiteral("Attenzione: la data di fine intervallo (") + al
                        + QStringLiteral(") non può essere anteriore a quella di inizio intervallo (") + dal
                        + QStringLiteral(").") + valida + QStringLiteral("un intervallo di tempo valido."),
                MsgKind::Plain, QString()};
    return {};
}

Incassi riepilogoIncassi(const QString &path, const QString &codFisc, const QString &targa, const QString &dal,
                         const QString &al)
{
    Incassi out;
    lists::Filters filtri;
    filtri.add(codFisc);
    filtri.add(targa);
    QDate da, a;
    const bool periodo = conv::strToDate(dal, da) && conv::strToDate(al, a);
    double somma = 0;
    out.letto = scandisci(path, [&](const ContrattoRecord &r, qint64 k) {
        if (filtri.isInForce(0) && !filtri.hits(0, lists::stored(r.CodFisc)))
            return;
        if (filtri.isInForce(1) && !filtri.hits(1, lists::stored(r.Targa)))
            return;
        const QString totale = r.Totale.get();
        if (totale.isEmpty())
            return;
        QDate data;
        double importo = 0;
        if (!periodo || !conv::strToDate(r.Data.get(), data)) {
            ++out.scartati;
            return;
        }
        if (data < da || data > a)
            return;
        if (!conv::strToFloat(totale, importo)) {
            ++out.scartati;
            return;
        }
        out.linee << lineaContratto(r);
        out.records.push_back(k);
        somma += importo;
    });
    if (!out.linee.isEmpty())
        out.totale = NormalizzaImporto(conv::floatToStr(somma), VarianteImporto::importo4());
    return out;
}

QString intervalloIncassi(const QString &dal, const QString &al)
{
    return QStringLiteral("Dal   ") + text::trim(dal) + QStringLiteral("   al   ") + text::trim(al);
}

QString avvisoScartati(int scartati)
{
    const QString quanti = scartati == 1 ? QStringLiteral("1 contratto non è stato incluso")
                                         : QStringLiteral("%1 contratti non sono stati inclusi").arg(scartati);
    return QStringLiteral("Attenzione: ") + quanti
           + QStringLiteral(" nel riepilogo perché la data di stipula o l'importo totale non sono validi.\n\r\n\r"
                            "Il totale indicato comprende soltanto i contratti in elenco.");
}

QStringList righeStampaIncassi(const QStringList &linee, const QString &intervallo, const QString &totale)
{
    QStringList out = linee;
    out << QStringLiteral("- - - - - - - - - - - - - - - -")
        << QStringLiteral("INTERVALLO SELEZIONATO:    ") + text::trim(intervallo)
        << QStringLiteral("TOTALE IMPORTI INCASSATI:  € ") + text::trim(totale);
    return out;
}

} // namespace contratti
