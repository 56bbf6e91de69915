/*
 * Pins the fixed binary layout of a quote record. Each text field is a length byte followed by
 * room for its capacity, and the fields lie one after another. Line columns are arrays of thirty
 * such entries. The tests cover the conversion between the editor's texts and the record, trimming
 * and the Sì/No flag values. The last test covers the yearly file read and written through
 * TypedRecordFile.
 */
#include "common/RecordFile.h"
#include "quotes/SchedaPreventivo.h"
#include "support/TestSupport.h"

#include <QFile>

#include <cstring>

using namespace preventivi;

namespace {

QByteArray bytesOf(const PreventivoRecord &r)
{
    return QByteArray(reinterpret_cast<const char *>(&r), int(sizeof r));
}

// The value stored at a field's offset: its length byte and its text.
QByteArray storedAt(const QByteArray &rec, int offset)
{
    // The cast keeps lengths above 127, such as the note's 250, from turning negative. For
    // example, offset 0 with length byte 30 returns mid(1, 30).
    return rec.mid(offset + 1, static_cast<unsigned char>(rec[offset]));
}

} // namespace

TEST(PreventivoRecord, SingleFieldsLieAtTheirOffsets)
{
    struct Case
    {
        Campo campo;
        int offset, capacity;
        const char *control;
    } cases[] = {
        {cNumPreventivo, 0, 30, "txtNumFatt"},      {cData, 31, 20, "txtData"},
        {cDitta, 52, 50, "txtDitta"},               {cViaDitta, 103, 50, "txtViaDitta"},
        {cCapDitta, 154, 12, "txtCapDitta"},        {cCittaDitta, 167, 50, "txtCittaDitta"},
        {cProvDitta, 218, 2, "txtProvDitta"},       {cIvaDitta, 221, 30, "txtIvaDitta"},
        {cCodFiscDitta, 252, 30, "txtCodFiscDitta"}, {cLibero01, 283, 50, "txtLibero01"},
        {cLibero02, 334, 50, "txtLibero02"},        {cCliente, 385, 50, "txtCliente"},
        {cViaCliente, 436, 50, "txtViaCliente"},    {cCapCliente, 487, 12, "txtCapCliente"},
        {cCittaCliente, 500, 50, "txtCittaCliente"}, {cProvCliente, 551, 2, "txtProvCliente"},
        {cIvaCliente, 554, 30, "txtIvaCliente"},    {cCodFiscCliente, 585, 30, "txtCodFiscCliente"},
        {cRiferimenti, 616, 50, "txtRiferimenti"},  {cPagamento, 667, 50, "txtPagamento"},
        {cBanca, 718, 50, "txtBanca"},              {cIban, 769, 50, "txtIban"},
        {cVeicolo, 820, 50, "memVeicolo"},          {cClasse, 871, 50, "memMarca"},
        {cRitiro, 922, 50, "memColore"},            {cRiconsegna, 973, 50, "memImmatricolazione"},
        {cAlimentazione, 1024, 50, "memAlimentazione"}, {cPosti, 1075, 30, "memTarga"},
        {cTotImponibile, 4586, 10, "txtTotImponibile"}, {cPercIva, 4597, 10, "txtPercIva"},
        {cTotImposta, 4608, 10, "txtTotImposta"},   {cTotIva, 4619, 10, "txtTotIva"},
        {cTotEsente, 4630, 10, "txtTotEsente"},     {cTotPreventivo, 4641, 10, "txtTotFattura"},
        {cNote, 4652, 250, "txtNote"},
    };
    // The table covers every single field once, so a new field cannot go unchecked.
    ASSERT_EQ(std::size(cases), std::size_t(kCampi));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.control);
        EXPECT_STREQ(campi()[c.campo].controllo, c.control);
        EXPECT_EQ(campi()[c.campo].capacita, c.capacity);
        // Exactly the capacity is stored whole; one character more is cut.
        PreventivoTesti t;
        t.campo[c.campo] = QString(c.capacity, u'x');
        EXPECT_EQ(storedAt(bytesOf(toRecord(t)), c.offset), QByteArray(c.capacity, 'x'));
        // With capacity + 1 characters the extra 'z' is cut. Searching the whole record for 'z'
        // shows it landed nowhere else.
        t.campo[c.campo] = QString(c.capacity, u'y') + u'z';
        const QByteArray rec = bytesOf(toRecord(t));
        EXPECT_EQ(storedAt(rec, c.offset), QByteArray(c.capacity, 'y'));
        // Nothing spills into the next field.
        EXPECT_EQ(rec.indexOf('z'), -1);
    }
}

TEST(PreventivoRecord, LineColumnsLieAtTheirOffsets)
{
    struct Case
    {
        int column; // a Colonna, or kColonne for the exemption flags
        int offset, size;
        const char *prefix;
    } cases[] = {
        {rQuant, 1106, 7, "txtQuant"},     {rCodice, 1316, 21, "txtCodice"}, {rDesc, 1946, 56, "txtDesc"},
        {rPrezzo, 3626, 11, "txtPrezzo"},  {rSconto, 3956, 7, "txtPercSconto"},
        {rImporto, 4166, 11, "txtImporto"}, {kColonne, 4496, 3, "chkEs"},
    };
    for (const Case &c : cases) {
        // The first line, a middle one and the last.
        for (int line : {1, 7, 30}) {
            SCOPED_TRACE(std::string(c.prefix) + " line " + std::to_string(line));
            const int at = c.offset + (line - 1) * c.size;
            PreventivoTesti t;
            QByteArray expected;
            if (c.column == kColonne) {
                t.riga[std::size_t(line - 1)].esente = true;
                expected = QByteArray("S\xEC", 2); // "Sì" in Windows-1252
            } else {
                EXPECT_STREQ(colonne()[std::size_t(c.column)].prefisso, c.prefix);
                EXPECT_EQ(colonne()[std::size_t(c.column)].capacita, c.size - 1);
                t.riga[std::size_t(line - 1)].testo[std::size_t(c.column)] = QString(c.size - 1, u'7');
                expected = QByteArray(c.size - 1, '7');
            }
            const QByteArray rec = bytesOf(toRecord(t));
            EXPECT_EQ(storedAt(rec, at), expected);
            if (c.column != kColonne) {
                // The other lines of the column stay empty.
                for (int other = 1; other <= kRighePreventivo; ++other)
                    if (other != line)
                        EXPECT_EQ(rec[c.offset + (other - 1) * c.size], '\0') << other;
            }
        }
    }
    // Line 30's quantity ends where line 01's tariff type begins.
    EXPECT_EQ(offsetof(PreventivoRecord, Quant) + sizeof(PreventivoRecord::Quant), 1316u);
    // nomeRiga takes a zero-based index and writes a two-digit one-based number.
    EXPECT_EQ(nomeRiga("txtQuant", 0), "txtQuant01");
    EXPECT_EQ(nomeRiga("chkEs", 29), "chkEs30");
}

TEST(PreventivoRecord, ValuesAreTrimmedAndFlagsFollowTheYesNoRule)
{
    PreventivoTesti t;
    // Trimming removes the tab as well as spaces. The note survives the round trip with its
    // accented letters and the euro sign. A line whose flag was never set is stored as "No".
    t.campo[cCliente] = QStringLiteral("  Rossi Mario\t");
    t.campo[cNote] = QStringLiteral("città € è");
    t.riga[3].esente = true;
    t.riga[4].esente = false;
    t.sospeso = true;
    PreventivoRecord rec = toRecord(t);
    EXPECT_EQ(rec.Cliente.get(), "Rossi Mario");
    EXPECT_EQ(rec.Es[3].get(), "Sì");
    EXPECT_EQ(rec.Es[4].get(), "No");
    EXPECT_EQ(rec.Es[5].get(), "No"); // not ticked
    const PreventivoTesti back = fromRecord(rec);
    EXPECT_EQ(back.campo[cNote], "città € è");
    EXPECT_EQ(back.riga[3].esente, std::optional<bool>(true));
    EXPECT_EQ(back.riga[4].esente, std::optional<bool>(false));
    EXPECT_EQ(back.sospeso, std::optional<bool>(true));

    // Neither "Sì" nor "No": the check box keeps its state.
    struct Case
    {
        QByteArray bytes;
        std::optional<bool> expected;
    } cases[] = {
        {QByteArray(3, '\0'), std::nullopt},
        {QByteArray("\x02sì", 3), std::nullopt}, // case differs
        {QByteArray("\x02SI", 3), std::nullopt},
        {QByteArray("\x02S\xEC", 3), true},
        {QByteArray("\x02No", 3), false},
    };
    for (const Case &c : cases) {
        std::memcpy(&rec.Es[3], c.bytes.constData(), 3);
        EXPECT_EQ(fromRecord(rec).riga[3].esente, c.expected) << c.bytes.toHex().constData();
    }
}

class QuoteFileTest : public testsupport::RotalisTest
{
};

TEST_F(QuoteFileTest, YearlyFileIsCreatedEmptyAndCountsWholeRecords)
{
    const QString path = archivePath("2026");
    // The year's path lies in the test directory as "2026.pre". Opening a missing file creates it
    // with zero bytes.
    EXPECT_EQ(path, file("2026.pre"));
    TypedRecordFile<PreventivoRecord> f(path);
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.count(), 0);
    f.close();
    EXPECT_EQ(QFile(path).size(), 0);

    PreventivoTesti t;
    t.campo[cNumPreventivo] = "1";
    t.riga[29].testo[rDesc] = "ultima riga";
    qint64 k = 0;
    ASSERT_TRUE(f.open());
    // append reports the new record's one-based number through k.
    ASSERT_TRUE(f.append(toRecord(t), &k));
    EXPECT_EQ(k, 1);
    f.close();
    // A damaged tail (not a whole record) is not a record.
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::Append));
    raw.write(QByteArray(100, 'x'));
    raw.close();
    ASSERT_TRUE(f.open());
    // The 100 junk bytes are not counted, because the count keeps only whole records. read() takes
    // the one-based number that append reported.
    EXPECT_EQ(f.count(), 1);
    PreventivoRecord back{};
    ASSERT_TRUE(f.read(1, back));
    EXPECT_EQ(fromRecord(back).riga[29].testo[rDesc], "ultima riga");
}
