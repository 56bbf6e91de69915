// A fleet of 10 000 vehicles, measured against the floor of the same run:
//  - Floor:     the file read once in blocks with no work on the records;
//  - Deadlines: each deadline list as its window builds it: the vehicles whose
//               deadline falls within a week (about a third of the fleet;
//               some dates do not convert and are passed over), lines sorted.
#include "common/ListLines.h"
#include "common/RecordFile.h"
#include "fleet/AutomezzoRecord.h"
#include "fleet/ListeAutomezzi.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kFleet = 10000;
const QDate kToday(2026, 12, 13);

QTemporaryDir &fleetFolder()
{
    static QTemporaryDir dir;
    return dir;
}

QString fleet()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    path = QDir(fleetFolder().path()).filePath(QStringLiteral("Automezzi.pro"));
    static const char *const makes[] = {"Fiat", "Opel", "Ford", "Iveco", "Renault", "Citroën", "Peugeot"};
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    for (int i = 0; i < kFleet; ++i) {
        AutomezzoRecord r{};
        r.Tipo.set(i % 3 ? QStringLiteral("Autovettura") : QStringLiteral("Furgone"));
        r.Marca.set(QString::fromUtf8(makes[i % 7]));
        r.Modello.set(QStringLiteral("Modello %1").arg(i % 40));
        r.Targa.set(QStringLiteral("AB%1CD").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.Proprietario.set(QStringLiteral("Rotalis Noleggi %1").arg(i % 5));
        r.Chilometri.set(QString::number(1000 + i * 13));
        // Dates from a month ago to two months ahead; one in fifty unreadable.
        const auto date = [i](int shift) {
            return i % 50 == 0 ? QStringLiteral("da fissare")
                               : kToday.addDays((i * 7 + shift) % 90 - 30).toString(QStringLiteral("dd/MM/yyyy"));
        };
        r.ScadRevisione.set(date(0));
        r.ScadTagliando.set(date(11));
        r.ScadAssicurazione.set(date(23));
        r.ScadBollo.set(date(37));
        block.append(reinterpret_cast<const char *>(&r), sizeof r);
    }
    f.write(block);
    f.close();
    return path;
}

void Fleet_Floor(benchmark::State &state)
{
    const QString path = fleet();
    for (auto _ : state) {
        qint64 seen = 0;
        scanRecords<AutomezzoRecord>(path, [&](const AutomezzoRecord &r, qint64) { seen += r.Targa.length; });
        benchmark::DoNotOptimize(seen);
    }
}

void Fleet_Deadlines(benchmark::State &state)
{
    const QString path = fleet();
    const auto kind = autoparco::Scadenza(state.range(0));
    const lists::LineOf<AutomezzoRecord> line = [kind](const AutomezzoRecord &r, lists::ListLine &l) {
        autoparco::lineaScadenza(r, kind, l);
    };
    const auto due = [kind](const AutomezzoRecord &r) { return autoparco::inScadenza(r, kind, kToday); };
    int listed = 0;
    for (auto _ : state) {
        lists::LineBuffer lines;
        lists::buildLines<AutomezzoRecord>(path, due, line, true, lines);
        listed = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["listed"] = double(listed);
}

} // namespace

BENCHMARK(Fleet_Floor)->Unit(benchmark::kMillisecond);
BENCHMARK(Fleet_Deadlines)
    ->Arg(int(autoparco::Scadenza::Revisione))
    ->Arg(int(autoparco::Scadenza::Tagliando))
    ->Arg(int(autoparco::Scadenza::Assicurazione))
    ->Arg(int(autoparco::Scadenza::Bollo))
    ->Unit(benchmark::kMillisecond);
