/*
 * Builds the planner chooser's list from the fleet archive and maps a chosen entry back to its
 * vehicle. Each entry keeps the 1-based record number its line came from. veicoloDellaVoce rereads
 * that record and rebuilds its line, so a changed archive gives false instead of the wrong
 * vehicle.
 */
#include "planner/ElencoVeicoli.h"

#include "common/RecordFile.h"
#include "common/Text.h"

namespace planner {

void lineaVeicolo(const AutomezzoRecord &r, lists::ListLine &l)
{
    // An empty make still leaves the blank before the model (pair).
    l.col(r.Tipo, 20)
        .label("  ")
        .pair(r.Marca, r.Modello, 30)
        .label("  Targa: ")
        .col(r.Targa, 14)
        .label("  Posti: ")
        .col(r.Posti, 12)
        .label("  Alim. ")
        .rest(r.Alimentazione);
}

QString lineaVeicolo(const AutomezzoRecord &r)
{
    // Running the same ListLine layout keeps both overloads identical, which the check in
    // veicoloDellaVoce depends on.
    return lists::lineText([&r](lists::ListLine &l) { lineaVeicolo(r, l); });
}

bool elencoVeicoli(std::vector<VoceVeicolo> &voci)
{
    voci.clear();
    const lists::LineOf<AutomezzoRecord> line = [](const AutomezzoRecord &r, lists::ListLine &l) {
        lineaVeicolo(r, l);
    };
    lists::LineBuffer lines;
    const bool ok = lists::buildLines<AutomezzoRecord>(
        autoparco::archivePath(), [](const AutomezzoRecord &r) { return !lists::ListLine::stored(r.Targa).empty(); },
        line, true, lines);
    voci.reserve(std::size_t(lines.size()));
    for (int i = 0; i < lines.size(); ++i)
        voci.push_back({lines.text(i), lines.record(i)});
    return ok;
}

bool veicoloDellaVoce(const VoceVeicolo &voce, Veicolo &veicolo)
{
    TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
    AutomezzoRecord r;
    // The record must fall within 1..count before it is read; 0 and any number past the end give
    // false.
    if (!f.open() || voce.record < 1 || voce.record > f.count() || !f.read(voce.record, r))
        return false;
    // Blanks at the ends are ignored; any other difference from the line the list showed means the
    // record has changed.
    if (text::trim(lineaVeicolo(r)) != text::trim(voce.linea))
        return false;
    veicolo = {r.Tipo.get(), r.Marca.get(), r.Modello.get(), r.Targa.get()};
    return true;
}

} // namespace planner
