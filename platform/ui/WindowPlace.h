#pragma once
// Where a window opens: inside the available area of its screen (the screen
// less its panels and taskbar), with or without a window manager.
#include <QSize>

class QWidget;

namespace platform {

// Makes a window open maximised: before it is shown it takes the available
// area of its screen, so it fills the screen also where no window manager
// maximises it; where one does, the maximised state is kept.
void maximise(QWidget *window);

// Opens a window at `size`, centred on the available area of its owner's
// screen, where that size and the window manager's frame round it fit in
// that area; maximised where they do not. Call it before the window is shown.
void openWithin(QWidget *window, QSize size);

} // namespace platform
