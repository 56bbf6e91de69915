/*
 * Checks that start-menu buttons 2 and 3 open the fleet editor and the deadlines menu while hiding
 * the start window, and that leaving either shows the start window again. createScreens builds the
 * shared forms the test reaches by global pointers, and destroyScreens frees them before the base
 * teardown.
 */
#include "support/TestSupport.h"

#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "fleet/frmAutoparco.h"
#include "fleet/frmScadenze.h"

class FleetMenuTest : public testsupport::RotalisTest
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

TEST_F(FleetMenuTest, TheSecondAndThirdMenuButtonsOpenTheFleetAndTheDeadlines)
{
    ASSERT_TRUE(frmAvvio && frmAutoparco && frmMenuScadenze);
    frmAvvio->show();
    frmAvvio->imgAppClick(2);
    EXPECT_FALSE(frmAutoparco->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    // A value is typed before leaving so the reopened editor can be seen to start blank.
    frmAutoparco->txtMarca->setText("Fiat");
    frmAutoparco->cmdEsci->click();
    EXPECT_TRUE(frmAutoparco->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
    // Shown again, the editor starts from a cleared sheet.
    frmAvvio->imgAppClick(2);
    EXPECT_TRUE(frmAutoparco->txtMarca->text().isEmpty());
    frmAutoparco->close();

    frmAvvio->imgAppClick(3);
    EXPECT_FALSE(frmMenuScadenze->isHidden());
    frmMenuScadenze->imgEsci->click();
    EXPECT_TRUE(frmMenuScadenze->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}
