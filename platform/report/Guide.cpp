/*
 * Builds the guide report. guidePage adds a portrait page whose footer line and text are set to
 * repeat on every paper page, and flowingText adds a full-width memo that wraps and flows. The
 * first page gets the banner, the title, the contents heading and the contents memo, and each
 * section then gets a layout page of its own. The contents are filled in two passes, because the
 * page numbers come only from paginating the finished report.
 */
#include "platform/report/Guide.h"

#include "platform/report/Renderer.h"

namespace report {

namespace {

const QColor kBlue(0x15, 0x65, 0xC0);
const QColor kCrimson(0xDC, 0x14, 0x3C);

// A page of the guide: the footer on every paper page of it.
Page &guidePage(Report &rep)
{
    Page &page = rep.addPage(Orientation::Portrait);
    page.margins = QMarginsF(20, 18, 20, 18);
    const double left = page.margins.left();
    const double width = page.size().width() - page.margins.left() - page.margins.right();
    const double bottom = page.size().height() - page.margins.bottom();
    // The footer line sits 8 above the bottom margin, and the footer text, 6 high and starting 7
    // above it, lies just below the line.
    page.addLine(QStringLiteral("linPiede"), QPointF(left, bottom - 8), QPointF(left + width, bottom - 8))->repeat =
        Repeat::EveryPage;
    TextObject *piede = page.addText(QStringLiteral("txtPiede"), QRectF(left, bottom - 7, width, 6),
                                     QStringLiteral("Rotalis R.V.D. 5.0 - ") + guideTitle());
    piede->font = font(QStringLiteral("Verdana"), 8);
    piede->color = Qt::darkGray;
    piede->alignment = Qt::AlignCenter;
    piede->repeat = Repeat::EveryPage;
    return page;
}

MemoObject *flowingText(Page &page, const QString &name, double top)
{
    const double left = page.margins.left();
    const double width = page.size().width() - page.margins.left() - page.margins.right();
    MemoObject *memo = page.addMemo(name, QRectF(left, top, width, 10));
    memo->font = font(QStringLiteral("Verdana"), 10);
    memo->wordWrap = true;
    memo->flow = true;
    return memo;
}

} // namespace

QString guideTitle()
{
    return QStringLiteral("Guida all'utilizzo del software");
}

QString contentsLine(int number, const QString &title, int page)
{
    return QStringLiteral("%1. %2 - pagina %3").arg(number).arg(title).arg(page);
}

Report guideReport(const std::vector<GuideSection> &sections)
{
    Report rep(QStringLiteral("Rotalis R.V.D. 5.0 - ") + guideTitle());
    rep.setSubject(guideTitle());

    Page &first = guidePage(rep);
    const double left = first.margins.left();
    const double width = first.size().width() - first.margins.left() - first.margins.right();
    TextObject *prodotto = first.addText(QStringLiteral("txtProdotto"), QRectF(left, first.margins.top(), width, 16),
                                         QStringLiteral("Rotalis R.V.D. 5.0"));
    prodotto->font = font(QStringLiteral("Verdana"), 24, true);
    prodotto->color = Qt::white;
    prodotto->fill = kBlue;
    prodotto->alignment = Qt::AlignCenter;
    TextObject *titolo = first.addText(QStringLiteral("txtTitolo"), QRectF(left, first.margins.top() + 20, width, 10),
                                       guideTitle());
    titolo->font = font(QStringLiteral("Verdana"), 16, true);
    titolo->color = kBlue;
    titolo->alignment = Qt::AlignCenter;
    TextObject *indice = first.addText(QStringLiteral("txtIndice"), QRectF(left, first.margins.top() + 40, width, 9),
                                       QStringLiteral("Indice"));
    indice->font = font(QStringLiteral("Arial"), 14, true);
    indice->color = kCrimson;
    MemoObject *contents = flowingText(first, QStringLiteral("txtContenuto"), first.margins.top() + 52);
    contents->font = font(QStringLiteral("Verdana"), 11);

    // Objects are named by the section's number counted from 1, e.g. the third section gets
    // txtSezione3, linSezione3 and txtGuida3.
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Page &page = guidePage(rep);
        const QString n = QString::number(i + 1);
        // left and width come from the first page; guidePage gives every page the same orientation
        // and margins, so they hold for each section page.
        TextObject *t = page.addText(QStringLiteral("txtSezione") + n,
                                     QRectF(page.margins.left(), page.margins.top(), width, 10),
                                     QStringLiteral("%1. %2").arg(i + 1).arg(sections[i].title));
        t->font = font(QStringLiteral("Arial"), 16, true);
        t->color = kCrimson;
        page.addLine(QStringLiteral("linSezione") + n, QPointF(left, page.margins.top() + 11),
                     QPointF(left + width, page.margins.top() + 11));
        MemoObject *memo = flowingText(page, QStringLiteral("txtGuida") + n, page.margins.top() + 15);
        memo->setText(sections[i].text);
    }

    // The contents, first with page 0 everywhere to learn where each section
    // falls (the lines do not change in number), then with the pages.
    QStringList lines;
    for (std::size_t i = 0; i < sections.size(); ++i)
        lines << contentsLine(int(i) + 1, sections[i].title, 0);
    contents->setLines(lines);
    // startPage is indexed by layout page: index 0 is the contents page and index i + 1 the page
    // of section i, hence the one extra entry.
    std::vector<int> startPage(sections.size() + 1, 0);
    const std::vector<PaperPage> paper = paginate(rep);
    // Walking the paper pages backwards leaves each layout page with its first paper page, counted
    // from 1: layouts 0, 1, 1, 2 give startPage[1] = 2 and startPage[2] = 4.
    for (std::size_t p = paper.size(); p-- > 0;)
        startPage[std::size_t(paper[p].layout)] = int(p) + 1;
    lines.clear();
    for (std::size_t i = 0; i < sections.size(); ++i)
        lines << contentsLine(int(i) + 1, sections[i].title, startPage[i + 1]);
    contents->setLines(lines);
    return rep;
}

} // namespace report
