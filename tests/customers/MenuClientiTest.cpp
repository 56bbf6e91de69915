/*
 * Checks that the start screen's first app button hands control to the customer editor, and that
 * leaving the editor brings the start screen back without any prompt. The screens are built after
 * the base setup and destroyed before its teardown, so each test starts from fresh screens.
 */
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "customers/frmClienti.h"
#include "support/TestSupport.h"

#include <QLineEdit>
#include <QTest>
#include <QToolButton>

class MenuClientiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        createScreens();
    }
    void TearDown() override
    {
        destroyScreens();
        RotalisTest::TearDown();
    }
};

TEST_F(MenuClientiTest, FirstButtonOpensTheEditorAndClosingReturnsToTheMenu)
{
    ASSERT_NE(frmClienti, nullptr);
    EXPECT_EQ(screenByName("frmClienti"), frmClienti);
    showScreen(frmAvvio);
    auto *primo = frmAvvio->findChild<QToolButton *>("imgApp01");
    ASSERT_NE(primo, nullptr);
    QTest::mouseClick(primo, Qt::LeftButton);
    EXPECT_FALSE(frmClienti->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    EXPECT_EQ(frmClienti->windowTitle(), " Rotalis R.V.D. 5.0 - Archivio Clienti");

    // An unsaved change to the surname: the exit still closes the editor quietly, as the empty
    // message list at the end shows.
    frmClienti->txtCognome->setText("Rossi");
    QTest::mouseClick(frmClienti->cmdEsci, Qt::LeftButton);
    EXPECT_TRUE(frmClienti->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
    EXPECT_TRUE(messages.empty()); // nothing asked, nothing saved
}
