/*
 * Checks that the main menu's eighth application button shows the booking editor on its start page
 * for 2026 and hides the menu. Closing the editor brings the menu back.
 */
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "bookings/frmPrenotazioni.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QLineEdit>

class BookingMenuTest : public testsupport::RotalisTest
{
protected:
    void TearDown() override
    {
        // The screens built by createScreens are torn down before the base fixture, so none
        // outlives the test.
        destroyScreens();
        RotalisTest::TearDown();
    }
};

TEST_F(BookingMenuTest, EighthButtonOpensTheBookingEditorAndClosingReturnsToTheMenu)
{
    createScreens();
    ASSERT_NE(frmAvvio, nullptr);
    ASSERT_NE(frmPrenotazioni, nullptr);
    showMainMenu();
    frmAvvio->imgAppClick(8);
    EXPECT_FALSE(frmPrenotazioni->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    // The editor opens on its start page, not on a booking.
    EXPECT_FALSE(frmPrenotazioni->panAvvio->isHidden());
    EXPECT_EQ(frmPrenotazioni->txtAnno->text(), "2026");
    frmPrenotazioni->close();
    EXPECT_TRUE(frmPrenotazioni->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}
