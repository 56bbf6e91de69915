// Warehouse archives of 1 000, 10 000 and 100 000 articles (4877-byte
// records), measured in one run:
//  - Floor:     the file read once in blocks with no work on the records;
//  - Search:    the article search with one filter in force (make), lines of
//               the articles found, sorted;
// Each list is built as its window builds it: lines written as bytes, sorted
// by folded keys, in parallel parts for a big archive.
//  - LowStock:  the low-stock list: stock and reorder level compared as
//               numbers, lines of the articles listed, sorted;
//  - Inventory: the inventory list: every line and the total value, sorted.
// Each reads the file once, in blocks, and must stay close to the floor.
#include "common/ListLines.h"
#include "common/RecordFile.h"
#include "warehouse/ArticoloRecord.h"
#include "warehouse/ListeMagazzino.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The archive of n articles, written once per size.
QString archive(int n)
{
    static std::map<int, QString> made;
    auto it = made.find(n);
    if (it != made.end())
        return it->second;
    const QString path = QDir(folder().path()).filePath(QStringLiteral("Magazzino_%1.pro").arg(n));
    static const char *const makes[] = {"Pirelli", "Michelin", "Bosch", "Valeo", "Brembo", "Castrol", "Konig"};
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    for (int i = 0; i < n; ++i) {
        ArticoloRecord r{};
        r.Codice.set(QStringLiteral("ART-%1").arg((i * 7919) % n, 6, 10, QLatin1Char('0')));
        r.Tipologia.set(QStringLiteral("Ricambi"));
        r.Marca.set(QString::fromLatin1(makes[i % 7]));
        r.Modello.set(QStringLiteral("Mod %1").arg(i % 40));
        r.Descrizione.set(QStringLiteral("Articolo di magazzino numero %1").arg(i));
        r.Fornitore.set(QStringLiteral("Fornitore %1").arg(i % 30));
        r.Costo.set(QStringLiteral("%1,50").arg(i % 200));
        r.Giacenza.set(QString::number(i % 25));
        r.Sottoscorta.set(QString::number(i % 7));
        r.Valore.set(QStringLiteral("%1,25").arg(i % 5000));
        r.Prezzo.set(QStringLiteral("%1,00").arg(i % 300));
        r.PercIva.set(QStringLiteral("22,00"));
        r.Note.set(QStringLiteral("Scaffale %1").arg(i % 90));
        block.append(reinterpret_cast<const char *>(&r), sizeof r);
        if (block.size() > (8 << 20)) {
            f.write(block);
            block.clear();
        }
    }
    f.write(block);
    f.close();
    made[n] = path;
    return path;
}

void Warehouse_Floor(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    for (auto _ : state) {
        qint64 seen = 0;
        scanRecords<ArticoloRecord>(path, [&](const ArticoloRecord &r, qint64) { seen += r.Codice.length; });
        benchmark::DoNotOptimize(seen);
    }
    state.SetComplexityN(state.range(0));
}

const lists::LineOf<ArticoloRecord> &lineaRicerca()
{
    static const lists::LineOf<ArticoloRecord> linea = [](const ArticoloRecord &r, lists::ListLine &l) {
        magazzino::lineaRicerca(r, l);
    };
    return linea;
}

void Warehouse_Search(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    const std::vector<lists::FieldOf<ArticoloRecord>> fields = {
        [](const ArticoloRecord &r) { return lists::stored(r.Marca); }};
    int found = 0;
    for (auto _ : state) {
        lists::Filters f;
        f.add(QStringLiteral("brembo"), false);
        lists::LineBuffer lines;
        lists::buildFilteredLines<ArticoloRecord>(path, f, fields, lineaRicerca(), true, lines);
        found = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["found"] = double(found);
    state.SetComplexityN(state.range(0));
}

void Warehouse_LowStock(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    const auto low = [](const ArticoloRecord &r) { return magazzino::sottoscorta(r).value_or(false); };
    int found = 0;
    for (auto _ : state) {
        lists::LineBuffer lines;
        lists::buildLines<ArticoloRecord>(path, low, lineaRicerca(), true, lines);
        found = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["found"] = double(found);
    state.SetComplexityN(state.range(0));
}

// Every line sorted and the total, as the inventory window makes them (in the
// parallel parts of a big archive).
void Warehouse_Inventory(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    for (auto _ : state) {
        lists::LineBuffer lines;
        const magazzino::Inventario inv = magazzino::leggiInventario(path, lines);
        const QString total = magazzino::totaleInventario(inv);
        benchmark::DoNotOptimize(total.data());
        benchmark::DoNotOptimize(lines);
    }
    state.SetComplexityN(state.range(0));
}

} // namespace

#define WAREHOUSE_SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(Warehouse_Floor) WAREHOUSE_SIZES;
BENCHMARK(Warehouse_Search) WAREHOUSE_SIZES;
BENCHMARK(Warehouse_LowStock) WAREHOUSE_SIZES;
BENCHMARK(Warehouse_Inventory) WAREHOUSE_SIZES;
