/*
 * Tests the full-screen zoom and slideshow windows that the fleet editor opens as modal dialogs.
 * The fixture shows a fresh editor and points the global frmAutoparco at it. Each modalScript
 * lambda runs once the dialog is open, acts on it and returns its result. Two tests swap in their
 * own message handler, which records whether the slideshow timer was running when a message
 * appeared.
 */
#include "FleetTestUtil.h"
#include "support/TestSupport.h"

#include "fleet/frmAutoparco.h"
#include "fleet/frmFotoSchermo.h"
#include "fleet/ui/PhotoFrame.h"
#include "platform/ui/MessageBox.h"

#include <QDir>
#include <QTest>

using namespace fleettest;

class PhotoWindowsTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frmAutoparco = editor = new TfrmAutoparco();
        editor->show();
    }
    void TearDown() override
    {
        delete editor;
        frmAutoparco = nullptr;
        RotalisTest::TearDown();
    }
    TfrmAutoparco *editor = nullptr;
};

TEST_F(PhotoWindowsTest, ZoomShowsTheEditorsPictureAndClosesOnAClick)
{
    // The picture is larger than the editor's frame, so the check below shows the zoom gets it at
    // full size.
    editor->imgFoto->setPicture(tinta(Qt::darkGreen, 1200, 800));
    QImage shown;
    int result = -1;
    modalScript.push_back([&](QDialog *d) {
        auto *z = static_cast<TfrmZoom *>(d);
        EXPECT_EQ(d->windowTitle(), " Fai clic sulla foto per chiudere questa finestra");
        z->show();
        shown = z->imgFoto->picture();
        // The zoom's frame is exactly the size dimensioneSchermo gives for the zoom window.
        EXPECT_EQ(z->imgFoto->size(), dimensioneSchermo(z));
        // A click on the picture closes the zoom as accepted.
        QTest::mouseClick(z->imgFoto, Qt::LeftButton);
        result = z->result();
        return result;
    });
    editor->btnZoomFoto->click();
    EXPECT_EQ(shown.size(), QSize(1200, 800)); // the picture at its own size, fitted by the frame
    EXPECT_EQ(result, QDialog::Accepted);
    // A vehicle without photo: the zoom shows the editor's placeholder.
    editor->cmdNuovo->click();
    modalScript.push_back([&](QDialog *d) {
        shown = static_cast<TfrmZoom *>(d)->imgFoto->picture();
        return 0;
    });
    editor->btnZoomFoto->click();
    // With no photo, the zoom receives the editor's placeholder image itself.
    EXPECT_EQ(shown, editor->imgBianco);
}

TEST_F(PhotoWindowsTest, TheSlideshowWalksTheRecordsAndStartsAgain)
{
    scrivi({veicolo("Auto", "Fiat", "Panda", "A1"), veicolo("Auto", "Fiat", "Punto", "A2"),
            veicolo("Auto", "Fiat", "Tipo", "A3")});
    // Vehicle 2 has no photo file on purpose.
    ASSERT_TRUE(autoparco::savePhoto("1", tinta(Qt::red)));
    ASSERT_TRUE(autoparco::savePhoto("3", tinta(Qt::blue)));
    std::vector<QString> labels;
    std::vector<QColor> colours;
    modalScript.push_back([&](QDialog *d) {
        auto *s = static_cast<TfrmSlideshow_Automezzi *>(d);
        EXPECT_EQ(d->windowTitle(), " Slide Show Parco Veicoli");
        s->show();
        // The timer runs as soon as the show is shown, with a 6000 ms interval.
        EXPECT_TRUE(s->Timer->isActive());
        EXPECT_EQ(s->Timer->interval(), 6000);
        // Before the first step the show has the placeholder and no position.
        EXPECT_EQ(s->imgFoto->picture(), s->imgBianco);
        EXPECT_TRUE(s->lblPosizione->text().isEmpty());
        // Each cmdAvanti click takes one step, as a timer tick would.
        for (int tick = 0; tick < 6; ++tick) {
            s->cmdAvanti->click();
            labels.push_back(s->lblPosizione->text());
            const QImage pic = s->imgFoto->picture();
            colours.push_back(pic == s->imgBianco ? QColor() : centro(pic));
        }
        QTest::mouseClick(s->imgFoto, Qt::LeftButton);
        return s->result();
    });
    editor->cmdSlideshow->click();
    // After record 3 the position reads "0" and keeps the last photo for one more step, then the
    // show starts again from 1.
    EXPECT_EQ(labels, std::vector<QString>({"1", "2", "3", "0", "1", "2"}));
    EXPECT_TRUE(simile(colours[0], Qt::red));
    // An invalid QColor marks a step that showed the placeholder.
    EXPECT_FALSE(colours[1].isValid()); // no photo file: the placeholder for its turn
    EXPECT_TRUE(simile(colours[2], Qt::blue));
    EXPECT_TRUE(simile(colours[3], Qt::blue)); // the last photo stays a second interval
    EXPECT_TRUE(simile(colours[4], Qt::red));
    EXPECT_TRUE(messages.empty());
}

TEST_F(PhotoWindowsTest, PhotoWindowsFillTheScreenWithoutAWindowManager)
{
    // Both windows take the screen's whole available area themselves before
    // they are shown, as the price-list view does: no window manager is
    // needed to maximise them.
    const QRect area = editor->screen()->availableGeometry();
    // Geometry and maximised state are checked right after construction, before either window is
    // shown.
    TfrmZoom zoom(editor);
    EXPECT_EQ(zoom.geometry(), area);
    EXPECT_TRUE(zoom.windowState() & Qt::WindowMaximized);
    TfrmSlideshow_Automezzi show(editor);
    EXPECT_EQ(show.geometry(), area);
    EXPECT_TRUE(show.windowState() & Qt::WindowMaximized);

    // Opened by the editor, the picture lies in the middle of the window.
    scrivi({veicolo("Auto", "Fiat", "Panda", "A1")});
    QRect window, panel;
    modalScript.push_back([&](QDialog *d) {
        // Lets the layout settle so the container's geometry is final.
        testsupport::processEvents();
        window = d->rect();
        panel = static_cast<TfrmSlideshow_Automezzi *>(d)->panContainer->geometry();
        EXPECT_TRUE(d->windowState() & Qt::WindowMaximized);
        return 0;
    });
    editor->cmdSlideshow->click();
    EXPECT_EQ(panel.size(), dimensioneSchermo(editor));
    // A tolerance of one pixel allows for an odd difference between the window and panel sizes.
    EXPECT_LE(std::abs(panel.center().x() - window.center().x()), 1);
    EXPECT_LE(std::abs(panel.center().y() - window.center().y()), 1);
}

TEST_F(PhotoWindowsTest, AnEmptyArchiveEndsTheShowAfterItsMessageWithTheTimerStopped)
{
    bool timerDuringMessage = true;
    TfrmSlideshow_Automezzi *show = nullptr;
    // show stays null until the script runs, so a message raised before the dialog opens reads as
    // the timer being stopped.
    platform::setMessageHandler([&](platform::MsgKind kind, const QString &text, platform::MsgAnswer) {
        messages.push_back({kind, text});
        timerDuringMessage = show && show->Timer->isActive();
        return platform::MsgAnswer::Ok;
    });
    int result = -1;
    bool timerAfter = true;
    modalScript.push_back([&](QDialog *d) {
        show = static_cast<TfrmSlideshow_Automezzi *>(d);
        show->show();
        // The first step finds no records, shows the message with the timer stopped and ends the
        // show as rejected.
        show->cmdAvanti->click();
        result = show->result();
        timerAfter = show->Timer->isActive();
        return result;
    });
    editor->cmdSlideshow->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MsgKind::Information);
    EXPECT_EQ(messages[0].text, "L'archivio non contiene nessuna scheda.");
    EXPECT_FALSE(timerDuringMessage);
    EXPECT_FALSE(timerAfter);
    EXPECT_EQ(result, QDialog::Rejected);
    // The archive file exists afterwards although the test never wrote it.
    EXPECT_TRUE(QFile::exists(autoparco::archivePath()));
}

TEST_F(PhotoWindowsTest, AnArchiveThatCannotBeOpenedIsReportedAndTheShowGoesOn)
{
    // A folder at the archive's path makes the archive impossible to open.
    ASSERT_TRUE(QDir().mkpath(autoparco::archivePath())); // a folder where the archive should be
    bool timerDuringMessage = true;
    TfrmSlideshow_Automezzi *show = nullptr;
    platform::setMessageHandler([&](platform::MsgKind kind, const QString &text, platform::MsgAnswer) {
        messages.push_back({kind, text});
        timerDuringMessage = show && show->Timer->isActive();
        return platform::MsgAnswer::Ok;
    });
    bool timerAfter = false;
    modalScript.push_back([&](QDialog *d) {
        show = static_cast<TfrmSlideshow_Automezzi *>(d);
        show->show();
        show->cmdAvanti->click();
        // After the error the timer runs again and the position stays empty.
        timerAfter = show->Timer->isActive();
        EXPECT_TRUE(show->lblPosizione->text().isEmpty());
        return 0;
    });
    editor->cmdSlideshow->click();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, platform::MsgKind::Error);
    EXPECT_TRUE(messages[0].text.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    EXPECT_FALSE(timerDuringMessage);
    EXPECT_TRUE(timerAfter);
}
