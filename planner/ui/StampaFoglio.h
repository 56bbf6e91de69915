#pragma once
// The window shared by the print and the preview of the year sheet: a white
// panel with its picture, "Annulla" on the left and the action on the right.
// The action fills the sheet from the planner at the moment it is pressed.
#include "platform/ui/ReportPrint.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace planner {
struct DatiFoglio;
}

class StampaFoglio : public QDialog
{
    Q_OBJECT
public:
    QLabel *imgIllustrazione;
    QPushButton *btnAnnulla, *btnStampa;

    void btnStampaClick();
    void btnAnnullaClick() { reject(); }

protected:
    StampaFoglio(QWidget *owner, const QString &name, const QString &caption, const QString &action,
                 report::PrintAction kind);

private:
    report::PrintAction m_kind;
};

namespace planner {
// The year as the planner shows it now.
DatiFoglio datiDelPlanner();
}
