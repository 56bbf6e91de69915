#include "common/FindInList.h"
#include "common/ListLines.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace lists;

namespace {
struct Voce
{
    FixedText<20> cognome;
    FixedText<20> nome;
    FixedText<30> note;
};

QString lineOf(const Voce &v)
{
    return ListLine().joined(v.cognome, v.nome, 12).label("  N. ").rest(v.note).text();
}

Voce voce(const QString &c, const QString &n, const QString &note = QString())
{
    Voce v{};
    v.cognome.set(c);
    v.nome.set(n);
    v.note.set(note);
    return v;
}
} // namespace

TEST(ListLineTest, ColumnsAreTrimmedFilledAndCut)
{
    EXPECT_EQ(ListLine().col("  ab ", 5).label("|").text(), "ab   |");
    EXPECT_EQ(ListLine().col("abcdefgh", 5).label("|").text(), "abcde|");
    EXPECT_EQ(ListLine().col("", 3).label("|").text(), "   |");
    // joined: one blank between the trimmed values, an empty first name leaves
    // the blank after the surname.
    EXPECT_EQ(ListLine().joined(" Rossi ", " Mario ", 14).label("|").text(), "Rossi Mario   |");
    EXPECT_EQ(ListLine().joined("Rossi", "", 7).label("|").text(), "Rossi  |");
    EXPECT_EQ(ListLine().joined("Bartolomeo-Rossi", "Maria", 10).text(), "Bartolomeo");
    // the last part is trimmed and whole
    EXPECT_EQ(ListLine().label("  ").rest("  tutto il testo  ").text(), "  tutto il testo");
    const Voce v = voce("Rossi", "Mario", "cliente storico");
    EXPECT_EQ(lineOf(v), "Rossi Mario   N. cliente storico");
}

TEST(ListLineTest, SortedLinesFoldOnlyAtoZAndCompareByCode)
{
    QStringList lines = {
        QStringLiteral("Zeta"),    QStringLiteral("Éric"),     QStringLiteral("de Luca"),  QStringLiteral("d'Angelo"),
        QStringLiteral("èrica"),   QStringLiteral("De-Rossi"), QStringLiteral("D'AMICO"),  QStringLiteral("Dalla"),
        QStringLiteral("eric"),    QStringLiteral("1 Aprile"), QStringLiteral("(Ditta)"),  QStringLiteral("dalla"),
    };
    sortLines(lines);
    const QStringList expected = {
        QStringLiteral("(Ditta)"), // '(' 40 before digits and letters
        QStringLiteral("1 Aprile"),
        QStringLiteral("D'AMICO"), // "'" 39 before letters; M before N
        QStringLiteral("d'Angelo"),
        QStringLiteral("Dalla"),    // equal when folded: insertion order kept
        QStringLiteral("dalla"),
        QStringLiteral("de Luca"),  // blank 32 before "-" 45
        QStringLiteral("De-Rossi"),
        QStringLiteral("eric"),
        QStringLiteral("Zeta"),
        QStringLiteral("Éric"),     // accented capitals are not folded: after Z
        QStringLiteral("èrica"),    // and lower-case accented letters after them
    };
    EXPECT_EQ(lines, expected);
}

TEST(FiltersTest, SubstringsWithAtoZFoldedOnly)
{
    struct Case
    {
        QString filter;
        QByteArray field; // Windows-1252 as stored
        bool trimmed;
        bool hits;
    } cases[] = {
        {"oss", "Rossi", true, true},
        {"oss", "ROSSINI", true, true},
        {"OSS", "rossi", true, true},
        {"  oss ", "Rossi", true, true},        // blanks around the filter do not count
        {"  oss ", "Rossi", false, false},      // ... unless the window matches as typed
        {" ross", "De Rossi", false, true},
        {QStringLiteral("É"), "\xC9" "ric", true, true},
        {QStringLiteral("É"), "\xE9" "ric", true, false}, // an accented capital matches only itself
        {QStringLiteral("é"), "\xC9" "RIC", true, false},
        {"rss", "RSSMRA80", true, true},
        {QStringLiteral("?"), "a?b", true, true},
        {QString::fromUtf16(u"\u4E2D"), "a?b", true, false}, // no field can hold it
        {"abc", "ab", true, false},
    };
    for (const Case &c : cases) {
        Filters f;
        f.add(c.filter, c.trimmed);
        SCOPED_TRACE(c.filter.toStdString() + " in " + c.field.toStdString());
        EXPECT_EQ(f.inForce(), 1);
        EXPECT_EQ(f.hits(0, QByteArrayView(c.field)), c.hits);
    }
    Filters blanks;
    blanks.add("   ");
    blanks.add("");
    EXPECT_EQ(blanks.inForce(), 0);
    EXPECT_FALSE(blanks.hits(0, QByteArrayView("   abc")));
}

TEST(FindInListTest, SequenceWithWrapAround)
{
    const QStringList lines = {"Alfa rossi", "Beta", "Gamma ROSSI", "Delta", "Rossini Epsilon"};
    QString last;
    // A new text starts at the first line and tests it first.
    FindResult r = findInList(lines, -1, "ross", last);
    EXPECT_EQ(r.outcome, FindOutcome::Found);
    EXPECT_EQ(r.selected, 0);
    EXPECT_EQ(last, "ross");
    // The same text again goes on from the selected line, round the list.
    r = findInList(lines, r.selected, "ROSS", last); // folded: the same text
    EXPECT_EQ(r.selected, 2);
    r = findInList(lines, r.selected, "ross", last);
    EXPECT_EQ(r.selected, 4);
    r = findInList(lines, r.selected, "ross", last);
    EXPECT_EQ(r.selected, 0); // wrapped
    // A new text from the middle starts again at the first line.
    r = findInList(lines, 3, "delta", last);
    EXPECT_EQ(r.selected, 3);
    // Only the selected line matches: searching again keeps it selected.
    r = findInList(lines, 3, "delta", last);
    EXPECT_EQ(r.outcome, FindOutcome::Found);
    EXPECT_EQ(r.selected, 3);
    // Not found: nothing changes, the text is kept.
    r = findInList(lines, 3, "zeta", last);
    EXPECT_EQ(r.outcome, FindOutcome::NotFound);
    EXPECT_EQ(r.selected, 3);
    EXPECT_EQ(last, "zeta");
    // The text is not trimmed: " gamma" needs the blank before it.
    r = findInList(lines, 0, " gamma", last);
    EXPECT_EQ(r.outcome, FindOutcome::NotFound);
    // An empty text is never found; with no selection the first line is selected.
    r = findInList(lines, -1, "", last);
    EXPECT_EQ(r.outcome, FindOutcome::NotFound);
    EXPECT_EQ(r.selected, 0);
    // Empty list.
    QString keep = "x";
    r = findInList(QStringList(), -1, "a", keep);
    EXPECT_EQ(r.outcome, FindOutcome::EmptyList);
    EXPECT_EQ(keep, "x");
}

TEST(FindInListTest, NewTextMatchingOnlyTheFirstLine)
{
    const QStringList lines = {"uno", "due", "tre"};
    QString last;
    FindResult r = findInList(lines, 2, "uno", last);
    EXPECT_EQ(r.selected, 0);
    r = findInList(lines, 0, "uno", last);
    EXPECT_EQ(r.selected, 0);
    EXPECT_EQ(r.outcome, FindOutcome::Found);
}

class ListScanTest : public testsupport::RotalisTest
{
protected:
    void write(const std::vector<Voce> &voci)
    {
        TypedRecordFile<Voce> f(file("Voci.pro"));
        ASSERT_TRUE(f.open());
        for (const Voce &v : voci)
            ASSERT_TRUE(f.append(v));
    }
    std::vector<FieldOf<Voce>> fields{[](const Voce &v) { return stored(v.cognome); },
                                      [](const Voce &v) { return stored(v.note); }};
};

TEST_F(ListScanTest, FilterSearchAndHandBackByLine)
{
    write({voce("Rossi", "Mario", "vip"), voce("Bianchi", "Anna"), voce("ROSSINI", "Luca", "VIP"),
           voce("Rossi", "Mario", "vip"), voce("Verdi", "Giò", "vip")});
    QStringList lines;
    Filters f;
    f.add("oss");
    f.add(" vip ");
    ASSERT_TRUE(filterLines<Voce>(file("Voci.pro"), f, fields, lineOf, lines));
    EXPECT_EQ(lines.size(), 3);
    // No filter in force: every record, in file order before sorting.
    QStringList all;
    Filters none;
    none.add("  ");
    none.add("");
    ASSERT_TRUE(filterLines<Voce>(file("Voci.pro"), none, fields, lineOf, all));
    EXPECT_EQ(all.size(), 5);
    EXPECT_TRUE(all[1].startsWith("Bianchi Anna"));

    // Two records give the same line: both handed back in file order.
    std::vector<qint64> handed;
    ASSERT_TRUE(forEachRecordWithLine<Voce>(file("Voci.pro"), "  " + lines[0] + "  ", lineOf,
                                            [&](const Voce &, qint64 k) { handed.push_back(k); }));
    EXPECT_EQ(handed, (std::vector<qint64>{1, 4}));
}

TEST_F(ListScanTest, MissingArchiveIsCreatedAndAFolderFails)
{
    QStringList lines;
    ASSERT_TRUE(collectLines<Voce>(file("Voci.pro"), {}, lineOf, lines));
    EXPECT_TRUE(QFile::exists(file("Voci.pro")));
    EXPECT_TRUE(lines.isEmpty());
    ASSERT_TRUE(QDir(folder()).mkdir("Altro.pro"));
    EXPECT_FALSE(collectLines<Voce>(file("Altro.pro"), {}, lineOf, lines));
}

// Damaged files: any length, any bytes. The scan reads whole records only and
// no field is read beyond its capacity.
TEST_F(ListScanTest, RandomBytesNeverReadBeyondAField)
{
    QRandomGenerator rng(20261212);
    for (int round = 0; round < 40; ++round) {
        const int size = int(rng.bounded(0, 20 * int(sizeof(Voce)) + 7));
        QByteArray bytes(size, Qt::Uninitialized);
        for (char &c : bytes)
            c = char(rng.bounded(256));
        if (round % 3 == 0)
            for (int i = 0; i < size; i += 21)
                bytes[i] = char(255); // length bytes at their largest
        {
            QFile f(file("Voci.pro"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        QStringList lines;
        Filters f;
        f.add("a");
        f.add("");
        int seen = 0;
        ASSERT_TRUE(scanRecords<Voce>(file("Voci.pro"), [&](const Voce &v, qint64) {
            ++seen;
            EXPECT_LE(v.cognome.get().size(), 20);
            EXPECT_LE(stored(v.note).size(), 30);
            EXPECT_LE(lineOf(v).size(), 12 + 5 + 30);
        }));
        EXPECT_EQ(seen, size / int(sizeof(Voce)));
        ASSERT_TRUE(filterLines<Voce>(file("Voci.pro"), f, fields, lineOf, lines));
        for (const QString &l : std::as_const(lines))
            forEachRecordWithLine<Voce>(file("Voci.pro"), l, lineOf, [](const Voce &, qint64) {});
    }
}

// The parts of a big list: each runs exactly once whatever their number
// against the helper threads, calls made at once from several threads and
// from inside a part finish, and a part's exception reaches the caller after
// the other parts have run.
TEST(RunPartsTest, EveryPartOnceNestedAndConcurrentCallsAndExceptions)
{
    for (const int parts : {1, 2, 4, 16}) {
        std::vector<std::atomic<int>> runs(static_cast<std::size_t>(parts));
        runParts(parts, [&](int p) { ++runs[std::size_t(p)]; });
        for (int p = 0; p < parts; ++p)
            EXPECT_EQ(runs[std::size_t(p)].load(), 1) << parts << " " << p;
    }

    std::atomic<int> inner{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 3; ++t)
        callers.emplace_back([&] {
            for (int i = 0; i < 50; ++i)
                runParts(4, [&](int) { runParts(3, [&](int) { ++inner; }); });
        });
    for (std::thread &t : callers)
        t.join();
    EXPECT_EQ(inner.load(), 3 * 50 * 4 * 3);

    std::atomic<int> ran{0};
    EXPECT_THROW(runParts(4,
                          [&](int p) {
                              ++ran;
                              if (p == 2)
                                  throw std::runtime_error("parte");
                          }),
                 std::runtime_error);
    EXPECT_EQ(ran.load(), 4);
}
