/*
 * Tests the yearly booking file of one vehicle: how each calendar day maps to a slot and a byte
 * offset in the record, how the file is named, and how save and load write and read that record.
 * The grid always has 366 slots, so 29 February has its own slot in every year. Each slot is 51
 * bytes, one length byte and up to 50 characters, and starts at offsetSlot(slot) = 184 + 51 ×
 * slot. A record is therefore 18850 bytes, and the cases cover files that are missing, short,
 * exact, longer or unwritable, and saves cut off part way.
 */
#include "common/RecordFile.h"
#include "planner/PlannerFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace planner;
using testsupport::readFile;
using testsupport::writeFile;

// Every row is one day, traced through each conversion: month and day to slot, slot to key and
// back, slot to byte offset, slot to its name, and slot back to month and day. Example: 1 March is
// slot 60 because February always counts 29 days, and its offset is 184 + 51 × 60 = 3244.
TEST(PlannerDays, DaySlotOffsetTable)
{
    struct Case
    {
        int mese, giorno;
        const char *key;
        int slot;
        qint64 offset;
        const char *occ;
    };
    const Case cases[] = {
        {1, 1, "gen_01", 0, 184, "occGen_01"},     {1, 31, "gen_31", 30, 1714, "occGen_31"},
        {2, 1, "feb_01", 31, 1765, "occFeb_01"},   {2, 28, "feb_28", 58, 3142, "occFeb_28"},
        {2, 29, "feb_29", 59, 3193, "occFeb_29"},  {3, 1, "mar_01", 60, 3244, "occMar_01"},
        {4, 30, "apr_30", 120, 6304, "occApr_30"}, {5, 1, "mag_01", 121, 6355, "occMag_01"},
        {6, 1, "giu_01", 152, 7936, "occGiu_01"},  {7, 1, "lug_01", 182, 9466, "occLug_01"},
        {8, 1, "ago_01", 213, 11047, "occAgo_01"}, {9, 1, "set_01", 244, 12628, "occSet_01"},
        {10, 1, "ott_01", 274, 14158, "occOtt_01"}, {11, 30, "nov_30", 334, 17218, "occNov_30"},
        {12, 1, "dic_01", 335, 17269, "occDic_01"}, {12, 31, "dic_31", 365, 18799, "occDic_31"},
    };
    for (const Case &c : cases) {
        // Labels any failure in the loop with the day's key, so one failing row can be told from
        // the others.
        SCOPED_TRACE(c.key);
        EXPECT_EQ(slotDi(c.mese, c.giorno), c.slot);
        EXPECT_EQ(dayKey(c.slot), QLatin1String(c.key));
        EXPECT_EQ(slotDiChiave(QLatin1String(c.key)), c.slot);
        EXPECT_EQ(offsetSlot(c.slot), c.offset);
        EXPECT_EQ(nomeOccupato(c.slot), QLatin1String(c.occ));
        const Giorno g = giornoDiSlot(c.slot);
        EXPECT_EQ(g.mese, c.mese);
        EXPECT_EQ(g.giorno, c.giorno);
    }
    // The last slot, 31 December, ends the record: 18799 + 51 = 18850 bytes, the size checked by
    // the save tests.
    EXPECT_EQ(offsetSlot(365) + 51, 18850);
    // Days the grid does not hold, and keys that name no day.
    for (auto [m, d] : {std::pair{2, 30}, {2, 31}, {4, 31}, {6, 31}, {9, 31}, {11, 31}, {13, 1}, {1, 0}})
        EXPECT_EQ(slotDi(m, d), -1) << m << "/" << d;
    // The key must match exactly: two digits, an underscore, and the lowercase month name, and the
    // day must exist in the grid.
    for (const char *k : {"feb_30", "apr_31", "xyz_01", "gen_1", "gen-01", "Gen_01", ""})
        EXPECT_EQ(slotDiChiave(QLatin1String(k)), -1) << k;
    // The free-day and text names use the same day suffix as the booked name, with their own
    // prefixes.
    EXPECT_EQ(nomeLibero(59), QStringLiteral("libFeb_29"));
    EXPECT_EQ(nomeTesto(365), QStringLiteral("memDic_31"));
}

// The name is built from the plate with its blanks trimmed. targaNonValida returns an empty string
// for a usable plate, otherwise a message that starts with "Attenzione: ".
TEST(PlannerFileName, PlateAndYearMakeTheName)
{
    EXPECT_EQ(fileName(QStringLiteral(" AB123CD "), QStringLiteral("2025")),
              QStringLiteral("Prenotazioni veicolo targa AB123CD anno 2025.pln"));
    for (const char *ok : {"AB123CD", "AB 123 CD", "A.B", "...", "ZÈ-1"})
        EXPECT_TRUE(targaNonValida(QString::fromUtf8(ok)).isEmpty()) << ok;
    // These cases reject separators, a tab, and a plate that is "." or " .. ", which are refused
    // even though "..." is accepted above.
    for (const char *bad : {"AB/12", "..\\x", ".", " .. ", "AB\t1", "../../etc"})
        EXPECT_TRUE(targaNonValida(QString::fromUtf8(bad)).startsWith(QStringLiteral("Attenzione: "))) << bad;
}

class PlannerFileTest : public testsupport::RotalisTest
{
protected:
    // Undoes any write failure injected by a test before the base class tears down, so it cannot
    // reach the next test.
    void TearDown() override
    {
        recordfile::prova::ripristina();
        RotalisTest::TearDown();
    }
    QString path() const { return file(QStringLiteral("Prenotazioni veicolo targa AB123CD anno 2025.pln")); }
    // A year with a normal booking, one padded with blanks, and one longer than the 50 characters
    // a slot can hold.
    static Anno annoDiProva()
    {
        Anno a;
        a.veicolo = QStringLiteral("Autovettura");
        a.marca = QStringLiteral("Fiat");
        a.modello = QStringLiteral("Panda");
        a.targa = QStringLiteral("AB123CD");
        a.testi[0] = QStringLiteral("Rossi Mario");
        a.testi[59] = QStringLiteral("  Bianchi  ");
        a.testi[365] = QString(60, u'z');
        return a;
    }
};

// Checks the exact bytes of the header and of the slots: each text is trimmed, cut to 50
// characters and stored after its length byte. Empty or all-blank text is stored as length 0.
TEST_F(PlannerFileTest, SaveWritesTheRecordAndLoadReadsItBack)
{
    Anno a = annoDiProva();
    a.testi[100] = QStringLiteral("   "); // blanks: a free day
    // Cut to 50 characters, the text ends in the blank at position 50. The file keeps that blank
    // with length 50, and load trims it away.
    a.testi[200] = QString(49, u'a') + QStringLiteral(" bcd"); // the 50th character a blank
    ASSERT_TRUE(save(path(), a));
    const QByteArray bytes = readFile(path());
    ASSERT_EQ(bytes.size(), 18850);
    EXPECT_EQ(bytes.mid(0, 12), QByteArray("\x0b" "Autovettura"));
    EXPECT_EQ(bytes.mid(153, 8), QByteArray("\x07" "AB123CD"));
    EXPECT_EQ(bytes.mid(184, 12), QByteArray("\x0b" "Rossi Mario"));
    EXPECT_EQ(bytes.mid(3193, 8), QByteArray("\x07" "Bianchi"));
    // Slot 58 was never filled, so its length byte is 0.
    EXPECT_EQ(bytes[3142], 0); // 28 February
    EXPECT_EQ(bytes[int(offsetSlot(100))], 0);
    EXPECT_EQ(bytes.mid(int(offsetSlot(200)), 51), QByteArray(1, 50) + QByteArray(49, 'a') + ' ');
    EXPECT_EQ(static_cast<unsigned char>(bytes[18799]), 50);

    // b starts with a booking in slot 5 that is not in the file. The load must clear it rather
    // than merge.
    Anno b;
    b.testi[5] = QStringLiteral("left over");
    ASSERT_EQ(load(path(), b), Caricamento::Letto);
    EXPECT_EQ(b.testi[0], QStringLiteral("Rossi Mario"));
    EXPECT_EQ(b.testi[59], QStringLiteral("Bianchi"));
    EXPECT_EQ(b.testi[365], QString(50, u'z'));
    EXPECT_EQ(b.testi[200], QString(49, u'a'));
    EXPECT_TRUE(b.testi[5].isEmpty());
    EXPECT_FALSE(b.prenotato(100));
    EXPECT_TRUE(b.veicolo.isEmpty()); // the stored header is not read back
    // A second save of the same days writes the same bytes.
    ASSERT_TRUE(save(path(), b = a));
    EXPECT_EQ(readFile(path()), bytes);
}

// Load accepts a file of at least one record, reads only the first record, and resets the year
// even when it fails. Save overwrites just the first record.
TEST_F(PlannerFileTest, FilesOfEverySize)
{
    // An all-zero record with "Neri" in slot 10 and only blanks in slot 59. After trimming, slot
    // 59 loads as free.
    QByteArray record(18850, '\0');
    record[int(offsetSlot(10))] = 4;
    record.replace(int(offsetSlot(10)) + 1, 4, "Neri");
    record[int(offsetSlot(59))] = 3;
    record.replace(int(offsetSlot(59)) + 1, 3, "   ");
    QByteArray doppio = record;
    doppio.append(QByteArray(18850, 'q'));

    struct Case
    {
        const char *name;
        QByteArray content; // empty name: no file
        Caricamento esito;
        bool neri;
    };
    // Missing or empty gives Vuoto, anything shorter than 18850 bytes gives NonLetto, and 18850
    // bytes or more gives Letto.
    const Case cases[] = {
        {"missing", QByteArray(), Caricamento::Vuoto, false},
        {"0 bytes", QByteArray(""), Caricamento::Vuoto, false},
        {"100 bytes", QByteArray(100, 'x'), Caricamento::NonLetto, false},
        {"18849 bytes", record.left(18849), Caricamento::NonLetto, false},
        {"18850 bytes", record, Caricamento::Letto, true},
        {"37700 bytes", doppio, Caricamento::Letto, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        if (QByteArrayView(c.name) != "missing")
            ASSERT_TRUE(writeFile(path(), c.content));
        // The year starts with bookings (slot 0) that must be gone after every load, whatever its
        // result.
        Anno a = annoDiProva();
        QString errore;
        EXPECT_EQ(load(path(), a, &errore), c.esito);
        EXPECT_EQ(a.prenotato(10), c.neri);
        EXPECT_FALSE(a.prenotato(59));
        EXPECT_FALSE(a.prenotato(0)); // nothing left from before the load
        // Only a NonLetto load fills the error text.
        EXPECT_EQ(errore.startsWith(QStringLiteral("Attenzione: ")), c.esito == Caricamento::NonLetto);
        // Loading never writes.
        if (QByteArrayView(c.name) == "missing")
            EXPECT_FALSE(QFile::exists(path()));
        else
            EXPECT_EQ(readFile(path()), c.content);
    }
    // The save writes the first 18850 bytes and keeps what follows them.
    Anno a = annoDiProva();
    // The file on disk is still the 37700-byte one from the last case.
    ASSERT_TRUE(save(path(), a));
    const QByteArray after = readFile(path());
    ASSERT_EQ(after.size(), 37700);
    EXPECT_EQ(after.mid(18850), QByteArray(18850, 'q'));
    // The first record on disk must equal the raw in-memory bytes of the record built by toRecord,
    // so the struct's layout is the file's layout.
    EXPECT_EQ(after.left(18850), QByteArray(reinterpret_cast<const char *>(&static_cast<const PlannerRecord &>(toRecord(a))), 18850));
    // A short file grows to one record.
    ASSERT_TRUE(writeFile(path(), QByteArray(100, 'x')));
    // A 100-byte file is fully covered by the record, so the result is exactly one record long.
    ASSERT_TRUE(save(path(), a));
    EXPECT_EQ(readFile(path()).size(), 18850);
}

TEST_F(PlannerFileTest, UnwritableAndUnreadableFiles)
{
    ASSERT_TRUE(save(path(), annoDiProva()));
    const QByteArray prima = readFile(path());
    // The file can be read but not written by its owner.
    ASSERT_TRUE(QFile::setPermissions(path(), QFile::ReadOwner));
    // A read-only file loads (the load asks for reading only)...
    Anno a;
    EXPECT_EQ(load(path(), a), Caricamento::Letto);
    EXPECT_EQ(a.testi[0], QStringLiteral("Rossi Mario"));
    a.testi[1] = QStringLiteral("Verdi");
    // If opening for writing works despite the read-only permission, the process is not bound by
    // permissions, and the failure checks are skipped.
    const bool root = QFile(path()).open(QIODevice::ReadWrite); // permissions do not bind root
    if (!root) {
        // ...but is not saved over, and cannot be read when unreadable.
        EXPECT_FALSE(save(path(), a));
        EXPECT_EQ(readFile(path()), prima);
        // Now the file can be written but not read.
        ASSERT_TRUE(QFile::setPermissions(path(), QFile::WriteOwner));
        QString errore;
        EXPECT_EQ(load(path(), a, &errore), Caricamento::NonLetto);
        // A failed load still clears the year loaded before.
        EXPECT_TRUE(a.vuoto());
        // The error text names the file.
        EXPECT_TRUE(errore.contains(QStringLiteral("AB123CD anno 2025.pln")));
    }
    // Gives back both permissions so the file can be removed after the test.
    QFile::setPermissions(path(), QFile::ReadOwner | QFile::WriteOwner);
    // A folder in the file's place, a missing folder, a blank path: nothing is
    // read or written.
    const QString cartella = file(QStringLiteral("Prenotazioni veicolo targa X anno 2025.pln"));
    ASSERT_TRUE(QDir().mkdir(cartella));
    EXPECT_EQ(load(cartella, a), Caricamento::NonLetto);
    EXPECT_FALSE(save(cartella, annoDiProva()));
    // The folder "manca" does not exist, so the file cannot be created.
    EXPECT_FALSE(save(file(QStringLiteral("manca/x.pln")), a));
    EXPECT_FALSE(save(QStringLiteral("  "), a));
}

// A save that fails part way must not damage the file: a new file disappears and an existing file
// gets back its old bytes, including any bytes past the record.
TEST_F(PlannerFileTest, SaveThatFailsPartWayLeavesTheFileAsItWas)
{
    // The disk fails after part of the year is written, once or lastingly.
    Anno vecchio = annoDiProva();
    // The raw bytes of the old year's record, used as the stored file in two cases.
    const QByteArray registrato =
        QByteArray(reinterpret_cast<const char *>(&static_cast<const PlannerRecord &>(toRecord(vecchio))), 18850);
    Anno nuovo = annoDiProva();
    nuovo.testi[0] = QStringLiteral("Verdi Anna");
    nuovo.testi[300] = QStringLiteral("Neri");
    const struct
    {
        const char *name;
        bool esiste;
        QByteArray prima; // the file before the save
        // Number of bytes written before the failure; durevole makes later writes fail too instead
        // of only once.
        qint64 dopo;
        bool durevole;
    } cases[] = {
        {"new file, once", false, QByteArray(), 9000, false},
        {"new file, lasting", false, QByteArray(), 9000, true},
        {"new file, nothing written", false, QByteArray(), 0, true},
        {"empty file, lasting", true, QByteArray(""), 9000, true},
        {"stored year, once", true, registrato, 9000, false},
        {"stored year and what follows it, lasting", true, registrato + QByteArray(500, 'q'), 18849, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path());
        if (c.esiste)
            ASSERT_TRUE(writeFile(path(), c.prima));
        // A size of 0 makes the very first write fail.
        recordfile::prova::interrompiScrittura(c.dopo, c.durevole);
        EXPECT_FALSE(save(path(), nuovo));
        // Lifts the failure before the checks, so reading and the next save see a working disk.
        recordfile::prova::ripristina();
        // A new file that could not be written whole is not left behind; an
        // existing one holds again what it held.
        EXPECT_EQ(QFile::exists(path()), c.esiste);
        if (c.esiste)
            EXPECT_EQ(readFile(path()), c.prima);
        // Once the disk works, the same save writes the year whole.
        ASSERT_TRUE(save(path(), nuovo));
        Anno letto;
        ASSERT_EQ(load(path(), letto), Caricamento::Letto);
        EXPECT_EQ(letto.testi[0], QStringLiteral("Verdi Anna"));
        EXPECT_EQ(letto.testi[300], QStringLiteral("Neri"));
        // A save never shortens the file: with 500 bytes past the record, the size stays 18850 +
        // 500.
        EXPECT_EQ(readFile(path()).size(), std::max<qsizetype>(c.prima.size(), 18850));
    }
}
