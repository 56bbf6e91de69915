#include "common/Money.h"
#include "common/ui/MoneyField.h"
#include "common/ui/WindowKit.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <ostream>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

namespace {

struct Case
{
    const char *variant;
    QString typed;
    QString shown;
};

VarianteImporto byName(const QString &name)
{
    if (name == "money4")
        return VarianteImporto::importo4();
    if (name == "money2")
        return VarianteImporto::importo2();
    if (name == "price")
        return VarianteImporto::prezzoPreventivo();
    if (name == "quantity")
        return VarianteImporto::quantitaPreventivo();
    if (name == "whole")
        return VarianteImporto::numeroIntero();
    if (name == "stock")
        return VarianteImporto::numeroInteroGiacenza();
    return VarianteImporto::inizioNumerazione();
}

} // namespace

TEST(NormalizzaImporto, TableOfVariants)
{
    const std::vector<Case> cases = {
        // Money, four decimals: the tariff, contract and fine fields.
        {"money4", "", "0,00"},
        {"money4", "   ", "0,00"},
        {"money4", "12", "12,00"},
        {"money4", "007", "7,00"},
        {"money4", "12,5", "12,50"},
        {"money4", "12,345", "12,345"},
        {"money4", "12,3456", "12,3456"},
        {"money4", "12,34567", "12,3457"},
        {"money4", "0,00004", "0,00"},
        {"money4", "0,03125", "0,0313"}, // exactly at the half: up
        {"money4", ",", "0,00"},
        {"money4", ",5", "0,50"},
        {"money4", "12,", "12,00"},
        {"money4", "1,2,3", "0,00"},
        {"money4", " 12,5 ", "12,50"},
        {"money4", "1234567890", "1234567890,00"},
        {"money4", "999999999999999", "999999999999999,00"},
        {"money4", "1E15", "0,00"},        // 10^15 does not convert
        {"money4", "1E400", "0,00"},       // not finite
        {"money4", "1,5E3", "1500,00"},
        {"money4", "25e-1", "2,50"},
        {"money4", "1E-2", "0,01"},
        {"money4", "1e", "0,00"},
        {"money4", "e5", "0,00"},
        {"money4", "+7", "7,00"},
        {"money4", "-12,5", "-12,50"},
        {"money4", "-0,03125", "-0,0313"}, // negatives mirror the positives
        {"money4", "-0,00004", "0,00"},    // never "-0"
        {"money4", "-,", "0,00"},
        {"money4", "--1", "0,00"},
        {"money4", "1.5", "0,00"},
        {"money4", "1 2", "0,00"},
        {"money4", "12a", "0,00"},
        {"money4", QString::fromUtf8("€12"), "0,00"},
        // Money, two decimals: warehouse.
        {"money2", "12,3456", "12,35"},
        {"money2", "0,125", "0,13"},
        {"money2", "-0,125", "-0,13"},
        {"money2", "3", "3,00"},
        {"money2", "x", "0,00"},
        // Quote price: empty stays empty.
        {"price", "", ""},
        {"price", "  ", ""},
        {"price", "3", "3,00"},
        {"price", "x", "0,00"},
        // Quote quantity and percentage: no completion, bad text emptied.
        {"quantity", "2,50", "2,5"},
        {"quantity", "10", "10"},
        {"quantity", "  ", "  "},
        {"quantity", ",", "0"},
        {"quantity", "1,00005", "1,0001"},
        {"quantity", "abc", ""},
        // Whole numbers.
        {"whole", "12,6", "13"},
        {"whole", "2,5", "3"},
        {"whole", "-2,5", "-3"},
        {"whole", "-2,4", "-2"},
        {"whole", "", "0"},
        {"whole", "1,2,", "0"},
        {"stock", "7,49", "7"},
        {"stock", "?", "0"},
        // Numbering start.
        {"start", "", "1"},
        {"start", "abc", "1"},
        {"start", "5,4", "5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(NormalizzaImporto(c.typed, byName(c.variant)), c.shown) << c.variant << " \"" << c.typed.toStdString() << "\"";
}

TEST(NormalizzaImporto, NormalisedTextIsStable)
{
    for (const char *t : {"12,50", "0,00", "12,3457", "-3,00", "1500,00"})
        EXPECT_EQ(NormalizzaImporto(t, VarianteImporto::importo4()), t);
}

TEST(MoneyText, CompletesToTwoDecimals)
{
    EXPECT_EQ(MoneyText(150), "150,00");
    EXPECT_EQ(MoneyText(12.5), "12,50");
    EXPECT_EQ(MoneyText(0), "0,00");
    EXPECT_EQ(MoneyText(12.34567), "12,3457");
    EXPECT_EQ(MoneyText(12.34567, 2), "12,35");
    EXPECT_EQ(MoneyText(-0.00001), "0,00");
}

TEST(FiltroImporto, KeysThatPass)
{
    EXPECT_TRUE(FiltroImporto(Qt::Key_Backspace, QChar(8)));
    EXPECT_TRUE(FiltroImporto(Qt::Key_Delete, QChar()));
    EXPECT_TRUE(FiltroImporto(Qt::Key_Left, QChar()));
    EXPECT_TRUE(FiltroImporto(Qt::Key_Right, QChar()));
    EXPECT_TRUE(FiltroImporto(Qt::Key_5, u'5'));
    EXPECT_TRUE(FiltroImporto(Qt::Key_Comma, u','));
    for (QChar c : {u'.', u' ', u'a', u'-', u'+', u'E'})
        EXPECT_FALSE(FiltroImporto(Qt::Key_A, c)) << char(c.unicode());
    EXPECT_TRUE(FiltroImporto(Qt::Key_Home, QChar()));
    EXPECT_TRUE(FiltroImporto(Qt::Key_End, QChar()));
    EXPECT_FALSE(FiltroImporto(Qt::Key_Up, QChar()));
}

class MoneyFieldTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        auto *lay = new QVBoxLayout(&window);
        box = new QLineEdit(&window);
        other = new QLineEdit(&window);
        lay->addWidget(box);
        lay->addWidget(other);
        money::campoImporto(box, QStringLiteral("Importo"), VarianteImporto::importo4(), 10, [this] { ++hidden; });
        window.show();
        QApplication::setActiveWindow(&window);
        box->setFocus();
    }
    QWidget window;
    QLineEdit *box = nullptr;
    QLineEdit *other = nullptr;
    int hidden = 0;
};

TEST_F(MoneyFieldTest, TypingKeepsDigitsAndCommaAndLeavingNormalises)
{
    QTest::keyClicks(box, "1a2. -,5");
    EXPECT_EQ(box->text(), "12,5");
    QTest::keyClick(box, Qt::Key_Left);
    QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(box->text(), "125");
    QTest::keyClick(box, Qt::Key_Home); // moves the caret, types nothing
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text(), "9125");
    other->setFocus();
    EXPECT_EQ(box->text(), "9125,00");
    EXPECT_EQ(hidden, 1);
}

TEST_F(MoneyFieldTest, PasteIsFilteredAndTypingStopsAtTheEditLength)
{
    QApplication::clipboard()->setText("x1.2 3");
    box->paste();
    EXPECT_EQ(box->text(), "123");
    QTest::keyClicks(box, "4567890123");
    EXPECT_EQ(box->text(), "1234567890");
    other->setFocus();
    EXPECT_EQ(box->text(), "1234567890,00"); // the program's text is not cut
}

TEST_F(MoneyFieldTest, BadTextPutsBackTheValueHeldAndTheHighlightStillHides)
{
    box->setText("1,2,3"); // the program's text is the value held
    QTest::keyClicks(box, ",4");
    other->setFocus();
    EXPECT_EQ(box->text(), "1,2,3");
    EXPECT_EQ(hidden, 1);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
    EXPECT_EQ(lastMessage(), money::avvisoNonValido("Importo"));
}

// Every variant of number box, as a user meets it: whatever way the box
// takes the focus its whole text is selected, so what is typed replaces the
// old value; Home, End and Ctrl+A work; a text that does not convert puts
// back the value held when the box took the focus, with a warning that names
// the field; an empty box becomes the variant's empty value.
TEST_F(MoneyFieldTest, EveryVariantSelectsOnEntryAndNeverTurnsABadTextIntoAValue)
{
    struct Variant
    {
        const char *variant;
        const char *held;   // the box's text before the user comes
        const char *typed;  // typed over it
        const char *stored; // after leaving
        const char *empty;  // an emptied box after leaving
    };
    const Variant variants[] = {
        {"money4", "12,50", "110", "110,00", "0,00"},   {"money2", "0,00", "72,40", "72,40", "0,00"},
        {"price", "12,50", "110", "110,00", ""},        {"quantity", "2,5", "3", "3", ""},
        {"whole", "7", "15", "15", "0"},                {"stock", "7", "15", "15", "0"},
        {"numbering", "7", "15", "15", "1"},
    };
    for (const Variant &v : variants) {
        SCOPED_TRACE(v.variant);
        QWidget w;
        auto *lay = new QVBoxLayout(&w);
        auto *box = new QLineEdit(&w);
        auto *next = new QLineEdit(&w);
        lay->addWidget(box);
        lay->addWidget(next);
        box->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        box->setMinimumWidth(200);
        money::campoImporto(box, QStringLiteral("Prezzo"), byName(v.variant), 15);
        kit::enterMovesTo(next, box);
        w.show();
        QApplication::setActiveWindow(&w);
        const QPoint emptyPart(4, box->height() / 2); // left of the right-aligned text
        const auto click = [&] {
            next->setFocus();
            QTest::mousePress(box, Qt::LeftButton, {}, emptyPart);
            QTest::mouseRelease(box, Qt::LeftButton, {}, emptyPart);
            ASSERT_TRUE(box->hasFocus());
        };
        box->setText(v.held);

        // A click, Tab and the Enter chain each select the whole text.
        click();
        EXPECT_EQ(box->selectedText(), v.held) << "click";
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Tab);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), v.held) << "Tab";
        next->setFocus();
        QTest::keyClick(next, Qt::Key_Return);
        ASSERT_TRUE(box->hasFocus());
        EXPECT_EQ(box->selectedText(), v.held) << "Enter";

        // What is typed after a click replaces the old value.
        click();
        QTest::keyClicks(box, v.typed);
        EXPECT_EQ(box->text(), v.typed);
        next->setFocus();
        EXPECT_EQ(box->text(), v.stored);

        // End, Home and Ctrl+A reach the box.
        click();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, "1");
        QTest::keyClick(box, Qt::Key_Home);
        QTest::keyClicks(box, "2");
        EXPECT_EQ(box->text(), "2" + QLatin1String(v.stored) + "1");
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText(), box->text());

        // A text that does not convert: the value held comes back, told.
        box->setText(v.stored);
        click();
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, ",5,");
        messages.clear();
        next->setFocus();
        EXPECT_EQ(box->text(), v.stored);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
        EXPECT_EQ(lastMessage(), money::avvisoNonValido("Prezzo"));
        EXPECT_TRUE(lastMessage().startsWith("Attenzione: "));

        // An emptied box becomes the variant's empty value, without a word.
        messages.clear();
        click();
        QTest::keyClick(box, Qt::Key_Delete);
        next->setFocus();
        EXPECT_EQ(box->text(), v.empty);
        EXPECT_TRUE(messages.empty());
    }
}

// A record loaded while the box has the focus is the value held from then on.
TEST_F(MoneyFieldTest, AValueLoadedWhileTheBoxHasTheFocusIsTheOneKept)
{
    box->setText("5,00");
    other->setFocus();
    box->setFocus();
    box->setText("8,00"); // the arrows load another record
    QTest::keyClick(box, Qt::Key_End);
    QApplication::clipboard()->setText("x,,"); // the x is dropped as pasted
    box->paste();
    EXPECT_EQ(box->text(), "8,00,,");
    other->setFocus();
    EXPECT_EQ(box->text(), "8,00");
}

// Where no window manager activates a window before a click reaches it (a
// kiosk desktop), the click that brings the window back after a dialog is
// pressed and released while the window is still inactive: the box gets its
// focus-in, for the activation, only afterwards, or between press and
// release. That click too selects the whole text, so what is typed replaces
// it; a selection dragged with it is kept; a text that does not convert puts
// back the value the box held when the user entered it.
TEST_F(MoneyFieldTest, TheClickThatBringsTheWindowBackSelectsTheWholeText)
{
    struct Order
    {
        const char *name;
        bool boxHeldTheFocus;   // the user was in the box when the dialog came
        bool activatedOnPress;  // the activation comes between press and release
        bool dragged;           // the pointer moves into the text before release
        const char *typed;
        const char *shown;      // after typing
        const char *left;       // after leaving the box
        std::size_t warnings;
    };
    const Order orders[] = {
        {"activated after the release", false, false, false, "75", "75", "75,00", 0},
        {"activated before the release", false, true, false, "75", "75", "75,00", 0},
        {"a selection dragged", false, false, true, "9", "9,40", "9,40", 0},
        {"back into the box the user was in", true, false, false, ",5,", ",5,", "72,40", 1},
    };
    QWidget dialog;
    dialog.resize(200, 100);
    for (const Order &o : orders) {
        SCOPED_TRACE(o.name);
        messages.clear();
        box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        box->setText("72,40");
        QApplication::setActiveWindow(&window);
        if (o.boxHeldTheFocus) {
            // Entered with its value, then left with an edit that does not
            // convert, as the window goes inactive for the dialog.
            other->setFocus();
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(box, "1,2,3");
        } else {
            other->setFocus();
        }
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_FALSE(window.isActiveWindow());

        const QPoint start(2, box->height() / 2); // before the first character
        QTest::mousePress(box, Qt::LeftButton, {}, start);
        if (o.activatedOnPress)
            QApplication::setActiveWindow(&window);
        QPoint end = start;
        if (o.dragged) {
            end = QPoint(box->fontMetrics().horizontalAdvance("72") + 3, box->height() / 2);
            QTest::mouseMove(box, end);
        }
        QTest::mouseRelease(box, Qt::LeftButton, {}, end);
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(box->hasFocus());

        QTest::keyClicks(box, o.typed);
        EXPECT_EQ(box->text(), o.shown);
        other->setFocus();
        EXPECT_EQ(box->text(), o.left);
        EXPECT_EQ(messages.size(), o.warnings);
        dialog.hide();
    }
}

// The user was in the box when a dialog came; back in the still inactive
// window the user clicks into another box: the first one is left, so an
// edit that does not convert is put back with its warning, and a good one
// is normalised.
TEST_F(MoneyFieldTest, ABoxLeftByAClickWhileItsWindowWasInactiveIsLeftAllTheSame)
{
    struct Case
    {
        const char *typed;
        const char *left;
        std::size_t warnings;
    };
    QWidget dialog;
    dialog.resize(200, 100);
    for (const Case &c : {Case{"1,2,3", "72,40", 1}, Case{"75", "75,00", 0}}) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        box->setText("72,40");
        QApplication::setActiveWindow(&window);
        other->setFocus();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, c.typed);
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_FALSE(window.isActiveWindow());

        QTest::mousePress(other, Qt::LeftButton, {}, QPoint(2, other->height() / 2));
        QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(2, other->height() / 2));
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(other->hasFocus());
        EXPECT_EQ(box->text(), c.left);
        EXPECT_EQ(messages.size(), c.warnings);
        dialog.hide();
    }
}
