/*
 * Lays out a list as one landscape page with three parts: a title band, a memo of the lines in a
 * fixed-width font with no wrapping, and a printed-at band at the bottom that repeats on every
 * paper page. The memo's box is as tall as its lines at kListLineMm each, and flow is set on it.
 */
#include "platform/report/ListReport.h"

namespace report {

namespace {
const QColor kSlateGrey(0x70, 0x80, 0x90);
}

Report listReport(const QString &title, const QStringList &lines)
{
    Report rep(title);
    Page &page = rep.addPage(Orientation::Landscape);
    const double left = page.margins.left();
    const double width = page.size().width() - page.margins.left() - page.margins.right();
    const double bottom = page.size().height() - page.margins.bottom();

    TextObject *txtTitolo = page.addText(QStringLiteral("txtTitolo"), QRectF(left, page.margins.top(), width, 9), title);
    txtTitolo->font = font(QStringLiteral("Verdana"), 12, true);
    txtTitolo->color = Qt::white;
    txtTitolo->fill = kSlateGrey;
    txtTitolo->alignment = Qt::AlignCenter;

    MemoObject *txtRiepilogo = page.addMemo(QStringLiteral("txtRiepilogo"),
                                            QRectF(left, page.margins.top() + 12, width, lines.size() * kListLineMm));
    txtRiepilogo->font = font(QStringLiteral("Courier New"), 8);
    txtRiepilogo->color = Qt::black;
    txtRiepilogo->wordWrap = false;
    txtRiepilogo->flow = true;
    txtRiepilogo->lineHeight = kListLineMm;
    txtRiepilogo->setLines(lines);

    TextObject *txtPagina = page.addText(QStringLiteral("txtPagina"), QRectF(left, bottom - 7, width, 7), printedAtText());
    txtPagina->font = font(QStringLiteral("Verdana"), 9, true);
    txtPagina->color = Qt::white;
    txtPagina->fill = kSlateGrey;
    txtPagina->alignment = Qt::AlignCenter;
    txtPagina->repeat = Repeat::EveryPage;
    return rep;
}

} // namespace report
