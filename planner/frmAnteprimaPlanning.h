/*
 * A print preview window for the planner's year sheet: StampaFoglio set up with its object name,
 * title, button caption and the Preview action.
 */
#pragma once
// Preview of the planner's year sheet.
#include "planner/ui/StampaFoglio.h"

class TfrmAnteprimaPlanning : public StampaFoglio
{
    Q_OBJECT
public:
    explicit TfrmAnteprimaPlanning(QWidget *owner)
        : StampaFoglio(owner, QStringLiteral("frmAnteprimaPlanning"), QStringLiteral(" Anteprima di stampa"),
                       QStringLiteral("Mostra anteprima"), report::PrintAction::Preview)
    {}
};
