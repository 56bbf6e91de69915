#include "common/ui/Screens.h"

#include "common/ui/WindowKit.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <vector>

namespace {
std::vector<QWidget *> &registry()
{
    static std::vector<QWidget *> screens;
    return screens;
}

std::vector<std::function<void()>> &resetters()
{
    static std::vector<std::function<void()>> list;
    return list;
}

} // namespace

void screens::add(QWidget *screen, std::function<void()> reset)
{
    registry().push_back(screen);
    resetters().push_back(std::move(reset));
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
    // Screens are deleted while their global pointers are still valid, so a
    // close handler that reaches another screen finds it; then every global is
    // reset.
    std::vector<QWidget *> screens;
    screens.swap(registry());
    for (auto it = screens.rbegin(); it != screens.rend(); ++it)
        delete *it;
    for (const auto &reset : resetters())
        reset();
    resetters().clear();
}

QWidget *screenByName(const QString &name)
{
    for (QWidget *w : registry())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

std::vector<QWidget *> allScreens()
{
    return registry();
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
        kit::maximise(screen);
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
