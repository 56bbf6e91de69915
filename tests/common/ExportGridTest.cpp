#include "common/ExportGrid.h"
#include "common/Text.h"
#include "platform/Cp1252.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace {

// Every byte of the code page, as text.
QString allCharacters()
{
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return cp1252::decode(b);
}

const QString kValues[] = {
    QString(),
    QStringLiteral("  Rossi Mario  "),
    QStringLiteral("\t<Verdi & C.>\r\n"),
    QString(QChar(0)) + "x" + QChar(0),
    allCharacters(),
    QStringLiteral("Città € \u0081\u009D"),
    QStringLiteral("Ā fuori dalla code page"),
    QStringLiteral("emoji \U0001F600 !"),
    QString(300, QLatin1Char('a')),
};
constexpr int kCount = int(std::size(kValues));

// The document as the writer must make it: each cell trimmed, escaped,
// then written in Windows-1252.
QByteArray expectedDocument(const std::vector<excel::Column> &cols, const std::vector<QStringList> &rows)
{
    QByteArray doc = excel::document("Foglio", cols, {});
    doc.chop(QByteArray("</table></body></html>").size());
    for (const QStringList &row : rows) {
        doc += "<tr>";
        for (int c = 0; c < int(cols.size()); ++c)
            doc += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" +
                   cp1252::encode(excel::escape(text::trim(row.value(c)))) + "</td>";
        doc += "</tr>";
    }
    return doc + "</table></body></html>";
}

QByteArray written(const std::vector<excel::Column> &cols, const excel::RowSource &rows)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    EXPECT_TRUE(excel::write(buf, "Foglio", cols, rows));
    return bytes;
}

} // namespace

// Many rows of every kind of value, across several blocks: each cell reads
// back exactly, and the file is the one the texts themselves make.
TEST(ExportGridTest, CellsReadBackExactlyAndWriteAsTheirTexts)
{
    const int width = 7; // the row number, then six exported values
    const std::vector<excel::Column> cols(width - 1, excel::Column{"H", 100});
    std::vector<QStringList> texts(4000);
    excel::GridRows grid(width);
    grid.resize(qsizetype(texts.size()));
    for (int r = 0; r < int(texts.size()); ++r) {
        QStringList row{QString::number(r + 1)};
        for (int c = 1; c < width; ++c)
            row << kValues[(r * 7 + c * 3) % kCount];
        if (r % 5 == 0)
            row = row.mid(0, 3); // a short row: the rest is empty
        if (r % 1000 == 999) // values longer than a row holds together
            row = QStringList{row[0], QString(40000, 'x'), QString(40000, 'y'), QString(70000, 'z'), "&"};
        texts[std::size_t(r)] = row.mid(1);
        grid.setRow(r, row);
    }
    for (int r = 0; r < int(texts.size()); ++r)
        for (int c = 1; c < width; ++c)
            ASSERT_EQ(grid.cell(r, c), texts[std::size_t(r)].value(c - 1)) << r << " " << c;
    const QByteArray expected = expectedDocument(cols, texts);
    EXPECT_EQ(written(cols, excel::GridRowSource(grid, 1)), expected);
    EXPECT_EQ(excel::document("Foglio", cols, texts), expected);
}

TEST(ExportGridTest, TypedCellsRowsAndRanges)
{
    excel::GridRows grid(3);
    grid.resize(3);
    grid.setRow(0, {"1", "a", "b"});
    grid.setRow(1, {"2", "c", "d"});
    grid.setCell(0, 2, QStringLiteral("nuovo <testo> €"));
    grid.setCell(2, 1, QStringLiteral("in una riga vuota"));
    QByteArray scratch;
    EXPECT_EQ(grid.cell(0, 2), QStringLiteral("nuovo <testo> €"));
    EXPECT_EQ(grid.cellBytes(0, 2, scratch), QByteArrayView("nuovo <testo> \x80"));
    EXPECT_EQ(grid.cell(0, 1), "a");
    EXPECT_EQ(grid.cell(2, 1), "in una riga vuota");
    EXPECT_EQ(grid.cell(2, 2), "");

    // Out of range reads nothing, not a neighbour's cell.
    for (auto [r, c] : {std::pair{0, 3}, {1, -1}, {-1, 0}, {3, 0}}) {
        EXPECT_EQ(grid.cell(r, c), "") << r << " " << c;
        EXPECT_TRUE(grid.cellBytes(r, c, scratch).isEmpty()) << r << " " << c;
    }
    grid.setCell(0, 3, "x");
    grid.setCell(3, 0, "x");
    EXPECT_EQ(grid.cell(1, 0), "2");

    // A row stored again drops what was typed in it, and only in it.
    grid.setRow(0, {"1", "e", "f"});
    EXPECT_EQ(grid.cell(0, 2), "f");
    EXPECT_EQ(grid.cell(2, 1), "in una riga vuota");
    // Resizing empties every row.
    grid.resize(2);
    EXPECT_EQ(grid.rowCount(), 2);
    EXPECT_EQ(grid.cell(0, 1), "");
    EXPECT_EQ(grid.cell(1, 0), "");
}

// Rows appended from bytes and then put in another order carry their cells,
// those kept apart included (a typed cell, a value too long for a row); an
// order that is not every row once changes nothing.
TEST(ExportGridTest, AppendedRowsReorderWithTheirCells)
{
    excel::GridRows grid(3);
    const QByteArray longValue(70000, 'z');
    const std::vector<std::vector<QByteArrayView>> rows = {
        {"1", "a", "b"}, {"2", longValue, "c"}, {"3", "d"}, {"4", "e", "\x80"}};
    for (std::size_t r = 0; r < rows.size(); ++r)
        EXPECT_EQ(grid.appendRowBytes(rows[r]), qsizetype(r));
    grid.setCell(3, 1, QStringLiteral("scritto"));

    const std::vector<qsizetype> order = {3, 1, 0, 2};
    grid.reorder(order);
    const std::vector<QStringList> expected = {
        {"4", "scritto", "€"}, {"2", QString(longValue), "c"}, {"1", "a", "b"}, {"3", "d", ""}};
    const auto check = [&] {
        ASSERT_EQ(grid.rowCount(), 4);
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(grid.cell(r, c), expected[std::size_t(r)][c]) << r << " " << c;
    };
    check();
    for (const std::vector<qsizetype> &bad : std::vector<std::vector<qsizetype>>{{0, 1, 2}, {0, 1, 1, 2}, {0, 1, 2, 4}}) {
        grid.reorder(bad);
        check();
    }
}
