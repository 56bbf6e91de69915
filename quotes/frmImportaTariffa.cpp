/*
 * Opens the tariff search under its own object name and caption. It starts from the search's own
 * list settings and changes only filter trimming and the three colours, then gives the window a
 * steel-blue background and a Verdana 12 box font.
 */
#include "quotes/frmImportaTariffa.h"

#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"

TfrmImportaTariffa::TfrmImportaTariffa(QWidget *owner)
    : TfrmTrovaTariffa(owner, QStringLiteral("frmImportaTariffa"), QStringLiteral(" Importa tariffa da listino"), [] {
          lists::ListSettings s = impostazioni();
          s.trimFilters = false; // a filter is sought as typed
          s.instructionColour = lists::kCremisi;
          s.countColour = lists::kCianoScuro;
          s.waitColour = lists::kCianoScuro;
          return s;
      }())
{
    kit::windowBackground(this, kit::steelBlueToWhite());
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
}
