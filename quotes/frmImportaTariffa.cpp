#include "quotes/frmImportaTariffa.h"

#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"

TfrmImportaTariffa::TfrmImportaTariffa(QWidget *owner)
    : TfrmTrovaTariffa(owner, QStringLiteral("frmImportaTariffa"), QStringLiteral(" Importa tariffa da listino"), false)
{
    kit::windowBackground(this, kit::steelBlueToWhite());
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
}
