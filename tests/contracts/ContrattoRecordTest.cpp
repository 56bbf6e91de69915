/*
 * Pins the on-disk contract record: a fixed 5080-byte block of fields, each a length byte followed
 * by its capacity in bytes, with records stored back to back and no header. The field table is
 * checked against the expected layout. Records are then written, counted, read and overwritten
 * through the contratti functions, while the test reads and writes the raw file to check exact
 * bytes, a partial last record, overlong length bytes and a folder standing where the file should
 * be.
 */
#include "contracts/ContrattoRecord.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using testsupport::readFile;
using testsupport::writeFile;

namespace {

// The layout as the contract files hold it: name, offset, capacity, control.
struct Atteso
{
    const char *nome;
    int offset;
    int capacita;
    const char *controllo;
};
// Each offset is the one before plus one length byte plus that field's capacity: Ditta at 0 with
// 250 puts NumContratto at 251, and Desc03 at 4829 with 250 ends the record at 5080.
const Atteso layout[] = {
    {"Ditta", 0, 250, "txtDitta"},          {"NumContratto", 251, 30, "txtNumContratto"},
    {"Data", 282, 10, "txtData"},           {"Luogo", 293, 30, "txtLuogo"},
    {"Cliente", 324, 50, "txtCliente"},     {"Sesso", 375, 1, "txtSesso"},
    {"IndirizzoRes", 377, 50, "txtIndirizzoRes"}, {"ComuneRes", 428, 50, "txtComuneRes"},
    {"ProvRes", 479, 2, "txtProvRes"},      {"CapRes", 482, 5, "txtCapRes"},
    {"CodFisc", 488, 16, "txtCodFisc"},     {"Recapito", 505, 50, "txtRecapito"},
    {"DataNasc", 556, 30, "txtDataNasc"},   {"ComuneNasc", 587, 50, "txtComuneNasc"},
    {"ProvNasc", 638, 2, "txtProvNasc"},    {"TipoPat", 641, 30, "txtTipoPat"},
    {"NumPat", 672, 50, "txtNumPat"},       {"EnteRil", 723, 50, "txtEnteRil"},
    {"DataRil", 774, 30, "txtDataRil"},     {"DataSca", 805, 30, "txtDataSca"},
    {"Conducente", 836, 250, "txtConducente"}, {"Veicolo", 1087, 50, "txtVeicolo"},
    {"Marca", 1138, 50, "txtMarca"},        {"Colore", 1189, 50, "txtColore"},
    {"Alimentazione", 1240, 50, "txtAlimentazione"}, {"Targa", 1291, 30, "txtTarga"},
    {"Posti", 1322, 30, "txtPosti"},        {"Accessori", 1353, 250, "txtImpianti"},
    {"Tariffa", 1604, 50, "txtTariffa"},    {"Conteggio", 1655, 250, "txtConteggio"},
    {"Eccedenza", 1906, 250, "txtEccedenza"}, {"Importo", 2157, 10, "txtImporto"},
    {"Totale", 2168, 10, "txtTotale"},      {"DataInizio", 2179, 10, "txtDataInizio"},
    {"OraInizio", 2190, 5, "txtOraInizio"}, {"SedeRit", 2196, 50, "txtSedeRit"},
    {"DataFine", 2247, 10, "txtDataFine"},  {"OraFine", 2258, 5, "txtOraFine"},
    {"SedeRic", 2264, 50, "txtSedeRic"},    {"TotGiorni", 2315, 5, "txtTotGiorni"},
    {"Livello", 2321, 20, "txtLivello"},    {"KmParte", 2342, 20, "txtKmParte"},
    {"KmRientro", 2363, 20, "txtKmRientro"}, {"Cauzione", 2384, 10, "txtCauzione"},
    {"Difetti", 2395, 250, "txtDifetti"},   {"Pagamento", 2646, 250, "txtPagamento"},
    {"Foro", 2897, 50, "txtForo"},          {"Assicurazioni", 2948, 250, "txtAssicurazioni"},
    {"Privacy", 3199, 120, "txtPrivacy"},   {"Note", 3320, 250, "txtNote"},
    {"Saldato", 3571, 2, "chkDaSaldare"},   {"File01", 3574, 250, "lblFile01"},
    {"File02", 3825, 250, "lblFile02"},     {"File03", 4076, 250, "lblFile03"},
    {"Desc01", 4327, 250, "lblDesc01"},     {"Desc02", 4578, 250, "lblDesc02"},
    {"Desc03", 4829, 250, "lblDesc03"},
};

// A contract whose every field holds a distinct value; a few carry the cases
// that matter on disk (an accented letter, a cut text, the paid flag).
QStringList valoriDiProva()
{
    QStringList v;
    for (const Atteso &a : layout)
        v << QStringLiteral("%1-%2").arg(QLatin1StringView(a.nome)).arg(a.offset).left(a.capacita);
    v[0] = QString(251, u'D');               // Ditta: one character too many
    v[3] = QStringLiteral("  Città  ");      // Luogo: trimmed, è/à as one byte
    v[31] = QStringLiteral("12345678901");   // Importo: 11 characters
    v[50] = QStringLiteral("Sì");            // Saldato
    return v;
}

// The bytes a record of those values must have, built from the layout table
// above (not from the code under test).
QByteArray bytesAttesi(const QStringList &v)
{
    // Bytes beyond each text stay zero, and each length byte is the number of bytes actually kept.
    QByteArray out(5080, '\0');
    for (int i = 0; i < int(std::size(layout)); ++i) {
        QByteArray text;
        // Trimmed first; a code unit below 256 becomes one byte and any other becomes '?', then
        // the bytes are cut to capacity: "  Città  " becomes 5 bytes with length byte 5.
        for (QChar c : v[i].trimmed())
            text.append(c.unicode() < 256 ? char(c.unicode()) : '?');
        text = text.left(layout[i].capacita);
        out[layout[i].offset] = char(text.size());
        out.replace(layout[i].offset + 1, text.size(), text);
    }
    return out;
}

class ContrattiFileTest : public testsupport::RotalisTest
{
protected:
    QString path() const { return contratti::archivePath("2024"); }
    static ContrattoRecord conNumero(const QString &n)
    {
        ContrattoRecord r{};
        r.NumContratto.set(n);
        // The settled flag is stored as false, so every record these tests write holds a valid
        // flag.
        flag::store(r.Saldato, false);
        return r;
    }
};

} // namespace

// The record's field table must match the layout entry by entry; looking up a field by name finds
// Accessori with its txtImpianti box and returns null for an unknown name.
TEST(ContrattoRecord, FieldTableMatchesTheFileLayout)
{
    const auto &campi = contratti::campi();
    ASSERT_EQ(campi.size(), std::size(layout));
    for (std::size_t i = 0; i < campi.size(); ++i) {
        SCOPED_TRACE(layout[i].nome);
        EXPECT_STREQ(campi[i].nome, layout[i].nome);
        EXPECT_EQ(int(campi[i].offset), layout[i].offset);
        EXPECT_EQ(campi[i].capacita, layout[i].capacita);
        EXPECT_STREQ(campi[i].controllo, layout[i].controllo);
    }
    EXPECT_EQ(contratti::campo("Accessori")->controllo, std::string("txtImpianti"));
    EXPECT_EQ(contratti::campo("Nessuno"), nullptr);
}

TEST_F(ContrattiFileTest, RecordIsWrittenAndReadBackByteForByte)
{
    const QStringList v = valoriDiProva();
    ContrattoRecord r{};
    contratti::imposta(r, v);
    qint64 numero = 0;
    // The returned number is the record's 1-based position.
    ASSERT_TRUE(contratti::aggiungi(path(), r, numero));
    EXPECT_EQ(numero, 1);
    EXPECT_EQ(path(), file("2024.rvd"));

    const QByteArray disk = readFile(path());
    ASSERT_EQ(disk.size(), 5080);
    EXPECT_EQ(disk, bytesAttesi(v));
    EXPECT_EQ(disk.mid(293, 6), QByteArray("\x05" "Citt\xE0"));
    EXPECT_EQ(disk.mid(3571, 3), QByteArray("\x02\x53\xEC", 3));
    // The 251 D's and the 11-character amount are cut to their capacities, 250 and 10, as their
    // length bytes show.
    EXPECT_EQ(quint8(disk[0]), 250);
    EXPECT_EQ(quint8(disk[2157]), 10);

    ContrattoRecord back{};
    ASSERT_TRUE(contratti::leggi(path(), 1, back));
    const QStringList read = contratti::valori(back);
    EXPECT_EQ(read[0], QString(250, u'D'));
    EXPECT_EQ(read[3], QStringLiteral("Città"));
    EXPECT_EQ(read[31], "1234567890");
    EXPECT_EQ(flag::load(back.Saldato), true);
    // Fields with no special case read back exactly as written.
    for (int i : {1, 10, 40, 56})
        EXPECT_EQ(read[i], v[i]);
}

TEST_F(ContrattiFileTest, RecordsFollowOneAnotherWithoutHeader)
{
    qint64 n = 0;
    // Counting a year that does not exist creates it as an empty file and reports 0.
    ASSERT_TRUE(contratti::conta(path(), n)); // a missing year is created empty
    EXPECT_EQ(n, 0);
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(QFileInfo(path()).size(), 0);

    for (int k = 1; k <= 10; ++k) {
        qint64 numero = 0;
        ASSERT_TRUE(contratti::aggiungi(path(), conNumero(QString::number(k)), numero));
        EXPECT_EQ(numero, k);
    }
    const QByteArray disk = readFile(path());
    EXPECT_EQ(disk.size(), 10 * 5080);
    // Record 2 starts at 5080 and its NumContratto at 5080 + 251, holding length 1 and "2"; record
    // 10 starts at 9 × 5080 = 45720.
    EXPECT_EQ(disk.mid(5080 + 251, 2), QByteArray("\x01" "2"));
    EXPECT_EQ(disk.mid(45720 + 251, 3), QByteArray("\x02" "10"));

    ContrattoRecord r{};
    ASSERT_TRUE(contratti::leggi(path(), 10, r));
    EXPECT_EQ(r.NumContratto.get(), "10");
    // Reading is 1-based and bounded by the count, so 0 and 11 fail.
    EXPECT_FALSE(contratti::leggi(path(), 11, r));
    EXPECT_FALSE(contratti::leggi(path(), 0, r));

    // Equal numbers are both stored.
    qint64 numero = 0;
    ASSERT_TRUE(contratti::aggiungi(path(), conNumero("10"), numero));
    EXPECT_EQ(numero, 11);
}

TEST_F(ContrattiFileTest, PartialTrailingRecordIsNotCountedAndIsReplacedByAppend)
{
    // The file does not exist yet, so one full record plus 1234 stray bytes are written.
    QByteArray bytes = readFile(path());
    ContrattoRecord first = conNumero("A1");
    bytes.append(reinterpret_cast<const char *>(&first), 5080);
    bytes.append(QByteArray(1234, 'x'));
    ASSERT_TRUE(writeFile(path(), bytes));

    qint64 n = 0;
    ASSERT_TRUE(contratti::conta(path(), n));
    // 5080 + 1234 bytes make one whole record; the stray tail is not counted.
    EXPECT_EQ(n, 1);
    qint64 numero = 0;
    ASSERT_TRUE(contratti::aggiungi(path(), conNumero("A2"), numero));
    EXPECT_EQ(numero, 2);
    // The append writes at 5080, over the stray bytes, leaving exactly two records.
    EXPECT_EQ(QFileInfo(path()).size(), 2 * 5080);
    ContrattoRecord r{};
    ASSERT_TRUE(contratti::leggi(path(), 2, r));
    EXPECT_EQ(r.NumContratto.get(), "A2");
}

TEST_F(ContrattiFileTest, OverwriteBeyondTheCountWritesNothing)
{
    qint64 numero = 0;
    ASSERT_TRUE(contratti::aggiungi(path(), conNumero("1"), numero));
    ASSERT_TRUE(contratti::aggiungi(path(), conNumero("2"), numero));
    // The file shrank behind the editor: record 2 is no longer there.
    QFile::resize(path(), 5080);
    const QByteArray before = readFile(path());

    // Overwriting a record past the current count fails and leaves the bytes untouched, whether it
    // is just past the end or further.
    EXPECT_FALSE(contratti::sovrascrivi(path(), 2, conNumero("nuovo")));
    EXPECT_FALSE(contratti::sovrascrivi(path(), 5, conNumero("nuovo")));
    EXPECT_EQ(readFile(path()), before);

    ASSERT_TRUE(contratti::sovrascrivi(path(), 1, conNumero("uno")));
    ContrattoRecord r{};
    ASSERT_TRUE(contratti::leggi(path(), 1, r));
    EXPECT_EQ(r.NumContratto.get(), "uno");
    // Overwriting record 1 changes the file in place without growing it.
    EXPECT_EQ(QFileInfo(path()).size(), 5080);
}

TEST_F(ContrattiFileTest, OverlongLengthByteReadsOnlyItsOwnField)
{
    QByteArray bytes(5080, '\0');
    // A length byte of 200 on a 1-byte field must be capped at the capacity, so reading Sesso
    // takes "M" and the next field still starts at its own offset.
    bytes[375] = char(200); // Sesso, capacity 1
    bytes[376] = 'M';
    bytes[377] = char(3);   // IndirizzoRes
    bytes.replace(378, 3, "Via");
    bytes[3571] = char(2);  // Saldato damaged: "Si"
    bytes.replace(3572, 2, "Si");
    ASSERT_TRUE(writeFile(path(), bytes));

    ContrattoRecord r{};
    ASSERT_TRUE(contratti::leggi(path(), 1, r));
    EXPECT_EQ(r.Sesso.get(), "M");
    EXPECT_EQ(r.IndirizzoRes.get(), "Via");
    // "Si" is not an accepted flag value, so loading gives no value.
    EXPECT_FALSE(flag::load(r.Saldato).has_value());
}

TEST_F(ContrattiFileTest, ExistingFileThatCannotBeOpenedIsNeverReplaced)
{
    // A folder in the file's place: it exists but cannot be opened.
    ASSERT_TRUE(QDir(folder()).mkdir("2024.rvd"));
    qint64 n = -7, numero = 0;
    ContrattoRecord r{};
    // Each call fails and none removes or replaces the folder.
    EXPECT_FALSE(contratti::conta(path(), n));
    EXPECT_FALSE(contratti::leggi(path(), 1, r));
    EXPECT_FALSE(contratti::aggiungi(path(), conNumero("1"), numero));
    EXPECT_TRUE(QFileInfo(path()).isDir());
}
