// Runs every test headless with one application object, on a screen of
// 1366x768, the smallest display every window must be usable on.
#include "support/TestSupport.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // The offscreen platform's own screen is 800x800; a platform named with
    // options of its own, or another platform, is left as it is.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ROTALIS_TEST_DISPLAY);
    QApplication app(argc, argv);
    testsupport::initApplication();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
