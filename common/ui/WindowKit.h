#pragma once
// Small pieces every window of the system uses: status hints on panInfo,
// Enter chains, typing filters (typed, pasted and input-method text alike;
// text placed by the program is never filtered), picture commands, plain
// labels, and buttons that Enter presses only when they have the focus.
#include <QBrush>
#include <QIcon>
#include <QLabel>
#include <QString>
#include <QToolButton>

#include <functional>

class QAbstractItemView;
class QComboBox;
class QCoreApplication;
class QLineEdit;
class QWidget;
class QEvent;
class QObject;

namespace kit {

// Runs fn for every event the object receives; fn returns true to consume it.
// Once the object's window has begun its destruction (closingDown), fn no
// longer runs.
void onEvent(QObject *object, std::function<bool(QObject *, QEvent *)> fn);

// Says that the window's destructor has begun: Qt still sends it and its
// controls events while it takes them down (focus out, hide, deactivation),
// but no handler of the kit runs for them any more, since the handlers'
// window is already half destroyed. Called first thing by the window's
// destructor (the editor frame does it for every editor).
void closingDown(QWidget *window);

// Moving the mouse over `control` writes `hint` into panInfo.
void hint(QWidget *control, QLabel *panInfo, const QString &text);
// Moving the mouse over the background empties panInfo, also when the
// pointer comes back onto it from one of its children.
void clearsHint(QWidget *background, QLabel *panInfo);

// Enter (Return or keypad Enter) in the widget runs action; the key is consumed.
void onEnter(QWidget *widget, std::function<void()> action);
// Enter in `from` gives the focus to `to`.
void enterMovesTo(QWidget *from, QWidget *to);
// Builds the chain: Enter in each widget moves to the next one.
void enterChain(std::initializer_list<QWidget *> widgets);

// Typing rules of an edit box, applied to what the user types, pastes, drops
// or composes: characters for which `allowed` is false are dropped, a-z may
// be turned to A-Z, and what is typed beyond maxLength is cut (the text the
// program sets is kept whole). A character may come in as another one
// (`shownAs`: "." and "-" typed in a date come in as "/"), before `allowed`
// looks at it. No control character comes in, whatever the
// rule: a tab or a line break the rule lets through comes in as a blank (if
// the rule takes a blank), any other is dropped. An
// edit whose inserted characters are all dropped changes nothing: the box
// keeps its text, selection and caret, as it would if those characters had
// been typed. Pass nullptr for no character rule, -1 for no length limit.
// With `trimmed`, the whole text is kept trimmed (characters 0-32 at both
// ends; with upperCase, all of it in A-Z) and the length counts the trimmed
// text, pasted text as if typed one character at a time.
struct TypingRule
{
    std::function<bool(QChar)> allowed;
    bool upperCase = false;
    int maxLength = -1;
    bool trimmed = false;
    std::function<QChar(QChar)> shownAs;
};
// A box has one rule: a second call replaces the first.
void setTypingRule(QLineEdit *edit, TypingRule rule);
// Gives every edit box of the application a typing rule before it is first
// shown: a box its window gave none gets the empty one, so control
// characters never come into any box. Installed once on the application.
void typingRulesForEveryBox(QCoreApplication *application);
// Enter on a push button that has the focus presses it, as Space does: an
// Enter chain that ends on a button ("Apri" after the year) goes on with
// Enter. A button never takes Enter meant for an edit box (autoDefault is
// off everywhere). Installed once on the application.
void enterPressesFocusedButton(QCoreApplication *application);
// True while a typing rule writes the user's filtered edit back into the box
// (its textChanged then carries the user's text, not the program's).
bool typingRuleAtWork(const QLineEdit *edit);
// Common rules.
bool isDigit(QChar c);
inline TypingRule digitsOnly(int maxLength = -1) { return TypingRule{isDigit, false, maxLength}; }
inline TypingRule upperCase(int maxLength = -1) { return TypingRule{nullptr, true, maxLength}; }
inline TypingRule limit(int maxLength) { return TypingRule{nullptr, false, maxLength}; }
// Applies a rule to a text as typing would (for tests and key handlers).
QString applyTypingRule(const TypingRule &rule, const QString &text);

// Where a user's edit turned `before` into `after`: after is
// before.left(prefix) + the inserted text + before.right(suffix). `caret` is
// the box's cursor after the edit, which stands just after what was typed or
// pasted: it tells which of two equal neighbouring characters the edit
// touched ("11" with "1" typed at the start). -1 when not known.
struct EditSpan
{
    qsizetype prefix = 0;
    qsizetype suffix = 0;
};
EditSpan editSpan(const QString &before, const QString &after, int caret);

// Replaces the box's text by its trimmed form (characters 0-32 at both ends),
// a-z turned to A-Z when `upper`, keeping the caret after the same character.
void tidyKeepingCaret(QLineEdit *edit, bool upper);

// A date box the user types in: a date the lenient rule accepts ("1/2",
// "1/2/25") is rewritten as dd/mm/yyyy when the user leaves the box, and by
// rewriteTypedDates before its record is stored. Any other text is left as
// typed (the window's own check speaks for it).
void typedDate(QLineEdit *box);
// The rewritten form of a typed date; the text itself when it is not one.
QString typedDateText(const QString &text);
// Rewrites every typed-date box of the window (the archive editors do it
// before they store a record).
void rewriteTypedDates(QWidget *window);

// Paints a window's background with `brush` (a colour, or a gradient over the
// whole window: verticalGradient), once per window: a colour through its
// palette, a gradient under everything the window paints, the palette left
// alone. Neither reaches the dialogs and message boxes the window owns. A
// window carries no style sheet: a window's style sheet reaches every dialog
// and message box the window owns, and under one their controls no longer
// pass the fonts they were given on to their parts (a drop-down's edit line,
// a list's viewport), beside any font the sheet names. A style sheet for the
// window's own controls goes on a widget inside it (an editor's workArea()).
void windowBackground(QWidget *window, const QBrush &brush);
// From `top` at the top of what it fills to `bottom` at its foot.
QBrush verticalGradient(const QColor &top, const QColor &bottom);
// The background of the program's dialogs and lists: steel blue at the top,
// white at the foot.
QBrush steelBlueToWhite();

// A label that shows its text as plain text.
QLabel *label(const QString &text, QWidget *parent, const QString &name = QString());

// A picture used as a command: never takes the focus, hand cursor, text under
// the picture. Connect to its clicked() signal. A button named for a known
// command ("cmdStampa", "imgGuida": common/ui/CommandPictures.h) shows that
// command's picture, whatever `icon` says, so a command looks the same in
// every window; a picture from the icon theme (a style's standard picture)
// shows one of the theme's drawings at every size; a window that draws the
// picture into a larger design sets its icon afterwards.
QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &text,
                           const QIcon &icon = QIcon());

// A text link with its picture: the text turns orange (0xFFFFA500) while
// the mouse button is pressed on either, dark blue (0xFF00008B) otherwise; a
// click (release inside) runs action.
void linkBehaviour(QLabel *link, QWidget *picture, std::function<void()> action);
// Paints the link in its pressed or idle colour.
void colourLink(QLabel *link, bool pressed);

// An editable drop-down that offers its list and takes any text: the wheel
// never changes it, and each time it takes the focus its list selection is
// cleared while its text stays. Starts empty.
QComboBox *dropDown(QWidget *parent, const QString &name, const QStringList &items, int visibleItems = 20);
// The edit line of an edit box or of an editable drop-down (nullptr otherwise).
QLineEdit *lineEditOf(QWidget *box);

// Turns off autoDefault and default on every push button of the window.
void noAutoDefault(QWidget *window);

// A list of lines wider than its view: an arrow of the horizontal scroll bar
// moves the lines by three characters of the list's font, a click beside the
// thumb by the view's width. The steps hold through every fill and resize.
// Called once the list has its font.
void linesScrollSideways(QAbstractItemView *list);

// The name of the window's controls, also as object name.
template <typename W>
W *named(W *widget, const QString &name)
{
    widget->setObjectName(name);
    return widget;
}

} // namespace kit
