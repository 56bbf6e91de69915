#include "customers/frmRicontatta.h"

#include "customers/Clienti.h"
#include "customers/frmTrovaClienti.h"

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
    // Whatever the caller tag, the chosen customer goes to the customer
    // editor, through the entry it keeps for its own search.
    handBackAlways([](const ClienteRecord &r, qint64 k) {
        if (const auto carica = clienti::consegne().find(QStringLiteral("clienti")))
            carica(r, k);
    });
}
