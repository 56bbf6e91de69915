// The pictures of the commands: every screen, each editor with its year open
// and every dialog their commands open is walked, and each command picture is
// compared with the same command's picture in every other window.
#include "app/ui/Screens.h"
#include "common/ui/CommandPictures.h"
#include "platform/ui/Modal.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QIcon>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <map>
#include <vector>

namespace {

QImage drawn(const QIcon &icon)
{
    return icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Seen
{
    QString where; // window/button
    QImage picture;
};

// Command -> every picture it shows, with where it was seen.
using Pictures = std::map<QString, std::vector<Seen>>;

void collect(QWidget *window, Pictures &pictures)
{
    for (QToolButton *b : window->findChildren<QToolButton *>()) {
        const QString command = pictures::commandOf(b->objectName());
        if (command.isEmpty() || b->icon().isNull() || b->window() != window)
            continue;
        pictures[command].push_back({window->objectName() + u'/' + b->objectName(), drawn(b->icon())});
    }
}

// Presses the window's commands that open dialogs (not its exit).
void pressCommands(QWidget *window)
{
    std::vector<QPointer<QToolButton>> buttons;
    for (QToolButton *b : window->findChildren<QToolButton *>())
        if (b->window() == window && b->isVisibleTo(window))
            buttons.emplace_back(b);
    for (const QPointer<QToolButton> &b : buttons) {
        if (!b || !b->isEnabled() || b->objectName().contains(QLatin1String("Esci")))
            continue;
        b->click();
        testsupport::processEvents();
    }
}

class CommandPictures : public testsupport::ScreensTest
{
protected:
    // Every command picture of every screen and of the dialogs the screens'
    // commands open.
    Pictures walk()
    {
        Pictures pictures;
        platform::setModalHandler([&pictures](QDialog *d) {
            collect(d, pictures);
            return int(QDialog::Rejected);
        });
        for (QWidget *screen : allScreens()) {
            for (QWidget *s : allScreens())
                s->hide();
            showScreen(screen);
            collect(screen, pictures);
            if (testsupport::openYear(screen)) {
                for (QWidget *s : allScreens())
                    if (!s->isHidden())
                        collect(s, pictures);
            }
            for (QWidget *s : allScreens())
                if (!s->isHidden())
                    pressCommands(s);
        }
        for (QWidget *s : allScreens())
            s->hide();
        resetApplicationTerminated();
        return pictures;
    }
};

} // namespace

TEST_F(CommandPictures, TheSameCommandShowsTheSamePictureInEveryWindow)
{
    const Pictures pictures = walk();
    // The walk reached editors, menus and dialogs alike.
    for (const char *command : {"Salva", "Stampa", "Anteprima", "Sospese", "Word", "Esporta", "PDF", "Guida", "Esci"})
        EXPECT_TRUE(pictures.count(QLatin1String(command))) << command;
    EXPECT_GT(pictures.at(QStringLiteral("Guida")).size(), 10u);

    for (const auto &[command, seen] : pictures)
        for (const Seen &s : seen)
            EXPECT_EQ(s.picture, seen.front().picture)
                << command.toStdString() << ": " << s.where.toStdString() << " differs from "
                << seen.front().where.toStdString();

    // Different commands never share a picture (but those that do the same:
    // save and the photo's save, the two pending lists).
    for (auto a = pictures.begin(); a != pictures.end(); ++a)
        for (auto b = std::next(a); b != pictures.end(); ++b) {
            if (pictures::themeName(a->first) == pictures::themeName(b->first))
                continue;
            EXPECT_NE(a->second.front().picture, b->second.front().picture)
                << a->first.toStdString() << " and " << b->first.toStdString() << " look alike";
        }
}

TEST_F(CommandPictures, PicturesComeFromTheThemeAndSayWhatTheyDo)
{
    // The set-up installs the theme; without it the program's drawings stand in.
    if (!QIcon::hasThemeIcon(QStringLiteral("document-print")))
        GTEST_SKIP() << "the icon theme is not installed";
    const struct
    {
        const char *button;
        const char *theme;
    } cases[] = {
        {"cmdStampa", "document-print"},      {"cmdSalva", "document-save"},
        {"cmdAnteprima", "document-print-preview"}, {"cmdEsporta", "x-office-spreadsheet"},
        {"cmdPDF", "application-pdf"},        {"cmdWord", "x-office-document"},
        {"imgGuida", "help-contents"},        {"cmdEsci", "application-exit"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.button);
        const QIcon icon = pictures::forCommand(QLatin1String(c.button));
        EXPECT_EQ(drawn(icon), drawn(QIcon::fromTheme(QLatin1String(c.theme))));
    }
    // The quotes' help names the pending list's button "the hand with the coin".
    EXPECT_EQ(drawn(pictures::forCommand(QStringLiteral("cmdSospese"))), drawn(pictures::handWithCoin()));
    EXPECT_NE(drawn(pictures::forCommand(QStringLiteral("cmdStampa"))),
              drawn(pictures::forCommand(QStringLiteral("cmdSalva"))));
}

TEST_F(CommandPictures, ANameTheThemeLacksIsDrawnByTheProgram)
{
    const QImage own = drawn(pictures::themeOrDrawn(QStringLiteral("no-such-picture"), QStringLiteral("Stampa")));
    EXPECT_FALSE(own.isNull());
    EXPECT_EQ(own, drawn(pictures::drawnPicture(QStringLiteral("Stampa"))));
    EXPECT_NE(own, drawn(pictures::drawnPicture(QStringLiteral("Salva"))));
    // Names that are not commands keep the picture their window gives them.
    EXPECT_TRUE(pictures::forCommand(QStringLiteral("btnCodFisc")).isNull());
    EXPECT_TRUE(pictures::forCommand(QStringLiteral("Stampa")).isNull());
}
