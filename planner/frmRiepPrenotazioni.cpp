#include "planner/frmRiepPrenotazioni.h"

#include "common/Text.h"
#include "planner/Prenotazioni.h"
#include "planner/frmPlanning.h"

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.hasFilters = false;
    s.sorted = false;           // calendar order
    s.clearFindOnShow = false;  // the last find text lives for the whole run
    s.itemWidth = 760;
    s.countText = nullptr;
    s.instruction = QStringLiteral("Elenco dei giorni prenotati in ordine cronologico");
    s.doubleClickChooses = false; // the list hands nothing back
    return s;
}
} // namespace

TfrmRiepPrenotazioni::TfrmRiepPrenotazioni(QWidget *owner)
    : ListDialog(owner, QStringLiteral("frmRiepPrenotazioni"), QStringLiteral(" Riepilogo prenotazioni veicolo"),
                 impostazioni(), &s_ultimaRicerca)
{
    // The list is taken from the planner as it stands now.
    fillList();
}

bool TfrmRiepPrenotazioni::gatherLines(const lists::Filters &, lists::LineBuffer &lines)
{
    if (!frmPlanning)
        return true;
    for (const QString &riga : planner::righeRiepilogo(frmPlanning->anno()))
        lines.append(riga, 0);
    return true;
}

QString TfrmRiepPrenotazioni::printedTitle() const
{
    if (!frmPlanning)
        return QString();
    return QStringLiteral("Riepilogo prenotazioni veicolo ") + planner::intestazioneVeicolo(frmPlanning->txtMarca->text(), frmPlanning->txtModello->text())
        + QStringLiteral(" anno ") + text::trim(frmPlanning->txtAnno->text());
}
