/*
 * Checks the text and conversion helpers against fixed inputs and expected outputs. The helpers
 * cover cutting substrings, ASCII-only trimming and case folding, digit checks, rounding, numbers
 * with a decimal comma, and lenient date parsing and formatting. The rounding and date cases are
 * parameterized suites, each case named by its index. The date suite derives from RotalisTest, so
 * the parser sees that fixture's clock.
 */
#include "common/Text.h"
#include "support/TestSupport.h"

#include <cmath>
#include <string>

TEST(TextCut, SinistraDestraEstrai)
{
    EXPECT_EQ(Sinistra("abc", 5), "abc");
    EXPECT_EQ(Sinistra("abc", 0), "");
    EXPECT_EQ(Destra("abc", 2), "bc");
    EXPECT_EQ(Destra("abc", 5), "abc");
    EXPECT_EQ(Destra("", 2), "");
    // Estrai counts from 1: position 4 of "12/03/2026" is the '0' of "03". Position 0 acts like 1,
    // a start past the last character gives an empty text, and so does a length of 0.
    EXPECT_EQ(Estrai("12/03/2026", 4, 2), "03");
    EXPECT_EQ(Estrai("12/03/2026", 11, 2), "");
    EXPECT_EQ(Estrai("12/03/2026", 0, 2), "12");
    EXPECT_EQ(Estrai("abc", 2, 0), "");
}

TEST(TextCase, TrimAndFoldTouchOnlyAsciiRules)
{
    // Control characters such as \x01 are trimmed along with tabs, spaces and CR/LF.
    EXPECT_EQ(text::trim(QString("\t\x01  ab c \r\n")), "ab c");
    // A no-break space is not trimmed.
    EXPECT_EQ(text::trim(QString::fromUtf16(u"\u00A0x\u00A0")), QString::fromUtf16(u"\u00A0x\u00A0"));
    // Only a-z and A-Z change case; à and è pass through untouched.
    EXPECT_EQ(text::upperAZ(QStringLiteral("àbè z")), QStringLiteral("àBè Z"));
    EXPECT_EQ(text::lowerAZ(QStringLiteral("ÀBÈ Z")), QStringLiteral("ÀbÈ z"));
    EXPECT_LT(text::compareAZ("abc", "ABD"), 0);
    EXPECT_EQ(text::compareAZ("abc", "ABC"), 0);
    // After folding, code units decide: '_' (0x5F) sorts after 'Z', 'è' after both.
    EXPECT_LT(text::compareAZ("Z", "_"), 0);
    EXPECT_LT(text::compareAZ("z", "è"), 0);
    EXPECT_TRUE(text::containsAZ("Mario Rossi", "rOS"));
    // An empty needle counts as not found rather than found everywhere.
    EXPECT_FALSE(text::containsAZ("Mario", ""));
    // Since à is not folded, the upper-case form of an accented word does not match.
    EXPECT_FALSE(text::containsAZ(QStringLiteral("Città"), QStringLiteral("CITTÀ")));
}

TEST(SoloCifre, DigitsOnly)
{
    // The empty text passes, as it has no non-digit character.
    EXPECT_TRUE(SoloCifre(""));
    EXPECT_TRUE(SoloCifre("0123456789"));
    for (const char *bad : {"1 2", "-1", "1,5", "1a", "\xd9\xa3"})
        EXPECT_FALSE(SoloCifre(QString::fromUtf8(bad))) << bad;
}

struct RoundCase
{
    double x;
    int n;
    double expected;
};

class ArrotondaTest : public ::testing::TestWithParam<RoundCase>
{};

TEST_P(ArrotondaTest, RoundsMagnitudeHalfUp)
{
    const auto c = GetParam();
    const double r = Arrotonda(c.x, c.n);
    EXPECT_EQ(r, c.expected) << c.x << " at " << c.n;
    // A negative input rounded to zero, as -0.3 at 0 places, must come back as plain 0, not -0.
    EXPECT_FALSE(std::signbit(r) && r == 0.0) << "negative zero";
}

// Halves round away from zero: -2.5 gives -3. 5.555 and 1.005 round down because their nearest
// doubles lie just below the half. 7.5 at -3 places gives 8, as at 0 places.
INSTANTIATE_TEST_SUITE_P(Cases, ArrotondaTest,
                         ::testing::Values(RoundCase{2.5, 0, 3}, RoundCase{0.125, 2, 0.13}, RoundCase{5.555, 2, 5.55},
                                           RoundCase{7.5, -3, 8}, RoundCase{2.4, 0, 2}, RoundCase{-2.5, 0, -3},
                                           RoundCase{-2.4, 0, -2}, RoundCase{-2.6, 0, -3}, RoundCase{-0.3, 0, 0},
                                           RoundCase{-5.0, 2, -5}, RoundCase{1.005, 2, 1.0},
                                           RoundCase{12.345, 1, 12.3}, RoundCase{0.0, 2, 0}),
                         [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(Numbers, StrToFloatUnderCommaFormat)
{
    double v = 0;
    // Surrounding spaces, a leading comma and an E exponent are accepted; the comma is the only
    // decimal separator.
    EXPECT_TRUE(conv::strToFloat(" 12,5 ", v));
    EXPECT_EQ(v, 12.5);
    EXPECT_TRUE(conv::strToFloat("-3", v));
    EXPECT_EQ(v, -3.0);
    EXPECT_TRUE(conv::strToFloat(",5", v));
    EXPECT_EQ(v, 0.5);
    EXPECT_TRUE(conv::strToFloat("1,5E2", v));
    EXPECT_EQ(v, 150.0);
    EXPECT_TRUE(conv::strToFloat("999999999999999", v));
    // 15 nines pass while 1E15 and -1000000000000000 fail, so the magnitude must stay below 1E15.
    for (const char *bad : {"", ",", "12.5", "1.000,5", "abc", "1,2,3", "1E", "1e400", "1E15", "-1000000000000000", "nan", "inf", "1 2"})
        EXPECT_FALSE(conv::strToFloat(bad, v)) << bad;
}

TEST(Numbers, FloatToStrShortestWithComma)
{
    EXPECT_EQ(conv::floatToStr(12.5), "12,5");
    EXPECT_EQ(conv::floatToStr(3.0), "3");
    EXPECT_EQ(conv::floatToStr(0.05), "0,05");
    // The sign of negative zero is dropped.
    EXPECT_EQ(conv::floatToStr(-0.0), "0");
    EXPECT_EQ(conv::floatToStr(-1234.56), "-1234,56");
    // The shortest text that reads back to the double is written, so 0.1 + 0.2 gives "0,3".
    EXPECT_EQ(conv::floatToStr(0.1 + 0.2), "0,3");
    EXPECT_EQ(conv::floatToStr(100000), "100000");
    EXPECT_EQ(conv::floatToStr(123456789012345.0), "123456789012345");
    // A tiny value switches to exponent form, while 123456789012345 stays plain.
    EXPECT_EQ(conv::floatToStr(0.000001), "1E-6");
}

struct DateCase
{
    const char *text;
    bool valid;
    QDate expected;
};

class DataValidaTest : public testsupport::RotalisTest, public ::testing::WithParamInterface<DateCase>
{};

TEST_P(DataValidaTest, LenientRules)
{
    // The clock is fixed at 12/12/2026.
    const auto c = GetParam();
    QDate d;
    // Both parsers must agree on validity; the parsed date is compared only for valid cases.
    EXPECT_EQ(conv::strToDate(c.text, d), c.valid) << c.text;
    EXPECT_EQ(DataValida(c.text), c.valid) << c.text;
    if (c.valid)
        EXPECT_EQ(d, c.expected) << c.text;
}

// A missing year takes the clock's year. Spaces before day parts and a trailing "/ " are
// tolerated, but a trailing letter or a bare trailing slash is not. 976 is kept as written, while
// 0000 and five digits fail.
INSTANTIATE_TEST_SUITE_P(
    Cases, DataValidaTest,
    ::testing::Values(DateCase{"", false, {}}, DateCase{"31/02/2024", false, {}}, DateCase{"29/02/2023", false, {}},
                      DateCase{"29/02/2024", true, QDate(2024, 2, 29)}, DateCase{"1/2/2024", true, QDate(2024, 2, 1)},
                      DateCase{"1/2", true, QDate(2026, 2, 1)}, DateCase{" 1/ 2/ 2024", true, QDate(2024, 2, 1)},
                      DateCase{"01/02/2024/ ", true, QDate(2024, 2, 1)}, DateCase{"01/02/2024x", false, {}},
                      DateCase{"1/2/", false, {}}, DateCase{"31/04/2024", false, {}},
                      // Two-digit years fall in 1976..2075 while the year is 2026.
                      DateCase{"1/1/75", true, QDate(2075, 1, 1)}, DateCase{"1/1/76", true, QDate(1976, 1, 1)},
                      DateCase{"1/1/26", true, QDate(2026, 1, 1)}, DateCase{"1/1/0", true, QDate(2000, 1, 1)},
                      DateCase{"1/1/976", true, QDate(976, 1, 1)}, DateCase{"1/1/0000", false, {}},
                      DateCase{"1/1/12345", false, {}}, DateCase{"12-03-2024", false, {}},
                      DateCase{"-1/2/2024", false, {}}, DateCase{"1", false, {}}),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(DateTimeTexts, Forms)
{
    // Day, month, hours, minutes and seconds are zero-padded to two digits.
    EXPECT_EQ(DateText(QDate(2024, 3, 5)), "05/03/2024");
    EXPECT_EQ(TimeText(QTime(9, 15)), "09:15");
    EXPECT_EQ(TimeText(QTime(0, 0)), "00:00");
    EXPECT_EQ(LongTimeText(QTime(18, 5, 7)), "18:05:07");
}
