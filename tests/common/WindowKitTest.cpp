#include "common/ui/WindowKit.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

TEST(TypingRule, DropsUppercasesAndCutsWhatIsTyped)
{
    const kit::TypingRule rule{[](QChar c) { return c != u'!'; }, true, 5};
    EXPECT_EQ(kit::applyTypingRule(rule, "ab!c"), "ABC");
    EXPECT_EQ(kit::applyTypingRule(rule, "abcdefgh"), "ABCDE");
    EXPECT_EQ(kit::applyTypingRule(kit::digitsOnly(), "1a2 3"), "123");
    // Accented letters keep their case.
    EXPECT_EQ(kit::applyTypingRule(kit::upperCase(), QStringLiteral("è")), QStringLiteral("è"));
}

TEST(TypingRule, AppliesToKeysAndPasteButNotToSetText)
{
    QLineEdit edit;
    kit::setTypingRule(&edit, kit::TypingRule{kit::isDigit, false, 4});
    edit.show();
    QTest::keyClicks(&edit, "1a2b3");
    EXPECT_EQ(edit.text(), "123");
    QApplication::clipboard()->setText("x45678");
    edit.paste();
    EXPECT_EQ(edit.text(), "1234");
    edit.setText("abcdefgh"); // the program's own text arrives whole
    EXPECT_EQ(edit.text(), "abcdefgh");
}

// Both ways of upper-casing a box keep the caret after what was just typed.
TEST(TypingRule, UpperCasingKeepsTheCaret)
{
    struct Case
    {
        const char *keys;
        const char *rule;  // the typing rule's result
        const char *tidy;  // tidyKeepingCaret's result (trimmed too)
    };
    const Case cases[] = {
        {"aab", "AAB", "AAB"},
        {"AB<BC", "ABCB", "ABCB"},
        {"11^12", "1211", "1211"},
        {"ab^cd", "CDAB", "CDAB"},
        {" a^b", "B A", "BA"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.keys);
        QLineEdit withRule;
        kit::setTypingRule(&withRule, kit::upperCase(16));
        QLineEdit tidied;
        QObject::connect(&tidied, &QLineEdit::textEdited, &tidied, [&tidied] { kit::tidyKeepingCaret(&tidied, true); });
        testsupport::typeKeys(&withRule, c.keys);
        testsupport::typeKeys(&tidied, c.keys);
        EXPECT_EQ(withRule.text(), c.rule);
        EXPECT_EQ(tidied.text(), c.tidy);
    }
}

TEST(EnterChain, EnterMovesTheFocusAlong)
{
    QWidget w;
    auto *a = new QLineEdit(&w);
    auto *b = new QLineEdit(&w);
    kit::enterChain({a, b, a});
    w.show();
    QApplication::setActiveWindow(&w);
    a->setFocus();
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    QTest::keyClick(b, Qt::Key_Enter);
    EXPECT_TRUE(a->hasFocus());
}
