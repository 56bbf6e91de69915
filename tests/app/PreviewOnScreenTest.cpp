// Every print preview opens inside the screen's available area on a
// 1366x768 display (the screen the test programs run on), with its page's
// foot and its scroll bars in sight, and in the application's fonts. Each row runs a real command of a
// screen, presses the action button of each window it opens, and lets the
// report layer open Qt's print preview, which the modal seam hands to the
// test. Tariffs, fines, the warehouse and the lists print without a preview.
#include "app/ui/Screens.h"
#include "common/RecordFile.h"
#include "fleet/AutomezzoRecord.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QScreen>
#include <QTest>
#include <QToolBar>

#include <functional>
#include <vector>

namespace {

struct PreviewRow
{
    const char *screen; // shown as from the main menu, its year opened
    const char *window; // the screen whose command opens the preview
    // The command, then the action button of each window it opens.
    std::vector<const char *> presses;
};

const std::vector<PreviewRow> kRows = {
    {"frmClienti", "frmClienti", {"cmdAnteprima"}},
    {"frmAutoparco", "frmAutoparco", {"cmdAnteprima", "btnStampa"}},
    {"frmPrenotazioni", "frmPrenotazioni", {"cmdAnteprima"}},
    {"frmContrattiRVD", "frmContrattiRVD", {"cmdStampa", "btnAnteprima"}},
    {"frmVerbali_Riconsegna", "frmVerbali_Riconsegna", {"cmdAnteprima", "btnSchedaVerifica"}},
    {"frmMenuPreventivi", "frmPreventivi", {"cmdAnteprima", "btnStampa"}},
    {"frmMenuCamere", "frmPlanning", {"cmdAnteprima", "btnStampa"}},
};

QAbstractButton *button(QWidget *window, const char *name)
{
    return window->findChild<QAbstractButton *>(QLatin1String(name));
}

class PreviewOnScreen : public testsupport::ScreensTest
{
protected:
    void SetUp() override
    {
        ScreensTest::SetUp();
        // The planner's chooser lists the vehicles of the fleet.
        AutomezzoRecord r{};
        r.Tipo.set(QStringLiteral("Autovettura"));
        r.Marca.set(QStringLiteral("Fiat"));
        r.Modello.set(QStringLiteral("Panda"));
        r.Targa.set(QStringLiteral("AB123CD"));
        TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(r));
    }

    // Opens each row's preview as the user does and hands it to `look`
    // before it is closed.
    void everyPreview(const std::function<void(const PreviewRow &, QPrintPreviewDialog *)> &look)
    {
        report::setPrintHandler({}); // the real print preview, through the modal seam
        for (const PreviewRow &row : kRows) {
            SCOPED_TRACE(row.window);
            messages.clear();
            QWidget *screen = screenByName(QLatin1String(row.screen));
            ASSERT_NE(screen, nullptr);
            showScreen(screen);
            if (QString::fromLatin1(row.screen) == QLatin1String("frmMenuCamere")) {
                auto *list = screen->findChild<QListWidget *>(QStringLiteral("lstRecords"));
                ASSERT_TRUE(list && list->count() == 1);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                                  list->visualItemRect(list->item(0)).center());
            }
            testsupport::openYear(screen);
            QWidget *window = screenByName(QLatin1String(row.window));
            ASSERT_TRUE(window && !window->isHidden());

            bool seen = false;
            modalScript.clear();
            for (std::size_t i = 1; i <= row.presses.size(); ++i)
                modalScript.push_back([&, i](QDialog *d) {
                    testsupport::processEvents();
                    if (auto *preview = qobject_cast<QPrintPreviewDialog *>(d)) {
                        seen = true;
                        if (!qEnvironmentVariableIsEmpty("ROTALIS_SHOTS"))
                            preview->grab().save(QDir(qEnvironmentVariable("ROTALIS_SHOTS"))
                                                     .filePath(QStringLiteral("anteprima_%1.png").arg(row.window)));
                        look(row, preview);
                        return int(QDialog::Rejected);
                    }
                    QAbstractButton *action = i < row.presses.size() ? button(d, row.presses[i]) : nullptr;
                    EXPECT_NE(action, nullptr) << d->objectName().toStdString();
                    if (action)
                        QTest::mouseClick(action, Qt::LeftButton);
                    return d->result();
                });
            QAbstractButton *command = button(window, row.presses.front());
            ASSERT_NE(command, nullptr);
            QTest::mouseClick(command, Qt::LeftButton);
            testsupport::processEvents();

            EXPECT_TRUE(seen) << "no preview opened";
            EXPECT_TRUE(messages.empty()) << lastMessage().toStdString();
            window->close();
            screen->close();
            testsupport::processEvents();
        }
    }
};

} // namespace

TEST_F(PreviewOnScreen, EveryPreviewOpensInsideTheAvailableAreaOfA1366x768Display)
{
    QScreen *display = QGuiApplication::primaryScreen();
    ASSERT_NE(display, nullptr);
    ASSERT_EQ(display->geometry().size(), QSize(1366, 768));
    const QRect area = display->availableGeometry();
    everyPreview([&](const PreviewRow &, QPrintPreviewDialog *d) {
        const QRect preview = d->frameGeometry();
        EXPECT_TRUE(area.contains(preview))
            << "preview at " << preview.x() << "," << preview.y() << " " << preview.width() << "x"
            << preview.height();
        // A page at 100 % and its toolbar want more height than the display has.
        EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
    });
}

// Every preview's toolbar (the page box, "100.0%", the buttons) is written
// in the application's fonts, also where the window it is opened from writes
// its boxes in bold (the return report).
TEST_F(PreviewOnScreen, EveryPreviewWritesItsToolbarInTheApplicationsFonts)
{
    everyPreview([](const PreviewRow &, QPrintPreviewDialog *d) {
        auto *bar = d->findChild<QToolBar *>();
        ASSERT_NE(bar, nullptr);
        const auto controls = bar->findChildren<QWidget *>();
        ASSERT_FALSE(controls.isEmpty());
        for (QWidget *w : controls) {
            SCOPED_TRACE(w->metaObject()->className());
            EXPECT_FALSE(w->font().bold()) << w->font().toString().toStdString();
            EXPECT_EQ(w->font().toString().toStdString(), QApplication::font(w).toString().toStdString());
        }
    });
}
