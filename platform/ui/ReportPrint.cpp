#include "platform/ui/ReportPrint.h"

#include "platform/report/Renderer.h"
#include "platform/ui/Modal.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ui/WindowPlace.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace report {

namespace {

PrintHandler &handlerSlot()
{
    static PrintHandler handler;
    return handler;
}

void preparePrinter(QPrinter &printer, const Report &rep)
{
    printer.setFullPage(true);
    printer.setDocName(rep.name());
    printer.setPageSize(QPageSize(QPageSize::A4));
    const bool portrait = rep.pageCount() == 0 || rep.page(0).orientation == Orientation::Portrait;
    printer.setPageOrientation(portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

// Paints the pages the print dialog asked for (all, or a range).
bool paintOn(const Report &rep, QPrinter *printer)
{
    printer->setFullPage(true);
    if (printer->printRange() == QPrinter::PageRange)
        return paint(rep, printer, printer->fromPage(), printer->toPage());
    return paint(rep, printer);
}

} // namespace

void setPrintHandler(PrintHandler handler)
{
    handlerSlot() = std::move(handler);
}

PrintOutcome print(const Report &rep, QWidget *parent)
{
    if (handlerSlot())
        return handlerSlot()(PrintAction::Print, rep);
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, rep);
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("dlgStampa"));
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setMinMax(1, std::max(1, paperPageCount(rep)));
    if (platform::execModal(&dialog) != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    return paintOn(rep, &printer) ? PrintOutcome::Done : PrintOutcome::Failed;
}

PrintOutcome preview(const Report &rep, QWidget *parent)
{
    if (handlerSlot())
        return handlerSlot()(PrintAction::Preview, rep);
    QPrinter printer(QPrinter::HighResolution);
    preparePrinter(printer, rep);
    // The preview is a window of its own, with the application's fonts and
    // colours: as a child of the window it is opened from it would take that
    // window's style sheet (an editor's bold boxes would turn its page box
    // and zoom box bold). It stays that window's dialog for the window
    // manager: kept above it, on its screen.
    QPrintPreviewDialog dialog(&printer);
    // Its frame before its native window is made: the modal show would
    // otherwise make that window again, without its owner.
    platform::frame(&dialog, platform::dialogFlags());
    if (QWidget *owner = parent ? parent->window() : nullptr) {
        dialog.setScreen(owner->screen());
        dialog.winId();
        if (QWindow *ownerWindow = owner->windowHandle())
            dialog.windowHandle()->setTransientParent(ownerWindow);
    }
    dialog.setObjectName(QStringLiteral("dlgAnteprima"));
    dialog.setWindowTitle(QStringLiteral(" Anteprima di stampa"));
    bool ok = true;
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&rep, &ok](QPrinter *target) {
        if (!paintOn(rep, target))
            ok = false;
    });
    if (auto *view = dialog.findChild<QPrintPreviewWidget *>()) {
        view->setZoomMode(QPrintPreviewWidget::CustomZoom);
        view->setZoomFactor(1.0);
    }
    // A full A4 page at 100 % where the screen has room; maximised on a
    // smaller screen, so the page's foot and the scroll bars stay in sight.
    platform::openWithin(&dialog, QSize(1000, 800));
    platform::execModal(&dialog);
    return ok ? PrintOutcome::Done : PrintOutcome::Failed;
}

} // namespace report
