#include "common/ui/MoneyField.h"

#include "common/ui/WindowKit.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace money {

void normalizza(QLineEdit *box, const VarianteImporto &variante, const std::function<void()> &hideHighlight)
{
    if (variante.hideHighlight && hideHighlight)
        hideHighlight();
    const QString result = NormalizzaImporto(box->text(), variante);
    if (result != box->text())
        box->setText(result);
}

void normalizzaInUscita(QLineEdit *box, const VarianteImporto &variante, std::function<void()> hideHighlight)
{
    kit::onEvent(box, [box, variante, hideHighlight](QObject *, QEvent *e) {
        if (e->type() != QEvent::FocusOut)
            return false;
        // Opening a context menu or switching to another window is not leaving the field.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            return false;
        normalizza(box, variante, hideHighlight);
        return false;
    });
}

void filtroImporto(QLineEdit *box, int maxLength)
{
    kit::onEvent(box, [](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;
        default:
            break;
        }
        const QString t = k->text();
        const QChar ch = t.size() == 1 ? t[0] : QChar();
        return !FiltroImporto(k->key(), ch);
    });
    kit::setTypingRule(box, kit::TypingRule{CarattereImporto, false, maxLength});
}

void campoImporto(QLineEdit *box, const VarianteImporto &variante, int maxLength, std::function<void()> hideHighlight)
{
    filtroImporto(box, maxLength);
    normalizzaInUscita(box, variante, std::move(hideHighlight));
}

} // namespace money
