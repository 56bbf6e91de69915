/*
 * Lists the pending fines of the fine archive and hands the double-clicked one to a single stored
 * callback. The constructor gives the base list the archive, the line text of each fine and the
 * pending test. registraRitorno replaces the callback at any time, and the lambda reads it again
 * on each double-click, so the latest registration is the one used.
 */
#include "fines/frmSospeso.h"

#include "dialogs/ui/DialogKit.h"
#include "fines/Multe.h"

namespace {

TfrmSospeso::HandBack &ritorno()
{
    static TfrmSospeso::HandBack r;
    return r;
}

lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.hasFilters = false;
    s.sorted = false;
    s.printTitle = QStringLiteral("Riepilogo ricorsi in sospeso");
    s.countText = nullptr;
    s.instruction = QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda");
    return s;
}

} // namespace

void TfrmSospeso::registraRitorno(HandBack r)
{
    ritorno() = std::move(r);
}

TfrmSospeso::TfrmSospeso(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmSospeso"), QStringLiteral(" Riepilogo ricorsi in sospeso"),
                        impostazioni(), &s_ultimaRicerca)
{
    archivePath = multe::archivePath;
    lineOf = multe::lineaMulta;
    accept = multe::inSospeso;
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    // Whatever its flag: the chosen line alone decides which fine is loaded.
    handBackAlways([](const MultaRecord &r, qint64 k) {
        // Empty until registraRitorno is called, so a double-click made before then does nothing.
        if (ritorno())
            ritorno()(r, k);
    });
}
