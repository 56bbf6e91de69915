#include "dialogs/ui/DialogKit.h"

#include "common/Text.h"

#include <QDialog>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace dlgkit {
namespace {

class EventHook : public QObject
{
public:
    EventHook(QObject *parent, std::function<bool(QObject *, QEvent *)> fn) : QObject(parent), m_fn(std::move(fn)) {}
    bool eventFilter(QObject *watched, QEvent *event) override { return m_fn(watched, event); }

private:
    std::function<bool(QObject *, QEvent *)> m_fn;
};

bool isEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

// The text the user's edit turned `before` into, with the rule applied to the
// inserted part only; cursor receives the position after the insertion.
QString filterInsertion(const TypingRule &rule, const QString &before, const QString &after, int &cursor)
{
    const qsizetype minLen = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < minLen && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < minLen - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    QString kept;
    kept.reserve(inserted.size());
    for (QChar c : inserted) {
        if (rule.allowed && !rule.allowed(c))
            continue;
        if (rule.upperCase && c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - 32));
        kept.append(c);
    }
    const qsizetype rest = after.size() - inserted.size();
    if (rule.maxLength >= 0 && rest + kept.size() > rule.maxLength)
        kept.truncate(std::max<qsizetype>(0, rule.maxLength - rest));
    cursor = int(prefix + kept.size());
    return after.left(prefix) + kept + after.right(suffix);
}

} // namespace

void onEvent(QObject *object, std::function<bool(QObject *, QEvent *)> fn)
{
    object->installEventFilter(new EventHook(object, std::move(fn)));
}

void onEnter(QWidget *widget, std::function<void()> action)
{
    onEvent(widget, [action](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent *>(e)->key()))
            return false;
        action();
        return true;
    });
}

void enterMovesTo(QWidget *from, QWidget *to)
{
    onEnter(from, [to] {
        if (to)
            to->setFocus(Qt::OtherFocusReason);
    });
}

void setTypingRule(QLineEdit *edit, TypingRule rule)
{
    // textEdited fires for the user's edits only (keys, paste, drops, input
    // methods), never for setText: the program's own text arrives whole.
    auto previous = std::make_shared<QString>(edit->text());
    QObject::connect(edit, &QLineEdit::textChanged, edit, [previous](const QString &t) { *previous = t; });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, previous, rule](const QString &t) {
        int cursor = 0;
        QString result = filterInsertion(rule, *previous, t, cursor);
        if (rule.trimmed) {
            const QString left = text::trimLeft(result);
            cursor = std::max(0, cursor - int(result.size() - left.size()));
            result = text::trimRight(left);
            cursor = std::min(cursor, int(result.size()));
        }
        if (rule.upperAll)
            result = text::upperAZ(result);
        if (result != t) {
            edit->setText(result);
            edit->setCursorPosition(cursor);
        }
        *previous = edit->text();
    });
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

void onlyDigitKeys(QLineEdit *edit)
{
    onEvent(edit, [](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress)
            return false;
        auto *k = static_cast<QKeyEvent *>(e);
        switch (k->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        if (k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false; // copy, paste, undo: pasted text goes through the typing rule
        const QString t = k->text();
        if (t.size() == 1 && isDigit(t[0]))
            return false;
        return true;
    });
}

void pressOnEnter(QPushButton *button)
{
    onEvent(button, [button](QObject *, QEvent *e) {
        if (e->type() != QEvent::KeyPress || !isEnter(static_cast<QKeyEvent *>(e)->key()))
            return false;
        if (button->isEnabled())
            button->click();
        return true;
    });
}

QPushButton *button(const QString &text, QWidget *parent, const QString &name)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    b->setDefault(false);
    pressOnEnter(b);
    return b;
}

QLabel *label(const QString &text, QWidget *parent, const QString &name)
{
    auto *l = new QLabel(parent);
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &tip, const QIcon &icon)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setIconSize(QSize(24, 24));
    b->setToolTip(tip);
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void dialogFrame(QDialog *dialog, const QString &caption)
{
    dialog->setWindowTitle(caption);
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint);
    if (dialog->layout())
        dialog->layout()->setSizeConstraint(QLayout::SetFixedSize);
}

QFont font(const QString &family, int pixelSize, bool bold)
{
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

} // namespace dlgkit

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace dlgkit {

void checkDialogLayout(QDialog *dialog, const QString &caption, const QString &prompt, QLineEdit *edit,
                       int chars, QPushButton *controlla, QPushButton *chiudi)
{
    auto *root = new QVBoxLayout(dialog);
    root->setContentsMargins(16, 16, 16, 16);
    root->setSpacing(10);
    auto *lbl = label(prompt, dialog, QStringLiteral("lblIstruzioni"));
    lbl->setFont(font(QStringLiteral("Verdana"), 12, false));
    root->addWidget(lbl);
    edit->setFont(font(QStringLiteral("Courier New"), 20, true));
    const QFontMetrics fm(edit->font());
    edit->setMinimumWidth(fm.horizontalAdvance(QString(chars + 1, u'W')) + 16);
    root->addWidget(edit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(controlla);
    buttons->addWidget(chiudi);
    root->addLayout(buttons);
    dialogFrame(dialog, caption);
}

} // namespace dlgkit
