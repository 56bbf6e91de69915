/*
 * Hooks a key filter onto a whole-number box, then sets a digits-only typing rule with the given
 * length cap; the filter decides per key press, and the rule governs the text itself.
 */
#include "warehouse/ui/FiltroCifre.h"

#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace magazzino {

void filtroCifre(QLineEdit *box, int maxLength, std::function<void()> primaDelTasto)
{
    kit::onEvent(box, [primaDelTasto](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (money::tastoDiServizio(k))
            return false;
        if (k->modifiers() & Qt::ControlModifier)
            return false;
        // Runs only for keys past the service and Ctrl checks, so the caller can act before a
        // digit lands.
        if (primaDelTasto)
            primaDelTasto();
        const QString t = k->text();
        // True drops the key, so empty or multi-character text is dropped along with non-digits.
        return !(t.size() == 1 && kit::isDigit(t[0]));
    });
    kit::setTypingRule(box, kit::digitsOnly(maxLength));
}

} // namespace magazzino
