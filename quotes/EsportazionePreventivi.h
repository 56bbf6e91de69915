#pragma once
// The quotes of a year as a spreadsheet, "Preventivi.xls": 25 columns, one
// row per quote in file order; the five amounts and the VAT rate aligned to
// the right.
#include "common/ExcelExport.h"
#include "quotes/PreventivoRecord.h"

#include <QStringList>

#include <vector>

namespace preventivi {

QString fileEsportazione();   // "Preventivi.xls"
QString foglioEsportazione(); // "Riepilogo annuale preventivi"
// The 25 exported columns: header, width in the file, typing allowed in the
// grid (the last four amounts, the notes and the on-hold flag), alignment.
std::vector<excel::Column> colonneEsportazione();
// The 25 values of a quote, each field trimmed as stored.
QStringList valoriEsportazione(const PreventivoRecord &r);

} // namespace preventivi
