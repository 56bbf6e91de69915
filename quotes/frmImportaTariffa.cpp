#include "quotes/frmImportaTariffa.h"

TfrmImportaTariffa::TfrmImportaTariffa(QWidget *owner)
    : TfrmTrovaTariffa(owner, QStringLiteral("frmImportaTariffa"), QStringLiteral(" Importa tariffa da listino"), false)
{
}
