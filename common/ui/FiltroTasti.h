#pragma once
// The key filter of the edit boxes that take digits only from the keyboard
// (the year boxes of the choosers, the VAT numbers of the quote).
#include <functional>

class QChar;
class QLineEdit;

namespace tasti {

// Key filter: Backspace, Delete, Left and Right pass, and so do the keys the
// window handles itself (Tab, Enter, lone modifiers); any other key passes
// only when it types one character that `allowed` accepts. Home, End, Up,
// Down and the Ctrl shortcuts do nothing. Pasted and input-method text is
// the typing rule's concern (kit::setTypingRule).
void filtroTasti(QLineEdit *edit, std::function<bool(QChar)> allowed);

} // namespace tasti
