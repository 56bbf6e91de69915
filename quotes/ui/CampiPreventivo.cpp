/*
 * Hooks the events of a box so that the action runs on each key press except Tab and Backtab.
 */
#include "quotes/ui/CampiPreventivo.h"

#include "common/ui/WindowKit.h"

#include <QKeyEvent>

namespace tasti {

void primaDiOgniTasto(QWidget *box, std::function<void()> action)
{
    kit::onEvent(box, [action = std::move(action)](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab)
            action();
        // Every branch returns false, leaving the key unhandled here.
        return false;
    });
}

} // namespace tasti
