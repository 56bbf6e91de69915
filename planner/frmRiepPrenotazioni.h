#pragma once
// The booked days of the planner's year, in calendar order, each with its
// text; found in and printed.
#include "common/ui/ListDialog.h"

class TfrmRiepPrenotazioni : public lists::ListDialog
{
    Q_OBJECT
public:
    explicit TfrmRiepPrenotazioni(QWidget *owner);

protected:
    bool gatherLines(const lists::Filters &filters, lists::LineBuffer &lines) override;
    void handBackLine(const QString &, qint64) override {}
    QString printedTitle() const override;

private:
    static inline QString s_ultimaRicerca;
};
