// Every screen and dialog on a 1366x768 display. Each screen of the registry,
// each editor again once its year is open, and each dialog its commands open
// is given the area a maximised window gets there; the window must fit and
// every command it shows must lie inside it, or inside a scroll area that
// brings it into view. Screens added to the registry, and the dialogs their
// commands open, are checked without a line here.
#include "app/ui/Screens.h"
#include "platform/ui/Modal.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <set>

namespace {

// A maximised window on a 1366x768 display: the whole width, the height less
// a taskbar (40 pixels) and the window's own title bar (30).
const QSize kDisplay(1366, 768 - 40 - 30);

// The photo windows size the picture from the screen they are on (the
// screen less a margin), whatever that screen is: not judged here.
const std::set<QString> kScreenSized = {QStringLiteral("frmZoom"), QStringLiteral("frmSlideshow_Automezzi")};

// The window as that display shows it: a fixed-size window keeps its size,
// any other window is offered the whole area.
void fitToDisplay(QWidget *w)
{
    if (!w->property("rotalisFixedSize").toBool()) {
        w->setWindowState(Qt::WindowNoState);
        w->setGeometry(QRect(QPoint(0, 0), kDisplay));
    }
    if (w->layout())
        w->layout()->activate();
    testsupport::processEvents();
}

// Where `control` cannot be seen in `window` with the window at most as large
// as the display: empty when it can be seen whole, or scrolled into view.
QString whereHidden(QWidget *control, QWidget *window)
{
    QRect r = control->rect();
    QWidget *x = control;
    while (x != window) {
        QWidget *p = x->parentWidget();
        r.translate(x->pos());
        auto *area = p->parentWidget() ? qobject_cast<QScrollArea *>(p->parentWidget()) : nullptr;
        if (area && area->viewport() == p && area->widget() == x) {
            // Inside the scrolled content the scroll bars reach it; from
            // here on the visible viewport is what must lie in the window.
            if (!x->rect().contains(r.translated(-x->pos())))
                return QStringLiteral("outside the content of %1").arg(area->objectName());
            r = p->rect();
        } else if (!p->rect().contains(r)) {
            return QStringLiteral("cut off by %1 (%2 %3x%4)")
                .arg(p->objectName(), QString::fromLatin1(p->metaObject()->className()))
                .arg(p->width())
                .arg(p->height());
        }
        x = p;
    }
    const QRect visible(QPoint(0, 0), window->size().boundedTo(kDisplay));
    if (!visible.contains(r))
        return QStringLiteral("at %1,%2 %3x%4, beyond the display").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    return QString();
}

// The commands a window shows: its push and tool buttons.
std::vector<QPointer<QAbstractButton>> commandsOf(QWidget *window)
{
    std::vector<QPointer<QAbstractButton>> list;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if ((qobject_cast<QPushButton *>(b) || qobject_cast<QToolButton *>(b)) && b->window() == window &&
            b->isVisibleTo(window))
            list.emplace_back(b);
    return list;
}

void expectUsable(QWidget *window, const char *when)
{
    SCOPED_TRACE(QStringLiteral("%1 %2").arg(window->objectName(), QLatin1String(when)).toStdString());
    fitToDisplay(window);
    EXPECT_LE(window->width(), kDisplay.width());
    EXPECT_LE(window->height(), kDisplay.height());
    const auto commands = commandsOf(window);
    EXPECT_FALSE(commands.empty()) << "no command shown";
    for (QAbstractButton *b : commands) {
        const QString why = whereHidden(b, window);
        EXPECT_TRUE(why.isEmpty()) << b->objectName().toStdString() << " \"" << b->text().toStdString()
                                   << "\": " << why.toStdString();
    }
}

// The year panel of an editor: a year box and its "Apri".
bool openYear(QWidget *window)
{
    QLineEdit *year = nullptr;
    QPushButton *open = nullptr;
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->objectName().startsWith(QLatin1String("txtAnno")) && e->isVisibleTo(window))
            year = e;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->objectName().startsWith(QLatin1String("btnApri")) && b->isVisibleTo(window))
            open = b;
    if (!year || !open)
        return false;
    year->setText(QStringLiteral("2026"));
    QTest::mouseClick(open, Qt::LeftButton);
    testsupport::processEvents();
    return true;
}

// Presses every command of the window but its exit; the dialogs they open
// are checked by the modal seam.
void pressEveryCommand(QWidget *window)
{
    for (const QPointer<QAbstractButton> &b : commandsOf(window)) {
        if (!b || !b->isVisibleTo(window) || !b->isEnabled() || b->objectName().contains(QLatin1String("Esci")))
            continue;
        b->click();
        testsupport::processEvents();
    }
}

std::vector<QWidget *> shownScreens()
{
    std::vector<QWidget *> list;
    for (QWidget *s : allScreens())
        if (!s->isHidden())
            list.push_back(s);
    return list;
}

void hideAll()
{
    for (QWidget *s : allScreens())
        s->hide();
}

class ScreenSize : public testsupport::ScreensTest
{
};

} // namespace

TEST_F(ScreenSize, EveryScreenOpenEditorAndDialogFitsA1366x768Display)
{
    std::set<QString> dialogs;
    platform::setModalHandler([&dialogs](QDialog *d) {
        dialogs.insert(d->objectName());
        if (!kScreenSized.count(d->objectName()))
            expectUsable(d, "opened by a command");
        return int(QDialog::Rejected);
    });

    const std::vector<QWidget *> screens = allScreens();
    ASSERT_FALSE(screens.empty());
    for (QWidget *screen : screens) {
        hideAll();
        showScreen(screen);
        expectUsable(screen, "as it opens");
        std::vector<QWidget *> working{screen};
        if (openYear(screen)) {
            // "Apri" shows the year in place, or opens the screen that shows it.
            working = shownScreens();
            for (QWidget *s : working)
                expectUsable(s, "with the year open");
        }
        for (QWidget *s : working)
            pressEveryCommand(s);
    }
    hideAll();
    resetApplicationTerminated();

    // The commands reached the dialogs: lookups, exports, lists, checks.
    for (const char *name : {"frmTrovaClienti", "frmExpPrenotazioni", "frmListino", "frmCodFisc", "frmRiepMensilePren",
                             "frmAllegaCartella", "frmGuida"})
        EXPECT_TRUE(dialogs.count(QLatin1String(name))) << name;
}
