#pragma once
// The article sheet: the editor's texts as they stand, saved or not, on one
// A4 page headed "SCHEDA ARTICOLO", printed or written to "Articolo.pdf".
#include "platform/report/Report.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace magazzino {

// The 24 caption and value pairs from the article's 32 texts (record order),
// each value trimmed.
std::vector<std::pair<QString, QString>> righeScheda(const QStringList &valori);
report::Report reportScheda(const QStringList &valori);
// "Articolo.pdf" in the program's folder.
QString percorsoPdfScheda();

QString avvisoPdfScheda();
QString domandaApriPdf();

} // namespace magazzino
