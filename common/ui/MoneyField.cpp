#include "common/ui/MoneyField.h"

#include "common/ui/WindowKit.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVariant>

namespace money {
namespace {

// Kept on the box: its field's name and the text it held when it took the focus.
constexpr char kNome[] = "money_nomeCampo";
constexpr char kAllIngresso[] = "money_testoAllIngresso";

// Focus that comes and goes with a context menu or another window is not
// the user entering or leaving the field.
bool spostamentoVero(QEvent *e)
{
    const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

// The user's way into the box: whether the user is in it (entered and not
// yet left, whatever windows came and went meanwhile) and whether the
// button's release is to select the whole text.
struct Ingresso
{
    bool dentro = false;
    bool selezionaAlRilascio = false;
};

// The user enters the box: its text is the value held from now on.
void entra(QLineEdit *box, Ingresso &stato)
{
    stato.dentro = true;
    box->setProperty(kAllIngresso, box->text());
}

} // namespace

QString avvisoNonValido(const QString &nome)
{
    return QStringLiteral("Attenzione: il valore indicato nel campo \"%1\" non è un numero valido.\n\r\n\r"
                          "È stato ripristinato il valore che il campo conteneva prima della modifica.")
        .arg(nome);
}

void normalizza(QLineEdit *box, const VarianteImporto &variante, const std::function<void()> &hideHighlight)
{
    if (variante.hideHighlight && hideHighlight)
        hideHighlight();
    const QVariant prima = box->property(kAllIngresso);
    const std::optional<QString> result = ImportoNormalizzato(box->text(), variante);
    if (!result && prima.isValid()) {
        // Never a silent zero: the value the user started from comes back.
        box->setText(prima.toString());
        platform::avviso(avvisoNonValido(box->property(kNome).toString()), box->window());
        return;
    }
    const QString testo = result.value_or(variante.failText);
    if (testo != box->text())
        box->setText(testo);
}

void normalizzaInUscita(QLineEdit *box, const QString &nome, const VarianteImporto &variante,
                        std::function<void()> hideHighlight)
{
    box->setProperty(kNome, nome);
    box->setProperty(kAllIngresso, box->text());
    // A text the program writes (a record loaded while the box has the
    // focus) is the value held from then on; the user's edits are not.
    QObject::connect(box, &QLineEdit::textChanged, box, [box] {
        if (!box->isModified() && !kit::typingRuleAtWork(box))
            box->setProperty(kAllIngresso, box->text());
    });
    // A click places the caret as the button goes down: the whole text is
    // selected when it comes up, unless the user dragged a selection.
    auto stato = std::make_shared<Ingresso>();
    // Left while its window was inactive: a click into another control of
    // the window, before the window was active again, gives that control
    // the focus with no focus-out here. The box is left all the same.
    QObject::connect(qApp, &QApplication::focusChanged, box,
                     [box, variante, hideHighlight, stato](QWidget *, QWidget *now) {
                         if (!stato->dentro || !now || now == box || box->hasFocus() || now->window() != box->window())
                             return;
                         stato->selezionaAlRilascio = false;
                         stato->dentro = false;
                         normalizza(box, variante, hideHighlight);
                     });
    kit::onEvent(box, [box, variante, hideHighlight, stato](QObject *, QEvent *e) {
        switch (e->type()) {
        case QEvent::FocusIn:
            if (!spostamentoVero(e))
                return false;
            entra(box, *stato);
            if (static_cast<QFocusEvent *>(e)->reason() == Qt::MouseFocusReason)
                stato->selezionaAlRilascio = true;
            else
                box->selectAll();
            return false;
        case QEvent::MouseButtonPress:
            // A press in a window that is not active (no window manager
            // activated it before the click came) makes the box the focus
            // child without a focus-in: the activation brings that later,
            // perhaps after the release. The click brings the focus in all
            // the same.
            if (!box->hasFocus()) {
                if (!stato->dentro)
                    entra(box, *stato);
                stato->selezionaAlRilascio = true;
            }
            return false;
        case QEvent::MouseButtonRelease:
            if (stato->selezionaAlRilascio) {
                stato->selezionaAlRilascio = false;
                if (!box->hasSelectedText())
                    box->selectAll();
            }
            return false;
        case QEvent::FocusOut:
            if (spostamentoVero(e)) {
                stato->selezionaAlRilascio = false;
                stato->dentro = false;
                normalizza(box, variante, hideHighlight);
            }
            return false;
        default:
            return false;
        }
    });
}

bool tastoDiServizio(const QKeyEvent *k)
{
    switch (k->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
        return true;
    default:
        break;
    }
    // The keys that edit or move the caret without typing a character.
    if (FiltroImporto(k->key(), QChar()))
        return true;
    return k->matches(QKeySequence::SelectAll) || k->matches(QKeySequence::Copy) || k->matches(QKeySequence::Cut)
           || k->matches(QKeySequence::Paste);
}

void filtroImporto(QLineEdit *box, int maxLength)
{
    kit::onEvent(box, [](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if (tastoDiServizio(k))
            return false;
        const QString t = k->text();
        const QChar ch = t.size() == 1 ? t[0] : QChar();
        return !FiltroImporto(k->key(), ch);
    });
    kit::setTypingRule(box, kit::TypingRule{CarattereImporto, false, maxLength});
}

void campoImporto(QLineEdit *box, const QString &nome, const VarianteImporto &variante, int maxLength,
                  std::function<void()> hideHighlight)
{
    filtroImporto(box, maxLength);
    normalizzaInUscita(box, nome, variante, std::move(hideHighlight));
}

} // namespace money
