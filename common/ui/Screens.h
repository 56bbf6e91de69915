#pragma once
// The screens of the program: created once at start-up, shown and hidden
// modelessly for the whole run. Per-use dialogs are not here: each use
// creates its own.
//
// The list of screens lives in app/ui/Screens.cpp, one line per screen:
//
//   screens::create(frmClienti);
//
// Everything else (finding a screen, showing it, going back to the main menu)
// is here, so any window can reach it without knowing the applications.
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace screens {
// Keeps a screen for the run; `reset` empties its global pointer when the
// screens are destroyed.
void add(QWidget *screen, std::function<void()> reset);
// Creates a screen into its global pointer and keeps it.
template <typename T>
void create(T *&global)
{
    global = new T();
    add(global, [&global] { global = nullptr; });
}
} // namespace screens

// Deletes every screen (end of the run, tests), last created first.
void destroyScreens();
// The screen with this object name, or nullptr while it is not built.
QWidget *screenByName(const QString &name);
// Every screen built, in the order of creation.
std::vector<QWidget *> allScreens();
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
