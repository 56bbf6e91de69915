/*
 * Tests the vehicle record's fixed binary layout and the vehicle photo store. The first test
 * writes each field of a blank record and compares bytes to find its length byte, offset and
 * capacity. The archive test checks that records lie back to back at full size. The others cover
 * trimming and cutting on set, the photo path built from a record number, creating the Autoparco
 * folder, JPEG storage and the placeholder's size.
 */
#include "FleetTestUtil.h"
#include "support/TestSupport.h"

#include "fleet/AutomezzoRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstddef>

using namespace fleettest;

class AutomezzoRecordTest : public testsupport::RotalisTest
{
};

// Each field is a length byte followed by its capacity, so the next offset is this one plus one
// plus the capacity, e.g. 0 + 1 + 50 = 51 and 204 + 1 + 12 = 217; the last, 3119 + 1 + 250, gives
// the 3370-byte record.
TEST_F(AutomezzoRecordTest, FieldOffsetsAndCapacitiesFollowTheFileLayout)
{
    // Offset of each of the 38 fields, in record order.
    const int offsets[38] = {0,    51,   102,  153,  204,  217,  238,  289,  300,  421,  472,  523,  534,
                             585,  636,  687,  738,  789,  840,  961,  1012, 1063, 1314, 1365, 1416, 1467,
                             1518, 1569, 1580, 1591, 1602, 1613, 1864, 2115, 2366, 2617, 2868, 3119};
    // A value-initialised record is the all-zero reference every probe is compared against.
    AutomezzoRecord r{};
    const auto *base = reinterpret_cast<const unsigned char *>(&r);
    for (int i = 0; i < 38; ++i) {
        // Writing a field moves exactly its own length byte.
        AutomezzoRecord probe{};
        // Three hundred characters exceed every capacity, so each field is filled to its limit and
        // its length byte must equal the capacity.
        autoparco::setCampo(probe, i, QString(300, u'x'));
        const auto *pb = reinterpret_cast<const unsigned char *>(&probe);
        EXPECT_EQ(pb[offsets[i]], autoparco::kCapacita[i]) << "field " << i;
        int nonZero = 0;
        for (std::size_t b = 0; b < sizeof probe; ++b)
            nonZero += pb[b] != base[b];
        // Only the length byte and the capacity text bytes may change; one more would mean the
        // write spilled into a neighbouring field.
        EXPECT_EQ(nonZero, 1 + autoparco::kCapacita[i]) << "field " << i;
        // Reading back gives exactly capacity 'x' characters, the cut value.
        EXPECT_EQ(autoparco::campo(probe, i), QString(autoparco::kCapacita[i], u'x'));
    }
    EXPECT_EQ(int(sizeof(AutomezzoRecord)), 3370);
}

TEST_F(AutomezzoRecordTest, TenVehiclesFillThreeThousandSevenHundredBytesPerRecord)
{
    std::vector<AutomezzoRecord> v;
    for (int i = 1; i <= 10; ++i)
        v.push_back(veicolo("Auto", "Fiat", "Panda", QStringLiteral("AB%1CD").arg(i)));
    scrivi(v);
    QFile f(autoparco::archivePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    // Ten records of 3370 bytes with nothing between them: 33700.
    ASSERT_EQ(bytes.size(), 33700);
    // Record 2's plate: length byte at 3574, text after it.
    EXPECT_EQ(int(bytes[3574]), 5);
    EXPECT_EQ(bytes.mid(3575, 5), QByteArray("AB2CD"));
}

TEST_F(AutomezzoRecordTest, ValuesAreStoredTrimmedAndCut)
{
    AutomezzoRecord r{};
    // The blanks are dropped before the cut, so ten characters of the frame number itself remain.
    r.Telaio.set("  ZFA31200000123456  ");
    // All-blank input is stored as no bytes at all.
    r.Note.set("   ");
    EXPECT_EQ(r.Telaio.get(), "ZFA3120000");
    EXPECT_EQ(r.Note.raw(), QByteArray());
}

TEST_F(AutomezzoRecordTest, PhotosLiveInAutoparcoByRecordNumber)
{
    // The number is trimmed and names the file Scheda_Veicolo_<n>.jpg inside Autoparco.
    EXPECT_EQ(autoparco::photoPath("7"), QDir(file("Autoparco")).filePath("Scheda_Veicolo_7.jpg"));
    EXPECT_EQ(autoparco::photoPath(" 12 "), QDir(file("Autoparco")).filePath("Scheda_Veicolo_12.jpg"));
    // Empty, blank, zero, non-digit and path-bearing numbers give no path.
    for (const char *bad : {"", "  ", "0", "a", "../1", "1/2"})
        EXPECT_TRUE(autoparco::photoPath(bad).isEmpty()) << bad;

    // The folder is created by the first load, even when the photo is missing.
    QImage img;
    EXPECT_FALSE(QFileInfo(file("Autoparco")).isDir());
    EXPECT_FALSE(autoparco::loadPhoto("1", img));
    EXPECT_TRUE(QFileInfo(file("Autoparco")).isDir());
    EXPECT_TRUE(img.isNull());

    // A stored photo reads back.
    ASSERT_TRUE(autoparco::savePhoto("3", tinta(Qt::red)));
    // The JPEG compression is lossy, so the centre pixel is compared with simile instead of an
    // exact red.
    ASSERT_TRUE(autoparco::loadPhoto("3", img));
    EXPECT_EQ(img.size(), QSize(64, 48));
    EXPECT_TRUE(simile(centro(img), Qt::red));
    QFile raw(autoparco::photoPath("3"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.read(3) == QByteArray("\xFF\xD8\xFF")); // a JPEG

    // Text under a photo's name is no picture.
    QFile text(autoparco::photoPath("4"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    // A file under the photo's name exists but does not decode, so loading fails while
    // photoFileExists still reports it.
    EXPECT_FALSE(autoparco::loadPhoto("4", img));
    EXPECT_TRUE(autoparco::photoFileExists("4"));
}

TEST_F(AutomezzoRecordTest, AFolderThatCannotBeCreatedFailsTheStore)
{
    QFile blocker(file("Autoparco"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    // A plain file in the folder's place makes both storing and loading fail.
    EXPECT_FALSE(autoparco::savePhoto("1", tinta(Qt::blue)));
    QImage img;
    EXPECT_FALSE(autoparco::loadPhoto("1", img));
}

TEST_F(AutomezzoRecordTest, ThePlaceholderIsAVehiclePictureOfTheFrameSize)
{
    EXPECT_EQ(autoparco::placeholder().size(), QSize(308, 173));
}
