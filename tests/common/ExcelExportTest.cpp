#include "common/ExcelExport.h"

#include <gtest/gtest.h>

namespace {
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
    const std::vector<excel::Column> cols = {{"Nome", 250}, {QStringLiteral("Città & Prov."), 180}, {"Importo", 150, false, true}};
    const std::vector<QStringList> rows = {
        {"  Rossi <Mario> ", QStringLiteral("Forlì"), "12,50"},
        {"A&B", QString::fromUtf16(u"\u4E2D") + "x"}, // a missing value is an empty cell
    };
    const QByteArray expected =
        kHead +
        "<tr><td style=\"text-align: left; font-weight: bold;\" width=250 sdnum=\"1040;0;@\">Nome</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=180 sdnum=\"1040;0;@\">Citt\xE0 &amp; Prov.</td>"
        "<td style=\"text-align: left; font-weight: bold;\" width=150 sdnum=\"1040;0;@\">Importo</td></tr>"
        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Rossi &lt;Mario&gt;</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">Forl\xEC</td>"
        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">12,50</td></tr>"
        "<tr><td style=\"text-align: left;\" sdnum=\"1040;0;@\">A&amp;B</td><td style=\"text-align: left;\" sdnum=\"1040;0;@\">?x</td>"
        "<td style=\"text-align: right;\" sdnum=\"1040;0;@\"></td></tr>"
        "</table></body></html>";
    const QByteArray doc = excel::document("Foglio", cols, rows);
    EXPECT_EQ(doc, expected);
    EXPECT_FALSE(doc.contains('\n'));
    EXPECT_FALSE(doc.contains('\r'));
    EXPECT_TRUE(doc.endsWith("</html>"));
}

TEST(ExcelExportTest, EscapeTouchesOnlyTheThreeCharacters)
{
    EXPECT_EQ(excel::escape("a&b<c>d\"e'f"), "a&amp;b&lt;c&gt;d\"e'f");
    EXPECT_EQ(excel::escape("&amp;"), "&amp;amp;");
    EXPECT_EQ(excel::escape(""), "");
}

TEST(ExcelExportTest, LargeDocumentsAreWrittenWhole)
{
    std::vector<excel::Column> cols(25, excel::Column{"H", 100});
    std::vector<QStringList> rows(20000, QStringList(25, QStringLiteral("valore")));
    const QByteArray doc = excel::document("Foglio", cols, rows);
    const QByteArray cell = "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">valore</td>";
    EXPECT_EQ(doc.count(cell), 20000 * 25);
    EXPECT_TRUE(doc.endsWith("</table></body></html>"));
}
