/*
 * Pins the on-disk booking record and its helpers. The record is 704 bytes, and each field sits at
 * a fixed offset and takes one byte more than its text capacity. The helpers tested are the month
 * name and number conversions and the trimming and cutting of texts when a record is stored.
 */
#include "bookings/Prenotazioni.h"
#include "common/RecordFile.h"
#include "support/TestSupport.h"

#include <QFile>

#include <cstddef>

using namespace prenotazioni;

TEST(PrenotazioneRecord, LayoutMatchesTheFile)
{
    // 704 bytes is exactly where Email ends: 653 plus 51, so there is no padding after the last
    // field.
    EXPECT_EQ(sizeof(PrenotazioneRecord), 704u);
    // field, offset, capacity
    struct F
    {
        std::size_t offset, expected, size, capacity;
    } fields[] = {
#define FIELD(name, off, n) {offsetof(PrenotazioneRecord, name), off, sizeof(PrenotazioneRecord::name), n}
        FIELD(GiornoRit, 0, 2),      FIELD(MeseRit, 3, 10),    FIELD(AnnoRit, 14, 4),   FIELD(DataRit, 19, 10),
        FIELD(OreRit, 30, 2),        FIELD(MinutiRit, 33, 2),  FIELD(OraRit, 36, 5),    FIELD(GiornoRic, 42, 2),
        FIELD(MeseRic, 45, 10),      FIELD(AnnoRic, 56, 4),    FIELD(DataRic, 61, 10),  FIELD(OreRic, 72, 2),
        FIELD(MinutiRic, 75, 2),     FIELD(OraRic, 78, 5),     FIELD(SedeRit, 84, 50),  FIELD(SedeRic, 135, 50),
        FIELD(Veicolo, 186, 50),     FIELD(Marca, 237, 50),    FIELD(Modello, 288, 50), FIELD(Colore, 339, 50),
        FIELD(Posti, 390, 30),       FIELD(Targa, 421, 30),    FIELD(Alimentazione, 452, 50),
        FIELD(Cliente, 503, 50),     FIELD(CodFisc, 554, 16),  FIELD(Recapito, 571, 50), FIELD(TelCel, 622, 30),
        FIELD(Email, 653, 50),
#undef FIELD
    };
    for (const F &f : fields) {
        EXPECT_EQ(f.offset, f.expected);
        // One byte beyond the capacity, so GiornoRit, holding 2 characters, takes 3 bytes and
        // MeseRit starts at 3.
        EXPECT_EQ(f.size, f.capacity + 1);
    }
}

TEST(PrenotazioneRecord, MonthNamesAndNumbers)
{
    EXPECT_EQ(monthNumber("Gennaio"), "01");
    // Month names match despite case and surrounding spaces and give a two-digit number.
    EXPECT_EQ(monthNumber(" FEBBRAIO "), "02");
    EXPECT_EQ(monthNumber("dicembre"), "12");
    // A partial or empty name gives an empty text.
    EXPECT_EQ(monthNumber("Dicembr"), "");
    EXPECT_EQ(monthNumber(""), "");
    EXPECT_EQ(monthName(9), "Settembre");
    // monthName counts from 1; anything past 12 gives an empty text.
    EXPECT_EQ(monthName(13), "");
}

class BookingFileTest : public testsupport::RotalisTest
{
};

TEST_F(BookingFileTest, TextsAreTrimmedAndCutWhenStored)
{
    BookingTexts t;
    // Texts longer than a field are cut to its capacity from the layout: Email to 50 and Posti to
    // 30.
    t.Email = QString(250, u'e');
    t.Posti = QString(40, u'7');
    t.Cliente = QStringLiteral("  Rossi Mario  ");
    const PrenotazioneRecord r = toRecord(t);
    EXPECT_EQ(r.Email.get(), QString(50, u'e'));
    EXPECT_EQ(r.Posti.get(), QString(30, u'7'));
    EXPECT_EQ(r.Cliente.get(), "Rossi Mario");
    // The archive for a year is that year's .car file in the fixture's directory.
    EXPECT_EQ(archivePath("2026"), file("2026.car"));
}
