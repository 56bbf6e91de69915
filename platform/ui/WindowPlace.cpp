#include "platform/ui/WindowPlace.h"

#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace platform {

namespace {

QWidget *ownerOf(const QWidget *window)
{
    return window->parentWidget() ? window->parentWidget()->window() : nullptr;
}

// The screen a window opens on: its owner's, or its own.
QScreen *screenOf(const QWidget *window)
{
    const QWidget *owner = ownerOf(window);
    QScreen *screen = owner ? owner->screen() : window->screen();
    return screen ? screen : QGuiApplication::primaryScreen();
}

// The frame a window manager puts round a window. A window not yet shown has
// none to measure: it is taken from the owner where the owner shows one, and
// is never less than a usual title bar and border.
QMargins frameOf(const QWidget *window)
{
    QMargins frame(4, 30, 4, 4);
    const QWidget *owner = ownerOf(window);
    if (owner && owner->isVisible()) {
        const QRect outer = owner->frameGeometry();
        const QRect inner = owner->geometry();
        frame = QMargins(std::max(frame.left(), inner.left() - outer.left()),
                         std::max(frame.top(), inner.top() - outer.top()),
                         std::max(frame.right(), outer.right() - inner.right()),
                         std::max(frame.bottom(), outer.bottom() - inner.bottom()));
    }
    return frame;
}

} // namespace

void maximise(QWidget *window)
{
    QScreen *screen = screenOf(window);
    if (screen && !window->isVisible())
        window->setGeometry(screen->availableGeometry());
    window->setWindowState((window->windowState() & ~(Qt::WindowMinimized | Qt::WindowFullScreen)) | Qt::WindowMaximized);
}

void openWithin(QWidget *window, QSize size)
{
    QScreen *screen = screenOf(window);
    if (!screen) {
        window->resize(size);
        return;
    }
    const QRect area = screen->availableGeometry();
    const QMargins frame = frameOf(window);
    QRect outer(QPoint(0, 0), size.grownBy(frame));
    if (outer.width() > area.width() || outer.height() > area.height()) {
        maximise(window);
        return;
    }
    outer.moveCenter(area.center());
    window->setGeometry(outer.marginsRemoved(frame));
}

} // namespace platform
