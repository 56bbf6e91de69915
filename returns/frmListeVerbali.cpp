// The three lists of the return-report editor: the contract search and the
// two contract lists of the contract editor, over the year open in the
// return-report editor and loading into it.
#include "returns/frmApriVerbale.h"
#include "returns/frmTrovaVerbali.h"
#include "returns/frmVerbaliDaSaldare.h"

#include "common/Text.h"
#include "returns/frmVerbali_Riconsegna.h"

#include <QLabel>

namespace {

QString annoAperto()
{
    return frmVerbali_Riconsegna ? text::trim(frmVerbali_Riconsegna->lblFile->text()) : QString();
}

void carica(const ContrattoRecord &r, qint64 k)
{
    if (frmVerbali_Riconsegna)
        frmVerbali_Riconsegna->caricaScheda(r, k);
}

} // namespace

TfrmTrovaVerbali::TfrmTrovaVerbali(QWidget *owner)
    : TfrmTrovaContrattiRVD(owner, QStringLiteral("frmTrovaVerbali"), &UltimaRicerca, annoAperto,
                            QStringLiteral("verbali_riconsegna"), carica)
{
}

TfrmApriVerbale::TfrmApriVerbale(QWidget *owner)
    : TfrmDaSaldare(owner, Uso{QStringLiteral("frmApriVerbale"), QStringLiteral(" Apri contratto R.V.D."),
                               QStringLiteral("Contratti R.V.D. in archivio"), &UltimaRicerca, annoAperto, false,
                               carica})
{
}

TfrmVerbaliDaSaldare::TfrmVerbaliDaSaldare(QWidget *owner)
    : TfrmDaSaldare(owner, Uso{QStringLiteral("frmVerbaliDaSaldare"),
                               QStringLiteral(" Riepilogo contratti R.V.D. da saldare"),
                               QStringLiteral("Riepilogo contratti R.V.D. da saldare"), &UltimaRicerca, annoAperto,
                               true, carica})
{
}
