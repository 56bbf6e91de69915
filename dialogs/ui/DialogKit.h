#pragma once
// Small pieces shared by the dialogs of this folder: typing rules that also
// cover pasted and input-method text (the program's own setText is never
// filtered), Enter handling, key filters, plain labels and the dialog frame.
#include <QIcon>
#include <QString>

#include <functional>
#include <initializer_list>

class QDialog;
class QEvent;
class QFont;
class QLabel;
class QLineEdit;
class QObject;
class QPushButton;
class QToolButton;
class QWidget;

namespace dlgkit {

// Runs fn for every event the object receives; fn returns true to consume it.
void onEvent(QObject *object, std::function<bool(QObject *, QEvent *)> fn);

// Enter (Return or keypad Enter) in the widget runs action; the key is consumed.
void onEnter(QWidget *widget, std::function<void()> action);
// Enter in `from` gives the focus to `to`.
void enterMovesTo(QWidget *from, QWidget *to);

// Typing rule of an edit box, applied to what the user types, pastes or
// composes: characters for which `allowed` is false are dropped, a-z may be
// turned to A-Z, and what goes beyond maxLength is cut (text set by the
// program is kept whole). After the rule, `trimmed` trims the whole text
// (characters 0-32 at both ends) and `upperAll` turns a-z to A-Z in the whole
// text, as the tax-code, card and IBAN boxes do after every keystroke.
struct TypingRule
{
    std::function<bool(QChar)> allowed;
    bool upperCase = false;
    int maxLength = -1;
    bool trimmed = false;
    bool upperAll = false;
};
void setTypingRule(QLineEdit *edit, TypingRule rule);
bool isDigit(QChar c);

// Only the digits, Backspace, Delete, Left and Right reach the box; every other
// key is dropped, Tab included. Enter is left to onEnter, shortcuts with Ctrl
// (copy, paste, undo) and Esc (closes the dialog) pass; pasted text goes
// through the box's typing rule.
void onlyDigitKeys(QLineEdit *edit);

// Enter on a focused push button presses it (buttons never press themselves
// on Enter in an edit box: autoDefault is off everywhere).
void pressOnEnter(QPushButton *button);
// A push button that never presses itself on Enter from an edit box.
QPushButton *button(const QString &text, QWidget *parent, const QString &name);

// A label that shows its text as plain text.
QLabel *label(const QString &text, QWidget *parent, const QString &name = QString());
// A picture used as a command: never takes the focus.
QToolButton *pictureButton(QWidget *parent, const QString &name, const QString &tip, const QIcon &icon);

// Fixed single border, no title-bar buttons, size fixed by its layout.
void dialogFrame(QDialog *dialog, const QString &caption);

// A font asked for by name, size in pixels.
QFont font(const QString &family, int pixelSize, bool bold);

} // namespace dlgkit

namespace dlgkit {
// The frame of the identifier checks: caption, prompt, one edit box in
// Courier New 20 bold wide enough for `chars` characters, and the two buttons.
void checkDialogLayout(QDialog *dialog, const QString &caption, const QString &prompt, QLineEdit *edit,
                       int chars, QPushButton *controlla, QPushButton *chiudi);
} // namespace dlgkit
