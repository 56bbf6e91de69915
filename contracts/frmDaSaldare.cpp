#include "contracts/frmDaSaldare.h"

#include "contracts/ListaContratti.h"
#include "contracts/frmContrattiRVD.h"

#include <QLabel>

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.hasFilters = false;
    s.sorted = false;
    s.countText = nullptr;
    s.instruction = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda");
    s.printTitle = QStringLiteral("Riepilogo contratti R.V.D. da saldare");
    return s;
}
} // namespace

TfrmDaSaldare::TfrmDaSaldare(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmDaSaldare"), QStringLiteral(" Riepilogo contratti R.V.D. da saldare"),
                        impostazioni(), &UltimaRicerca)
{
    archivePath = [] { return frmContrattiRVD ? text::trim(frmContrattiRVD->lblFile->text()) : QString(); };
    lineOf = contratti::lineaContratto;
    // Only the contracts whose flag says "No"; any other value is never listed.
    accept = [](const ContrattoRecord &r) { return r.Saldato.get() == flag::no(); };
    handBackAlways([](const ContrattoRecord &r, qint64 k) {
        if (frmContrattiRVD)
            frmContrattiRVD->caricaScheda(r, k);
    });
}
