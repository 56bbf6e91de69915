/*
 * Checks that excel::document renders columns and string rows as one HTML table that Excel reads
 * as a worksheet, byte for byte against a fixed head, and that excel::escape rewrites only &, <
 * and >. A large case checks that nothing is dropped for size. The last test passes a document to
 * Calc through testsupport::spreadsheetReadByCalc, parses the flat OpenDocument it returns with
 * calcCells, and is skipped when Calc cannot be run.
 */
#include "common/ExcelExport.h"
#include "support/TestSupport.h"

#include <QXmlStreamReader>

#include <map>

#include <gtest/gtest.h>

namespace {
// The fixed prefix every document starts with for the sheet name "Foglio"; it declares
// windows-1252, matching the single-byte non-ASCII cells and the '?' for a character outside that
// code page expected below.
const QByteArray kHead =
    "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
    "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
    "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
    "<x:Name>Foglio</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
    "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
    "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
    "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
    "<body><table x:str>";
}

TEST(ExcelExportTest, DocumentIsOneLineWithEscapedTrimmedCells)
{
    // The third column's extra flags make its data cells text-align: right while its header stays
    // left and bold; widths appear only on header cells.
    const std::vector<excel::Column> cols = {{"Nome", 250}, {QStringLiteral("Città & Prov."), 180}, {"Importo", 150, false, true}};
    // Cells are trimmed and then escaped, so "  Rossi <Mario> " becomes "Rossi &lt;Mario&gt;"; the
    // second row holds two values, so its third cell is written empty.
    const std::vector<QStringList> rows = {
        {"  Rossi <Mario> ", QStringLiteral("Forlì"), "12,50"},
        {"A&B", QString::fromUtf16(u"\u4E2D") + "x"}, // a missing value is an empty cell
    };
    const QByteArray expected =
        kHead +
        "<tr><td style=\"text-align: left; font-weight: bold;\" width=250 sdnum=\"1040;0;@\"><b>Nome</b></td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=180 sdnum=\"1040;0;@\"><b>Citt\xE0 &amp; Prov.</b></td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150 sdnum=\"1040;0;@\"><b>Importo</b></td></tr>"
        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Rossi &lt;Mario&gt;</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Forl\xEC</td>"
        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">12,50</td></tr>"
        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">A&amp;B</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">?x</td>"
        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\"></td></tr>"
        "</table></body></html>";
    const QByteArray doc = excel::document("Foglio", cols, rows);
    EXPECT_EQ(doc, expected);
    // The whole document must be a single line, with no LF or CR anywhere.
    EXPECT_FALSE(doc.contains('\n'));
    EXPECT_FALSE(doc.contains('\r'));
    EXPECT_TRUE(doc.endsWith("</html>"));
}

TEST(ExcelExportTest, EscapeTouchesOnlyTheThreeCharacters)
{
    // Double quotes and apostrophes stay as they are, and an existing entity is escaped again, so
    // "&amp;" becomes "&amp;amp;".
    EXPECT_EQ(excel::escape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d\"e'f");
    EXPECT_EQ(excel::escape("&amp;"), "&amp;amp;");
    EXPECT_EQ(excel::escape(""), "");
}

TEST(ExcelExportTest, LargeDocumentsAreWrittenWhole)
{
    // 25 columns by 20000 rows means 500000 identical cells must all be counted and the closing
    // tags must still follow.
    std::vector<excel::Column> cols(25, excel::Column{"H", 100});
    std::vector<QStringList> rows(20000, QStringList(25, QStringLiteral("valore")));
    const QByteArray doc = excel::document("Foglio", cols, rows);
    const QByteArray cell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">valore</td>";
    EXPECT_EQ(doc.count(cell), 20000 * 25);
    EXPECT_TRUE(doc.endsWith("</table></body></html>"));
}

namespace {

// The cells of the first sheet of a flat OpenDocument spreadsheet: text,
// whether Calc shows it bold, and whether it is kept as text.
struct CalcCell
{
    QString text;
    bool bold = false;
    bool isText = false;
};

std::vector<std::vector<CalcCell>> calcCells(const QString &fods)
{
    // Style names whose text properties set bold weight; a style never marked bold is absent, so a
    // count above zero means bold.
    std::map<QString, bool> boldStyle;
    // Default cell style for each column index, repeated number-columns-repeated times; an absent
    // or zero count is read as 1 through std::max.
    std::vector<QString> columnStyle;
    std::vector<std::vector<CalcCell>> rows;
    QString style;
    QXmlStreamReader x(fods);
    while (!x.atEnd()) {
        x.readNext();
        if (!x.isStartElement())
            continue;
        const auto a = x.attributes();
        if (x.qualifiedName() == QLatin1String("style:style")) {
            // Remembers the enclosing style so that a following text-properties element is
            // credited to it.
            style = a.value(QLatin1String("style:name")).toString();
        } else if (x.qualifiedName() == QLatin1String("style:text-properties")) {
            if (a.value(QLatin1String("fo:font-weight")) == QLatin1String("bold"))
                boldStyle[style] = true;
        } else if (x.qualifiedName() == QLatin1String("table:table-column")) {
            const int repeat = std::max(1, a.value(QLatin1String("table:number-columns-repeated")).toInt());
            for (int r = 0; r < repeat; ++r)
                columnStyle.push_back(a.value(QLatin1String("table:default-cell-style-name")).toString());
        } else if (x.qualifiedName() == QLatin1String("table:table-row")) {
            rows.emplace_back();
        } else if (x.qualifiedName() == QLatin1String("table:table-cell") && !rows.empty()) {
            // The column index is the number of cells already read in the current row.
            const std::size_t col = rows.back().size();
            QString cellStyle = a.value(QLatin1String("table:style-name")).toString();
            // A cell without its own style takes the default style of its column, if one was
            // recorded.
            if (cellStyle.isEmpty() && col < columnStyle.size())
                cellStyle = columnStyle[col];
            CalcCell c;
            c.bold = boldStyle.count(cellStyle) > 0;
            // Only office:value-type "string" counts as text; a value stored as a number would
            // lose the leading zeros of "00184".
            c.isText = a.value(QLatin1String("office:value-type")) == QLatin1String("string");
            rows.back().push_back(c);
        } else if (x.qualifiedName() == QLatin1String("text:p") && !rows.empty() && !rows.back().empty()) {
            // The paragraph text goes to the last cell of the current row; IncludeChildElements
            // keeps text nested in child elements of the paragraph.
            rows.back().back().text = x.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    return rows;
}

} // namespace

// LibreOffice Calc, which opens the exports on Linux, ignores the bold of the
// cell style: the header must come out bold from the <b> marking, and the
// text marking must keep leading zeros.
TEST(ExcelExportTest, CalcShowsTheHeaderBoldAndKeepsTextCells)
{
    const std::vector<excel::Column> cols = {{"Codice", 120}, {QStringLiteral("Città"), 150}};
    const QByteArray doc = excel::document("Foglio", cols, {{"00184", "Roma"}});
    QString why;
    const QString fods = testsupport::spreadsheetReadByCalc(doc, &why);
    // Without a working Calc the test is skipped with the reason it gave rather than failing.
    if (fods.isEmpty())
        GTEST_SKIP() << why.toStdString();

    const auto rows = calcCells(fods);
    // At least the header row and the one data row are needed; the flat document is printed when
    // this fails.
    ASSERT_GE(rows.size(), 2u) << fods.toStdString();
    ASSERT_GE(rows[0].size(), 2u);
    ASSERT_GE(rows[1].size(), 2u);
    EXPECT_EQ(rows[0][0].text, "Codice");
    EXPECT_EQ(rows[0][1].text, QStringLiteral("Città"));
    EXPECT_TRUE(rows[0][0].bold);
    EXPECT_TRUE(rows[0][1].bold);
    // The code keeps its leading zeros only because Calc stored the cell as a string.
    EXPECT_EQ(rows[1][0].text, "00184");
    EXPECT_TRUE(rows[1][0].isText);
    EXPECT_FALSE(rows[1][0].bold);
    EXPECT_FALSE(rows[1][1].bold);
}
