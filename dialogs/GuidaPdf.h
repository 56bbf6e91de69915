#pragma once
// The user guide "Guida.pdf" beside the program, as the help window's link
// opens it.
#include <QString>

namespace guida {

// The guide's full path in the program's folder.
QString percorso();

// Why the guide at `path` cannot be opened ("Attenzione: ..." warning), or
// empty when it is there and reads as a PDF.
QString problema(const QString &path);

// The warning shown when the desktop could not open the guide.
QString nonAperta();

} // namespace guida
