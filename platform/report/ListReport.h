#pragma once
// The list report of the list windows ("Stampa"): an A4 landscape page with
// margins of 10 mm, the title `txtTitolo` at the top of the first page (bold
// Verdana, white on slate grey, centred), the lines of the list in the memo
// `txtRiepilogo` ("Courier New" 8 pt, black, no wrap, one list line per text
// line, blanks kept) that goes on over as many pages as it needs, and the
// footer `txtPagina` at the bottom of every page ("Stampa eseguita in data
// dd/mm/yyyy alle ore HH:mm:ss", same look as the title).
// The list windows print it through PrintList (common/ui/PrintList.h).
#include "platform/report/Report.h"

#include <QStringList>

namespace report {

// Line pitch of the list lines in report units (1/96 inch) and in mm.
constexpr double kListLineUnits = 12.822;
constexpr double kListLineMm = kListLineUnits * 25.4 / 96.0;

// The list report filled with the title, the lines (in the order given) and
// the footer with the current date and time. The memo's box is as high as its
// lines (lines x 12.822 units).
Report listReport(const QString &title, const QStringList &lines);

} // namespace report
