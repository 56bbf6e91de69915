#pragma once
// Windows-1252 text on disk, through our own 256-entry table.
// 0x80-0x9F map as Windows does; the five undefined bytes map to the C1
// control characters of the same value and back. A character that the code
// page cannot hold is written as one '?' (a character beyond the Basic
// Multilingual Plane too, though it takes two QChars).
#include <QByteArray>
#include <QString>

namespace cp1252 {

QChar toUnicode(unsigned char byte);
// Returns '?' for a character Windows-1252 cannot hold.
unsigned char fromUnicode(QChar ch);
// True when the character has a Windows-1252 byte of its own.
bool representable(QChar ch);

QString decode(const char *data, qsizetype length);
inline QString decode(const QByteArray &bytes) { return decode(bytes.constData(), bytes.size()); }
QByteArray encode(const QString &text);

} // namespace cp1252
