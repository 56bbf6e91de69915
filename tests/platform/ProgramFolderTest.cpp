/*
 * Checks that program files resolve inside the test's folder, and that the writability check
 * passes there without leaving any file behind but fails once the folder is moved to a path that
 * does not exist.
 */
#include "platform/ProgramFolder.h"
#include "support/TestSupport.h"

#include <QDir>

class ProgramFolderTest : public testsupport::RotalisTest
{};

TEST_F(ProgramFolderTest, FilesLiveInTheProgramFolder)
{
    EXPECT_EQ(platform::programFile("Clienti.pro"), QDir(folder()).filePath("Clienti.pro"));
    EXPECT_TRUE(platform::programFolderWritable());
    // Nothing is left behind by the check.
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(ProgramFolderTest, AFolderThatCannotBeWrittenIsTold)
{
    // Neither level of this path exists, so the check below must answer false.
    platform::setProgramFolder(QDir(folder()).filePath("missing/deeper"));
    EXPECT_FALSE(platform::programFolderWritable());
}
