/*
 * Checks the password scrambler in both directions and the installed store file. Scrambled text is
 * two hex digits per character, and descrambling tolerates a trailing odd digit and lower case.
 * Pairs that are not hex make it fail. Reading the store copied from the install folder yields the
 * initial password.
 */
#include "app/PasswordStore.h"
#include "support/TestSupport.h"

#include <QFile>

TEST(Scramble, KnownValuesAndRoundTrip)
{
    // First byte: 'R' (0x52) XOR (8593 >> 8 = 0x21) = 0x73.
    EXPECT_TRUE(ScramblePassword("ROTALIS").startsWith("73"));
    // Seven characters give fourteen digits, so each character becomes one byte written as two hex
    // digits.
    EXPECT_EQ(ScramblePassword("ROTALIS").size(), 14);
    EXPECT_EQ(ScramblePassword(""), "");
    for (const QString &p : {QStringLiteral("ROTALIS"), QStringLiteral("PASSWORD È 123"), QString(300, u'Z')})
        EXPECT_EQ(DescramblePassword(ScramblePassword(p)).value(), p);
}

TEST(Scramble, KeyScheduleWrapsAt16Bits)
{
    // Worked by hand: key 8593, 'A' -> b = 0x41 ^ 0x21 = 0x60;
    // key = (0x60 + 8593) * 41863 + 39640 mod 65536 = 62447 (0xF3EF);
    // 'A' -> 0x41 ^ 0xF3 = 0xB2.
    EXPECT_EQ(ScramblePassword("AA"), "60B2");
}

TEST(Scramble, DescrambleOddLowerAndBadPairs)
{
    const QString s = ScramblePassword("ROTALIS");
    EXPECT_EQ(DescramblePassword(s + "F").value(), "ROTALIS");
    EXPECT_EQ(DescramblePassword(s.toLower()).value(), "ROTALIS");
    // 'G' is no hex digit and a leading space is none either, so either pair empties the whole
    // result.
    EXPECT_FALSE(DescramblePassword("7G").has_value());
    EXPECT_FALSE(DescramblePassword(" 7").has_value());
}

class InstalledStore : public testsupport::RotalisTest
{};

TEST_F(InstalledStore, ShippedStoreHoldsTheInitialPassword)
{
    ASSERT_TRUE(QFile::copy(QStringLiteral(ROTALIS_SOURCE_DIR "/install/unins000.dll"), file("unins000.dll")));
    QString stored;
    ASSERT_EQ(passwordstore::readStored(stored), passwordstore::ReadResult::Ok);
    EXPECT_EQ(stored, "ROTALIS");
}
