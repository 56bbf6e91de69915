#include "common/ui/Screens.h"

#include "common/ui/WindowKit.h"
#include "platform/ui/WindowPlace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {
// The screens declared, in declaration order.
std::vector<screens::Handle *> &declared()
{
    static std::vector<screens::Handle *> list;
    return list;
}

// The screens built, in the order they were built.
std::vector<QPointer<QWidget>> &builtList()
{
    static std::vector<QPointer<QWidget>> list;
    return list;
}

// Set while the screens are destroyed: nothing is built then.
bool &destroying()
{
    static bool flag = false;
    return flag;
}
} // namespace

QWidget *screens::Handle::widget() const
{
    if (m_widget || m_building || destroying())
        return m_widget;
    m_building = true;
    QWidget *w = nullptr;
    try {
        w = m_make();
    } catch (...) {
        m_building = false;
        throw;
    }
    m_building = false;
    // A window put in place while this one was built wins; the one built is
    // still kept, and deleted with the others.
    builtList().emplace_back(w);
    if (!m_widget)
        m_widget = w;
    return m_widget;
}

void screens::declare(Handle &screen)
{
    for (Handle *h : declared())
        if (h == &screen)
            return;
    declared().push_back(&screen);
}

namespace {
bool &terminated()
{
    static bool flag = false;
    return flag;
}
} // namespace

void terminateApplication()
{
    terminated() = true;
    QCoreApplication::exit(0);
}

bool applicationTerminated()
{
    return terminated();
}

void resetApplicationTerminated()
{
    terminated() = false;
}

void destroyScreens()
{
    // Screens are deleted last built first while every handle still holds its
    // screen, so a close handler that reaches another built screen finds it;
    // nothing is built meanwhile. A deleted screen empties its handle.
    destroying() = true;
    std::vector<QPointer<QWidget>> screens;
    screens.swap(builtList());
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        // Qt takes the focus away from the base class's destructor, when the
        // screen's own members are gone: none of its handlers runs then.
        if (QWidget *screen = it->data())
            kit::closingDown(screen);
        delete it->data();
    }
    declared().clear();
    destroying() = false;
}

QWidget *screenByName(const QString &name)
{
    for (screens::Handle *h : declared())
        if (name == QLatin1String(h->name()))
            return h->widget();
    for (const QPointer<QWidget> &w : builtList())
        if (w && w->objectName() == name)
            return w;
    return nullptr;
}

std::vector<QWidget *> allScreens()
{
    std::vector<QWidget *> list;
    // A screen's constructor may build others: take the list again each time.
    for (std::size_t i = 0; i < declared().size(); ++i)
        if (QWidget *w = declared()[i]->widget())
            list.push_back(w);
    for (QWidget *w : builtScreens())
        if (std::find(list.begin(), list.end(), w) == list.end())
            list.push_back(w);
    return list;
}

std::vector<QWidget *> builtScreens()
{
    std::vector<QWidget *> list;
    for (const QPointer<QWidget> &w : builtList())
        if (w)
            list.push_back(w);
    return list;
}

void showScreen(QWidget *screen)
{
    if (!screen)
        return;
    // Fixed-size windows open centred on the screen; the others maximised
    // (also where no window manager maximises them).
    QScreen *sc = screen->screen() ? screen->screen() : QGuiApplication::primaryScreen();
    const QRect area = sc ? sc->availableGeometry() : QRect();
    if (screen->property("rotalisFixedSize").toBool()) {
        if (area.isValid())
            screen->move(area.center() - screen->rect().center());
        screen->show();
    } else {
        platform::maximise(screen);
        screen->show();
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        screen->raise();
        screen->activateWindow();
    }
}

void showMainMenu()
{
    showScreen(screenByName(QStringLiteral("frmAvvio")));
}
