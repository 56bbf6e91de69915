#pragma once
// What the program asks of the window system for its dialogs and message
// boxes, in one place: a title bar with no minimise or maximise button, as
// the dialogs of the program have a fixed single border. The modal show
// (platform/ui/Modal.h) gives every dialog it shows the dialog frame, and
// every message box is made with the message box frame.
//
// Some window managers draw those buttons all the same (openbox keeps a
// minimise button on every dialog), and minimising a dialog there hides the
// window it belongs to as well. windowsComeBackTogether() makes the program
// come back whole: when any of its windows is brought back or raised, every
// window of it that is minimised is brought back too.
#include <Qt>

class QApplication;
class QWidget;

namespace platform {

// A dialog: its title and nothing else in its title bar.
Qt::WindowFlags dialogFlags();
// A message box: its title and its close button (closing a question answers
// "No", any other box "Annulla"); no minimise or maximise button.
Qt::WindowFlags messageBoxFlags();

// Gives a window, before it is shown, the frame of `flags`; any other hint
// it carries (stay on top...) is kept. A window that has its frame already
// is left as it is (a change of frame would make its native window again).
void frame(QWidget *window, Qt::WindowFlags flags);

// Installed once on the application (start-up, tests).
void windowsComeBackTogether(QApplication *application);

} // namespace platform
