#pragma once
// The appeal letter "Ricorso_contro_Multa.rtf": one line of Windows-1252 RTF
// built from the fine editor's boxes as they stand, saved or not.
#include "fines/Multe.h"

#include <QByteArray>
#include <QString>

namespace multe {

// The document's bytes. Every value is trimmed, written in Windows-1252
// ("?" for a character the code page lacks) with "\", "{" and "}" escaped,
// so a typed value never changes the document's structure.
QByteArray ricorsoRtf(const Valori &v);

// "Ricorso_contro_Multa.rtf" in the program's folder.
QString percorsoRicorso();
// Writes the document whole: on failure the old file stays as it was and
// false is returned.
bool scriviRicorso(const Valori &v);

// The writer's texts.
QString domandaRicorso();
QString successoRicorso();
QString erroreRicorso();

} // namespace multe
