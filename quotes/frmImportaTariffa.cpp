#include "quotes/frmImportaTariffa.h"

#include "common/ui/WindowKit.h"

TfrmImportaTariffa::TfrmImportaTariffa(QWidget *owner)
    : TfrmTrovaTariffa(owner, QStringLiteral("frmImportaTariffa"), QStringLiteral(" Importa tariffa da listino"), false)
{
    kit::windowBackground(this, kit::steelBlueToWhite());
}
