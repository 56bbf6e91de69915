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
#include "bookings/SchedaPrenotazione.h"
#include "platform/report/Renderer.h"
TEST_F(BookingEditorTest, ZZCard)
{
    const QByteArray dir = qgetenv("SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP();
    openYear("2026");
    fillValid();
    report::renderPage(prenotazioni::schedaPrenotazione(w->schermata()), 0, 80).save(QString::fromLocal8Bit(dir) + "/card.png");
}
