#pragma once
// The spreadsheet file an archive export must write, built piece by piece from
// the worksheet name, the column titles with their widths and the rows, so
// that export tests compare whole files byte for byte.
#include "platform/Cp1252.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace testsupport {

inline QByteArray expectedExcel(const QString &sheet, const std::vector<std::pair<const char *, int>> &header,
                                const std::vector<QStringList> &rows)
{
    QString s;
    s += "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
         "xmlns=\"http://www.w3.org/TR/REC-html40\">";
    s += "<head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">";
    s += "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>";
    s += "<x:Name>" + sheet + "</x:Name>";
    s += "<x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number><x:ActiveRow>3</x:ActiveRow>"
         "</x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents><x:ProtectObjects>False</x:ProtectObjects>"
         "<x:ProtectScenarios>False</x:ProtectScenarios></x:WorksheetOptions>";
    s += "</x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head><body><table x:str><tr>";
    for (const auto &[h, w] : header)
        s += QStringLiteral("<td style=\"text-align: left; font-weight: bold;\" width=%1 sdnum=\"1040;0;@\"><b>%2</b></td>")
                 .arg(w)
                 .arg(QString::fromUtf8(h));
    s += "</tr>";
    for (const QStringList &r : rows) {
        s += "<tr>";
        for (std::size_t c = 0; c < header.size(); ++c)
            s += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + r.value(qsizetype(c)) + "</td>";
        s += "</tr>";
    }
    s += "</table></body></html>";
    return cp1252::encode(s);
}

} // namespace testsupport
