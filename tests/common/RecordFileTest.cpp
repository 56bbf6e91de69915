#include "common/FixedText.h"
#include "common/RecordFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cerrno>
#include <chrono>
#include <future>
#include <map>
#include <memory>
#include <vector>

using testsupport::RotalisTest;

namespace {
struct MiniRecord
{
    FixedText<5> a;
    YesNoFlag flag;
};
static_assert(sizeof(MiniRecord) == 9);

} // namespace

TEST(FixedTextTest, StoreTrimsCutsAndEncodes)
{
    FixedText<5> f;
    f.set(QStringLiteral("  àbcdefg "));
    EXPECT_EQ(f.length, 5);
    EXPECT_EQ(f.raw(), QByteArray("\xE0" "bcde"));
    EXPECT_EQ(f.get(), QStringLiteral("àbcde"));
    f.set(QStringLiteral("ab c d"));
    EXPECT_EQ(f.get(), "ab c"); // cut at a blank: readers trim it
    f.set("   ");
    EXPECT_EQ(f.length, 0);
    f.set(QString::fromUtf16(u"\u4E2D"));
    EXPECT_EQ(f.get(), "?");
}

TEST(FixedTextTest, CharacterBeyondTheBasicPlaneIsOneQuestionMark)
{
    // A four-byte field: the cut counts stored bytes, one per character.
    const struct
    {
        const char16_t *typed;
        QByteArray stored;
    } cases[] = {
        {u"\U0001F600", "?"},                 // an emoji alone
        {u"a\U0001F600b", "a?b"},             // between letters
        {u"ab\U0001F600c", "ab?c"},           // the last letter still fits
        {u"abc\U0001F600", "abc?"},           // the emoji on the last byte
        {u"abcd\U0001F600", "abcd"},          // the emoji beyond it
        {u"\U0001F600\U0001F697xy", "??xy"},  // two in a row
        {u"a\xD83D" u"b", "a?b"},             // a lone high surrogate
        {u"a\xDE00" u"b", "a?b"},             // a lone low surrogate
        {u"\xDE00\xD83D", "??"},              // a pair in the wrong order
        {u"abc\xD83D", "abc?"},               // a high surrogate at the end
    };
    for (const auto &c : cases) {
        const QString typed = QString::fromUtf16(c.typed);
        SCOPED_TRACE(typed.toStdString());
        FixedText<4> f;
        f.set(typed);
        EXPECT_EQ(f.raw(), c.stored);
        EXPECT_EQ(f.get(), QString::fromLatin1(c.stored));
    }
}

TEST(FixedTextTest, LengthBeyondCapacityReadsAsCapacity)
{
    FixedText<3> f;
    std::memcpy(f.data, "xyz", 3);
    for (int len : {3, 4, 200, 255}) {
        f.length = static_cast<unsigned char>(len);
        EXPECT_EQ(f.get(), "xyz");
    }
}

TEST(FixedTextTest, YesNoFlagBytes)
{
    YesNoFlag f;
    flag::store(f, true);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&f), 3), QByteArray("\x02\x53\xEC", 3));
    EXPECT_EQ(flag::load(f), true);
    flag::store(f, false);
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(&f), 3), QByteArray("\x02\x4E\x6F", 3));
    EXPECT_EQ(flag::load(f), false);
    f.set("si");
    EXPECT_FALSE(flag::load(f).has_value());
    f.set("");
    EXPECT_FALSE(flag::load(f).has_value());
}

class RecordFileTest : public RotalisTest
{
protected:
    void TearDown() override
    {
        recordfile::prova::ripristina();
        RotalisTest::TearDown();
    }
    static MiniRecord mini(const char *text)
    {
        MiniRecord r{};
        r.a.set(QString::fromLatin1(text));
        flag::store(r.flag, true);
        return r;
    }
    static QByteArray bytes(const MiniRecord &r) { return QByteArray(reinterpret_cast<const char *>(&r), sizeof r); }
};

TEST_F(RecordFileTest, MissingFileIsCreatedEmpty)
{
    TypedRecordFile<MiniRecord> f(file("m.pro"));
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.count(), 0);
    f.close();
    EXPECT_TRUE(QFile::exists(file("m.pro")));
}

TEST_F(RecordFileTest, AppendOverwriteReadAndPartialTail)
{
    testsupport::writeFile(file("m.pro"), QByteArray(9, 'A') + QByteArray("\x03xy", 3)); // one record + partial
    TypedRecordFile<MiniRecord> f(file("m.pro"));
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.count(), 1);
    MiniRecord r{};
    r.a.set("uno");
    flag::store(r.flag, true);
    qint64 n = 0;
    ASSERT_TRUE(f.append(r, &n));
    EXPECT_EQ(n, 2);
    EXPECT_EQ(f.count(), 2);
    r.a.set("due");
    ASSERT_TRUE(f.overwrite(2, r));
    // Writing beyond the count writes nothing.
    EXPECT_FALSE(f.overwrite(4, r));
    EXPECT_FALSE(f.read(3, r));
    MiniRecord back{};
    ASSERT_TRUE(f.read(2, back));
    EXPECT_EQ(back.a.get(), "due");
    f.close();
    EXPECT_EQ(testsupport::readFile(file("m.pro")).size(), 18);
    std::vector<MiniRecord> all;
    ASSERT_TRUE(readAllRecords(file("m.pro"), all));
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].a.get(), "due");
}

TEST_F(RecordFileTest, ExistingUnopenableFileIsNeverReplaced)
{
    // A path that exists but cannot be opened as a file.
    ASSERT_TRUE(QDir(folder()).mkdir("m.pro"));
    TypedRecordFile<MiniRecord> f(file("m.pro"));
    EXPECT_FALSE(f.open());
    EXPECT_EQ(f.count(), -1);
    MiniRecord r{};
    EXPECT_FALSE(f.append(r));
    EXPECT_TRUE(QFileInfo(file("m.pro")).isDir());
}

TEST_F(RecordFileTest, AStationsAppendWaitsForTheTurnOfAnother)
{
    // Station A has taken its turn and decided where its new record goes;
    // before it writes, station B appends to the same file. B waits for A's
    // turn (here, in A's own thread, it gives up after a short wait) and
    // writes nothing; its next try lands after A's record. A tail that is
    // not a whole record is what a write that died left: A replaces it.
    recordfile::prova::attesaTurno(50);
    const QByteArray uno = bytes(mini("uno"));
    const struct
    {
        const char *name;
        QByteArray before; // the file as A opens it
    } cases[] = {
        {"whole records", uno},
        {"a partial record at the end", uno + QByteArray("\x03xy", 3)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::writeFile(file("m.pro"), c.before));
        TypedRecordFile<MiniRecord> a(file("m.pro"));
        ASSERT_TRUE(a.open());
        qint64 numeroB = 0;
        bool scrittoB = true;
        QByteArray durante;
        recordfile::prova::primaDellaProssimaScrittura([&] {
            TypedRecordFile<MiniRecord> b(file("m.pro"));
            scrittoB = b.open() && b.append(mini("di B"), &numeroB);
            durante = testsupport::readFile(file("m.pro"));
        });
        qint64 numeroA = 0;
        ASSERT_TRUE(a.append(mini("di A"), &numeroA));
        EXPECT_FALSE(scrittoB);
        EXPECT_EQ(numeroB, 0);
        EXPECT_EQ(durante, uno); // B touched nothing, not even the partial record
        EXPECT_EQ(numeroA, 2);
        a.close();
        TypedRecordFile<MiniRecord> b(file("m.pro"));
        ASSERT_TRUE(b.open());
        ASSERT_TRUE(b.append(mini("di B"), &numeroB));
        EXPECT_EQ(numeroB, 3);
        b.close();
        EXPECT_EQ(testsupport::readFile(file("m.pro")), uno + bytes(mini("di A")) + bytes(mini("di B")));
    }

    // A program that takes no turn writes part of a record just before A's
    // record lands: A's record would be out of step with the records, so it
    // is taken back and A's append fails; the next one replaces the part.
    ASSERT_TRUE(testsupport::writeFile(file("m.pro"), uno));
    TypedRecordFile<MiniRecord> a(file("m.pro"));
    ASSERT_TRUE(a.open());
    recordfile::prova::primaDellaProssimaScrittura([&] {
        QFile b(file("m.pro"));
        ASSERT_TRUE(b.open(QIODevice::Append));
        ASSERT_EQ(b.write("\x02" "di", 3), 3);
    });
    qint64 numero = 0;
    EXPECT_FALSE(a.append(mini("di A"), &numero));
    EXPECT_EQ(testsupport::readFile(file("m.pro")), uno + QByteArray("\x02" "di", 3));
    ASSERT_TRUE(a.append(mini("di A"), &numero));
    EXPECT_EQ(numero, 2);
    a.close();
    EXPECT_EQ(testsupport::readFile(file("m.pro")), uno + bytes(mini("di A")));
}

TEST_F(RecordFileTest, StationsInProcessesOfTheirOwnKeepEveryRecordTheyWereToldWasStored)
{
    // Four stations append to one file as fast as they can, each record in
    // an open, append and close of its own. Every record a station was told
    // was stored is in the file once, at the place it was told, and the file
    // holds nothing else: no record lost, none all zeros, none mixed.
    // The records are as long as a contract's, so that a write spans pages
    // (another process sees the file grow page by page while it is written).
    constexpr int kStazioni = 4;
    constexpr int kRecord = 1500;
    constexpr int kSize = 5080;
    const QString path = file("condiviso.pro");
    std::vector<std::unique_ptr<QProcess>> stazioni;
    for (int s = 1; s <= kStazioni; ++s) {
        auto p = std::make_unique<QProcess>();
        p->start(QStringLiteral(ROTALIS_POSTAZIONE), {QStringLiteral("aggiungi"), path, QString::number(s),
                                                      QString::number(kRecord), QString::number(kSize)});
        stazioni.push_back(std::move(p));
    }
    std::map<qint64, QByteArray> detti; // place -> the record told stored there
    int falliti = 0, doppi = 0;
    for (int s = 1; s <= kStazioni; ++s) {
        QProcess &p = *stazioni[std::size_t(s - 1)];
        ASSERT_TRUE(p.waitForFinished(120000));
        ASSERT_EQ(p.exitCode(), 0);
        const QList<QByteArray> righe = p.readAllStandardOutput().split('\n');
        ASSERT_GE(righe.size(), kRecord);
        for (int i = 1; i <= kRecord; ++i) {
            const qint64 k = righe[i - 1].toLongLong();
            if (k == 0) {
                ++falliti;
                continue;
            }
            QByteArray rec = QStringLiteral("station %1 record %2")
                                 .arg(s, 2, 10, QLatin1Char('0'))
                                 .arg(i, 6, 10, QLatin1Char('0'))
                                 .toLatin1();
            rec.append(kSize - rec.size(), ' ');
            doppi += !detti.emplace(k, rec).second;
        }
    }
    EXPECT_EQ(falliti, 0);
    EXPECT_EQ(doppi, 0); // places told to two records
    const QByteArray contenuto = testsupport::readFile(path);
    EXPECT_EQ(contenuto.size(), qint64(detti.size()) * kSize);
    int diversi = 0;
    for (const auto &[k, rec] : detti)
        diversi += contenuto.mid((k - 1) * kSize, kSize) != rec;
    EXPECT_EQ(diversi, 0);
}

TEST_F(RecordFileTest, AWriteWaitsForATurnAnotherProcessHoldsAndGivesUpWhenItLastsTooLong)
{
    const QByteArray three = bytes(mini("uno")) + bytes(mini("due")) + bytes(mini("tre"));
    const struct
    {
        const char *name;
        int tenuto;  // ms the other process keeps the turn
        int attesa;  // ms this station waits at most
        bool scritto;
    } cases[] = {
        {"a short turn: the write waits for it", 400, 3000, true},
        {"a turn that lasts too long: nothing written", 4000, 300, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::writeFile(file("m.pro"), three));
        recordfile::prova::attesaTurno(c.attesa);
        QProcess altra;
        altra.start(QStringLiteral(ROTALIS_POSTAZIONE),
                    {QStringLiteral("tieni"), file("m.pro"), QString::number(c.tenuto)});
        ASSERT_TRUE(altra.waitForReadyRead(10000));
        ASSERT_EQ(altra.readLine().trimmed(), "preso");
        std::vector<bool> attese; // what the windows were told of the wait
        const auto programma =
            recordfile::quandoAttendeTurno([&attese](bool attende) { attese.push_back(attende); });
        QElapsedTimer t;
        t.start();
        TypedRecordFile<MiniRecord> f(file("m.pro"));
        ASSERT_TRUE(f.open());
        qint64 numero = 0;
        EXPECT_EQ(f.overwrite(2, mini("nuovo")) && f.append(mini("quattro"), &numero), c.scritto);
        EXPECT_EQ(f.busy(), !c.scritto); // in use, not out of reach
        EXPECT_EQ(attese, (std::vector<bool>{true, false}));
        recordfile::quandoAttendeTurno(programma);
        f.close();
        const qint64 ms = t.elapsed();
        if (c.scritto) {
            EXPECT_GE(ms, 200);
            EXPECT_EQ(numero, 4);
            EXPECT_EQ(testsupport::readFile(file("m.pro")),
                      bytes(mini("uno")) + bytes(mini("nuovo")) + bytes(mini("tre")) + bytes(mini("quattro")));
        } else {
            EXPECT_LT(ms, 2000);
            EXPECT_EQ(testsupport::readFile(file("m.pro")), three);
        }
        altra.kill();
        altra.waitForFinished();
    }
}

// The lock call's answers, as file systems give them. Only "this call is not
// supported" lets a write go on without a turn, and says so once; another
// station's turn is waited for and gives up as busy; any other failure is a
// file that cannot be written now, at once and with nothing written (never a
// write past a turn that another station may hold).
TEST_F(RecordFileTest, ALockCallThatFailsWritesOnlyWhereTheFileSystemKeepsNoLocks)
{
    const QByteArray three = bytes(mini("uno")) + bytes(mini("due")) + bytes(mini("tre"));
    constexpr int kAttesa = 400;
    enum Esito { SenzaTurno, Occupato, NonScrivibile };
    const struct
    {
        const char *name;
        int errore;
        Esito esito;
    } cases[] = {
        {"ENOLCK", ENOLCK, SenzaTurno},       {"EINVAL", EINVAL, SenzaTurno},
        {"EOPNOTSUPP", EOPNOTSUPP, SenzaTurno}, {"ENOSYS", ENOSYS, SenzaTurno},
        {"EAGAIN", EAGAIN, Occupato},         {"EACCES", EACCES, Occupato},
        {"EBADF", EBADF, NonScrivibile},      {"ENOMEM", ENOMEM, NonScrivibile},
        {"EIO", EIO, NonScrivibile},          {"EDEADLK", EDEADLK, NonScrivibile},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        recordfile::prova::ripristina(); // a new run: the warning not yet said
        recordfile::prova::attesaTurno(kAttesa);
        ASSERT_TRUE(testsupport::writeFile(file("m.pro"), three));
        TypedRecordFile<MiniRecord> f(file("m.pro"));
        ASSERT_TRUE(f.open());
        recordfile::prova::erroreDelTurno(c.errore);
        QElapsedTimer t;
        t.start();
        qint64 numero = 0;
        const bool sovrascritto = f.overwrite(2, mini("nuovo"));
        const bool aggiunto = f.append(mini("quattro"), &numero);
        const qint64 ms = t.elapsed();
        EXPECT_EQ(sovrascritto, c.esito == SenzaTurno);
        EXPECT_EQ(aggiunto, c.esito == SenzaTurno);
        EXPECT_EQ(f.busy(), c.esito == Occupato);
        EXPECT_FALSE(f.locked());
        f.close();
        if (c.esito == SenzaTurno) {
            EXPECT_EQ(numero, 4);
            EXPECT_EQ(testsupport::readFile(file("m.pro")),
                      bytes(mini("uno")) + bytes(mini("nuovo")) + bytes(mini("tre")) + bytes(mini("quattro")));
        } else {
            EXPECT_EQ(numero, 0);
            EXPECT_EQ(testsupport::readFile(file("m.pro")), three);
        }
        // Another station's turn is waited for (each write, the whole wait);
        // a failure is not.
        if (c.esito == Occupato)
            EXPECT_GE(ms, 2 * kAttesa);
        else
            EXPECT_LT(ms, kAttesa);
        EXPECT_EQ(recordfile::senzaTurniDaDire(), c.esito == SenzaTurno);
        EXPECT_FALSE(recordfile::senzaTurniDaDire()); // once in a run
    }
}

// The warning that the folder keeps no locks follows a write that stored
// its bytes: a turn taken without a lock for a check that wrote nothing, or
// a write that failed, leaves it for the next write that stores.
TEST_F(RecordFileTest, TheNoLockWarningWaitsForAWriteThatStores)
{
    const QByteArray three = bytes(mini("uno")) + bytes(mini("due")) + bytes(mini("tre"));
    ASSERT_TRUE(testsupport::writeFile(file("m.pro"), three));
    recordfile::prova::erroreDelTurno(ENOLCK);
    TypedRecordFile<MiniRecord> f(file("m.pro"));
    ASSERT_TRUE(f.open());
    {
        RecordFile::Lock turno(f); // a check, and nothing written
        ASSERT_TRUE(turno);
        MiniRecord r{};
        ASSERT_TRUE(f.read(2, r));
    }
    EXPECT_FALSE(recordfile::senzaTurniDaDire());
    for (const bool append : {false, true}) {
        SCOPED_TRACE(append ? "append" : "overwrite");
        recordfile::prova::interrompiScrittura(4);
        EXPECT_FALSE(append ? f.append(mini("quattro")) : f.overwrite(2, mini("nuovo")));
        EXPECT_EQ(testsupport::readFile(file("m.pro")), three);
        EXPECT_FALSE(recordfile::senzaTurniDaDire());
    }
    ASSERT_TRUE(f.overwrite(2, mini("nuovo")));
    EXPECT_TRUE(recordfile::senzaTurniDaDire());
    EXPECT_FALSE(recordfile::senzaTurniDaDire());
}

// An interrupted lock call is made again within the same wait: it takes the
// turn once the interruptions stop, and a call interrupted every time gives
// up when the wait ends, as for a turn another station keeps.
TEST_F(RecordFileTest, AnInterruptedLockCallIsTriedAgainWithinTheWait)
{
    const QByteArray three = bytes(mini("uno")) + bytes(mini("due")) + bytes(mini("tre"));
    constexpr int kAttesa = 300;
    const struct
    {
        const char *name;
        int volte;
        bool scritto;
    } cases[] = {
        {"interrupted once", 1, true},
        {"interrupted many times", 5000, true},
        {"interrupted every time", -1, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        recordfile::prova::ripristina();
        recordfile::prova::attesaTurno(kAttesa);
        ASSERT_TRUE(testsupport::writeFile(file("m.pro"), three));
        TypedRecordFile<MiniRecord> f(file("m.pro"));
        ASSERT_TRUE(f.open());
        recordfile::prova::turnoInterrotto(c.volte);
        QElapsedTimer t;
        t.start();
        auto scrittura = std::async(std::launch::async, [&f] { return f.overwrite(2, mini("nuovo")); });
        if (scrittura.wait_for(std::chrono::milliseconds(kAttesa + 5000)) != std::future_status::ready) {
            ADD_FAILURE() << "the lock call is still tried past the wait";
            recordfile::prova::turnoInterrotto(0);
        }
        EXPECT_EQ(scrittura.get(), c.scritto);
        const qint64 ms = t.elapsed();
        EXPECT_EQ(f.busy(), !c.scritto);
        EXPECT_FALSE(f.locked());
        EXPECT_EQ(testsupport::readFile(file("m.pro")) == three, !c.scritto);
        if (c.scritto) {
            EXPECT_LT(ms, kAttesa);
        } else {
            EXPECT_GE(ms, kAttesa);
            EXPECT_LT(ms, kAttesa + 2000);
        }
        // A real turn, taken: the next write takes it and writes.
        recordfile::prova::turnoInterrotto(0);
        EXPECT_TRUE(f.overwrite(3, mini("altro")));
        EXPECT_FALSE(recordfile::senzaTurniDaDire());
    }
}

TEST_F(RecordFileTest, AWriteWhoseOldBytesCannotBePutBackSaysSo)
{
    const QByteArray three = bytes(mini("uno")) + bytes(mini("due")) + bytes(mini("tre"));
    const struct
    {
        const char *name;
        std::vector<qint64> guasti; // the write, then its put-back
        bool torn;
    } cases[] = {
        {"put back whole", {7, 9}, false},
        {"put back as far as the write went", {4, 4}, false},
        {"put back only in part", {7, 2}, true},
        {"not put back at all", {8, 0}, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::writeFile(file("m.pro"), three));
        TypedRecordFile<MiniRecord> f(file("m.pro"));
        ASSERT_TRUE(f.open());
        recordfile::prova::interrompiScritture(c.guasti);
        EXPECT_FALSE(f.overwrite(2, mini("nuovo")));
        EXPECT_EQ(f.torn(), c.torn);
        EXPECT_EQ(testsupport::readFile(file("m.pro")) == three, !c.torn);
        // The next write goes through whole, and says nothing is torn.
        EXPECT_TRUE(f.overwrite(2, mini("nuovo")));
        EXPECT_FALSE(f.torn());
        EXPECT_EQ(testsupport::readFile(file("m.pro")),
                  bytes(mini("uno")) + bytes(mini("nuovo")) + bytes(mini("tre")));
        recordfile::prova::ripristina();
    }
}

TEST_F(RecordFileTest, WriteThatFailsPartWayLeavesTheFileAsItWas)
{
    // The disk fails after some bytes of the record are written, once (the
    // fault passes) or lastingly (putting back the old bytes fails the same
    // way). The file then holds what it held, nothing is written later, and
    // once the disk works the same write goes through whole.
    const QByteArray three = bytes(mini("uno")) + bytes(mini("due")) + bytes(mini("tre"));
    const struct
    {
        const char *name;
        bool append;
        QByteArray before;
        qint64 after; // bytes written before the fault
        bool lasting;
    } cases[] = {
        {"overwrite, half, once", false, three, 4, false},
        {"overwrite, half, lasting", false, three, 4, true},
        {"overwrite, all but one byte, lasting", false, three, 8, true},
        {"overwrite, nothing", false, three, 0, true},
        {"append, half, once", true, three, 4, false},
        {"append, half, lasting", true, three, 4, true},
        {"append over a partial record, lasting", true, three + "\x05", 5, true},
        {"append to an empty file, once", true, QByteArray(""), 6, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(testsupport::writeFile(file("m.pro"), c.before));
        // The partial record an append finds is replaced all the same.
        const QByteArray held = c.before.left(c.before.size() / 9 * 9);
        TypedRecordFile<MiniRecord> f(file("m.pro"));
        ASSERT_TRUE(f.open());
        const MiniRecord nuovo = mini("nuovo");
        recordfile::prova::interrompiScrittura(c.after, c.lasting);
        qint64 numero = 0;
        EXPECT_FALSE(c.append ? f.append(nuovo, &numero) : f.overwrite(2, nuovo));
        EXPECT_EQ(numero, 0);
        EXPECT_EQ(testsupport::readFile(file("m.pro")), held);
        f.close();
        EXPECT_EQ(testsupport::readFile(file("m.pro")), held); // nothing comes after the close
        recordfile::prova::ripristina();

        ASSERT_TRUE(f.open());
        ASSERT_TRUE(c.append ? f.append(nuovo, &numero) : f.overwrite(2, nuovo));
        f.close();
        const QByteArray expected =
            c.append ? held + bytes(nuovo) : QByteArray(held).replace(9, 9, bytes(nuovo));
        EXPECT_EQ(testsupport::readFile(file("m.pro")), expected);
        if (c.append)
            EXPECT_EQ(numero, held.size() / 9 + 1);
    }
}
