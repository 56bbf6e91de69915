#include "app/ui/Screens.h"

#include "customers/frmClienti.h"

#include <QWidget>

#include <vector>

namespace {
std::vector<QWidget *> &registry()
{
    static std::vector<QWidget *> screens;
    return screens;
}

template <typename T>
void create(T *&global)
{
    global = new T();
    registry().push_back(global);
}
} // namespace

void createScreens()
{
    // Login first: it is the window shown when the program starts.
    create(frmClienti);
}

void destroyScreens()
{
    for (auto it = registry().rbegin(); it != registry().rend(); ++it)
        delete *it;
    registry().clear();
}

QWidget *screenByName(const QString &name)
{
    for (QWidget *w : registry())
        if (w->objectName() == name)
            return w;
    return nullptr;
}

void showScreen(QWidget *screen)
{
    if (!screen)
        return;
    if (screen->property("rotalisFixedSize").toBool())
        screen->show();
    else
        screen->showMaximized();
    screen->raise();
    screen->activateWindow();
}

void showMainMenu()
{
    showScreen(screenByName(QStringLiteral("frmAvvio")));
}
