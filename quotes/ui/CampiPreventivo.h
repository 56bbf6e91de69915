#pragma once
// Keyboard rules of the quote windows' edit boxes.
#include <functional>

class QChar;
class QLineEdit;
class QWidget;

namespace tasti {

// Key filter: Backspace, Delete, Left and Right pass, and so do the keys the
// window handles itself (Tab, Enter, lone modifiers); any other key passes
// only when it types one character that `allowed` accepts. Home, End, Up,
// Down and the Ctrl shortcuts do nothing. Pasted and input-method text is
// the typing rule's concern (kit::setTypingRule).
void filtroTasti(QLineEdit *edit, std::function<bool(QChar)> allowed);

// Runs `action` on every key press that reaches the box, before the box or
// its filter acts on it (not on Tab, which is the window's).
void primaDiOgniTasto(QWidget *box, std::function<void()> action);

} // namespace tasti
