/*
 * Checks the year helpers: only a text of exactly four ASCII digits counts as a year, anything
 * else gets the fixed warning, and a year's path is the year plus its extension in the program
 * folder, worked out without creating the file.
 */
#include "common/YearlyFile.h"
#include "support/TestSupport.h"

#include <QFile>

class YearlyFileTest : public testsupport::RotalisTest
{
};

TEST_F(YearlyFileTest, OnlyFourDigitsOpenAYear)
{
    // Each typed text with whether it must be accepted; spaces, signs, separators, letters and
    // three- or five-character texts all fail.
    struct Case
    {
        const char16_t *typed;
        bool ok;
    } cases[] = {
        {u"2026", true}, {u"0000", true}, {u"9999", true},  {u"202", false},  {u"20261", false},
        {u"", false},    {u" 2026", false}, {u"2026 ", false}, {u"20 6", false}, {u"20a6", false},
        {u"２０２６", false}, // full-width digits are not 0-9
        {u"-202", false}, {u"2,02", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(yearly::validYear(QString::fromUtf16(c.typed)), c.ok) << QString::fromUtf16(c.typed).toStdString();
    EXPECT_EQ(yearly::yearWarning(), QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
}

TEST_F(YearlyFileTest, PathIsTheYearAndExtensionInTheProgramFolderAndCreatesNothing)
{
    EXPECT_EQ(yearly::yearFilePath("2026", ".car"), file("2026.car"));
    EXPECT_EQ(yearly::yearFilePath("2027", ".rvd"), file("2027.rvd"));
    EXPECT_FALSE(QFile::exists(file("2026.car")));
    EXPECT_EQ(yearly::currentYear(), "2026");
}
