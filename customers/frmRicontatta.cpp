#include "customers/frmRicontatta.h"

#include "customers/Clienti.h"
#include "customers/frmClienti.h"

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.hasFilters = false;
    s.printTitle = QStringLiteral("Clienti da ricontattare");
    s.countText = nullptr;
    s.instruction = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda");
    return s;
}
} // namespace

TfrmRicontatta::TfrmRicontatta(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmRicontatta"), QStringLiteral(" Riepilogo clienti da ricontattare"),
                        impostazioni(), &UltimaRicerca)
{
    archivePath = clienti::archivePath;
    lineOf = [](const ClienteRecord &r, lists::ListLine &l) { clienti::rigaRicontatta(r, l); };
    accept = clienti::daRicontattare;
    handBackAlways([](const ClienteRecord &r, qint64 k) {
        if (frmClienti)
            frmClienti->caricaScheda(r, k);
    });
}
