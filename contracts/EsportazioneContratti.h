#pragma once
// The contracts of a year as a spreadsheet, "Contratti_RVD.xls": 25 columns,
// one row per contract in file order.
#include "common/ExcelExport.h"
#include "contracts/ContrattoRecord.h"

#include <QStringList>

#include <vector>

namespace contratti {

QString fileEsportazione();    // "Contratti_RVD.xls"
QString foglioEsportazione();  // "Riepilogo Contratti RVD"
// The 25 exported columns: header, width in the file, typing allowed in the
// grid (the return data and the notes).
std::vector<excel::Column> colonneEsportazione();
// The 25 values of a contract, trimmed; start and end join their date and
// time ("Data: 12/05/2024 Ora: 09:30"), the town of residence its province.
QStringList valoriEsportazione(const ContrattoRecord &r);

} // namespace contratti
