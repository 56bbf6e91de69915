#pragma once
// Pieces of the RTF documents the program writes (the contract, the appeal
// against a fine). A document is one run of Windows-1252 bytes: the fixed
// pieces are plain ASCII that carry their accented letters as RTF escapes
// ("\'e0"), the values come from the windows.
//
//   QByteArray doc = "{\\rtf1\\ansi ... al Sig. \\b " + rtf::valore(cliente) + "\\b0 ...";
#include <QByteArray>
#include <QString>

namespace rtf {

// A value typed in a window, ready to stand in a document: trimmed of the
// characters 0-32 at both ends, with "\", "{" and "}" escaped so that they
// are read as text, converted to Windows-1252 (a character it cannot hold
// becomes "?").
QByteArray valore(const QString &testo);

} // namespace rtf
