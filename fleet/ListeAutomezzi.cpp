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

bool inScadenza(const AutomezzoRecord &r, Scadenza s, const QDate &today)
{
    const QString t = text::trim(campoScadenza(r, s));
    if (t.isEmpty())
        return false;
    QDate d;
    if (!conv::strToDate(t, d, today.year()))
        return false;
    return d.addDays(-7) <= today;
}

} // namespace autoparco
