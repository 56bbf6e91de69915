#include "BookingEditorFixture.h"
#include <QTest>

TEST_F(BookingEditorTest, ZZShots)
{
    const QByteArray dir = qgetenv("SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP();
    w->resize(1280, 760);
    testsupport::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + "/prompt.png");
    openYear("2026");
    fillValid();
    w->lblPosizione->setText("3");
    w->panInfo->setText("Salva la scheda corrente in archivio.");
    testsupport::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + "/editor.png");
}
