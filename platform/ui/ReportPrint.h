#pragma once
// Print and preview of a report (platform/report/Report.h) through Qt's print
// dialog and print preview dialog. Both paint with the renderer of
// platform/report/Renderer.h, as the PDF export does, so the three outputs
// never differ. The page is A4 in the report's orientation, printed from the
// paper's edge (objects carry their own margins).
//
//     report::Report rep = buildSheet();          // fill the named objects
//     if (report::print(rep, this) == report::PrintOutcome::Failed)
//         platform::avviso(QStringLiteral("Attenzione: ..."));
//
// The caller tells the user about a failure; cancelling is no failure.
#include "platform/report/Report.h"

#include <functional>

class QWidget;

namespace report {

enum class PrintOutcome {
    Done,      // printed, or the preview was shown and closed
    Cancelled, // the user cancelled the print dialog
    Failed,    // the printer could not be started or a page not printed
};

enum class PrintAction { Print, Preview };

// Asks for printer, copies and pages in Qt's print dialog, then prints them.
PrintOutcome print(const Report &report, QWidget *parent = nullptr);

// Shows the pages in Qt's print preview dialog (modal, at 100 % zoom), inside
// the available area of the screen; its toolbar can print them.
PrintOutcome preview(const Report &report, QWidget *parent = nullptr);

// Test seam: when set, print and preview hand the report to the handler and
// return its answer instead of opening any dialog.
using PrintHandler = std::function<PrintOutcome(PrintAction, const Report &)>;
void setPrintHandler(PrintHandler handler);

} // namespace report
