/*
 * Checks how a fine is stored on disk: the byte offset and capacity of each MultaRecord field, the
 * field table that ties fields to editor controls, and appending and overwriting records in the
 * archive byte for byte. Each field is a length byte followed by up to its capacity of text. A
 * record is therefore a fixed 3428 bytes, and record k, counted from 1, starts at byte (k - 1) *
 * 3428.
 */
#include "common/RecordFile.h"
#include "fines/MultaRecord.h"
#include "support/TestSupport.h"

using namespace multe;

// The offset of every field, counted by hand from the capacities.
TEST(MultaRecord, LayoutMatchesTheFile)
{
    EXPECT_EQ(sizeof(MultaRecord), 3428u);
    const int offsets[kCampi] = {0,    251,  302,  353,  404,  415,  466,  517,  568,  579,  590,  841,
                                 892,  943,  994,  997,  1003, 1020, 1071, 1102, 1153, 1156, 1207, 1218,
                                 1229, 1235, 1246, 1252, 1303, 1354, 1405, 1436, 1687, 1738, 1749, 1755,
                                 1806, 1857, 1868, 1919, 1922, 2173, 2424, 2675, 2926, 3177};
    // Each field filled to more than its capacity: its value lands at its own
    // offset (length byte, then text) and is cut to the capacity.
    for (int i = 0; i < kCampi; ++i) {
        SCOPED_TRACE(campo(i).nome);
        MultaRecord r{};
        // 300 characters exceed every capacity, so each field shows where it is cut. The last
        // field, at 3177, holds 250 because the record ends at 3428.
        setValore(r, i, QString(300, u'x'));
        const QByteArray bytes(reinterpret_cast<const char *>(&r), sizeof r);
        const int n = campo(i).capacita;
        EXPECT_EQ(bytes.indexOf('x'), offsets[i] + 1);
        EXPECT_EQ(quint8(bytes[offsets[i]]), n);
        EXPECT_EQ(bytes.count('x'), n);
        EXPECT_EQ(valore(r, i), QString(n, u'x'));
        // The gap to the next offset must equal the capacity plus the length byte, so a shift in
        // one field is reported at that field.
        const int next = i + 1 < kCampi ? offsets[i + 1] : 3428;
        EXPECT_EQ(next - offsets[i], n + 1);
    }
}

TEST(MultaRecord, ControlsOfTheFields)
{
    // Colore is shown in the box named txtModello; the pending flag is a check box and Desc02 is a
    // label.
    EXPECT_STREQ(campo(indiceCampo("Colore")).controllo, "txtModello");
    EXPECT_STREQ(campo(indiceCampo("Firma")).controllo, "txtFirma");
    EXPECT_EQ(indiceCampo("Sospeso"), kSospeso);
    EXPECT_STREQ(campo(kSospeso).controllo, "chkSospeso");
    EXPECT_STREQ(campo(indiceCampo("Desc02")).controllo, "lblDesc02");
    // The first kCaselle fields are the editor boxes, ending with Firma. An unknown name gives -1.
    EXPECT_EQ(indiceCampo("Firma"), kCaselle - 1);
    EXPECT_EQ(indiceCampo("Nessuno"), -1);
}

class MulteFileTest : public testsupport::RotalisTest
{};

// Two records written to the archive, compared byte for byte with the bytes
// built by hand; the second is then overwritten in place.
TEST_F(MulteFileTest, RecordsAreWrittenByteForByte)
{
    EXPECT_EQ(archivePath(), file("Multe.pro"));
    MultaRecord a{};
    // Surrounding blanks are trimmed when stored, leaving 11 bytes at offset 0.
    a.Ditta.set("  Rotalis srl ");
    a.NumVerb.set("V/12");
    a.CittaVerb.set("Città");
    a.Targa.set("AB123CD");
    // flag::store writes "Sì" for true and "No" for false, two bytes each in the field at 1919.
    flag::store(a.Sospeso, true);
    a.Desc03.set(QString(260, u'd'));
    MultaRecord b{};
    b.Cliente.set("Rossi Mario");
    flag::store(b.Sospeso, false);

    TypedRecordFile<MultaRecord> f(archivePath());
    ASSERT_TRUE(f.open());
    // append reports the 1-based number of the record it added.
    qint64 k = 0;
    ASSERT_TRUE(f.append(a, &k));
    EXPECT_EQ(k, 1);
    ASSERT_TRUE(f.append(b, &k));
    EXPECT_EQ(k, 2);
    f.close();

    auto put = [](QByteArray &rec, int offset, const QByteArray &text) {
        rec[offset] = char(text.size());
        rec.replace(offset + 1, text.size(), text);
    };
    QByteArray ea(3428, '\0');
    put(ea, 0, "Rotalis srl");
    put(ea, 353, "V/12");
    // An accented letter takes one byte in the file.
    put(ea, 466, "Citt\xE0");
    put(ea, 1405, "AB123CD");
    put(ea, 1919, "S\xEC");
    // The 260 characters are cut to the field's 250.
    put(ea, 3177, QByteArray(250, 'd'));
    QByteArray eb(3428, '\0');
    put(eb, 841, "Rossi Mario");
    put(eb, 1919, "No");
    EXPECT_EQ(testsupport::readFile(file("Multe.pro")), ea + eb);

    MultaRecord c{};
    c.Esito.set("Accolto");
    ASSERT_TRUE(f.open());
    // Overwriting record 2 replaces every byte of it, so the customer that b had set is zero
    // again, and the count stays 2.
    ASSERT_TRUE(f.overwrite(2, c));
    EXPECT_EQ(f.count(), 2);
    f.close();
    QByteArray ec(3428, '\0');
    put(ec, 1755, "Accolto");
    EXPECT_EQ(testsupport::readFile(file("Multe.pro")), ea + ec);
}
