/*
 * Tests the INI file reader and writer. Sections and keys are found regardless of case, values are
 * trimmed and lose their quotes, and a missing file gives the default with success. Writing
 * changes only the target line, adds a missing key to the end of its section or a missing section
 * to the end of the file, and encodes text in code page 1252. A failed write keeps the old file.
 * Line breaks in a value become blanks, so a value cannot make new lines.
 */
#include "platform/IniFile.h"
#include "support/TestSupport.h"

#include <QFile>

using testsupport::RotalisTest;

class IniFileTest : public RotalisTest
{};

TEST_F(IniFileTest, ReadsWithoutCaseTrimmedAndDefaults)
{
    // Mixes CRLF and LF lines, a comment, blanks around the key and value, and a quoted value.
    testsupport::writeFile(file("a.ini"), "; note\r\n[Contratti RVD]\r\n  Sede Ritiro =  Roma centro  \r\n[Altro]\nK=\"quoted\"\n");
    platform::IniFile ini(file("a.ini"));
    EXPECT_EQ(ini.readString("contratti rvd", "SEDE RITIRO"), "Roma centro");
    EXPECT_EQ(ini.readString("Altro", "k"), "quoted");
    EXPECT_EQ(ini.readString("Altro", "missing", "def"), "def");
    EXPECT_EQ(ini.readString("Nessuna", "K"), "");
    platform::IniFile missing(file("none.ini"));
    bool ok = false;
    // A missing file is not an error: ok is set to true and the default is returned.
    EXPECT_EQ(missing.readString("A", "B", "x", &ok), "x");
    EXPECT_TRUE(ok);
}

TEST_F(IniFileTest, WriteKeepsOtherSectionsKeysAndComments)
{
    testsupport::writeFile(file("b.ini"), "; keep me\r\n[Uno]\r\nA=1\r\nB=2\r\n\r\n[Due]\r\nC=3\r\n");
    platform::IniFile ini(file("b.ini"));
    ASSERT_TRUE(ini.writeString("uno", "b", "nuovo"));
    ASSERT_TRUE(ini.writeString("Uno", "Z", "26"));
    ASSERT_TRUE(ini.writeString("Tre", "Sede Ritiro", "Città"));
    // "B=2" becomes "b=nuovo" with the key written as passed. Z goes after the section's last key,
    // before the blank line, and [Tre] is added at the end after a blank line.
    EXPECT_EQ(testsupport::readFile(file("b.ini")),
              QByteArray("; keep me\r\n[Uno]\r\nA=1\r\nb=nuovo\r\nZ=26\r\n\r\n[Due]\r\nC=3\r\n\r\n[Tre]\r\nSede Ritiro=Citt\xE0\r\n"));
    EXPECT_EQ(ini.readString("TRE", "sede ritiro"), QStringLiteral("Città"));
    EXPECT_EQ(ini.readString("Due", "C"), "3");
}

TEST_F(IniFileTest, FailedWriteLeavesOldFile)
{
    // A name at the file system's limit: the file exists, but the temporary
    // file that a write goes through cannot be created beside it.
    const QString name = QString(250, u'a') + ".ini";
    testsupport::writeFile(file(name), "[S]\r\nK=old\r\n");
    ASSERT_TRUE(QFile::exists(file(name)));
    platform::IniFile ini(file(name));
    EXPECT_FALSE(ini.writeString("S", "K", "new"));
    EXPECT_EQ(ini.readString("S", "K"), "old");
    EXPECT_EQ(testsupport::readFile(file(name)), QByteArray("[S]\r\nK=old\r\n"));
}

TEST_F(IniFileTest, LineBreaksInAValueAreWrittenAsBlanks)
{
    struct Case
    {
        QString value, line, readBack;
    } cases[] = {
        {"Riga uno\r\nRiga due", "K=Riga uno  Riga due", "Riga uno  Riga due"},
        {"a\nb\rc", "K=a b c", "a b c"},
        {"[S]\n=x", "K=[S] =x", "[S] =x"},
        {"fine\r\n", "K=fine  ", "fine"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        testsupport::writeFile(file("c.ini"), "[S]\r\nK=vecchio\r\nDopo=1\r\n");
        platform::IniFile ini(file("c.ini"));
        ASSERT_TRUE(ini.writeString("S", "K", c.value));
        EXPECT_EQ(testsupport::readFile(file("c.ini")), "[S]\r\n" + c.line.toLatin1() + "\r\nDopo=1\r\n");
        EXPECT_EQ(ini.readString("S", "K"), c.readBack);
        EXPECT_EQ(ini.readSectionKeys("S"), (QStringList{"K", "Dopo"}));
    }
}
