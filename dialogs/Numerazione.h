#pragma once
// Where the quote and contract numbering starts: the key "Inizio" of the
// sections "Numerazione Preventivi" and "Numerazione Contratti RVD" of
// Rotalis.ini, chosen by the caller tags "preventivi" and "contrattirvd".
#include <QString>

namespace numerazione {

// The section of a caller tag (trimmed), or an empty text for another tag.
QString sezione(const QString &tag);

// The start number as stored (trimmed; empty when the file, the section or
// the key is missing, or for an unknown tag).
QString leggiInizio(const QString &tag);
// Writes the start number; false when the tag is unknown or the settings file
// cannot be written (the old file is then left as it was).
bool scriviInizio(const QString &tag, const QString &valore);

// The start number an editor's "new" command counts from: the stored whole
// number, or 1 when the key is empty or does not hold a number.
long long inizio(const QString &tag);

// The whole number a start text stands for, as the numbering box shows it when
// the user leaves it: an empty or blank text, or one that is not a number,
// becomes "1"; otherwise the number (decimal comma) is rounded to 0 decimals
// and written without decimals ("007" -> "7", "12,5" -> "13", "0" -> "0").
QString NormalizzaInizio(const QString &testo);

} // namespace numerazione
