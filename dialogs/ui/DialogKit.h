#pragma once
// Pieces shared by the dialogs of this folder, on top of the window kit:
// the whole-text trimming and upper-casing of the check boxes, the digit key
// filter, buttons that Enter presses when they have the focus, the dialog
// frame and the layout of the identifier checks.
#include <QString>

#include <functional>

class QDialog;
class QFont;
class QLineEdit;
class QPushButton;
class QWidget;

namespace dlgkit {

// Typing rule of the tax-code, card and IBAN boxes (kit::setTypingRule, kept
// trimmed): after every edit of the user (typed, pasted, composed) the whole
// text is trimmed (characters 0-32 at both ends) and a-z turned into A-Z.
// Inserted characters for which `allowed` is false are dropped (nullptr: all
// pass), and the text never grows beyond maxLength. Pasted text counts as if
// typed character by character, so blanks around it cost no room. The text
// the program writes is left as it is.
void trimmedUpperRule(QLineEdit *edit, std::function<bool(QChar)> allowed, int maxLength);

// Only the digits, Backspace, Delete, Left and Right reach the box; every other
// key is dropped, Tab included. Enter is left to the window's Enter rule;
// shortcuts with Ctrl (copy, paste, undo) and Esc (closes the dialog) pass, and
// pasted text goes through the box's typing rule.
void onlyDigitKeys(QLineEdit *edit);

// A push button with its name, autoDefault off (Enter presses it only when
// it has the focus: kit::enterPressesFocusedButton).
QPushButton *button(const QString &text, QWidget *parent, const QString &name);

// Fixed single border, no title-bar buttons, size fixed by its layout.
void dialogFrame(QDialog *dialog, const QString &caption);

// A font asked for by name, size in pixels.
QFont font(const QString &family, int pixelSize, bool bold);

// The frame of the identifier checks: caption, prompt, one edit box in
// Courier New 20 bold wide enough for `chars` characters, and the two buttons.
void checkDialogLayout(QDialog *dialog, const QString &caption, const QString &prompt, QLineEdit *edit,
                       int chars, QPushButton *controlla, QPushButton *chiudi);

} // namespace dlgkit
