#pragma once
// The year sheet of the planner, "Planning Annuale": one A4 landscape page,
// a row per month with a cell per day of a leap year (txtGen_01 ..
// txtDic_31) marked "X" when the day is booked, the vehicle below and the
// print date at the foot.
#include "platform/report/Report.h"

#include <array>

namespace planner {

struct DatiFoglio
{
    QString anno, veicolo, marca, modello, targa;
    std::array<bool, 366> occupati{};
};

// The layout, its texts still those of the design.
report::Report foglioAnnuale();
// The layout filled with the year (every text trimmed).
report::Report foglioAnnuale(const DatiFoglio &dati);

} // namespace planner
