// The program's own start-up, in a process of its own: the application object
// made while the fonts' configuration is read beside it, the login shown and
// painted, and the process ending cleanly when its event loop ends.
#include "app/PasswordStore.h"
#include "support/TestSupport.h"

#include <QProcess>

namespace {

using StartUp = testsupport::RotalisTest;

} // namespace

TEST_F(StartUp, TheProgramStartsToTheLoginWithItsFontsAndEndsCleanly)
{
    ASSERT_TRUE(passwordstore::write("ROTALIS"));
    QProcess program;
    program.start(QStringLiteral(ROTALIS_START_PROBE), {folder()});
    ASSERT_TRUE(program.waitForFinished(30000)) << "the login was not painted";
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << program.readAllStandardError().toStdString();
    EXPECT_EQ(program.exitCode(), 0);
    EXPECT_EQ(program.readAllStandardOutput().trimmed().toStdString(),
              "frmPassword shown; password font DejaVu Sans, bold, 14 px");
}
