/*
 * Lists the contracts of the year open in the contract editor, in file order. A chosen contract is
 * handed back to the consumer registered as "contrattirvd". The default constructor fills a Uso
 * for that editor, and the second constructor turns any Uso into the list's path, line, filter and
 * hand-back.
 */
#include "contracts/frmDaSaldare.h"

#include "contracts/ListaContratti.h"
#include "contracts/frmTrovaContrattiRVD.h"
#include "dialogs/ui/DialogKit.h"

#include <QLabel>

namespace {
// No filters, no sorting and no count text: the list shows the lines in the order the file holds
// them.
lists::ListSettings impostazioni(const QString &printTitle)
{
    lists::ListSettings s;
    s.hasFilters = false;
    s.sorted = false;
    s.countText = nullptr;
    s.instruction = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda");
    s.printTitle = printTitle;
    return s;
}
} // namespace

TfrmDaSaldare::TfrmDaSaldare(QWidget *owner)
    : TfrmDaSaldare(owner, Uso{QStringLiteral("frmDaSaldare"), QStringLiteral(" Riepilogo contratti R.V.D. da saldare"),
                               QStringLiteral("Riepilogo contratti R.V.D. da saldare"), &UltimaRicerca,
                               [] { return contratti::archivioAperto() ? contratti::archivioAperto()() : QString(); },
                               true,
                               [](const ContrattoRecord &r, qint64 k) {
                                   // When no consumer is registered under the tag, the lookup
                                   // fails and the choice loads nothing.
                                   if (const auto carica = contratti::consegne().find(QStringLiteral("contrattirvd")))
                                       carica(r, k);
                               }})
{
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, false));
}

TfrmDaSaldare::TfrmDaSaldare(QWidget *owner, Uso uso)
    : ArchiveListDialog(owner, uso.name, uso.caption, impostazioni(uso.printTitle), uso.ultimaRicerca)
{
    archivePath = std::move(uso.anno);
    // Each record's line is built by the same routine the other contract lists use.
    lineOf = [](const ContrattoRecord &r, lists::ListLine &l) { contratti::lineaContratto(r, l); };
    // Only the contracts whose flag says "No"; any other value is never listed.
    if (uso.soloDaSaldare)
        accept = [](const ContrattoRecord &r) { return r.Saldato.get() == flag::no(); };
    handBackAlways(std::move(uso.carica));
}
