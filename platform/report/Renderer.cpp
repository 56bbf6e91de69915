/*
 * Turns a Report into painted paper pages. paginate splits each page layout into paper pages by
 * measuring its flowing memo against a fixed 1200 dpi image, so line breaks and pitches do not
 * depend on the output device. paintPage then draws one paper page: Scale turns millimetres into
 * device units, and each object goes to the painter for its kind. paint, exportPdf and renderPage
 * all go through paginate and paintPage, so a printer, a PDF and an image show the same pages;
 * exportPdf also passes the written PDF through withPdfInfo.
 */
#include "platform/report/Renderer.h"

#include "platform/CheckedWrite.h"
#include "platform/Clock.h"
#include "platform/report/PdfInfo.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace report {

namespace {

constexpr double kMmPerInch = 25.4;
// Line spacing and wrap widths are measured in pixels of this resolution and converted back with
// refPxToMm and mmToRefPx.
constexpr double kReferenceDpi = 1200;
// Tolerance so that a ratio which should be whole but comes out as 2.9999999 or 3.0000001 gives 3
// in ceil and floor.
constexpr double kEpsilon = 1e-6;

// The device against which line breaks and line pitches are measured, the
// same for every output.
const QImage &referenceDevice()
{
    // Built once, on first use; 1200 / 25.4 x 1000 gives about 47244 dots per metre, the
    // resolution QFontMetricsF and QTextLayout then measure with.
    static const QImage image = [] {
        QImage img(1, 1, QImage::Format_ARGB32);
        const int dpm = int(std::lround(kReferenceDpi / kMmPerInch * 1000));
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        return img;
    }();
    return image;
}

double refPxToMm(double px) { return px * kMmPerInch / kReferenceDpi; }
double mmToRefPx(double mm) { return mm * kReferenceDpi / kMmPerInch; }

// The first visible memo with flow set. Pagination and painting both use this one choice, so any
// other flowing memo on the page is painted cut at its box.
const MemoObject *flowingMemo(const Page &page)
{
    for (const auto &obj : page.objects())
        if (obj->visible && obj->kind() == Object::Kind::Memo && static_cast<const MemoObject *>(obj.get())->flow)
            return static_cast<const MemoObject *>(obj.get());
    return nullptr;
}

// Converts millimetres on the paper into device coordinates.
struct Scale
{
    double x, y;
    QRectF rect(const QRectF &mm) const { return QRectF(mm.x() * x, mm.y() * y, mm.width() * x, mm.height() * y); }
    QPointF point(const QPointF &mm) const { return QPointF(mm.x() * x, mm.y() * y); }
    // Pen widths, padding and radii use the mean of the two axis scales, so they stay reasonable
    // when the horizontal and vertical resolutions differ.
    double len(double mm) const { return mm * (x + y) / 2; }
};

// The font as painted: no ligatures, so "ff" or "fi" stay two letters in
// the PDF's text (found by a search, copied as typed).
QFont paintFont(const QFont &f)
{
    QFont out(f);
    // PreferNoShaping is added to the font's other strategy flags, which are kept.
    out.setStyleStrategy(QFont::StyleStrategy(out.styleStrategy() | QFont::PreferNoShaping));
    return out;
}

QPen penFor(const QColor &color, double widthMm, const Scale &s)
{
    // A width of zero or less, or a fully transparent colour, gives no pen, so the outline is not
    // drawn at all.
    if (widthMm <= 0 || color.alpha() == 0)
        return QPen(Qt::NoPen);
    QPen pen(color);
    pen.setWidthF(s.len(widthMm));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

void paintBox(QPainter &p, const QRectF &box, const QColor &fill, bool frame, const QColor &frameColor,
              double frameWidthMm, const Scale &s)
{
    if (fill.alpha() != 0)
        p.fillRect(box, fill);
    if (frame) {
        p.setPen(penFor(frameColor, frameWidthMm, s));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
    }
}

void paintText(QPainter &p, const TextObject &t, const Scale &s)
{
    const QRectF box = s.rect(t.rect);
    paintBox(p, box, t.fill, t.frame, t.frameColor, t.frameWidth, s);
    // padding narrows the box left and right, paddingTop at top and bottom; with no text, or no
    // room left, only the fill and the frame are painted.
    const QRectF inner = box.adjusted(s.len(t.padding), s.len(t.paddingTop), -s.len(t.padding), -s.len(t.paddingTop));
    if (t.text().isEmpty() || inner.width() <= 0 || inner.height() <= 0)
        return;
    p.save();
    // The clip is the whole box, not the padded one; save and restore keep the clip, font and pen
    // from reaching later objects.
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(paintFont(t.font));
    p.setPen(t.color);
    int flags = int(t.alignment);
    if (t.wordWrap)
        flags |= Qt::TextWordWrap;
    QString text = t.text();
    // "\r\n" is replaced first so it makes one break, not two.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    p.drawText(inner, flags, text);
    p.restore();
}

// Memo lines [first, first + count) from `topMm` down, one per line pitch.
void paintMemoLines(QPainter &p, const MemoObject &m, const QStringList &lines, int first, int count, double topMm,
                    double bottomMm, const Scale &s)
{
    const double pitch = memoLineHeight(m);
    // The frame covers only the lines shown on this page, widened by paddingTop above and below;
    // e.g. top 50 and bottom 60 with paddingTop 0.5 give a frame from 49.5 to 60.5 mm.
    const QRectF frameMm(m.rect.x(), topMm - m.paddingTop, m.rect.width(), bottomMm - topMm + 2 * m.paddingTop);
    const QRectF box = s.rect(frameMm);
    paintBox(p, box, m.fill, m.frame, m.frameColor, m.frameWidth, s);
    if (count <= 0)
        return;
    p.save();
    p.setClipRect(box, Qt::IntersectClip);
    p.setFont(paintFont(m.font));
    p.setPen(m.color);
    const Qt::Alignment horizontal = m.alignment & Qt::AlignHorizontal_Mask;
    // Each line gets its own strip one pitch high; TextSingleLine and TextDontClip keep a long
    // line from wrapping or being cut at its strip, so only the clip cuts it. The bound on
    // lines.size() stops at the memo's last line.
    for (int i = 0; i < count && first + i < lines.size(); ++i) {
        const QRectF lineMm(m.rect.x() + m.padding, topMm + i * pitch, m.rect.width() - 2 * m.padding, pitch);
        p.drawText(s.rect(lineMm), int(horizontal | Qt::AlignTop) | Qt::TextSingleLine | Qt::TextDontClip,
                   lines.at(first + i));
    }
    p.restore();
}

void paintMemo(QPainter &p, const MemoObject &m, const Scale &s)
{
    // A memo that does not flow is cut at its box.
    const QStringList lines = memoLines(m);
    const double top = m.rect.top() + m.paddingTop;
    const double bottom = m.rect.bottom() - m.paddingTop;
    const double pitch = memoLineHeight(m);
    // Counts lines that fit even in part, rounding up: a 20 mm inner height with a 3.39 mm pitch
    // gives ceil(5.9) = 6, the sixth cut by the clip. A pitch of 0 shows no line.
    const int fit = pitch > 0 ? int(std::ceil((bottom - top) / pitch - kEpsilon)) : 0;
    p.save();
    // Clipped to the memo's box here and to its frame inside paintMemoLines; the overlap of the
    // two cuts the last, partly shown line.
    p.setClipRect(s.rect(m.rect), Qt::IntersectClip);
    paintMemoLines(p, m, lines, 0, std::min<int>(fit, lines.size()), top, bottom, s);
    p.restore();
}

QImage fittedImage(const QImage &image, const QSizeF &targetPx)
{
    // No more detail than the device can show: a large photo is scaled down
    // before it goes into the print or the PDF.
    const QSize want(std::max(1, int(std::ceil(targetPx.width()))), std::max(1, int(std::ceil(targetPx.height()))));
    // Scaled only when the image is over twice the target on either side: a 4000 px wide image for
    // a 1000 px target becomes 1000 px, while one 1800 px wide is kept.
    if (image.width() > want.width() * 2 || image.height() > want.height() * 2)
        return image.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

void paintPicture(QPainter &p, const PictureObject &pic, const Scale &s)
{
    const QRectF box = s.rect(pic.rect);
    if (!pic.image.isNull() && box.width() > 0 && box.height() > 0) {
        QRectF target = box;
        if (pic.keepAspect) {
            // The largest size with the image's proportions that fits the box, then centred in it.
            QSizeF size = QSizeF(pic.image.size()).scaled(box.size(), Qt::KeepAspectRatio);
            target = QRectF(QPointF(0, 0), size);
            target.moveCenter(box.center());
        }
        p.save();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // target is in device units, so the image is reduced to what that box can show at the
        // device's resolution.
        p.drawImage(target, fittedImage(pic.image, target.size()));
        p.restore();
    }
    // The frame is drawn after the image so it lies on top; the transparent fill skips fillRect.
    if (pic.frame)
        paintBox(p, box, Qt::transparent, true, pic.frameColor, pic.frameWidth, s);
}

void paintLine(QPainter &p, const LineObject &l, const Scale &s)
{
    p.setPen(penFor(l.color, l.width, s));
    p.drawLine(QLineF(s.point(l.line().p1()), s.point(l.line().p2())));
}

void paintShape(QPainter &p, const ShapeObject &sh, const Scale &s)
{
    const QRectF box = s.rect(sh.rect);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(penFor(sh.border, sh.borderWidth, s));
    p.setBrush(sh.fill.alpha() != 0 ? QBrush(sh.fill) : QBrush(Qt::NoBrush));
    switch (sh.shape) {
    case ShapeObject::Shape::Rectangle:
        p.drawRect(box);
        break;
    case ShapeObject::Shape::RoundRect:
        p.drawRoundedRect(box, s.len(sh.radius), s.len(sh.radius));
        break;
    case ShapeObject::Shape::Ellipse:
        p.drawEllipse(box);
        break;
    }
    p.restore();
}

QPageLayout layoutFor(const Page &page)
{
    // A4 with no margins: objects are placed from the paper's corner, and Page::margins only
    // bounds the memo's flow.
    return QPageLayout(QPageSize(QPageSize::A4),
                       page.orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

} // namespace

double memoLineHeight(const MemoObject &memo)
{
    // A positive lineHeight wins; otherwise the font's line spacing in reference pixels, e.g. 80
    // px at 1200 dpi is 80 x 25.4 / 1200, about 1.69 mm.
    if (memo.lineHeight > 0)
        return memo.lineHeight;
    return refPxToMm(QFontMetricsF(memo.font, &referenceDevice()).lineSpacing());
}

QStringList memoLines(const MemoObject &memo)
{
    if (!memo.wordWrap)
        return memo.lines();
    // The box's width less the left and right padding, in reference pixels; a width of 0 or less
    // keeps every line whole.
    const double width = mmToRefPx(memo.rect.width() - 2 * memo.padding);
    QStringList out;
    for (const QString &line : memo.lines()) {
        if (line.isEmpty() || width <= 0) {
            out.append(line);
            continue;
        }
        QTextLayout layout(line, memo.font, &referenceDevice());
        QTextOption option;
        // Breaks at blanks, or inside a word that is wider than the box.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        // Each QTextLine takes as much as fits in the width; its textStart and textLength pick
        // that part of the original line.
        for (QTextLine tl = layout.createLine(); tl.isValid(); tl = layout.createLine()) {
            tl.setLineWidth(width);
            QString part = line.mid(tl.textStart(), tl.textLength());
            // Blanks at a break are dropped, but one character is kept, so a line of blanks alone
            // is not emptied.
            while (part.size() > 1 && part.endsWith(u' '))
                part.chop(1);
            out.append(part);
        }
        layout.endLayout();
    }
    return out;
}

std::vector<PaperPage> paginate(const Report &report)
{
    std::vector<PaperPage> pages;
    for (int li = 0; li < report.pageCount(); ++li) {
        const Page &page = report.page(li);
        // A layout without a flowing memo gives one paper page; one with a flowing memo gives as
        // many as its lines need, at least one.
        const MemoObject *memo = flowingMemo(page);
        PaperPage first;
        first.layout = li;
        if (!memo) {
            pages.push_back(first);
            continue;
        }
        // The flow area: between page headings and page footers repeated on
        // every paper page, within the margins.
        double flowBottom = page.size().height() - page.margins.bottom();
        double nextTop = page.margins.top();
        // An EveryPage object whose top is at or below the memo's top pulls the flow bottom up to
        // that top; one wholly above it pushes the next pages' flow top down to its bottom; one
        // that straddles the memo's top counts for neither.
        for (const auto &obj : page.objects()) {
            if (!obj->visible || obj->repeat != Repeat::EveryPage || obj.get() == memo)
                continue;
            const QRectF r = obj->rect.normalized();
            if (r.top() >= memo->rect.top())
                flowBottom = std::min(flowBottom, r.top());
            else if (r.bottom() <= memo->rect.top())
                nextTop = std::max(nextTop, r.bottom());
        }
        const double pitch = memoLineHeight(*memo);
        const int total = int(memoLines(*memo).size());
        // Whole lines between top and the flow bottom less paddingTop: 150 mm of room at a 4.5 mm
        // pitch gives floor(33.33) = 33. A pitch of 0 or less puts every line on one page.
        auto capacity = [&](double top) {
            if (pitch <= 0)
                return total;
            const double room = flowBottom - memo->paddingTop - top;
            return room <= 0 ? 0 : int(std::floor(room / pitch + kEpsilon));
        };

        int done = 0;
        // The first paper page starts at the memo's box; later ones start at the flow top, each
        // time below paddingTop.
        double top = memo->rect.top() + memo->paddingTop;
        bool isFirst = true;
        // A memo with no lines still yields one paper page. The first page may hold 0 lines, which
        // moves all of them to the next page.
        do {
            PaperPage pp;
            pp.layout = li;
            pp.first = isFirst;
            pp.memoTop = top;
            pp.memoFirstLine = done;
            int fit = capacity(top);
            if (!isFirst && fit <= 0)
                fit = 1; // a page with no room at all still shows one line, so the print ends
            pp.memoLineCount = std::min(fit, total - done);
            done += pp.memoLineCount;
            pages.push_back(pp);
            isFirst = false;
            top = nextTop + memo->paddingTop;
        } while (done < total);
    }
    return pages;
}

void paintPage(QPainter &painter, const Report &report, const PaperPage &pp, double dpiX, double dpiY)
{
    // An index outside the report's layouts paints nothing.
    if (pp.layout < 0 || pp.layout >= report.pageCount())
        return;
    const Page &page = report.page(pp.layout);
    const MemoObject *flowing = flowingMemo(page);
    // Device dots per mm on each axis, e.g. 600 dpi gives 600 / 25.4, about 23.62.
    const Scale s{dpiX / kMmPerInch, dpiY / kMmPerInch};

    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    for (const auto &obj : page.objects()) {
        if (!obj->visible)
            continue;
        // Pages after the first show only the EveryPage objects and the flowing memo.
        if (!pp.first && obj->repeat != Repeat::EveryPage && obj.get() != flowing)
            continue;
        painter.save();
        switch (obj->kind()) {
        case Object::Kind::Text:
            paintText(painter, static_cast<const TextObject &>(*obj), s);
            break;
        case Object::Kind::Memo: {
            const auto &memo = static_cast<const MemoObject &>(*obj);
            if (&memo == flowing) {
                const QStringList lines = memoLines(memo);
                // The frame ends right after the lines placed on this page, not at the memo's box.
                const double bottom = pp.memoTop + pp.memoLineCount * memoLineHeight(memo);
                paintMemoLines(painter, memo, lines, pp.memoFirstLine, pp.memoLineCount, pp.memoTop, bottom, s);
            } else {
                paintMemo(painter, memo, s);
            }
            break;
        }
        case Object::Kind::Picture:
            paintPicture(painter, static_cast<const PictureObject &>(*obj), s);
            break;
        case Object::Kind::Line:
            paintLine(painter, static_cast<const LineObject &>(*obj), s);
            break;
        case Object::Kind::Shape:
            paintShape(painter, static_cast<const ShapeObject &>(*obj), s);
            break;
        }
        painter.restore();
    }
    painter.restore();
}

bool paint(const Report &report, QPagedPaintDevice *device, int fromPage, int toPage)
{
    if (!device)
        return false;
    std::vector<PaperPage> pages = paginate(report);
    // Pages count from 1; 0 or less means from the first, and a toPage past the end is held to the
    // last page.
    const int first = std::max(1, fromPage);
    const int last = toPage > 0 ? std::min<int>(toPage, int(pages.size())) : int(pages.size());
    if (first > last)
        return false;
    // Keeps only the chosen range; an empty range has already returned false, so pages.front()
    // exists.
    pages = std::vector<PaperPage>(pages.begin() + (first - 1), pages.begin() + last);
    device->setPageLayout(layoutFor(report.page(pages.front().layout)));
    QPainter painter;
    if (!painter.begin(device))
        return false;
    for (size_t i = 0; i < pages.size(); ++i) {
        if (i > 0) {
            // Printers refuse a new layout while printing: change it only
            // where the orientation really changes.
            const QPageLayout next = layoutFor(report.page(pages[i].layout));
            // Compares the orientation only, since every layout is A4 with no margins.
            if (device->pageLayout().orientation() != next.orientation())
                device->setPageLayout(next);
            // On a failed newPage the painter is ended and false returned; the pages painted so
            // far stay on the device.
            if (!device->newPage()) {
                painter.end();
                return false;
            }
        }
        paintPage(painter, report, pages[i], device->logicalDpiX(), device->logicalDpiY());
    }
    return painter.end();
}

bool exportPdf(const Report &report, const QString &path)
{
    if (report.pageCount() == 0 || path.isEmpty())
        return false;
    // Author and creator: the program's name. Qt's writer sets no subject
    // nor author: they are added to the finished file.
    const QString maker = QStringLiteral("Rotalis R.V.D. 5.0");
    // The PDF goes to memory first, so the information dictionary can be appended before anything
    // reaches the file.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(report.name());
        writer.setCreator(maker);
        // paintPage then gets 600 dpi, so 1 mm is about 23.6 device units.
        writer.setResolution(600);
        if (!paint(report, &writer))
            return false;
    }
    const std::optional<QByteArray> pdf =
        withPdfInfo(buffer.data(), PdfInfo{report.name(), report.subject(), maker, maker,
                                           QStringLiteral("Qt " QT_VERSION_STR), platform::now()});
    // When the trailer cannot be read, the PDF is written as the writer made it, without subject
    // and author.
    return platform::writeWholeFile(path, pdf ? *pdf : buffer.data());
}

QImage renderPage(const Report &report, int paperPage, double dpi)
{
    const std::vector<PaperPage> pages = paginate(report);
    // The whole report is paginated to find the page; a negative index, one past the end or a dpi
    // of 0 or less gives a null image.
    if (paperPage < 0 || paperPage >= int(pages.size()) || dpi <= 0)
        return QImage();
    const QSizeF mm = report.page(pages[size_t(paperPage)].layout).size();
    // Size from the paper in mm: A4 portrait at 96 dpi is round(210 x 96 / 25.4) = 794 by
    // round(297 x 96 / 25.4) = 1123 pixels.
    QImage image(int(std::lround(mm.width() * dpi / kMmPerInch)), int(std::lround(mm.height() * dpi / kMmPerInch)),
                 QImage::Format_ARGB32_Premultiplied);
    // The resolution is stored on the image, so fonts given in points are drawn at this dpi.
    const int dpm = int(std::lround(dpi / kMmPerInch * 1000));
    image.setDotsPerMeterX(dpm);
    image.setDotsPerMeterY(dpm);
    // White paper under the page, as the new image's pixels are not set.
    image.fill(Qt::white);
    QPainter painter(&image);
    paintPage(painter, report, pages[size_t(paperPage)], dpi, dpi);
    painter.end();
    return image;
}

} // namespace report
