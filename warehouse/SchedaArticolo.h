#pragma once
// The article sheet: the editor's texts as they stand, saved or not, on one
// A4 page headed "SCHEDA ARTICOLO", printed or written to "Articolo.pdf".
#include "platform/report/SheetReport.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace magazzino {

// The 24 caption and value pairs from the article's 32 texts (record order),
// each value trimmed.
std::vector<std::pair<QString, QString>> righeScheda(const QStringList &valori);
report::Report reportScheda(const QStringList &valori);
// Where the sheet's objects stand: a picture of 17 x 13 mm, the title band
// of 165 x 9 mm beside it, 24 rows of 6 mm at a pitch of 10 mm and the
// footer 6 mm high, every place measured inside the margins of 10 mm.
const report::SheetLayout &layoutScheda();
// "Articolo.pdf" in the program's folder.
QString percorsoPdfScheda();

QString avvisoPdfScheda();
QString domandaApriPdf();

} // namespace magazzino
