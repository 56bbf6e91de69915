#pragma once
// Keyboard rules of the quote windows' edit boxes (the digits-only key
// filter is common/ui/FiltroTasti.h).
#include <functional>

class QWidget;

namespace tasti {

// Runs `action` on every key press that reaches the box, before the box or
// its filter acts on it (not on Tab, which is the window's).
void primaDiOgniTasto(QWidget *box, std::function<void()> action);

} // namespace tasti
