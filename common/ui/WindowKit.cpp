#include "common/ui/WindowKit.h"

#include "common/Text.h"
#include "common/ui/CommandPictures.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLinearGradient>
#include <QPalette>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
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

// Whether the rule lets the character in, and as what. The box's own filter
// speaks first, on the character the box shows for the one typed; then no
// control character comes in, whatever the filter: a tab or a line break in
// pasted or dropped text (which the box shows as a blank) comes in as a
// blank, every other control character (C0, DEL, C1) is dropped. A null
// character for one that is dropped.
QChar admitted(const TypingRule &rule, QChar c)
{
    if (rule.shownAs)
        c = rule.shownAs(c);
    if (rule.allowed && !rule.allowed(c))
        return QChar();
    if (c.category() != QChar::Other_Control)
        return c;
    if (!c.isSpace())
        return QChar();
    const QChar blank(u' ');
    return !rule.allowed || rule.allowed(blank) ? blank : QChar();
}

// What a typing rule makes of one edit of the user: `before` turned into
// `after`, which is before.left(span.prefix) + what was inserted +
// before.right(span.suffix).
struct Filtered
{
    QString text;
    int cursor = 0;
    // Something was inserted and the rule dropped every character of it: the
    // edit is to change nothing, as typing those characters would not.
    bool droppedEntirely = false;
};

Filtered filterInsertion(const TypingRule &rule, const QString &after, EditSpan span)
{
    const QString inserted = after.mid(span.prefix, after.size() - span.prefix - span.suffix);
    const QString left = after.left(span.prefix);
    const QString right = after.right(span.suffix);
    QString kept;
    kept.reserve(inserted.size());
    bool anyPassed = false;
    for (QChar c : inserted) {
        c = admitted(rule, c);
        if (c.isNull())
            continue;
        anyPassed = true;
        if (rule.upperCase && c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - 32));
        // Kept trimmed, the text counts as if typed one character at a
        // time: blanks at its ends cost no room.
        if (rule.trimmed && rule.maxLength >= 0 && text::trim(left + kept + c + right).size() > rule.maxLength)
            break;
        kept.append(c);
    }
    Filtered f;
    if (!inserted.isEmpty() && !anyPassed) {
        f.droppedEntirely = true;
        return f;
    }
    const qsizetype rest = left.size() + right.size();
    if (!rule.trimmed && rule.maxLength >= 0 && rest + kept.size() > rule.maxLength)
        kept.truncate(std::max<qsizetype>(0, rule.maxLength - rest));
    const QString whole = left + kept + right;
    f.cursor = int(left.size() + kept.size());
    f.text = whole;
    if (rule.trimmed) {
        const QString trimmed = text::trim(whole);
        f.text = rule.upperCase ? text::upperAZ(trimmed) : trimmed;
        const int leading = int(whole.size() - text::trimLeft(whole).size());
        f.cursor = std::clamp(f.cursor - leading, 0, int(f.text.size()));
    }
    return f;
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
constexpr char kTypingHook[] = "kit_typingRule";

// The one typing rule of a box, a child of the box: the rule, and the box's
// text, caret and selection as they stood before the user's edit under way.
// Qt reports the selection and the caret of an edit after textEdited, so
// they still show where the edit was made; an input method moves the caret
// before, while the text already holds the edit: that move is not taken.
class TypingHook : public QObject
{
public:
    TypingHook(QLineEdit *edit, TypingRule rule) : QObject(edit), m_edit(edit), m_rule(std::move(rule))
    {
        setObjectName(QLatin1String(kTypingHook));
        rememberText();
        // textEdited comes for the user's edits only (keys, paste, drops,
        // input methods), never for setText: the program's own text
        // arrives whole. The box's own text is read, not the signal's: a
        // text written back inside textEdited is followed by a textChanged
        // that still carries the text as the user left it.
        connect(edit, &QLineEdit::textChanged, this, &TypingHook::rememberText);
        connect(edit, &QLineEdit::selectionChanged, this, &TypingHook::rememberPlace);
        connect(edit, &QLineEdit::cursorPositionChanged, this, &TypingHook::rememberPlace);
        connect(edit, &QLineEdit::textEdited, this, &TypingHook::edited);
    }
    void setRule(TypingRule rule) { m_rule = std::move(rule); }

private:
    void rememberText()
    {
        m_text = m_edit->text();
        rememberPlace();
    }
    void rememberPlace()
    {
        if (m_edit->text() != m_text)
            return; // an edit under way
        m_cursor = m_edit->cursorPosition();
        m_selStart = m_edit->hasSelectedText() ? m_edit->selectionStart() : m_cursor;
        m_selEnd = m_edit->hasSelectedText() ? m_selStart + m_edit->selectionLength() : m_cursor;
        m_modified = m_edit->isModified();
    }

    // Where the edit went: over the selection (or at the caret) it started
    // from when the text around it is still there; otherwise, as for a
    // deletion, where the two texts differ.
    EditSpan span(const QString &after) const
    {
        if (0 <= m_selStart && m_selStart <= m_selEnd && m_selEnd <= m_text.size()) {
            const qsizetype tail = m_text.size() - m_selEnd;
            const QStringView was(m_text), now(after);
            if (now.size() >= m_selStart + tail && now.left(m_selStart) == was.left(m_selStart)
                && now.right(tail) == was.right(tail))
                return EditSpan{m_selStart, tail};
        }
        return editSpan(m_text, after, m_edit->cursorPosition());
    }

    // Writes the rule's result back: still the user's edit, flagged while
    // it is written.
    void writeBack(const QString &text)
    {
        m_edit->setProperty(kTypingRuleAtWork, true);
        m_edit->setText(text);
        m_edit->setProperty(kTypingRuleAtWork, QVariant());
    }

    void edited()
    {
        const QString after = m_edit->text();
        const EditSpan where = span(after);
        const Filtered f = filterInsertion(m_rule, after, where);
        if (f.droppedEntirely) {
            // Nothing changes: the text, its selection and caret as they were.
            const QString before = m_text;
            const int cursor = m_cursor, start = m_selStart, end = m_selEnd;
            const bool modified = m_modified;
            const bool tracked = where.prefix == start && where.suffix == before.size() - end;
            writeBack(before);
            m_edit->setModified(modified);
            if (!tracked)
                m_edit->setSelection(int(where.prefix), int(before.size() - where.suffix - where.prefix));
            else if (start == end)
                m_edit->setCursorPosition(cursor);
            else if (cursor == start)
                m_edit->setSelection(end, start - end);
            else
                m_edit->setSelection(start, end - start);
        } else if (f.text != after) {
            writeBack(f.text);
            m_edit->setModified(true);
            m_edit->setCursorPosition(f.cursor);
        }
        rememberText();
    }

    QLineEdit *m_edit;
    TypingRule m_rule;
    QString m_text;
    int m_cursor = 0;
    int m_selStart = 0;
    int m_selEnd = 0;
    bool m_modified = false;
};

TypingHook *typingHook(QLineEdit *edit)
{
    return static_cast<TypingHook *>(edit->findChild<QObject *>(QLatin1String(kTypingHook), Qt::FindDirectChildrenOnly));
}

} // namespace

void setTypingRule(QLineEdit *edit, TypingRule rule)
{
    if (TypingHook *hook = typingHook(edit))
        hook->setRule(std::move(rule));
    else
        new TypingHook(edit, std::move(rule));
}

namespace {

class EveryBoxHasARule : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Polish comes once, before a widget is first shown: no box can be
        // edited before it (an editable drop-down's edit is polished with
        // it).
        if (event->type() == QEvent::Polish) {
            if (auto *edit = qobject_cast<QLineEdit *>(watched); edit && !typingHook(edit))
                new TypingHook(edit, TypingRule{});
        }
        return false;
    }
};

} // namespace

void typingRulesForEveryBox(QCoreApplication *application)
{
    application->installEventFilter(new EveryBoxHasARule(application));
}

namespace {

class EnterPressesButton : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *b = isEnterKey(event) ? qobject_cast<QPushButton *>(watched) : nullptr;
        // The button that holds its window's focus: the one the window
        // gives its keys to.
        if (!b || b->window()->focusWidget() != b)
            return false;
        if (b->isEnabled() && !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            b->click();
        return true;
    }
};

} // namespace

void enterPressesFocusedButton(QCoreApplication *application)
{
    application->installEventFilter(new EnterPressesButton(application));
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
    return filterInsertion(rule, text, EditSpan{}).text;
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

namespace {

// Fills the whole window with a gradient before the window paints itself.
class GradientBackground : public QObject
{
public:
    GradientBackground(QWidget *window, const QBrush &brush) : QObject(window), m_brush(brush)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            auto *window = static_cast<QWidget *>(watched);
            QPainter p(window);
            p.fillRect(window->rect(), m_brush);
        }
        return false;
    }

private:
    QBrush m_brush;
};

} // namespace

void windowBackground(QWidget *window, const QBrush &brush)
{
    if (brush.gradient()) {
        // Not in the palette: the controls inherit the window's palette, and
        // the style draws their outlines and shades from its window colour,
        // which a gradient has not (they came out black).
        new GradientBackground(window, brush);
        return;
    }
    QPalette pal = window->palette();
    pal.setBrush(QPalette::Window, brush);
    window->setPalette(pal);
    window->setAutoFillBackground(true);
}

QBrush verticalGradient(const QColor &top, const QColor &bottom)
{
    // Relative to what is filled: the whole window, at any size.
    QLinearGradient g(0, 0, 0, 1);
    g.setCoordinateMode(QGradient::ObjectBoundingMode);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return QBrush(g);
}

QBrush steelBlueToWhite()
{
    return verticalGradient(QColor(0x46, 0x82, 0xB4), Qt::white);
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

void linesScrollSideways(QAbstractItemView *list)
{
    // A view that scrolls by pixels sets its arrow step to a whole item, the
    // lines' full width, unless the step was set here: then it keeps it.
    const auto passo = [list] {
        list->horizontalScrollBar()->setSingleStep(std::max(1, 3 * QFontMetrics(list->font()).horizontalAdvance(u'0')));
    };
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    passo();
    onEvent(list, [passo](QObject *, QEvent *e) {
        if (e->type() == QEvent::FontChange)
            passo();
        return false;
    });
}

} // namespace kit
