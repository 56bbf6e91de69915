#pragma once
// The booked days of the planner's year, in calendar order, each with its
// text; found in and printed.
#include "common/ui/ListDialog.h"
#include "planner/PlannerFile.h"

class TfrmRiepPrenotazioni : public lists::ListDialog
{
    Q_OBJECT
public:
    // The planner hands over its year as it stands now, and the vehicle
    // (make and model) and the year that the printed title names.
    TfrmRiepPrenotazioni(QWidget *owner, const planner::Anno &giorni, const QString &veicolo, const QString &anno);

protected:
    bool gatherLines(const lists::Filters &filters, lists::LineBuffer &lines) override;
    void handBackLine(const QString &, qint64) override {}
    QString printedTitle() const override;

private:
    QStringList m_righe;
    QString m_veicolo, m_anno;
    static inline QString s_ultimaRicerca;
};
