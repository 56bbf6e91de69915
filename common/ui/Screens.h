#pragma once
// The screens of the program: each is built the first time it is used, then
// shown and hidden modelessly for the whole run, keeping its state. Per-use
// dialogs are not here: each use creates its own.
//
// A screen's global name is a handle of this registry, declared beside its
// window class and defined in its source file:
//
//   // customers/frmClienti.h
//   extern screens::Screen<TfrmClienti> frmClienti;
//   // customers/frmClienti.cpp
//   screens::Screen<TfrmClienti> frmClienti{"frmClienti"};
//
// Used as a pointer (`frmClienti->txtCognome`, `if (frmClienti)`,
// `showScreen(frmClienti)`) the handle builds the screen if it is not built
// yet, so a window that writes into another screen's controls finds it there.
// The list of screens lives in app/ui/Screens.cpp, one line per screen:
//
//   screens::declare(frmClienti);
//
// Everything else (finding a screen, showing it, going back to the main menu)
// is here, so any window can reach it without knowing the applications.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <type_traits>
#include <vector>

namespace screens {

// What every screen handle shares, whatever its window class.
class Handle
{
public:
    using Make = QWidget *(*)();
    constexpr Handle(const char *name, Make make) noexcept : m_name(name), m_make(make) {}
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    // The screen's name, its window's object name.
    const char *name() const { return m_name; }
    // The screen, built now if it is not yet. Null only while it is being
    // built (its own constructor sees no screen yet) and while the screens
    // are being destroyed.
    QWidget *widget() const;
    // The screen if it is built, without building it.
    QWidget *built() const { return m_widget; }

protected:
    // Puts a window of the caller's own in place of the screen (tests); the
    // registry neither keeps nor deletes it.
    void set(QWidget *w) { m_widget = w; }

private:
    const char *m_name;
    Make m_make;
    mutable QPointer<QWidget> m_widget;
    mutable bool m_building = false;
};

// The global name of a screen whose window class is T.
template <typename T>
class Screen : public Handle
{
public:
    explicit constexpr Screen(const char *name) noexcept
        : Handle(name, []() -> QWidget * { return new T(); })
    {
    }

    T *get() const { return static_cast<T *>(widget()); }
    operator T *() const { return get(); }
    T *operator->() const { return get(); }
    Screen &operator=(T *w)
    {
        set(w);
        return *this;
    }
    // Whether a window is this screen: an unbuilt screen is no window, so
    // nothing is built (a window's destructor asks this).
    template <typename W>
        requires std::is_convertible_v<W *, const QWidget *>
    bool operator==(W *w) const
    {
        return built() == static_cast<const QWidget *>(w);
    }
    // Whether there is a screen: like `if (frmClienti)`, builds it.
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
};

// Makes a screen known to the registry by its name; it is built on its first
// use (through its handle, screenByName or allScreens).
void declare(Handle &screen);

} // namespace screens

// Deletes every screen built (end of the run, tests), last built first, and
// forgets the screens declared.
void destroyScreens();
// The screen with this object name, built now if it is declared and not built
// yet; nullptr for a name that is no screen.
QWidget *screenByName(const QString &name);
// Every screen, in the order of declaration, each built if it is not yet;
// then any other screen built by its handle alone.
std::vector<QWidget *> allScreens();
// The screens built so far, in the order they were built.
std::vector<QWidget *> builtScreens();
// Shows a screen the way screens open: maximised, or at its fixed size.
void showScreen(QWidget *screen);
// Shows the main menu (frmAvvio).
void showMainMenu();

// Ends the program at once (the login's "Esci", the main menu's exit and
// close box). Nothing is saved at that moment.
void terminateApplication();
// True once terminateApplication() has run (for tests).
bool applicationTerminated();
void resetApplicationTerminated();
