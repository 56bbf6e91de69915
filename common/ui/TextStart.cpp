#include "common/ui/TextStart.h"

#include "common/ui/WindowKit.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace kit {
namespace {

// The box the user's last key, click, composition or drop went to, kept
// until the event loop is idle again (or Enter, Tab or Esc is pressed): a
// text the program writes into that
// box meanwhile belongs to the user's edit (a typing rule or an upper-casing
// writing the typed text back). The edit line of a drop-down or a spin box
// counts as its box.
QPointer<QWidget> &userAt()
{
    static QPointer<QWidget> box;
    return box;
}

bool forgetPending = false;

enum class Input { None, Edits, Ends };

// What an event of the user's does to a box: a key, a click, a composition
// or a drop may change its text; Enter, Tab and Esc never do, and they end
// the user's edit (a record that Enter loads shows its start in that box too).
Input userInput(const QEvent *e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        switch (static_cast<const QKeyEvent *>(e)->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Escape:
            return Input::Ends;
        default:
            return Input::Edits;
        }
    case QEvent::InputMethod:
    case QEvent::Drop:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::ContextMenu:
        return Input::Edits;
    default:
        return Input::None;
    }
}

bool isBox(QObject *o)
{
    return qobject_cast<QLineEdit *>(o) || qobject_cast<QComboBox *>(o) || qobject_cast<QAbstractSpinBox *>(o);
}

void noteUserInput(QWidget *box)
{
    userAt() = box;
    if (forgetPending)
        return;
    forgetPending = true;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        userAt() = nullptr;
        forgetPending = false;
    });
}

bool userAtWork(const QLineEdit *edit)
{
    const QWidget *at = userAt();
    return at && (at == edit || at == edit->parentWidget());
}

// Whether the box holds the focus of its window (a drop-down's edit line
// counts as the drop-down).
bool holdsFocus(const QLineEdit *edit)
{
    const QWidget *f = edit->window()->focusWidget();
    return f && (f == edit || f == edit->parentWidget());
}

// A text the program wrote goes to its start. Left alone: the user's own edit
// (the box marks it modified), a typing rule writing it back, a selection (a
// box that selects its text as it takes the focus), and anything done while
// the user is at work in the box.
void toStart(QLineEdit *edit)
{
    if (edit->isModified() || typingRuleAtWork(edit) || edit->hasSelectedText() || userAtWork(edit))
        return;
    if (edit->cursorPosition() != 0)
        edit->setCursorPosition(0);
}

// The caret went to the end with no change of text: Qt does that when the
// program writes again the text the box holds. In the box that holds its
// window's focus the caret is left where the program put it (a program may
// put it at the end for the user to type on).
void caretToEnd(QLineEdit *edit)
{
    if (!holdsFocus(edit))
        toStart(edit);
}

class TextStartHook : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            if (auto *edit = qobject_cast<QLineEdit *>(watched))
                wire(edit);
            return false;
        }
        const Input input = userInput(event);
        if (input == Input::None || !watched->isWidgetType() || !isBox(watched))
            return false;
        if (input == Input::Edits)
            noteUserInput(static_cast<QWidget *>(watched));
        else
            userAt() = nullptr;
        return false;
    }

private:
    // Every box is polished once, before it is first shown: a text written
    // before then goes to its start now, every later one as it is written.
    static void wire(QLineEdit *edit)
    {
        QObject::connect(edit, &QLineEdit::textChanged, edit, [edit] { toStart(edit); });
        QObject::connect(edit, &QLineEdit::cursorPositionChanged, edit, [edit](int, int now) {
            if (now == edit->text().size())
                caretToEnd(edit);
        });
        if (!edit->hasFocus())
            toStart(edit);
    }
};

} // namespace

void showStartsOf(QWidget *window)
{
    if (!window)
        return;
    // The load is a command of the window's, never part of the user's edit
    // in a box: the caret of the box with the focus goes to the start too.
    for (QLineEdit *edit : window->findChildren<QLineEdit *>())
        if (!edit->isModified() && !typingRuleAtWork(edit) && !edit->hasSelectedText()
            && edit->cursorPosition() != 0)
            edit->setCursorPosition(0);
}

void showStartsOnceLoaded(QWidget *window)
{
    if (window)
        QTimer::singleShot(0, window, [window] { showStartsOf(window); });
}

void showProgramTextFromStart()
{
    static QPointer<QObject> installed;
    QCoreApplication *app = QCoreApplication::instance();
    if (!app || installed)
        return;
    installed = new TextStartHook(app);
    app->installEventFilter(installed);
}

} // namespace kit
