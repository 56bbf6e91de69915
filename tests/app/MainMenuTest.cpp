// The main menu's application buttons: each opens its window in place of the
// menu, and closing the window brings the menu back. A subsystem that builds
// the window of a button adds its row.
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

namespace {

struct MenuRow
{
    int button;          // 1..12
    const char *window;  // object name of the window it opens
    const char *caption; // that window's title bar
};

const MenuRow kRows[] = {
    {1, "frmClienti", " Rotalis R.V.D. 5.0 - Archivio Clienti"},
    {2, "frmAutoparco", " Rotalis R.V.D. 5.0 - Parco Veicoli"},
    {3, "frmMenuScadenze", " Rotalis R.V.D. 5.0 - Scadenze Imminenti"},
    {4, "frmTariffario", " Rotalis R.V.D. 5.0 - Listino Tariffe"},
    {8, "frmPrenotazioni", " Rotalis R.V.D. 5.0 - Prenotazione Veicoli"},
    {10, "frmVerbali_Riconsegna", " Rotalis R.V.D. 5.0 - Verbali di Riconsegna Veicoli"},
};

class MainMenuTest : public testsupport::ScreensTest
{
};

} // namespace

TEST_F(MainMenuTest, EachButtonOpensItsWindowAndClosingBringsTheMenuBack)
{
    ASSERT_NE(frmAvvio, nullptr);
    for (const MenuRow &row : kRows) {
        SCOPED_TRACE(row.window);
        EXPECT_EQ(TfrmAvvio::windowOf(row.button), QLatin1String(row.window));
        QWidget *screen = screenByName(QLatin1String(row.window));
        ASSERT_NE(screen, nullptr);
        showMainMenu();
        // The picture and the caption under it do the same.
        QTest::mouseClick(frmAvvio->imgApp[std::size_t(row.button - 1)], Qt::LeftButton);
        EXPECT_FALSE(screen->isHidden());
        EXPECT_TRUE(frmAvvio->isHidden());
        EXPECT_EQ(screen->windowTitle(), QString::fromUtf8(row.caption));
        screen->close();
        EXPECT_TRUE(screen->isHidden());
        EXPECT_FALSE(frmAvvio->isHidden());

        QTest::mouseClick(frmAvvio->btnApp[std::size_t(row.button - 1)], Qt::LeftButton);
        EXPECT_FALSE(screen->isHidden());
        screen->close();
        EXPECT_FALSE(frmAvvio->isHidden());
    }
    EXPECT_TRUE(messages.empty());
}
