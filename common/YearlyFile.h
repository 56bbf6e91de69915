#pragma once
// The yearly archives (bookings ".car", contracts ".rvd", quotes ".pre"): one
// file per calendar year next to the program, named by the four-digit year and
// the archive's extension. The window that opens a year asks for it, accepts
// exactly four digits and keeps the file's full path in its hidden lblFile.
#include <QString>

namespace yearly {

// The warning of every year prompt.
QString yearWarning();

// True when the text, taken as typed (not trimmed), is exactly four digits
// 0-9. Anything else (three digits, a blank, a letter, pasted text) is
// refused with yearWarning().
bool validYear(const QString &typed);

// The full path of a year's file: the program's folder, the trimmed year and
// the extension (".car", ".rvd", ".pre"). Nothing is opened or created.
QString yearFilePath(const QString &year, const QString &extension);

// The current year as four digits, from the program's clock.
QString currentYear();

} // namespace yearly
