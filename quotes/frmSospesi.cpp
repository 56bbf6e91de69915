/*
 * Builds the list of quotes on hold as an archive list with no filters and no sorting, reading the
 * archive named by the quote editor's open-archive function. Each record is drawn by
 * lineaPreventivo, kept only when inSospeso accepts it, and a double-clicked record goes back with
 * its number to the "preventivi" loader.
 */
#include "quotes/frmSospesi.h"

#include "dialogs/ui/DialogKit.h"
#include "quotes/ListaPreventivi.h"
#include "quotes/frmTrovaPreventivi.h"

#include <QLabel>

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.hasFilters = false;
    s.sorted = false;
    s.countText = nullptr;
    s.instruction = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda");
    s.printTitle = QStringLiteral("Riepilogo preventivi in sospeso");
    s.instructionColour = lists::kCremisi;
    return s;
}
} // namespace

TfrmSospesi::TfrmSospesi(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmSospesi"), QStringLiteral(" Riepilogo preventivi in sospeso"),
                        impostazioni(), &UltimaRicerca)
{
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    // When no open-archive function is set, the path is empty.
    archivePath = [] { return preventivi::archivioAperto() ? preventivi::archivioAperto()() : QString(); };
    lineOf = [](const PreventivoRecord &r, lists::ListLine &l) { preventivi::lineaPreventivo(r, l); };
    accept = preventivi::inSospeso;
    // The record and its number k go to the loader registered under "preventivi"; if none is
    // registered, the double-click does nothing.
    handBackAlways([](const PreventivoRecord &r, qint64 k) {
        if (const auto carica = preventivi::consegne().find(QStringLiteral("preventivi")))
            carica(r, k);
    });
}
