// Customer archives of 1 000, 10 000 and 100 000 records, measured in one run:
//  - Floor:  reading the whole file into memory (readAllRecords), and
//            reading it once in blocks with no work (the scans' own floor);
//  - Search: the customer search with two filters in force (surname and town),
//            lines of the records found;
//  - Lines:  every record's line built and sorted as the lists show them, on
//            one thread and in the parallel parts of a big archive;
//  - Export: the grid rows of every record written as the spreadsheet file;
//  - Window: the customer search window, "Cerca" with no filter typed (every
//            customer listed) up to the first painted lines (10 customers:
//            the window's fixed cost);
//  - Save:   a change to the last of 100 000 customers saved, with and
//            without the stations' turn on the file: the save's file calls
//            alone (the check against the record loaded and the write), and
//            the customer editor's Salva end to end (its checks, the save and
//            its message).
// The search reads the file once, in blocks, and must stay close to the floor.
#include "common/ArchiveNavigator.h"
#include "common/ExcelExport.h"
#include "common/ListLines.h"
#include "common/RecordFile.h"
#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "customers/frmClienti.h"
#include "customers/frmExpClienti.h"
#include "customers/frmTrovaClienti.h"
#include "platform/ProgramFolder.h"
#include "platform/ui/MessageBox.h"

#include "bench/WindowBench.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <map>
#include <vector>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    return dir;
}

// The archive of n customers, written once per size.
QString archive(int n)
{
    static std::map<int, QString> made;
    auto it = made.find(n);
    if (it != made.end())
        return it->second;
    const QString path = QDir(folder().path()).filePath(QStringLiteral("Clienti_%1.pro").arg(n));
    static const char *const surnames[] = {"Rossi", "Bianchi", "Ferrari", "Russo", "Esposito", "Romano", "Colombo",
                                           "Ricci", "Marino", "Greco", "Bruno", "Gallo", "Conti", "De Luca", "Costa"};
    static const char *const towns[] = {"Roma", "Milano", "Napoli", "Torino", "Forlì", "Bologna", "Firenze"};
    QFile f(path);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block;
    for (int i = 0; i < n; ++i) {
        ClienteRecord r{};
        r.Cognome.set(QString::fromLatin1(surnames[i % 15]) + QString::number(i % 97));
        r.Nome.set(QStringLiteral("Nome%1").arg(i));
        r.Ditta.set(QStringLiteral("Ditta %1 & C.").arg(i % 50));
        r.Recapito.set(QStringLiteral("333%1").arg(i, 7, 10, QLatin1Char('0')));
        r.IndirizzoRes.set(QStringLiteral("Via Garibaldi %1").arg(i % 300));
        r.ComuneRes.set(QString::fromUtf8(towns[i % 7]));
        r.ProvRes.set("RM");
        r.CodFisc.set(QStringLiteral("RSSMRA80A01H%1U").arg(i % 1000, 3, 10, QLatin1Char('0')));
        r.TipoPat.set("B");
        r.Note.set(QStringLiteral("Cliente dal %1, note varie sulla scheda").arg(2000 + i % 25));
        flag::store(r.Ricontatta, i % 3 == 0);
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

// The customer search window's line, written as bytes.
void customerLine(const ClienteRecord &r, lists::ListLine &l)
{
    clienti::rigaCliente(r, l);
}

void Floor_ReadWholeFile(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    for (auto _ : state) {
        std::vector<ClienteRecord> all;
        readAllRecords<ClienteRecord>(path, all);
        benchmark::DoNotOptimize(all.data());
    }
    state.SetComplexityN(state.range(0));
}

// The file read once in blocks with no work on the records: the I/O floor of
// every scan.
void Floor_StreamFile(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    for (auto _ : state) {
        qint64 seen = 0;
        scanRecords<ClienteRecord>(path, [&](const ClienteRecord &r, qint64) { seen += r.Cognome.length; });
        benchmark::DoNotOptimize(seen);
    }
    state.SetComplexityN(state.range(0));
}

void Search_TwoFilters(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    const std::vector<lists::FieldOf<ClienteRecord>> fields = {
        [](const ClienteRecord &r) { return lists::stored(r.Cognome); },
        [](const ClienteRecord &r) { return lists::stored(r.Ditta); },
        [](const ClienteRecord &r) { return lists::stored(r.PartitaIva); },
        [](const ClienteRecord &r) { return lists::stored(r.CodFisc); },
        [](const ClienteRecord &r) { return lists::stored(r.ComuneRes); },
    };
    int found = 0;
    for (auto _ : state) {
        lists::Filters f;
        f.add(QStringLiteral("ross")); // surname
        f.add(QString());
        f.add(QString());
        f.add(QString());
        f.add(QStringLiteral("roma")); // town
        lists::LineBuffer lines;
        lists::buildFilteredLines<ClienteRecord>(path, f, fields, customerLine, true, lines);
        found = lines.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["found"] = double(found);
    state.SetComplexityN(state.range(0));
}

// Every customer's line built and sorted, on one thread (parts = 1) or in the
// parts the list windows use for the archive's size (parts = 0).
void Lines_BuildAndSort(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    const int parts = int(state.range(1));
    const auto all = [](const ClienteRecord &) { return true; };
    for (auto _ : state) {
        lists::LineBuffer lines;
        lists::buildLines<ClienteRecord>(path, all, customerLine, true, lines, parts);
        benchmark::DoNotOptimize(lines);
    }
    state.counters["parts"] = double(parts > 0 ? parts : lists::partsFor(state.range(0)));
    state.SetComplexityN(state.range(0));
}

void Export_WriteFile(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    const QString out = QDir(folder().path()).filePath(QStringLiteral("Clienti.xls"));
    const excel::ExportSettings s = TfrmExpClienti::impostazioni();
    for (auto _ : state) {
        std::vector<QStringList> rows;
        scanRecords<ClienteRecord>(path, [&](const ClienteRecord &r, qint64) { rows.push_back(TfrmExpClienti::riga(r)); });
        excel::writeFile(out, s.sheetName, s.columns, rows);
    }
    state.SetComplexityN(state.range(0));
}

void Window_Customers_All(benchmark::State &state)
{
    const QString path = archive(int(state.range(0)));
    TfrmTrovaClienti w(nullptr);
    w.archivePath = [path] { return path; };
    benchwin::searchAll(state, w);
}

// Arg 1: with the stations' turn on the file; 0: without (writes as before it).
void Save_FileCalls(benchmark::State &state)
{
    const QString path = archive(100000);
    recordfile::prova::senzaTurni(state.range(0) == 0);
    int i = 0;
    ClienteRecord caricato{};
    archive::ArchiveNavigator<ClienteRecord> nav(
        path, [&caricato](const ClienteRecord &r, qint64) { caricato = r; },
        [&](ClienteRecord &r) {
            r = caricato;
            r.Note.set(QStringLiteral("Nota %1").arg(++i));
        });
    QString label;
    nav.last(label);
    for (auto _ : state) {
        if (nav.save(label) != archive::Outcome::Overwritten)
            state.SkipWithError("save failed");
    }
    recordfile::prova::ripristina();
}

void Save_Window(benchmark::State &state)
{
    const QString path = archive(100000);
    platform::setProgramFolder(QFileInfo(path).absolutePath());
    QFile::remove(clienti::archivePath());
    QFile::link(path, clienti::archivePath());
    recordfile::prova::senzaTurni(state.range(0) == 0);
    int salvate = 0;
    QString altro;
    platform::setMessageHandler([&](platform::MsgKind, const QString &testo, platform::MsgAnswer) {
        if (testo == archive::EditorTexts().overwritten)
            ++salvate;
        else
            altro = testo;
        return platform::MsgAnswer::Ok;
    });
    auto *w = new TfrmClienti();
    benchwin::show(w);
    w->cmdUltimoClick();
    int i = 0;
    for (auto _ : state) {
        w->txtNote->setText(QStringLiteral("Nota %1").arg(++i));
        w->cmdSalvaClick();
    }
    if (salvate != i)
        state.SkipWithError(("a save said: " + altro.toStdString()).c_str());
    delete w;
    platform::setMessageHandler({});
    recordfile::prova::ripristina();
}

} // namespace

#define SIZES ->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN)
BENCHMARK(Floor_ReadWholeFile) SIZES;
BENCHMARK(Floor_StreamFile) SIZES;
BENCHMARK(Search_TwoFilters) SIZES;
BENCHMARK(Lines_BuildAndSort)
    ->Args({1000, 1})->Args({10000, 1})->Args({100000, 1})->Args({100000, 0})->Unit(benchmark::kMillisecond);
BENCHMARK(Export_WriteFile) SIZES;
BENCHMARK(Window_Customers_All)->Arg(10)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(Save_FileCalls)->ArgName("turn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Save_Window)->ArgName("turn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
