/*
 * Saves screenshots of the booking editor, the printed card and the search, import and
 * daily-summary dialogs as PNG files, and prints timings of the lookups, summaries and exports
 * over 20,000 bookings. Every test is skipped unless the SHOTS environment variable names the
 * folder to write to, and none of them asserts anything about the images or the times. Each uses
 * the BookingEditorTest fixture's window w, opening the 2026 archive and filling in a valid
 * booking first.
 */
#include "BookingEditorFixture.h"
#include <QTest>

TEST_F(BookingEditorTest, ZZShots)
{
    const QByteArray dir = qgetenv("SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP();
    // A fixed window size, so every run's images have the same dimensions.
    w->resize(1280, 760);
    // Lets the resize and layout take effect before grab() paints the window.
    testsupport::processEvents();
    w->grab().save(QString::fromLocal8Bit(dir) + "/prompt.png");
    openYear("2026");
    fillValid();
    // Sets the position label and info panel by hand, so the image shows the editor as it looks
    // with a stored record.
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
#include "bookings/frmTrovaPrenotazioni.h"
#include "bookings/frmImpPrenotazioni.h"
#include "bookings/frmRiepMensilePren.h"
#include "bookings/frmRiepGiornalieroPren.h"
#include <QComboBox>
TEST_F(BookingEditorTest, ZZDialogs)
{
    const QByteArray dir = qgetenv("SHOTS");
    if (dir.isEmpty())
        GTEST_SKIP();
    const QString d = QString::fromLocal8Bit(dir);
    openYear("2026");
    fillValid();
    // Stores two bookings: the first as filled in, the second after cmdNuovoClick with another
    // day, hour, client and brand, so the search and summary dialogs have rows to show.
    w->cmdSalvaClick();
    w->txtGiornoRit->setEditText("03");
    w->txtCliente->setText("Bianchi Anna");
    w->cmdNuovoClick();
    fillValid();
    w->txtGiornoRit->setEditText("04");
    w->txtOreRit->setEditText("07");
    w->txtCliente->setText("Bianchi Anna");
    w->txtMarca->setText("Opel");
    w->cmdSalvaClick();
    {
        // Each dialog sits in its own block, so it is destroyed before the next one opens.
        TfrmTrovaPrenotazioni dlg(w);
        dlg.show();
        testsupport::processEvents();
        dlg.grab().save(d + "/trova1.png");
        dlg.btnCercaClick();
        testsupport::processEvents();
        dlg.grab().save(d + "/trova2.png");
    }
    {
        TfrmImpPrenotazioni dlg(w);
        dlg.show();
        testsupport::processEvents();
        dlg.grab().save(d + "/imp.png");
    }
    {
        TfrmRiepGiornalieroPren dlg(w);
        dlg.lblAnno->setText("2026");
        dlg.show();
        testsupport::processEvents();
        dlg.grab().save(d + "/riep1.png");
        dlg.cboSelezione->setCurrentIndex(2);
        dlg.cboGiorno->setCurrentIndex(3);
        dlg.btnVisualizzaClick();
        testsupport::processEvents();
        dlg.grab().save(d + "/riep2.png");
    }
}
#include "bookings/frmRiepAnnualePren.h"
#include "bookings/frmExpPrenotazioni.h"
#include "common/RecordFile.h"
#include <QElapsedTimer>
#include <iostream>
using namespace prenotazioni;
TEST_F(BookingEditorTest, ZZPerf)
{
    if (qgetenv("SHOTS").isEmpty())
        GTEST_SKIP();
    openYear("2026");
    fillValid();
    BookingTexts t = w->schermata();
    checkSave(t);
    {
        // The inner block closes the record file before the timed steps read the archive.
        TypedRecordFile<PrenotazioneRecord> f(file("2026.car"));
        ASSERT_TRUE(f.open());
        std::vector<PrenotazioneRecord> v;
        for (int i = 0; i < 20000; ++i) {
            BookingTexts u = t;
            u.Cliente = QStringLiteral("Cliente %1").arg(i);
            // Days stay within 1–28 and months cycle through 1–12, so every date exists: for i =
            // 30, day 1 + 30 % 28 = 3 gives "03" and month 1 + 30 % 12 = 7.
            u.GiornoRit = QString::number(1 + i % 28).rightJustified(2, u'0');
            u.MeseRit = monthName(1 + i % 12);
            // DataRit is rebuilt because toRecord stores the derived date, which checkSave filled
            // only once, for t.
            u.DataRit = buildDate(u.GiornoRit, u.MeseRit, u.AnnoRit);
            f.append(toRecord(u));
        }
    }
    // tm.restart() returns the milliseconds since the last step and restarts the clock, so each
    // printed figure covers one step alone.
    QElapsedTimer tm;
    tm.start();
    { TfrmTrovaPrenotazioni d(w); d.show(); d.btnCercaClick(); std::cerr << "search " << tm.restart() << "ms\n"; d.selectRow(100); d.lstRecordsDblClick(); std::cerr << "dbl " << tm.restart() << "ms\n"; }
    { std::vector<PrenotazioneRecord> recs; readAllRecords(file("2026.car"), recs); std::cerr << "read " << tm.restart() << "ms\n"; auto rows = riepilogo(recs, Periodo::Anno, "2026"); std::cerr << "riep " << tm.restart() << "ms " << rows.size() << "\n"; }
    { TfrmExpPrenotazioni d(w); d.show(); std::cerr << "exp0 " << tm.restart() << "ms\n"; }
    { TfrmRiepAnnualePren d(w); d.show(); std::cerr << "year " << tm.restart() << "ms\n"; d.cmdEsportaClick(); std::cerr << "yearexp " << tm.restart() << "ms\n"; }
    { TfrmExpPrenotazioni d(w); d.show(); std::cerr << "exp " << tm.restart() << "ms\n"; d.cmdEsportaClick(); std::cerr << "expwrite " << tm.restart() << "ms\n";}
    { TfrmRiepMensilePren d(w); d.show(); d.btnVisualizzaClick(); std::cerr << "month " << tm.restart() << "ms\n"; }
}
