#include "common/RecordFile.h"
#include "support/TestSupport.h"
#include "warehouse/ArticoloRecord.h"

#include <cstring>

using testsupport::readFile;

namespace {

// The offset and capacity of each of the 32 fields, in record order.
const std::vector<std::pair<int, int>> kLayout = {
    {0, 30},     {31, 250},   {282, 250},  {533, 250},  {784, 250},  {1035, 250}, {1286, 250}, {1537, 50},
    {1588, 50},  {1639, 15},  {1655, 15},  {1671, 250}, {1922, 250}, {2173, 15},  {2189, 5},   {2195, 15},
    {2211, 250}, {2462, 15},  {2478, 15},  {2494, 30},  {2525, 30},  {2556, 30},  {2587, 30},  {2618, 250},
    {2869, 250}, {3120, 250}, {3371, 250}, {3622, 250}, {3873, 250}, {4124, 250}, {4375, 250}, {4626, 250},
};

class ArticoloRecordFile : public testsupport::RotalisTest
{
};

} // namespace

// Each field i holds "F<i>" (a distinct text): the bytes at its offset are
// the length byte and the text, and the bytes after the last field end the record.
TEST_F(ArticoloRecordFile, FieldsLieAtTheirOffsetsByteForByte)
{
    ArticoloRecord r{};
    for (int i = 0; i < magazzino::kCampi; ++i)
        magazzino::setCampo(r, i, QStringLiteral("F%1").arg(i + 1));
    TypedRecordFile<ArticoloRecord> archive(magazzino::archivePath());
    ASSERT_TRUE(archive.open());
    ASSERT_TRUE(archive.append(r));
    archive.close();

    const QByteArray bytes = readFile(file("Magazzino.pro"));
    ASSERT_EQ(bytes.size(), 4877);
    int expectedOffset = 0;
    for (int i = 0; i < magazzino::kCampi; ++i) {
        const auto [offset, capacity] = kLayout[std::size_t(i)];
        EXPECT_EQ(offset, expectedOffset) << "field " << i + 1;
        const QByteArray text = QStringLiteral("F%1").arg(i + 1).toLatin1();
        EXPECT_EQ(static_cast<unsigned char>(bytes[offset]), text.size()) << "field " << i + 1;
        EXPECT_EQ(bytes.mid(offset + 1, text.size()), text) << "field " << i + 1;
        EXPECT_EQ(bytes.mid(offset + 1 + text.size(), capacity - text.size()), QByteArray(capacity - text.size(), '\0'))
            << "field " << i + 1;
        expectedOffset = offset + 1 + capacity;
    }
    EXPECT_EQ(expectedOffset, 4877);
}

TEST_F(ArticoloRecordFile, TextsAreTrimmedCutAndStoredInWindows1252)
{
    ArticoloRecord r{};
    r.PercIva.set("22,000");             // a longer rate keeps its first five characters
    r.File01.set(QString(300, u'x'));    // attachment names are cut to 250
    r.Codice.set("  PNE-01  ");
    r.Descrizione.set("Catena da neve €");
    TypedRecordFile<ArticoloRecord> archive(magazzino::archivePath());
    ASSERT_TRUE(archive.open());
    ASSERT_TRUE(archive.append(r));
    archive.close();
    const QByteArray bytes = readFile(file("Magazzino.pro"));
    EXPECT_EQ(bytes.mid(2189, 6), QByteArray("\x05" "22,00"));
    EXPECT_EQ(static_cast<unsigned char>(bytes[2869]), 250);
    EXPECT_EQ(bytes.mid(0, 7), QByteArray("\x06" "PNE-01"));
    EXPECT_EQ(bytes.mid(1035, 17), QByteArray("\x10" "Catena da neve \x80"));
}

// Append gives record n + 1; overwrite keeps the count and the record's
// place; the folder fields, which no window fills, go through a load and a
// store unchanged.
TEST_F(ArticoloRecordFile, AppendOverwriteAndFieldsRoundTrip)
{
    ArticoloRecord a{};
    a.Codice.set("A");
    a.Cartella.set("Cartella esterna");
    a.CartellaDesc.set("Scritta da fuori");
    ArticoloRecord b = a;
    b.Codice.set("B");
    TypedRecordFile<ArticoloRecord> archive(magazzino::archivePath());
    ASSERT_TRUE(archive.open());
    qint64 k = 0;
    ASSERT_TRUE(archive.append(a, &k));
    EXPECT_EQ(k, 1);
    ASSERT_TRUE(archive.append(b, &k));
    EXPECT_EQ(k, 2);

    ArticoloRecord back{};
    ASSERT_TRUE(archive.read(1, back));
    ArticoloRecord copy = magazzino::daCampi(magazzino::campi(back));
    copy.Codice.set("A2");
    ASSERT_TRUE(archive.overwrite(1, copy));
    EXPECT_EQ(archive.count(), 2);
    ASSERT_TRUE(archive.read(1, back));
    EXPECT_EQ(back.Codice.get(), "A2");
    EXPECT_EQ(back.Cartella.get(), "Cartella esterna");
    EXPECT_EQ(back.CartellaDesc.get(), "Scritta da fuori");
    ASSERT_TRUE(archive.read(2, back));
    EXPECT_EQ(back.Codice.get(), "B");
}
