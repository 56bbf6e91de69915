/*
 * Installs a key-press filter on a line edit that blocks any typed character the caller's
 * predicate rejects. Editing keys and window keys are let through before any character test.
 */
#include "common/ui/FiltroTasti.h"

#include "common/ui/WindowKit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace tasti {

namespace {

// These are keys the window handles itself: focus moves, default-button keys and lone modifiers.
bool tastoDellaFinestra(int key)
{
    switch (key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_CapsLock:
        return true;
    default:
        return false;
    }
}

} // namespace

void filtroTasti(QLineEdit *edit, std::function<bool(QChar)> allowed)
{
    kit::onEvent(edit, [allowed = std::move(allowed)](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
            return false;
        default:
            break;
        }
        if (tastoDellaFinestra(k->key()))
            return false;
        const QString t = k->text();
        // A key passes only with exactly one character, code 32 or higher, no Ctrl, and accepted
        // by allowed. With a digit test, "5" passes, while "a", Ctrl+V and Home (whose text is
        // empty) are blocked.
        const bool passa = t.size() == 1 && t[0].unicode() >= 32 && !(k->modifiers() & Qt::ControlModifier)
                           && allowed(t[0]);
        // A true result blocks the key.
        return !passa;
    });
}

} // namespace tasti
