/*
 * Drives the application's windows through real clicks and keys, checking the outcomes that the
 * fixture records: the messages shown, the dialogs shown and the URLs opened. Before each test the
 * stored password is set to ROTALIS, the screens are built, and the login window is shown and made
 * active. The tests cover login, the order of the checks when changing the password, store
 * failures, the main menu's buttons, the guide, the splash, the site and exiting. The last test
 * stands alone and checks that Qt's own texts switch to Italian.
 */
#include "app/PasswordStore.h"
#include "app/frmAvvio.h"
#include "app/frmCambiaPassword.h"
#include "dialogs/frmGuida.h"
#include "app/frmPassword.h"
#include "app/frmSplash.h"
#include "app/ui/Application.h"
#include "app/ui/Screens.h"
#include "platform/CheckedWrite.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTranslator>

using platform::MsgKind;

// The fixture's SetUp and TearDown give every test fresh screens and a known stored password.
class AppWindows : public testsupport::RotalisTest
{
protected:
    // The termination flag is reset so an exit from an earlier test cannot show up here. The
    // password write is asserted before the screens are built, and the login window is made active
    // so that simulated keys reach it.
    void SetUp() override
    {
        RotalisTest::SetUp();
        resetApplicationTerminated();
        ASSERT_TRUE(passwordstore::write("ROTALIS"));
        createScreens();
        showScreen(frmPassword);
        QApplication::setActiveWindow(frmPassword);
    }
    // Screens are destroyed before the flag reset and the base teardown, the reverse of SetUp.
    void TearDown() override
    {
        destroyScreens();
        resetApplicationTerminated();
        RotalisTest::TearDown();
    }
    // Types through the real key path and finishes with Return, so what is tested is what Enter
    // does in the login box.
    void login(const QString &typed)
    {
        frmPassword->txtPassword->setFocus();
        QTest::keyClicks(frmPassword->txtPassword, typed);
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }
    // Uses EXPECT rather than ASSERT, so a failed read is reported but the test goes on with an
    // empty string.
    QString stored()
    {
        QString s;
        EXPECT_EQ(passwordstore::readStored(s), passwordstore::ReadResult::Ok);
        return s;
    }
};

TEST_F(AppWindows, OnlyTheLoginIsVisibleAtStart)
{
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
    EXPECT_FALSE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_EQ(frmPassword->windowTitle(), " Rotalis R.V.D. 5.0 - Autenticazione");
}

// "  rOtAlIs " matches the stored "ROTALIS": surrounding spaces are ignored and the letter case is
// folded.
TEST_F(AppWindows, RightPasswordInAnyLetterCaseOpensTheMenu)
{
    login("  rOtAlIs ");
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

// "rotali" is one letter short: it gives exactly one plain message, clears the box and stays on
// the login window.
TEST_F(AppWindows, WrongPasswordIsRefusedAndCleared)
{
    login("rotali");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(messages[0].text, "Attenzione: password errata.");
    EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible());
}

// Three spaces leave OK disabled and Return checks nothing; a single real letter is enough to
// enable OK.
TEST_F(AppWindows, BlankTypingNeitherEnablesOkNorChecks)
{
    login("   ");
    EXPECT_FALSE(frmPassword->cmdOK->isEnabled());
    EXPECT_TRUE(messages.empty());
    QTest::keyClicks(frmPassword->txtPassword, "x");
    EXPECT_TRUE(frmPassword->cmdOK->isEnabled());
}

// Stored "PASSÈ": "passè" is refused while "passÈ" is accepted, so only unaccented letters have
// their case folded.
TEST_F(AppWindows, AccentedLettersAreNotFolded)
{
    ASSERT_TRUE(passwordstore::write(QStringLiteral("PASSÈ")));
    // Accented letters are typed through their text (no ASCII key for them).
    frmPassword->txtPassword->setText(QStringLiteral("passè"));
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_EQ(lastMessage(), "Attenzione: password errata.");
    frmPassword->txtPassword->setText(QStringLiteral("passÈ"));
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    EXPECT_TRUE(frmAvvio->isVisible());
}

// A missing store reads as a wrong password, while an unreadable stored value gives the read-error
// message instead, and the login window stays open.
TEST_F(AppWindows, MissingOrDamagedStore)
{
    QFile::remove(passwordstore::path());
    login("ROTALIS");
    EXPECT_EQ(lastMessage(), "Attenzione: password errata.");
    platform::IniFile(passwordstore::path()).writeString("Accesso", "Valore", "73ZZ");
    login("ROTALIS");
    EXPECT_EQ(lastMessage(), QStringLiteral("Attenzione: si è verificato un errore durante la procedura di lettura "
                                            "della password. Si consiglia di reinstallare il software."));
    EXPECT_TRUE(frmPassword->isVisible());
}

// The checks run in order. The old password is checked first, and only its box is emptied. Then
// the confirmation is compared with its letter case, and both new boxes are emptied. Then
// characters the store cannot hold are refused. The store keeps "ROTALIS" until all three checks
// pass.
TEST_F(AppWindows, ChangePasswordChecksInOrder)
{
    QTest::mouseClick(frmPassword->btnCambiaPassword, Qt::LeftButton);
    ASSERT_TRUE(frmCambiaPassword->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
    TfrmCambiaPassword *w = frmCambiaPassword;

    // Wrong old password: only that field is emptied.
    w->txtPasswordOld->setText("sbagliata");
    w->txtPasswordNew->setText("nuova");
    w->txtConferma->setText("nuova");
    ASSERT_TRUE(w->cmdOK->isEnabled());
    // Calls the OK handler directly once OK is known to be enabled.
    w->cmdOKClick();
    EXPECT_EQ(lastMessage(), "Attenzione: vecchia password errata.");
    EXPECT_TRUE(w->txtPasswordOld->text().isEmpty());
    EXPECT_EQ(w->txtPasswordNew->text(), "nuova");

    // Letter case counts between new password and confirmation.
    w->txtPasswordOld->setText("rotalis");
    w->txtConferma->setText("NUOVA");
    w->cmdOKClick();
    EXPECT_EQ(lastMessage(), QStringLiteral("Attenzione: la nuova password non è stata confermata correttamente. "
                                            "E' necessario reinserire entrambi i valori."));
    EXPECT_TRUE(w->txtPasswordNew->text().isEmpty());
    EXPECT_TRUE(w->txtConferma->text().isEmpty());
    EXPECT_EQ(stored(), "ROTALIS");

    // A character the store cannot hold is refused.
    w->txtPasswordNew->setText(QStringLiteral("π"));
    w->txtConferma->setText(QStringLiteral("π"));
    w->cmdOKClick();
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: la nuova password contiene caratteri non ammessi."));
    EXPECT_EQ(stored(), "ROTALIS");

    // " nuova " against "nuova" passes because spaces are trimmed. The value is stored upper-cased
    // as "NUOVA", and the window gives way to an emptied login box, where "Nuova" then logs in.
    w->txtPasswordNew->setText(" nuova ");
    w->txtConferma->setText("nuova");
    w->cmdOKClick();
    EXPECT_EQ(lastMessage(), "Modifica della password completata con successo.");
    EXPECT_EQ(stored(), "NUOVA");
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(frmPassword->isVisible());
    EXPECT_TRUE(frmPassword->txtPassword->text().isEmpty());

    login("Nuova");
    EXPECT_TRUE(frmAvvio->isVisible());
}

// While the FullDiskForTests object lives, writes fail. Afterwards there must be exactly one error
// message, the store's bytes must be identical to those before, and it must still read "ROTALIS".
TEST_F(AppWindows, ChangePasswordOnAFullDiskKeepsTheOldStore)
{
    const QByteArray before = testsupport::readFile(passwordstore::path());
    frmPassword->btnCambiaPasswordClick();
    TfrmCambiaPassword *w = frmCambiaPassword;
    w->txtPasswordOld->setText("rotalis");
    w->txtPasswordNew->setText("nuova");
    w->txtConferma->setText("nuova");
    {
        platform::FullDiskForTests full;
        w->cmdOKClick();
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Attenzione: si è verificato un errore durante la procedura di "
                                               "modifica della password. Si consiglia di reinstallare il software."));
    EXPECT_EQ(testsupport::readFile(passwordstore::path()), before);
    EXPECT_EQ(stored(), "ROTALIS");
}

// Enter moves the focus old → new → confirmation → old again; it never triggers OK, shows no
// message and leaves the store untouched.
TEST_F(AppWindows, ChangeWindowEnterCyclesAndNeverSaves)
{
    frmPassword->btnCambiaPasswordClick();
    TfrmCambiaPassword *w = frmCambiaPassword;
    QApplication::setActiveWindow(w);
    w->txtPasswordOld->setFocus();
    QTest::keyClicks(w->txtPasswordOld, "rotalis");
    QTest::keyClick(w->txtPasswordOld, Qt::Key_Return);
    EXPECT_TRUE(w->txtPasswordNew->hasFocus());
    QTest::keyClicks(w->txtPasswordNew, "a");
    QTest::keyClick(w->txtPasswordNew, Qt::Key_Return);
    EXPECT_TRUE(w->txtConferma->hasFocus());
    QTest::keyClicks(w->txtConferma, "a");
    QTest::keyClick(w->txtConferma, Qt::Key_Return);
    EXPECT_TRUE(w->txtPasswordOld->hasFocus());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(stored(), "ROTALIS");
}

// A store that can be neither read nor replaced leaves the change window open with its boxes still
// filled, so the user can try again.
TEST_F(AppWindows, FailedStoreWriteKeepsTheWindowAndFields)
{
    frmPassword->btnCambiaPasswordClick();
    TfrmCambiaPassword *w = frmCambiaPassword;
    // The store's path is taken by a folder: it can be neither read nor replaced.
    QFile::remove(passwordstore::path());
    ASSERT_TRUE(QDir(folder()).mkdir("unins000.dll"));
    w->txtPasswordOld->setText("rotalis");
    w->txtPasswordNew->setText("x");
    w->txtConferma->setText("x");
    w->cmdOKClick();
    EXPECT_EQ(lastMessage(), QStringLiteral("Attenzione: si è verificato un errore durante la procedura di modifica "
                                            "della password. Si consiglia di reinstallare il software."));
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->txtPasswordOld->text(), "rotalis");
    EXPECT_EQ(w->txtConferma->text(), "x");
}

// Covers all twelve menu buttons, clicking the icon for odd n and the caption for even n. A window
// that screenByName cannot find must leave the menu shown. Closing any window must return to the
// menu, not to the login, and the application must never end.
TEST_F(AppWindows, MenuButtonsOpenTheirWindowAndClosingReturnsToMenu)
{
    login("ROTALIS");
    for (int n = 1; n <= 12; ++n) {
        SCOPED_TRACE(n);
        QWidget *screen = screenByName(TfrmAvvio::windowOf(n));
        // Icon and caption do the same; a window not in this build does nothing.
        if (n % 2)
            QTest::mouseClick(frmAvvio->imgApp[n - 1], Qt::LeftButton);
        else
            QTest::mouseClick(frmAvvio->btnApp[n - 1], Qt::LeftButton);
        if (!screen) {
            EXPECT_TRUE(frmAvvio->isVisible());
            continue;
        }
        EXPECT_TRUE(screen->isVisible());
        EXPECT_FALSE(frmAvvio->isVisible());
        screen->close();
        EXPECT_TRUE(frmAvvio->isVisible());
        EXPECT_FALSE(screen->isVisible());
        EXPECT_FALSE(frmPassword->isVisible());
    }
    EXPECT_FALSE(applicationTerminated());
}

// The modalScript entry receives the guide when it opens modally, copies its title and text, and
// returns 0 as the dialog's result. The guide's source text holds "\r\n\r\n", yet the shown text
// has no '\r'.
TEST_F(AppWindows, MenuGuideSiteAboutAndExit)
{
    login("ROTALIS");
    QString titolo, testo;
    modalScript.push_back([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
        return 0;
    });
    frmAvvio->imgGuida->click();
    EXPECT_EQ(titolo, "Uno sguardo a Rotalis R.V.D. 5.0");
    EXPECT_TRUE(testo.contains("ROTALIS"));
    EXPECT_FALSE(testo.contains(u'\r'));
    EXPECT_TRUE(testoGuidaAvvio().contains("\r\n\r\n"));

    frmAvvio->imgInfo->click();
    // Index 1 is the splash because index 0 is the guide shown just before.
    ASSERT_EQ(dialogsShown.size(), 2u);
    EXPECT_EQ(dialogsShown[1], "frmSplash");

    frmAvvio->imgSito->click();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl(sitoProduttore()));

    EXPECT_FALSE(applicationTerminated());
    // Only closing the menu itself ends the program; the guide, the splash and the site before it
    // must not.
    frmAvvio->close();
    EXPECT_TRUE(applicationTerminated());
}

// Pressing turns the link orange but opens nothing; the release restores dark blue and opens
// Guida.pdf from the program's folder as a local file.
TEST_F(AppWindows, GuidePdfLinkOpensTheQuotedGuide)
{
    ASSERT_TRUE(testsupport::writeFile(file("Guida.pdf"), "%PDF-1.4\n%%EOF\n"));
    TfrmGuida g(frmAvvio);
    QTest::mousePress(g.lnkWeb, Qt::LeftButton);
    EXPECT_EQ(g.lnkWeb->styleSheet(), "color: #FFA500;");
    EXPECT_TRUE(opened.empty());
    QTest::mouseRelease(g.lnkWeb, Qt::LeftButton);
    EXPECT_EQ(g.lnkWeb->styleSheet(), "color: #00008B;");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(opened[0].isLocalFile());
    EXPECT_EQ(opened[0].toLocalFile(), QDir(folder()).filePath("Guida.pdf"));
    EXPECT_EQ(g.windowTitle(), " Guida all'utilizzo del software");
    EXPECT_TRUE(messages.empty());
}

// A table of cases, one per state of Guida.pdf. Every case must give one warning, and only a real
// PDF (handed 1) reaches the desktop; the others are refused before anything is opened. The link's
// colour returns to dark blue whatever happens.
TEST_F(AppWindows, AGuideThatCannotBeOpenedIsSaid)
{
    // What is in the program's folder under the guide's name, and whether
    // the desktop opens it.
    const struct
    {
        const char *what;
        const char *bytes; // nullptr: no file; "/": a folder
        bool desktopOpens;
        const char *warning;
        std::size_t handed;
    } cases[] = {
        {"missing", nullptr, true, "non è presente nella cartella del programma", 0},
        {"a folder", "/", true, "non può essere aperta", 0},
        {"not a PDF", "<html>guida</html>", true, "non può essere aperta", 0},
        {"empty", "", true, "non può essere aperta", 0},
        {"no viewer", "%PDF-1.4\n%%EOF\n", false, "impossibile aprire la guida", 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Both the folder and the file from the previous case are removed; rmdir fails harmlessly
        // when there is no folder.
        QDir(folder()).rmdir(QStringLiteral("Guida.pdf"));
        QFile::remove(file("Guida.pdf"));
        if (c.bytes && QByteArray(c.bytes) == "/")
            ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Guida.pdf")));
        else if (c.bytes)
            ASSERT_TRUE(testsupport::writeFile(file("Guida.pdf"), c.bytes));
        // Sets whether the desktop reports success for an open. In the "no viewer" case it reports
        // failure after the file has been handed over.
        platform::setShellAnswer(c.desktopOpens);
        // The records are cleared for each case, so the counts checked are that case's own.
        messages.clear();
        opened.clear();
        TfrmGuida g(frmAvvio);
        QTest::mousePress(g.lnkWeb, Qt::LeftButton);
        QTest::mouseRelease(g.lnkWeb, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MsgKind::Warning);
        EXPECT_TRUE(messages[0].text.startsWith("Attenzione: ")) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.warning))) << messages[0].text.toStdString();
        EXPECT_EQ(opened.size(), c.handed);
        EXPECT_EQ(g.lnkWeb->styleSheet(), "color: #00008B;");
    }
}

// The login window's exit button ends the program without going through the menu.
TEST_F(AppWindows, LoginExitEndsTheProgram)
{
    frmPassword->cmdEsci->click();
    EXPECT_TRUE(applicationTerminated());
}

// Not a fixture test. A text translated before the install must stay English and turn Italian
// after it, and the test skips when no translator is returned. The translator is removed and
// deleted so later tests see Qt's English texts again.
TEST(QtTexts, QtsOwnDialogsSpeakItalian)
{
    const QString primaIn = QCoreApplication::translate("QPlatformTheme", "Cancel");
    QTranslator *t = installItalianQtTexts(*QCoreApplication::instance());
    if (!t)
        GTEST_SKIP() << "Qt's Italian translations are not installed";
    EXPECT_EQ(primaIn, "Cancel");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Annulla");
    QCoreApplication::removeTranslator(t);
    delete t;
}
