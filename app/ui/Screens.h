#pragma once
// The screens of the program: created once at start-up, shown and hidden
// modelessly for the whole run. Per-use dialogs are not here: each use
// creates its own.
#include <QString>

class QWidget;

// Creates every screen, the login first.
void createScreens();
// Deletes them (end of the run, tests).
void destroyScreens();
// The screen with this object name, or nullptr while it is not built.
QWidget *screenByName(const QString &name);
// Shows a screen the way screens open: maximised, or at its fixed size.
void showScreen(QWidget *screen);
// Shows the main menu (frmAvvio), when it exists.
void showMainMenu();

// Ends the program at once (the login's "Esci", the main menu's exit and
// close box). Nothing is saved at that moment.
void terminateApplication();
// True once terminateApplication() has run (for tests).
bool applicationTerminated();
void resetApplicationTerminated();
