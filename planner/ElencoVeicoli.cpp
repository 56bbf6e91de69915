#include "planner/ElencoVeicoli.h"

#include "common/RecordFile.h"
#include "common/Text.h"

#include <algorithm>

namespace planner {

namespace {
void colonna(QString &s, const QString &value, int width)
{
    const QString v = value.left(width);
    s += v;
    s += QString(width - v.size(), u' ');
}
} // namespace

QString lineaVeicolo(const AutomezzoRecord &r)
{
    QString s;
    s.reserve(128);
    colonna(s, r.Tipo.get(), 20);
    s += QLatin1String("  ");
    // An empty make still leaves the blank before the model.
    colonna(s, r.Marca.get() + u' ' + r.Modello.get(), 30);
    s += QLatin1String("  Targa: ");
    colonna(s, r.Targa.get(), 14);
    s += QLatin1String("  Posti: ");
    colonna(s, r.Posti.get(), 12);
    s += QLatin1String("  Alim. ");
    s += r.Alimentazione.get();
    return s;
}

bool elencoVeicoli(std::vector<VoceVeicolo> &voci)
{
    voci.clear();
    const bool ok = scanRecords<AutomezzoRecord>(autoparco::archivePath(), [&](const AutomezzoRecord &r, qint64 k) {
        if (!r.Targa.get().isEmpty())
            voci.push_back({lineaVeicolo(r), k});
    });
    std::stable_sort(voci.begin(), voci.end(),
                     [](const VoceVeicolo &a, const VoceVeicolo &b) { return text::lessAZ(a.linea, b.linea); });
    return ok;
}

bool veicoloDellaVoce(const VoceVeicolo &voce, Veicolo &veicolo)
{
    TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
    AutomezzoRecord r;
    if (!f.open() || voce.record < 1 || voce.record > f.count() || !f.read(voce.record, r))
        return false;
    if (text::trim(lineaVeicolo(r)) != text::trim(voce.linea))
        return false;
    veicolo = {r.Tipo.get(), r.Marca.get(), r.Modello.get(), r.Targa.get()};
    return true;
}

} // namespace planner
