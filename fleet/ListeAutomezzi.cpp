#include "fleet/ListeAutomezzi.h"

#include "common/Text.h"

namespace autoparco {

QString colonna(const QString &text, int width)
{
    return Sinistra(text + QString(width, u' '), std::uint16_t(width));
}

QString lineaVeicolo(const AutomezzoRecord &r)
{
    return colonna(r.Tipo.get(), 20) + QStringLiteral("  ") + colonna(r.Marca.get() + u' ' + r.Modello.get(), 30)
        + QStringLiteral("  Targa: ") + colonna(r.Targa.get(), 12) + QStringLiteral("  Titolare: ")
        + colonna(r.Proprietario.get(), 30) + QStringLiteral("  Anno: ") + colonna(r.Anno.get(), 10)
        + QStringLiteral("  Km: ") + r.Chilometri.get();
}

int FiltriVeicolo::inVigore() const
{
    int n = 0;
    for (const QString &t : testi)
        if (!text::trim(t).isEmpty())
            ++n;
    return n;
}

bool FiltriVeicolo::accetta(const AutomezzoRecord &r) const
{
    const QString campi[10] = {r.Tipo.get(),  r.Accessori.get(),    r.Marca.get(),     r.Modello.get(),
                               r.Targa.get(), r.Stato.get(),        r.Proprietario.get(), r.Meccanico.get(),
                               r.Centraline.get(), r.Note.get()};
    int hits = 0;
    for (int i = 0; i < 10; ++i) {
        const QString f = text::trim(testi[i]);
        if (!f.isEmpty() && text::lowerAZ(campi[i]).contains(text::lowerAZ(f)))
            ++hits;
    }
    return hits >= inVigore();
}

QString campoScadenza(const AutomezzoRecord &r, Scadenza s)
{
    switch (s) {
    case Scadenza::Revisione: return r.ScadRevisione.get();
    case Scadenza::Tagliando: return r.ScadTagliando.get();
    case Scadenza::Assicurazione: return r.ScadAssicurazione.get();
    case Scadenza::Bollo: return r.ScadBollo.get();
    }
    return QString();
}

QString lineaScadenza(const AutomezzoRecord &r, Scadenza s)
{
    return colonna(r.Tipo.get(), 20) + QStringLiteral("  ") + colonna(r.Marca.get() + u' ' + r.Modello.get(), 30)
        + QStringLiteral("  Targa: ") + colonna(r.Targa.get(), 12) + QStringLiteral("  Scad. ")
        + colonna(campoScadenza(r, s), 10) + QStringLiteral("  Km: ") + colonna(r.Chilometri.get(), 10)
        + QStringLiteral("  Titolare: ") + r.Proprietario.get();
}

QStringList scadenzeImminenti(const std::vector<AutomezzoRecord> &records, Scadenza s, const QDate &today,
                              int *saltate)
{
    QStringList out;
    int skipped = 0;
    for (const AutomezzoRecord &r : records) {
        const QString t = text::trim(campoScadenza(r, s));
        if (t.isEmpty())
            continue;
        QDate d;
        if (!conv::strToDate(t, d, today.year())) {
            ++skipped; // an unreadable date: this record is passed over, the scan goes on
            continue;
        }
        if (d.addDays(-7) > today)
            continue;
        out.append(lineaScadenza(r, s));
    }
    if (saltate)
        *saltate = skipped;
    return out;
}

} // namespace autoparco
