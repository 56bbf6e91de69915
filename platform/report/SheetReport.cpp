/*
 * Lays out and builds the caption-and-value sheet. A SheetLayout holds the millimetre rectangles
 * of the heading, the numbered rows and the footer, and sheetLayout() returns the shared one,
 * built once. sheetReport makes a portrait page of empty named text objects at those places. The
 * filling overload builds that page first and then sets each text by name, so both overloads must
 * number rows the same way. The free sheet* helpers read the shared layout so documents can place
 * objects between the last row and the footer line.
 */
#include "platform/report/SheetReport.h"

#include <QPainter>
#include <QPainterPath>

namespace report {

namespace {
constexpr double kLeft = 10;
constexpr double kRight = 200;
constexpr double kCaptionWidth = 55;
// The value column starts 2 mm right of the caption column, at 67, and runs to 200, so it is 133
// wide.
constexpr double kValueLeft = kLeft + kCaptionWidth + 2;
constexpr double kFooterLine = 273;
} // namespace

QRectF SheetLayout::captionRect(int row) const
{
    // Rows are 1-based: in the shared layout row 3 has its top at 38 + 2 × 9 = 56 and height 8,
    // leaving 1 mm before row 4 at 65.
    return QRectF(captionLeft, rowsTop + (row - 1) * rowPitch, captionWidth, rowHeight);
}

QRectF SheetLayout::valueRect(int row) const
{
    return QRectF(valueLeft, rowsTop + (row - 1) * rowPitch, valueWidth, rowHeight);
}

const SheetLayout &sheetLayout()
{
    // Built on the first call as a function-local static; every later caller gets the same object.
    static const SheetLayout layout = [] {
        SheetLayout l;
        l.logo = QRectF(kLeft, 10, 30, 20);
        l.title = QRectF(kLeft + 35, 10, kRight - kLeft - 35, 20);
        l.line1 = QLineF(kLeft, 34, kRight, 34);
        l.rowsTop = 38;
        l.rowPitch = 9;
        l.rowHeight = 8;
        l.captionLeft = kLeft;
        l.captionWidth = kCaptionWidth;
        l.valueLeft = kValueLeft;
        l.valueWidth = kRight - kValueLeft;
        l.line2 = QLineF(kLeft, kFooterLine, kRight, kFooterLine);
        l.footer = QRectF(kLeft, 277, kRight - kLeft, 8);
        return l;
    }();
    return layout;
}

QRectF sheetCaptionRect(int row)
{
    return sheetLayout().captionRect(row);
}

QRectF sheetValueRect(int row)
{
    return sheetLayout().valueRect(row);
}

double sheetRowsBottom(int rows)
{
    // With no rows the bottom is the top of the row area, 38; with 24 rows it is 38 + 23 × 9 + 8 =
    // 253, above the footer line at 273.
    return rows <= 0 ? sheetLayout().rowsTop : sheetValueRect(rows).bottom();
}

double sheetFooterTop()
{
    return sheetLayout().line2.y1();
}

QImage folderPicture()
{
    QImage img(240, 160, QImage::Format_ARGB32_Premultiplied);
    // Filled transparent so the corners outside the folder show whatever lies under the picture
    // cell.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor back(0xE0, 0xA8, 0x30), front(0xF6, 0xC9, 0x5B), edge(0x9C, 0x6B, 0x10);
    p.setPen(QPen(edge, 4));
    QPainterPath tab;
    tab.moveTo(12, 30);
    tab.lineTo(90, 30);
    tab.lineTo(110, 48);
    tab.lineTo(228, 48);
    tab.lineTo(228, 148);
    tab.lineTo(12, 148);
    tab.closeSubpath();
    // The back with its tab is painted first and the front flap after, so the flap covers the
    // back's lower part.
    p.setBrush(back);
    p.drawPath(tab);
    QPainterPath flap;
    flap.moveTo(30, 70);
    flap.lineTo(234, 70);
    flap.lineTo(220, 148);
    flap.lineTo(12, 148);
    flap.closeSubpath();
    p.setBrush(front);
    p.drawPath(flap);
    p.end();
    return img;
}

Report sheetReport(const QString &reportName, int rows, const SheetLayout &layout)
{
    Report rep(reportName);
    Page &page = rep.addPage(Orientation::Portrait);

    page.addPicture(QStringLiteral("imgLogo"), layout.logo, folderPicture());

    TextObject *titolo = page.addText(QStringLiteral("txtTitolo"), layout.title);
    titolo->font = font(QStringLiteral("Arial"), 16);
    titolo->color = Qt::white;
    titolo->fill = kDarkOrange;
    titolo->alignment = Qt::AlignCenter;

    page.addLine(QStringLiteral("linSepara01"), layout.line1.p1(), layout.line1.p2());

    for (int row = 1; row <= rows; ++row) {
        // Padded to two digits with zeros: row 7 gives "07", but the width is only a minimum, so
        // row 100 gives "100". With rows of 0 or less no row objects are made.
        const QString nn = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        TextObject *caption = page.addText(QStringLiteral("titCampo") + nn, layout.captionRect(row));
        caption->font = font(QStringLiteral("Arial"), 9);
        caption->color = Qt::white;
        caption->fill = kTeal;
        TextObject *value = page.addText(QStringLiteral("txtCampo") + nn, layout.valueRect(row));
        value->font = font(QStringLiteral("Arial"), 10);
        value->color = Qt::black;
    }

    page.addLine(QStringLiteral("linSepara02"), layout.line2.p1(), layout.line2.p2());

    TextObject *calce = page.addText(QStringLiteral("txtCalce"), layout.footer);
    calce->font = font(QStringLiteral("Arial"), 10);
    calce->color = Qt::white;
    calce->fill = kDarkOrange;
    calce->alignment = Qt::AlignCenter;
    calce->repeat = Repeat::EveryPage;
    return rep;
}

Report sheetReport(const QString &reportName, const QString &title,
                   const std::vector<std::pair<QString, QString>> &rows, const SheetLayout &layout)
{
    // Builds the empty sheet with one row per pair, then fills it by name; the padding of i + 1
    // below must match the other overload's. An empty vector gives a sheet with only title and
    // footer.
    Report rep = sheetReport(reportName, int(rows.size()), layout);
    rep.setText(QStringLiteral("txtTitolo"), title);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString nn = QStringLiteral("%1").arg(i + 1, 2, 10, QChar(u'0'));
        rep.setText(QStringLiteral("titCampo") + nn, rows[i].first);
        rep.setText(QStringLiteral("txtCampo") + nn, rows[i].second);
    }
    rep.setText(QStringLiteral("txtCalce"), printedAtText());
    return rep;
}

} // namespace report
