// A year of 20 000 contracts, measured against the floor of the same run:
//  - Floor:      the year's file read once in blocks with no work on the
//                records (and, beside it, read whole into memory);
//  - Search:     the contract search with no criterion in force (every
//                contract listed), lines built and sorted, in the parts of
//                the year's size (0) and on one thread (1);
//  - DaSaldare:  the contracts to be settled, in file order;
//  - Incassi:    the income summary of the whole year with its total, in
//                parts (0) and on one thread (1);
//  - Window:     the contract search window, "Cerca" with no criterion typed,
//                up to the first painted lines (10 contracts: its fixed cost).
#include "common/ListLines.h"
#include "common/RecordFile.h"
#include "contracts/ListaContratti.h"
#include "contracts/RiepilogoIncassi.h"
#include "contracts/frmTrovaContrattiRVD.h"

#include "bench/WindowBench.h"


#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

constexpr int kContratti = 20000;

// The year's file of n contracts, written once per size.
QString annoContratti(int n = kContratti)
{
    static QTemporaryDir dir;
    static std::map<int, QString> fatti;
    QString &path = fatti[n];
    if (!path.isEmpty())
        return path;
    path = QDir(dir.path()).filePath(QStringLiteral("%1.rvd").arg(n));
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    for (int i = 0; i < n; ++i) {
        ContrattoRecord r{};
        r.Ditta.set(QStringLiteral("Rotalis S.r.l."));
        r.NumContratto.set(QString::number(i + 1));
        r.Data.set(QStringLiteral("%1/%2/2026").arg(1 + i % 28, 2, 10, QChar(u'0')).arg(1 + (i / 7) % 12, 2, 10, QChar(u'0')));
        r.Cliente.set(QStringLiteral("Cliente %1 Città").arg(i % 997));
        r.CodFisc.set(QStringLiteral("RSSMRA80A01H%1").arg(i % 1000, 3, 10, QChar(u'0')));
        r.DataInizio.set(r.Data.get());
        r.DataFine.set(r.Data.get());
        r.Targa.set(QStringLiteral("AB%1CD").arg(i % 500, 3, 10, QChar(u'0')));
        r.Totale.set(QStringLiteral("%1,50").arg(50 + i % 300));
        r.Note.set(QString(200, u'n'));
        flag::store(r.Saldato, i % 3 == 0);
        f.write(reinterpret_cast<const char *>(&r), sizeof r);
    }
    f.close();
    return path;
}

void Contracts_Floor(benchmark::State &state)
{
    const QString path = annoContratti();
    for (auto _ : state) {
        qint64 seen = 0;
        scanRecords<ContrattoRecord>(path, [&](const ContrattoRecord &r, qint64) { seen += r.Targa.length; });
        benchmark::DoNotOptimize(seen);
    }
}

void Contracts_Floor_ReadYear(benchmark::State &state)
{
    const QString path = annoContratti();
    for (auto _ : state) {
        QFile f(path);
        f.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(f.readAll());
    }
}

void Contracts_Search_AllSorted(benchmark::State &state)
{
    const QString path = annoContratti();
    lists::Filters filtri;
    for (int i = 0; i < 10; ++i)
        filtri.add(QString(), false);
    const lists::LineOf<ContrattoRecord> linea = [](const ContrattoRecord &r, lists::ListLine &l) {
        contratti::lineaContratto(r, l);
    };
    for (auto _ : state) {
        lists::LineBuffer lines;
        lists::buildFilteredLines<ContrattoRecord>(path, filtri, contratti::campiRicerca(), linea, true, lines,
                                                   int(state.range(0)));
        benchmark::DoNotOptimize(lines.size());
    }
}

void Contracts_DaSaldare(benchmark::State &state)
{
    const QString path = annoContratti();
    const auto daSaldare = [](const ContrattoRecord &r) { return r.Saldato.get() == flag::no(); };
    const lists::LineOf<ContrattoRecord> linea = [](const ContrattoRecord &r, lists::ListLine &l) {
        contratti::lineaContratto(r, l);
    };
    for (auto _ : state) {
        lists::LineBuffer lines;
        lists::buildLines<ContrattoRecord>(path, daSaldare, linea, false, lines);
        benchmark::DoNotOptimize(lines.size());
    }
}

void Contracts_Incassi(benchmark::State &state)
{
    const QString path = annoContratti();
    for (auto _ : state) {
        lists::LineBuffer lines;
        benchmark::DoNotOptimize(contratti::riepilogoIncassi(path, QString(), QString(), QStringLiteral("01/01/2026"),
                                                             QStringLiteral("31/12/2026"), lines, int(state.range(0))));
        benchmark::DoNotOptimize(lines.size());
    }
}

void Contracts_Window_Search(benchmark::State &state)
{
    const QString path = annoContratti(int(state.range(0)));
    TfrmTrovaContrattiRVD w;
    w.archivePath = [path] { return path; };
    benchwin::searchAll(state, w);
}

} // namespace

BENCHMARK(Contracts_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Contracts_Floor_ReadYear)->Unit(benchmark::kMillisecond);
BENCHMARK(Contracts_Search_AllSorted)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Contracts_DaSaldare)->Unit(benchmark::kMillisecond);
BENCHMARK(Contracts_Incassi)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Contracts_Window_Search)->Arg(10)->Arg(kContratti)->Unit(benchmark::kMillisecond);
