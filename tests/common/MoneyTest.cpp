#include "common/Money.h"
#include "common/ui/MoneyField.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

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
    EXPECT_FALSE(FiltroImporto(Qt::Key_Home, QChar()));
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
        money::campoImporto(box, VarianteImporto::importo4(), 10, [this] { ++hidden; });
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
    QTest::keyClick(box, Qt::Key_Home); // types nothing: dropped
    QTest::keyClicks(box, "9");
    EXPECT_EQ(box->text(), "1295");
    other->setFocus();
    EXPECT_EQ(box->text(), "1295,00");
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

TEST_F(MoneyFieldTest, BadTextIsReplacedAndTheHighlightStillHides)
{
    box->setText("1,2,3");
    other->setFocus();
    EXPECT_EQ(box->text(), "0,00");
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(messages.empty());
}
