#pragma once
// The one renderer of reports (platform/report/Report.h). The PDF export, the
// print and the preview (platform/ui/ReportPrint.h) all paint through
// paint(), so what the user previews is what is printed and exported.
//
// Pagination is worked out in millimetres against one fixed reference
// resolution, so a long memo breaks at the same lines on every device.
#include "platform/report/Report.h"

#include <QImage>
#include <QString>

#include <vector>

class QPainter;
class QPagedPaintDevice;

namespace report {

// One paper page as printed: the page layout it comes from and, when that
// layout has a flowing memo, the memo lines it shows.
struct PaperPage
{
    int layout = 0;           // index of the page layout in the report
    bool first = true;        // first paper page printed from that layout
    int memoFirstLine = 0;    // first line of the flowing memo on this page
    int memoLineCount = 0;    // how many of its lines
    double memoTop = 0;       // mm: where those lines start
};

// The paper pages of the report, in print order (no layouts: none).
std::vector<PaperPage> paginate(const Report &report);
inline int paperPageCount(const Report &report) { return int(paginate(report).size()); }

// The visual lines of a memo as it is printed: its lines, broken at blanks
// to the box's width when it wraps.
QStringList memoLines(const MemoObject &memo);
// The memo's line pitch in mm (its lineHeight, or the font's line spacing).
double memoLineHeight(const MemoObject &memo);

// Paints one paper page with a painter whose origin is the paper's top-left
// corner on a device of the given resolution (dots per inch).
void paintPage(QPainter &painter, const Report &report, const PaperPage &page, double dpiX, double dpiY);

// Paints every paper page of the report on a paged device (a QPrinter, a
// QPdfWriter), setting A4 and each page's orientation, with no margins (the
// objects place themselves). False when the report has no page, when the
// painter cannot start on the device, or a new page or the end fails.
// fromPage/toPage (paper pages counted from 1; 0 = from the first / to the
// last) print part of the report, as chosen in a print dialog; a range that
// holds no page prints nothing and is a failure.
bool paint(const Report &report, QPagedPaintDevice *device, int fromPage = 0, int toPage = 0);

// Writes the report as a PDF file: through a temporary file renamed over the
// target at the end, so a failure leaves an existing file as it was. False on
// any failure (folder missing or not writable, target is a folder, painter,
// write or rename failed); the caller tells the user.
bool exportPdf(const Report &report, const QString &path);

// One paper page as an image at the given resolution (for looking at a
// layout on screen or in tests). An index out of range gives a null image.
QImage renderPage(const Report &report, int paperPage, double dpi = 96);

} // namespace report
