// The three lists of the return-report editor: the contract search and the
// two contract lists of the contract editor, over the year open in the
// return-report editor and loading into it through what the editor
// registers.
#include "returns/frmApriVerbale.h"
#include "returns/frmTrovaVerbali.h"
#include "returns/frmVerbaliDaSaldare.h"

#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"

namespace verbale {
handback::Registry<ContrattoRecord> &consegne()
{
    static handback::Registry<ContrattoRecord> r;
    return r;
}

std::function<QString()> &archivioAperto()
{
    static std::function<QString()> f;
    return f;
}
} // namespace verbale

namespace {

const QString kTag = QStringLiteral("verbali_riconsegna");

// The look of the three lists: the boxes, the filters and the find box, in
// bold Verdana 12, as the editor's own boxes are, on a gradient from steel
// blue to white.
void aspetto(lists::ListDialog *dlg)
{
    dlg->setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    kit::windowBackground(dlg, kit::steelBlueToWhite());
}

QString annoAperto()
{
    return verbale::archivioAperto() ? verbale::archivioAperto()() : QString();
}

// Loads the chosen contract through what the editor registered under its
// tag: the two lists always hand back, the search only when its lblMemory
// holds that tag.
void carica(const ContrattoRecord &r, qint64 k)
{
    if (const auto consegna = verbale::consegne().find(kTag))
        consegna(r, k);
}

} // namespace

TfrmTrovaVerbali::TfrmTrovaVerbali(QWidget *owner)
    : TfrmTrovaContrattiRVD(owner, QStringLiteral("frmTrovaVerbali"), &UltimaRicerca, annoAperto, kTag, carica)
{
    aspetto(this);
}

TfrmApriVerbale::TfrmApriVerbale(QWidget *owner)
    : TfrmDaSaldare(owner, Uso{QStringLiteral("frmApriVerbale"), QStringLiteral(" Apri contratto R.V.D."),
                               QStringLiteral("Contratti R.V.D. in archivio"), &UltimaRicerca, annoAperto, false,
                               carica})
{
    aspetto(this);
}

TfrmVerbaliDaSaldare::TfrmVerbaliDaSaldare(QWidget *owner)
    : TfrmDaSaldare(owner, Uso{QStringLiteral("frmVerbaliDaSaldare"),
                               QStringLiteral(" Riepilogo contratti R.V.D. da saldare"),
                               QStringLiteral("Riepilogo contratti R.V.D. da saldare"), &UltimaRicerca, annoAperto,
                               true, carica})
{
    aspetto(this);
}
