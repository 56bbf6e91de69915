// Start-up builds the login alone; every other screen is built the first
// time it is used and kept for the run.
#include "app/PasswordStore.h"
#include "app/frmAvvio.h"
#include "app/frmPassword.h"
#include "app/ui/Application.h"
#include "app/ui/Screens.h"
#include "customers/frmClienti.h"
#include "quotes/PreventivoRecord.h"
#include "quotes/frmMenuPreventivi.h"
#include "quotes/frmPreventivi.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Each test starts at the login with a stored password. TearDown destroys every built screen, so
// the next test again finds only the login built.
class LazyScreens : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Clears a quit left over from an earlier test, so this run's screens are not treated as
        // closing.
        resetApplicationTerminated();
        // The password login() types; the test cannot go on if it is not stored.
        ASSERT_TRUE(passwordstore::write("ROTALIS"));
        showLogin();
        // The login is made the active window so the simulated clicks and keys reach its password
        // box.
        QApplication::setActiveWindow(frmPassword);
    }
    void TearDown() override
    {
        destroyScreens();
        resetApplicationTerminated();
        RotalisTest::TearDown();
    }
    void login()
    {
        QTest::mouseClick(frmPassword->txtPassword, Qt::LeftButton);
        QTest::keyClicks(frmPassword->txtPassword, "ROTALIS");
        QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    }
    // Names in the order builtScreens() lists them. The tests compare whole vectors, so building
    // order matters as well as membership.
    static std::vector<QString> builtNames()
    {
        std::vector<QString> names;
        for (QWidget *w : builtScreens())
            names.push_back(w->objectName());
        return names;
    }
};

using Names = std::vector<QString>;

} // namespace

TEST_F(LazyScreens, StartUpBuildsAndShowsTheLoginAloneAndTheLoginBuildsTheMenu)
{
    EXPECT_EQ(builtNames(), Names{"frmPassword"});
    EXPECT_TRUE(frmPassword->isVisible());
    // A wrong password builds nothing more.
    QTest::mouseClick(frmPassword->txtPassword, Qt::LeftButton);
    QTest::keyClicks(frmPassword->txtPassword, "SBAGLIATA");
    QTest::keyClick(frmPassword->txtPassword, Qt::Key_Return);
    // After the wrong password, the login is still the only screen built.
    EXPECT_EQ(builtNames(), Names{"frmPassword"});
    login();
    // The menu is built by the login and listed after it.
    EXPECT_EQ(builtNames(), (Names{"frmPassword", "frmAvvio"}));
    EXPECT_TRUE(frmAvvio->isVisible());
    EXPECT_FALSE(frmPassword->isVisible());
}

TEST_F(LazyScreens, AScreenIsBuiltOnItsFirstOpeningAndKept)
{
    login();
    // The customers screen is not built until first opened.
    EXPECT_EQ(frmClienti.built(), nullptr);
    QTest::mouseClick(frmAvvio->imgApp[0], Qt::LeftButton);
    // A QPointer goes null if its window is deleted. The later ASSERT_TRUE(primo) therefore proves
    // the screen outlived "Esci".
    const QPointer<QWidget> primo = frmClienti.built();
    ASSERT_NE(primo, nullptr);
    EXPECT_TRUE(primo->isVisible());
    EXPECT_EQ(builtNames(), (Names{"frmPassword", "frmAvvio", "frmClienti"}));
    QTest::mouseClick(frmClienti->cmdEsci, Qt::LeftButton);
    EXPECT_TRUE(frmAvvio->isVisible());

    // Opened again, by its caption: the same window, not a new one.
    QTest::mouseClick(frmAvvio->btnApp[0], Qt::LeftButton);
    ASSERT_TRUE(primo);
    EXPECT_EQ(frmClienti.built(), primo.data());
    EXPECT_EQ(screenByName("frmClienti"), primo.data());
    EXPECT_TRUE(primo->isVisible());
    // Reopening adds nothing: still login, menu and customers.
    EXPECT_EQ(builtScreens().size(), 3u);
}

TEST_F(LazyScreens, TheQuoteChooserHandsTheYearToTheEditorItBuilds)
{
    login();
    QTest::mouseClick(frmAvvio->imgApp[4], Qt::LeftButton);
    ASSERT_TRUE(frmMenuPreventivi.built() && frmMenuPreventivi.built()->isVisible());
    // Opening the chooser does not build the quote editor.
    EXPECT_EQ(frmPreventivi.built(), nullptr);
    auto *anno = frmMenuPreventivi->txtAnnoPreventivi;
    // Cleared first, because keyClicks adds to whatever text the box already holds.
    anno->clear();
    QTest::mouseClick(anno, Qt::LeftButton);
    QTest::keyClicks(anno, "2025");
    QTest::mouseClick(frmMenuPreventivi->btnApriPreventivi, Qt::LeftButton);

    ASSERT_NE(frmPreventivi.built(), nullptr);
    EXPECT_TRUE(frmPreventivi.built()->isVisible());
    // The editor built by the chooser opens the archive of the typed year, 2025.
    EXPECT_EQ(frmPreventivi->lblFile->text(), preventivi::archivePath("2025"));
    EXPECT_EQ(frmPreventivi->windowTitle(), " Rotalis R.V.D. 5.0 - Emissione preventivi anno 2025");
    EXPECT_TRUE(messages.empty());
}
