#pragma once
// The help page of the income summary list.
#include <QString>

namespace contratti {

QString titoloGuidaIncassi(); // "App Riepilogo Incassi"
QString testoGuidaIncassi();  // four paragraphs joined by "\r\n\r\n"

} // namespace contratti
