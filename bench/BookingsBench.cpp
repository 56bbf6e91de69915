// A year of 20 000 bookings, measured against the floor of the same run:
//  - Floor:    the year's file read once in blocks with no work on the
//              records (and, beside it, read whole into memory);
//  - Search:   the booking search with no filter in force (every booking
//              listed), lines built and sorted as the window does (0: in
//              the parts of the year's size) and on one thread (1); beside
//              it the same lines left in file order: what writing them costs
//              without the sort;
//  - Summary:  the yearly and the monthly summary as the window makes it:
//              the year read once, the bookings of the period picked, their
//              rows written into the grid from the records' bytes and put in
//              departure order;
//  - Export:   the 18 values of every booking written as the spreadsheet file;
//  - Window:   the booking search window ("Cerca", no filter typed) and the
//              yearly summary window (its fill) up to the first painted rows,
//              maximised; over a year of 10 bookings: the windows' fixed cost.
#include "bookings/Prenotazioni.h"
#include "common/ExcelExport.h"
#include "common/ExportGrid.h"
#include "common/ListLines.h"
#include "common/RecordFile.h"
#include "bookings/frmPrenotazioni.h"
#include "bookings/frmRiepAnnualePren.h"
#include "bookings/frmTrovaPrenotazioni.h"

#include "bench/WindowBench.h"

#include <QLabel>
#include <QTableView>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <vector>

namespace {

using namespace prenotazioni;

constexpr int kYear = 20000;

QTemporaryDir &bookingFolder()
{
    static QTemporaryDir dir;
    return dir;
}

// The year's file of n bookings, written once per size.
QString bookingYear(int n = kYear)
{
    static std::map<int, QString> made;
    QString &path = made[n];
    if (!path.isEmpty())
        return path;
    QDir(bookingFolder().path()).mkpath(QString::number(n));
    path = QDir(bookingFolder().path()).filePath(QStringLiteral("%1/2026.car").arg(n));
    static const char *const makes[] = {"Fiat", "Opel", "Ford", "Iveco", "Renault", "Citroën", "Peugeot"};
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    for (int i = 0; i < n; ++i) {
        BookingTexts t;
        t.GiornoRit = QString::number(1 + i % 28).rightJustified(2, u'0');
        t.MeseRit = monthName(1 + (i / 7) % 12);
        t.AnnoRit = t.AnnoRic = QStringLiteral("2026");
        t.OreRit = QString::number(i % 24).rightJustified(2, u'0');
        t.MinutiRit = QString::number((i * 7) % 60).rightJustified(2, u'0');
        t.GiornoRic = t.GiornoRit;
        t.MeseRic = t.MeseRit;
        t.OreRic = QStringLiteral("23");
        t.MinutiRic = QStringLiteral("59");
        t.DataRit = buildDate(t.GiornoRit, t.MeseRit, t.AnnoRit);
        t.DataRic = buildDate(t.GiornoRic, t.MeseRic, t.AnnoRic);
        t.OraRit = buildTime(t.OreRit, t.MinutiRit);
        t.OraRic = buildTime(t.OreRic, t.MinutiRic);
        t.SedeRit = QStringLiteral("Sede %1").arg(i % 9);
        t.SedeRic = t.SedeRit;
        t.Veicolo = QStringLiteral("Autovettura");
        t.Marca = QString::fromUtf8(makes[i % 7]);
        t.Modello = QStringLiteral("Modello %1").arg(i % 40);
        t.Targa = QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QLatin1Char('0'));
        t.Cliente = QStringLiteral("Cliente %1 & Figli").arg(i);
        t.Recapito = QStringLiteral("06 %1").arg(i);
        t.TelCel = QStringLiteral("333%1").arg(i, 7, 10, QLatin1Char('0'));
        t.Email = QStringLiteral("cliente%1@example.it").arg(i);
        const PrenotazioneRecord r = toRecord(t);
        block.append(reinterpret_cast<const char *>(&r), sizeof r);
    }
    f.write(block);
    f.close();
    return path;
}

void Bookings_Floor(benchmark::State &state)
{
    const QString path = bookingYear();
    for (auto _ : state) {
        qint64 seen = 0;
        scanRecords<PrenotazioneRecord>(path, [&](const PrenotazioneRecord &r, qint64) { seen += r.Targa.length; });
        benchmark::DoNotOptimize(seen);
    }
}

void Bookings_Floor_ReadYear(benchmark::State &state)
{
    const QString path = bookingYear();
    for (auto _ : state) {
        std::vector<PrenotazioneRecord> all;
        readAllRecords<PrenotazioneRecord>(path, all);
        benchmark::DoNotOptimize(all.data());
    }
}

// The booking search's lines (every booking), as Bookings_Search_AllSorted
// builds them, with `sorted` false: left in file order.
void searchLines(benchmark::State &state, bool sorted)
{
    const QString path = bookingYear();
    const std::vector<lists::FieldOf<PrenotazioneRecord>> fields = {
        [](const PrenotazioneRecord &r) { return lists::stored(r.DataRit); },
    };
    const lists::LineOf<PrenotazioneRecord> line = [](const PrenotazioneRecord &r, lists::ListLine &l) {
        listLine(r, l);
    };
    for (auto _ : state) {
        lists::Filters f;
        f.add(QString());
        lists::LineBuffer lines;
        lists::buildFilteredLines<PrenotazioneRecord>(path, f, fields, line, sorted, lines, int(state.range(0)));
        benchmark::DoNotOptimize(lines);
    }
}

void Bookings_Search_AllSorted(benchmark::State &state)
{
    searchLines(state, true);
}

void Bookings_Search_Unsorted(benchmark::State &state)
{
    searchLines(state, false);
}

void Bookings_Summary(benchmark::State &state)
{
    const QString path = bookingYear();
    const Periodo periodo = state.range(0) == 0 ? Periodo::Anno : Periodo::Mese;
    for (auto _ : state) {
        excel::GridRows grid(20);
        riepilogo(path, periodo, QStringLiteral("2026"), QStringLiteral("marzo"), QString(), grid);
        benchmark::DoNotOptimize(grid);
    }
}

void Bookings_Export(benchmark::State &state)
{
    const QString path = bookingYear();
    const QString out = QDir(bookingFolder().path()).filePath(fileEsportazione());
    const auto columns = colonneEsportazione(false);
    for (auto _ : state) {
        std::vector<PrenotazioneRecord> all;
        readAllRecords<PrenotazioneRecord>(path, all);
        std::vector<QStringList> rows;
        rows.reserve(all.size());
        for (const PrenotazioneRecord &r : all)
            rows.push_back(valoriEsportazione(r));
        excel::writeFile(out, foglioEsportazione(), columns, rows);
    }
}

// The booking editor with the year open, as the booking windows find it.
TfrmPrenotazioni &bookingEditor(const QString &path)
{
    static TfrmPrenotazioni *editor = nullptr;
    if (!editor) {
        editor = frmPrenotazioni = new TfrmPrenotazioni();
        benchwin::atEnd([] {
            delete editor;
            frmPrenotazioni = editor = nullptr;
        });
    }
    editor->lblFile->setText(path);
    editor->lblAnnoRit->setText(QStringLiteral("2026"));
    return *editor;
}

void Bookings_Window_Search(benchmark::State &state)
{
    const QString path = bookingYear(int(state.range(0)));
    bookingEditor(path);
    TfrmTrovaPrenotazioni w;
    benchwin::searchAll(state, w);
}

void Bookings_Window_Summary(benchmark::State &state)
{
    const QString path = bookingYear(int(state.range(0)));
    bookingEditor(path);
    TfrmRiepAnnualePren w;
    benchwin::show(&w); // filled once on show
    for (auto _ : state)
        benchwin::untilPainted(w.grdRecords->viewport(), [&] { w.fillGrid(); });
    state.counters["rows"] = double(w.grid()->rowCount());
}

} // namespace

BENCHMARK(Bookings_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Bookings_Floor_ReadYear)->Unit(benchmark::kMillisecond);
BENCHMARK(Bookings_Search_AllSorted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Bookings_Search_Unsorted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Bookings_Summary)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Bookings_Export)->Unit(benchmark::kMillisecond);
BENCHMARK(Bookings_Window_Search)->Arg(10)->Arg(kYear)->Unit(benchmark::kMillisecond);
BENCHMARK(Bookings_Window_Summary)->Arg(10)->Arg(kYear)->Unit(benchmark::kMillisecond);
