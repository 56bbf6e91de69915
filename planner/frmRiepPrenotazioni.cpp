/*
 * Builds the bookings summary as a list dialog with no filters and no sorting, so lines keep the
 * order righeRiepilogo gives them. The lines are worked out once, when the dialog is constructed,
 * from the year handed in; gatherLines then passes them to the list, each with value 0. The find
 * text is stored in a static, so it is shared by every opening of the dialog. The printed title
 * joins the vehicle and the trimmed year.
 */
#include "planner/frmRiepPrenotazioni.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "planner/Prenotazioni.h"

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

// m_righe is filled in the initializer list, so it is ready before fillList calls gatherLines at
// the end of the body.
TfrmRiepPrenotazioni::TfrmRiepPrenotazioni(QWidget *owner, const planner::Anno &giorni, const QString &veicolo,
                                           const QString &anno)
    : ListDialog(owner, QStringLiteral("frmRiepPrenotazioni"), QStringLiteral(" Riepilogo prenotazioni veicolo"),
                 impostazioni(), &s_ultimaRicerca),
      m_righe(planner::righeRiepilogo(giorni)), m_veicolo(veicolo), m_anno(text::trim(anno))
{
    kit::windowBackground(this, kit::steelBlueToWhite());
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    fillList();
}

// Filters are ignored and the answer is always true; every refill copies the lines made at
// construction, so later edits to the planner's days do not show here.
bool TfrmRiepPrenotazioni::gatherLines(const lists::Filters &, lists::LineBuffer &lines)
{
    for (const QString &riga : m_righe)
        lines.append(riga, 0);
    return true;
}

QString TfrmRiepPrenotazioni::printedTitle() const
{
    return QStringLiteral("Riepilogo prenotazioni veicolo ") + m_veicolo + QStringLiteral(" anno ") + m_anno;
}
