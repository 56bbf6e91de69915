/*
 * Print dialog for the year sheet: StampaFoglio with the Print action, so its button prints rather
 * than previews.
 */
#pragma once
// Print of the planner's year sheet.
#include "planner/ui/StampaFoglio.h"

class TfrmStampaPlanning : public StampaFoglio
{
    Q_OBJECT
public:
    explicit TfrmStampaPlanning(QWidget *owner)
        : StampaFoglio(owner, QStringLiteral("frmStampaPlanning"), QStringLiteral(" Stampa scheda corrente"),
                       QStringLiteral("Stampa"), report::PrintAction::Print)
    {}
};
