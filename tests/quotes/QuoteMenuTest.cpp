/*
 * Tests the year chooser for quotes that the main menu's fifth app image opens: what it shows at
 * first, how the year box filters what is typed, how Apri hands the year to the quote editor, and
 * the help text. SetUp builds every screen, shows the main menu, clicks image 5 and makes the
 * chooser the active window; TearDown destroys the screens again. lblMemory tells where the
 * chooser stands: "avvio" while a year is being chosen, "preventivi" once the editor has the year.
 */
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "common/ui/Screens.h"
#include "dialogs/frmGuida.h"
#include "quotes/frmMenuPreventivi.h"
#include "quotes/frmPreventivi.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

class QuoteMenuTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        createScreens();
        showMainMenu();
        frmAvvio->imgAppClick(5);
        // Activating the chooser and processing events lets focus reach the year box, which the
        // first test checks.
        QApplication::setActiveWindow(frmMenuPreventivi);
        testsupport::processEvents();
    }
    void TearDown() override
    {
        destroyScreens();
        RotalisTest::TearDown();
    }
    TfrmMenuPreventivi *m() const { return frmMenuPreventivi; }
};

TEST_F(QuoteMenuTest, FifthButtonShowsTheChooserWithThisYear)
{
    ASSERT_NE(m(), nullptr);
    EXPECT_FALSE(m()->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    EXPECT_EQ(m()->txtAnnoPreventivi->text(), "2026");
    EXPECT_EQ(m()->lblMemory->text(), "avvio");
    EXPECT_EQ(QApplication::focusWidget(), m()->txtAnnoPreventivi);
    // Enter moves to Apri and opens nothing.
    QTest::keyClick(m()->txtAnnoPreventivi, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), m()->btnApriPreventivi);
    EXPECT_FALSE(m()->isHidden());
    // Closed without Apri: back to the main menu.
    m()->close();
    EXPECT_TRUE(m()->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}

TEST_F(QuoteMenuTest, OnlyDigitsAreTypedAndOnlyFourDigitsOpen)
{
    QLineEdit *anno = m()->txtAnnoPreventivi;
    anno->clear();
    // Letters, dots, dashes and blanks are dropped as they are typed, so only 2, 0, 2, 5 remain.
    QTest::keyClicks(anno, "2a0.2-5 ");
    EXPECT_EQ(anno->text(), "2025");
    QTest::keyClick(anno, Qt::Key_Home);
    QTest::keyClick(anno, Qt::Key_Backspace);
    EXPECT_EQ(anno->text(), "202"); // Home did nothing
    QTest::keyClicks(anno, "99");
    EXPECT_EQ(anno->text(), "2029"); // the fifth digit is refused
    // Two digits, nothing, and a blank set straight into the box are each refused with a single
    // warning, and the chooser stays open with its tag and the editor's file left empty.
    for (const char *typed : {"25", "", "20 6"}) {
        anno->setText(typed);
        messages.clear();
        m()->btnApriPreventiviClick();
        ASSERT_EQ(messages.size(), 1u) << typed;
        EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
        EXPECT_EQ(messages[0].text, "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
        EXPECT_FALSE(m()->isHidden());
        EXPECT_EQ(m()->lblMemory->text(), "avvio");
        EXPECT_EQ(frmPreventivi->lblFile->text(), "");
    }
}

TEST_F(QuoteMenuTest, ApriOpensTheYearInTheEditorAndTheEditorReturnsToTheMenu)
{
    m()->txtAnnoPreventivi->setText("2025");
    m()->btnApriPreventiviClick();
    EXPECT_EQ(frmPreventivi->lblFile->text(), file("2025.pre"));
    EXPECT_EQ(frmPreventivi->windowTitle(), " Rotalis R.V.D. 5.0 - Emissione preventivi anno 2025");
    EXPECT_EQ(m()->lblMemory->text(), "preventivi");
    EXPECT_TRUE(m()->isHidden());
    EXPECT_FALSE(frmPreventivi->isHidden());
    // Opening a year only points the editor at its file; nothing is created until the editor
    // writes.
    EXPECT_FALSE(QFile::exists(file("2025.pre")));
    frmPreventivi->close();
    EXPECT_TRUE(frmPreventivi->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
    // The next visit starts again from the chooser.
    frmAvvio->imgAppClick(5);
    EXPECT_EQ(m()->lblMemory->text(), "avvio");
    EXPECT_EQ(m()->txtAnnoPreventivi->text(), "2026");
}

TEST_F(QuoteMenuTest, HelpShowsTheSixParagraphs)
{
    QString title, body;
    // The script reads the guide's title and text and then closes it as rejected, so the test
    // never waits on a modal dialog.
    modalScript.push_back([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        if (g) {
            title = g->lblTitolo->text();
            body = g->txtGuida->toPlainText();
        }
        return int(QDialog::Rejected);
    });
    m()->imgGuidaClick();
    EXPECT_EQ(title, "App Emissione Preventivi");
    // Paragraphs are separated by a blank line, so splitting on "\n\n" must give exactly six.
    const QStringList paragraphs = body.split(QStringLiteral("\n\n"));
    ASSERT_EQ(paragraphs.size(), 6);
    EXPECT_TRUE(paragraphs[0].startsWith("L'app Emissione Preventivi è studiata per"));
    EXPECT_TRUE(paragraphs[2].startsWith("Per inserire un nuovo documento"));
    EXPECT_TRUE(paragraphs[5].startsWith("Il pulsante con l'icona di Excel"));
}
