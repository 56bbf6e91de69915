/*
 * Checks the byte layout of a stored tariff record, where each field is a length byte followed by
 * its fixed capacity, so each offset is the previous offset plus one plus that capacity. One test
 * reads the offsets from the struct itself. Another writes a record with every field overfilled
 * and inspects the raw file. A third checks that a write cuts overlong text and trims blanks, and
 * that the record reads back that way.
 */
#include "common/RecordFile.h"
#include "support/TestSupport.h"
#include "tariffs/TariffaRecord.h"

#include <QFile>

#include <cstddef>

TEST(TariffaRecordLayout, FieldOffsets)
{
    // Worked example: Tariffa starts at 0 with capacity 50, so Descrizione starts at 0 + 1 + 50 =
    // 51. Desc03 at 3967 plus 1 + 250 gives the record size of 4218 bytes checked in the next
    // test.
    const std::vector<std::pair<std::size_t, std::size_t>> offsets = {
        {offsetof(TariffaRecord, Tariffa), 0},        {offsetof(TariffaRecord, Descrizione), 51},
        {offsetof(TariffaRecord, Codice), 107},       {offsetof(TariffaRecord, Importo), 128},
        {offsetof(TariffaRecord, Conteggio), 139},    {offsetof(TariffaRecord, Eccedenza), 390},
        {offsetof(TariffaRecord, Veicolo), 641},      {offsetof(TariffaRecord, Classe), 692},
        {offsetof(TariffaRecord, Alimentazione), 743}, {offsetof(TariffaRecord, Posti), 794},
        {offsetof(TariffaRecord, Ritiro), 825},       {offsetof(TariffaRecord, Riconsegna), 1076},
        {offsetof(TariffaRecord, Listino), 1327},     {offsetof(TariffaRecord, PrezzoList), 1378},
        {offsetof(TariffaRecord, DescList), 1389},    {offsetof(TariffaRecord, Pagamento), 1445},
        {offsetof(TariffaRecord, Banca), 1496},       {offsetof(TariffaRecord, Cauzione), 1547},
        {offsetof(TariffaRecord, Iban), 1598},        {offsetof(TariffaRecord, Intestatario), 1626},
        {offsetof(TariffaRecord, Note), 1677},        {offsetof(TariffaRecord, Patente), 1928},
        {offsetof(TariffaRecord, Documenti), 1959},   {offsetof(TariffaRecord, Assicurazioni), 2210},
        {offsetof(TariffaRecord, Requisiti), 2461},   {offsetof(TariffaRecord, File01), 2712},
        {offsetof(TariffaRecord, File02), 2963},      {offsetof(TariffaRecord, File03), 3214},
        {offsetof(TariffaRecord, Desc01), 3465},      {offsetof(TariffaRecord, Desc02), 3716},
        {offsetof(TariffaRecord, Desc03), 3967},
    };
    // Messages number the fields from 1, so a failure points straight at its row in the table.
    for (std::size_t i = 0; i < offsets.size(); ++i)
        EXPECT_EQ(offsets[i].first, offsets[i].second) << "field " << i + 1;
}

class TariffaRecordFile : public testsupport::RotalisTest
{
};

TEST_F(TariffaRecordFile, FullRecordHasLengthBytesAtTheOffsets)
{
    TariffaRecord r{};
    // Every field at its capacity: 25 shown fields and the six attachment fields.
    for (int i = 0; i < tariffe::kCampiScheda; ++i)
        tariffe::setCampo(r, i, QString(300, QChar(u'x')));
    for (auto *f : {&r.File01, &r.File02, &r.File03, &r.Desc01, &r.Desc02, &r.Desc03})
        f->set(QString(300, QChar(u'y')));
    TypedRecordFile<TariffaRecord> archive(tariffe::archivePath());
    ASSERT_TRUE(archive.open());
    ASSERT_TRUE(archive.append(r));
    archive.close();
    QFile raw(this->file("Tariffario.pro"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // A single record yields exactly 4218 bytes, so the file holds nothing before or after the
    // record.
    ASSERT_EQ(bytes.size(), 4218);
    const std::vector<std::pair<int, int>> lengths = {
        {0, 50}, {51, 55}, {107, 20}, {128, 10}, {139, 250}, {390, 250}, {641, 50}, {692, 50},
        {743, 50}, {794, 30}, {825, 250}, {1076, 250}, {1327, 50}, {1378, 10}, {1389, 55}, {1445, 50},
        {1496, 50}, {1547, 50}, {1598, 27}, {1626, 50}, {1677, 250}, {1928, 30}, {1959, 250}, {2210, 250},
        {2461, 250}, {2712, 250}, {2963, 250}, {3214, 250}, {3465, 250}, {3716, 250}, {3967, 250},
    };
    // The byte is read as unsigned char because a length of 250 would otherwise come back
    // negative.
    for (auto [offset, capacity] : lengths)
        EXPECT_EQ(static_cast<unsigned char>(bytes[offset]), capacity) << "offset " << offset;
}

TEST_F(TariffaRecordFile, TenDigitAmountIsCutAndTextsAreTrimmed)
{
    TariffaRecord r{};
    // Importo holds 10 characters, so the amount keeps its first ten, 1234567890, and loses the
    // decimals.
    r.Importo.set("1234567890,00");
    r.Codice.set("  T01  ");
    TypedRecordFile<TariffaRecord> archive(tariffe::archivePath());
    ASSERT_TRUE(archive.open());
    ASSERT_TRUE(archive.append(r));
    ASSERT_TRUE(archive.append(r)); // equal records stay two records
    TariffaRecord back{};
    // Records are numbered from 1, so record 2 is the second append.
    ASSERT_TRUE(archive.read(2, back));
    EXPECT_EQ(archive.count(), 2);
    EXPECT_EQ(back.Importo.get(), "1234567890");
    EXPECT_EQ(back.Codice.get(), "T01");
}
