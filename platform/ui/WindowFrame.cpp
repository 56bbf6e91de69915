/*
 * Sets the title-bar hints of dialogs and message boxes, and brings the program's minimised
 * windows back together. frame() replaces only the bits in kFrameHints with the requested flags,
 * and calls setWindowFlags only when the result differs. windowsComeBackTogether() installs a
 * single ComeBackTogether filter on the application, so the filter sees the events of every
 * object. When a window leaves the minimised state, when a window is activated, or when the
 * application is activated, the filter restores the other minimised top-level windows and raises
 * the active modal widget above them.
 */
#include "platform/ui/WindowFrame.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace platform {

namespace {

// The hints that make the frame: the window type and the title bar's parts.
constexpr Qt::WindowFlags kFrameHints = Qt::WindowType_Mask | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                                        | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                        | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint
                                        | Qt::WindowShadeButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// Brings back every window of the program that is minimised, the one that
// came back excepted, then raises the modal dialog, if one is open, over
// them all.
class ComeBackTogether : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returns false in every case, so each event still reaches its widget; the filter only
    // watches.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::WindowStateChange: {
            auto *w = qobject_cast<QWidget *>(watched);
            const auto *change = static_cast<QWindowStateChangeEvent *>(event);
            // Acts only on a top-level window that is leaving the minimised state; a child widget,
            // or a window that stays minimised, is ignored.
            if (w && w->isWindow() && (change->oldState() & Qt::WindowMinimized) && !w->isMinimized())
                bringBack(w);
            break;
        }
        case QEvent::WindowActivate: {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->isWindow())
                bringBack(w);
            break;
        }
        case QEvent::ApplicationActivate:
            // Activation of the whole application has no single window that came back, so no
            // window is left out of the restore.
            bringBack(nullptr);
            break;
        default:
            break;
        }
        return false;
    }

private:
    void bringBack(QWidget *cameBack)
    {
        // Restoring windows sends further state-change and activation events back through this
        // filter; m_busy stops them from starting a second pass inside the first.
        if (m_busy)
            return;
        m_busy = true;
        bool anyBack = false;
        for (QWidget *top : QApplication::topLevelWidgets()) {
            // Hidden windows stay hidden and windows that are not minimised are left alone. The
            // window that started the pass is skipped, as it is already back.
            if (top == cameBack || top->isHidden() || !top->isMinimized())
                continue;
            // Clears only the minimised bit, so a window that was maximised before it was
            // minimised comes back maximised.
            top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
            anyBack = true;
        }
        if (anyBack) {
            if (QWidget *modal = QApplication::activeModalWidget()) {
                modal->raise();
                modal->activateWindow();
            }
        }
        m_busy = false;
    }
    bool m_busy = false;
};

} // namespace

Qt::WindowFlags dialogFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
}

Qt::WindowFlags messageBoxFlags()
{
    return Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
}

void frame(QWidget *window, Qt::WindowFlags flags)
{
    // Bits outside kFrameHints, such as Qt::WindowStaysOnTopHint, are kept, while the window type
    // and every title-bar bit come from flags. With dialogFlags(), a window's
    // WindowMinMaxButtonsHint is dropped.
    const Qt::WindowFlags wanted = (window->windowFlags() & ~kFrameHints) | flags;
    if (window->windowFlags() != wanted)
        window->setWindowFlags(wanted);
}

void windowsComeBackTogether(QApplication *application)
{
    // A QPointer becomes null when its filter is destroyed together with its parent application,
    // so a later application gets a fresh filter; while the filter lives, repeated calls do
    // nothing.
    static QPointer<QObject> installed;
    if (installed)
        return;
    installed = new ComeBackTogether(application);
    application->installEventFilter(installed);
}

} // namespace platform
