#include "common/ui/WindowKit.h"

#include "common/Text.h"
#include "common/ui/CommandPictures.h"

#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace kit {
namespace {

// Windows whose destructor has begun: their handlers may touch members that
// are already gone, so none of them runs any more.
QSet<const QObject *> &windowsClosingDown()
{
    static QSet<const QObject *> windows;
    return windows;
}

bool inWindowClosingDown(const QObject *o)
{
    const QSet<const QObject *> &closing = windowsClosingDown();
    if (closing.isEmpty())
        return false;
    for (; o; o = o->parent())
        if (closing.contains(o))
            return true;
    return false;
}

class EventHook : public QObject
{
public:
    EventHook(QObject *parent, std::function<bool(QObject *, QEvent *)> fn) : QObject(parent), m_fn(std::move(fn)) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (inWindowClosingDown(watched))
            return false;
        return m_fn(watched, event);
    }

private:
    std::function<bool(QObject *, QEvent *)> m_fn;
};

// Applies a typing rule to the text the user just inserted into `before`,
// which turned it into `after`. Returns the resulting text and cursor.
QString filterInsertion(const TypingRule &rule, const QString &before, const QString &after, int caret, int &cursor)
{
    const auto [prefix, suffix] = editSpan(before, after, caret);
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

bool isEnterKey(QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

void onEvent(QObject *object, std::function<bool(QObject *, QEvent *)> fn)
{
    object->installEventFilter(new EventHook(object, std::move(fn)));
}

void closingDown(QWidget *window)
{
    windowsClosingDown().insert(window);
    // The entry goes with the window (destroyed() is its last signal).
    QObject::connect(window, &QObject::destroyed, [window] { windowsClosingDown().remove(window); });
}

void hint(QWidget *control, QLabel *panInfo, const QString &text)
{
    onEvent(control, [panInfo, text](QObject *, QEvent *e) {
        if (e->type() == QEvent::Enter && panInfo)
            panInfo->setText(text);
        return false;
    });
}

void clearsHint(QWidget *background, QLabel *panInfo)
{
    // Qt sends Enter to a widget only when the pointer comes from outside
    // it: coming back from one of its children it gets none. The mouse moves
    // over the background itself say the pointer is back on it; a move that
    // a child passed on (it lies over that child) leaves the hint alone.
    background->setMouseTracking(true);
    onEvent(background, [background, panInfo](QObject *, QEvent *e) {
        if (!panInfo)
            return false;
        if (e->type() == QEvent::Enter) {
            panInfo->setText(QString());
        } else if (e->type() == QEvent::MouseMove) {
            const QPoint at = static_cast<QMouseEvent *>(e)->position().toPoint();
            if (!background->childAt(at) && !panInfo->text().isEmpty())
                panInfo->setText(QString());
        }
        return false;
    });
}

void onEnter(QWidget *widget, std::function<void()> action)
{
    onEvent(widget, [action](QObject *, QEvent *e) {
        if (!isEnterKey(e))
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

void enterChain(std::initializer_list<QWidget *> widgets)
{
    QWidget *const *begin = widgets.begin();
    for (auto it = begin; it + 1 != widgets.end(); ++it)
        enterMovesTo(*it, *(it + 1));
}

namespace {
constexpr char kTypingRuleAtWork[] = "kit_typingRuleAtWork";
} // namespace

void setTypingRule(QLineEdit *edit, TypingRule rule)
{
    // textEdited fires for the user's edits only (keys, paste, drops, input
    // methods), never for setText: the program's own text arrives whole.
    auto previous = std::make_shared<QString>(edit->text());
    // The box's own text, not the signal's: a cut made inside textEdited is
    // followed by a textChanged that still carries the uncut text.
    QObject::connect(edit, &QLineEdit::textChanged, edit, [edit, previous](const QString &) { *previous = edit->text(); });
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, previous, rule](const QString &t) {
        int cursor = 0;
        const QString result = filterInsertion(rule, *previous, t, edit->cursorPosition(), cursor);
        if (result != t) {
            // Still the user's edit: flagged while it is written back, and
            // left marked as modified.
            edit->setProperty(kTypingRuleAtWork, true);
            edit->setText(result);
            edit->setProperty(kTypingRuleAtWork, QVariant());
            edit->setModified(true);
            edit->setCursorPosition(cursor);
        }
        *previous = edit->text();
    });
}

bool typingRuleAtWork(const QLineEdit *edit)
{
    return edit->property(kTypingRuleAtWork).isValid();
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

QString applyTypingRule(const TypingRule &rule, const QString &text)
{
    int cursor = 0;
    return filterInsertion(rule, QString(), text, -1, cursor);
}

EditSpan editSpan(const QString &before, const QString &after, int caret)
{
    EditSpan s;
    if (caret >= 0 && caret <= after.size()) {
        const qsizetype tail = after.size() - caret;
        if (tail <= before.size() && QStringView(before).right(tail) == QStringView(after).right(tail)) {
            s.suffix = tail;
            const qsizetype limit = std::min<qsizetype>(caret, before.size() - tail);
            while (s.prefix < limit && before[s.prefix] == after[s.prefix])
                ++s.prefix;
            return s;
        }
    }
    const qsizetype minLen = std::min(before.size(), after.size());
    while (s.prefix < minLen && before[s.prefix] == after[s.prefix])
        ++s.prefix;
    while (s.suffix < minLen - s.prefix && before[before.size() - 1 - s.suffix] == after[after.size() - 1 - s.suffix])
        ++s.suffix;
    return s;
}

void tidyKeepingCaret(QLineEdit *edit, bool upper)
{
    const QString t = edit->text();
    const QString trimmed = text::trim(t);
    const QString tidy = upper ? text::upperAZ(trimmed) : trimmed;
    if (tidy == t)
        return;
    const int leading = int(t.size() - text::trimLeft(t).size());
    const int caret = std::clamp(edit->cursorPosition() - leading, 0, int(tidy.size()));
    edit->setText(tidy);
    edit->setCursorPosition(caret);
}

namespace {

constexpr char kTypedDate[] = "kit_typedDate";

void rewriteDate(QLineEdit *box)
{
    const QString t = typedDateText(box->text());
    if (t != box->text())
        box->setText(t);
}

} // namespace

void typedDate(QLineEdit *box)
{
    box->setProperty(kTypedDate, true);
    onEvent(box, [box](QObject *, QEvent *e) {
        if (e->type() != QEvent::FocusOut)
            return false;
        // A context menu or another window is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(e)->reason();
        if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
            rewriteDate(box);
        return false;
    });
}

QString typedDateText(const QString &text)
{
    QDate d;
    if (text::trim(text).isEmpty() || !conv::strToDate(text, d))
        return text;
    return DateText(d);
}

void rewriteTypedDates(QWidget *window)
{
    if (!window)
        return;
    for (QLineEdit *box : window->findChildren<QLineEdit *>())
        if (box->property(kTypedDate).isValid())
            rewriteDate(box);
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

QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &text, const QIcon &given)
{
    const QIcon command = pictures::forCommand(name);
    const QIcon icon = command.isNull() ? pictures::steady(given) : command;
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setText(text);
    if (!icon.isNull()) {
        b->setIcon(icon);
        b->setIconSize(QSize(32, 32));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    } else {
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    }
    b->setFocusPolicy(Qt::NoFocus);
    b->setAutoRaise(true);
    b->setCursor(Qt::PointingHandCursor);
    return b;
}

void colourLink(QLabel *link, bool pressed)
{
    link->setStyleSheet(pressed ? QStringLiteral("color: #FFA500;") : QStringLiteral("color: #00008B;"));
}

void linkBehaviour(QLabel *link, QWidget *picture, std::function<void()> action)
{
    link->setCursor(Qt::PointingHandCursor);
    colourLink(link, false);
    for (QWidget *w : {static_cast<QWidget *>(link), picture}) {
        if (!w)
            continue;
        w->setCursor(Qt::PointingHandCursor);
        onEvent(w, [link, w, action](QObject *, QEvent *e) {
            if (e->type() == QEvent::MouseButtonPress) {
                colourLink(link, true);
                return true;
            }
            if (e->type() == QEvent::MouseButtonRelease) {
                colourLink(link, false);
                if (w->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
                    action();
                return true;
            }
            return false;
        });
    }
}

QComboBox *dropDown(QWidget *parent, const QString &name, const QStringList &items, int visibleItems)
{
    auto *c = new QComboBox(parent);
    c->setObjectName(name);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setMaxVisibleItems(visibleItems);
    c->setCurrentIndex(-1);
    c->setEditText(QString());
    onEvent(c, [c](QObject *, QEvent *e) {
        if (e->type() == QEvent::Wheel)
            return true;
        if (e->type() == QEvent::FocusIn && c->currentIndex() >= 0) {
            const QString t = c->currentText();
            const QSignalBlocker block(c);
            c->setCurrentIndex(-1);
            c->setEditText(t);
        }
        return false;
    });
    return c;
}

QLineEdit *lineEditOf(QWidget *box)
{
    if (auto *e = qobject_cast<QLineEdit *>(box))
        return e;
    if (auto *c = qobject_cast<QComboBox *>(box))
        return c->lineEdit();
    return nullptr;
}

void noAutoDefault(QWidget *window)
{
    for (QPushButton *b : window->findChildren<QPushButton *>()) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }
}

} // namespace kit
