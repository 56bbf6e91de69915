#pragma once
// Text, number and date helpers of the whole system. Numbers and dates use the
// system's fixed formats (decimal comma, dd/mm/yyyy) whatever the machine's
// locale says; letter case changes only a-z and A-Z; trimming removes the
// characters with codes 0-32 only.
#include <QDate>
#include <QString>
#include <QTime>

#include <cstdint>
#include <string_view>

// Cutting texts.
QString Sinistra(const QString &text, std::uint16_t n);
QString Destra(const QString &text, std::uint16_t n);
QString Estrai(const QString &text, std::uint16_t from, std::uint16_t count);

// True when every character is 0-9 (true for the empty text).
bool SoloCifre(const QString &text);

// Rounds x to n decimals, half away from zero on the magnitude (n <= 0 counts
// as 0). The product is formed in extended precision.
double Arrotonda(double x, std::int32_t n);

namespace text {

// Removes the characters with codes 0..32 at both ends.
QString trim(const QString &s);
QString trimLeft(const QString &s);
QString trimRight(const QString &s);
// a-z to A-Z (and back); every other character is kept.
QString upperAZ(const QString &s);
QString lowerAZ(const QString &s);
// Compares after folding a-z to A-Z, then code unit by code unit.
int compareAZ(const QString &a, const QString &b);
inline bool lessAZ(const QString &a, const QString &b) { return compareAZ(a, b) < 0; }
// Case-insensitive (A-Z only) substring test; an empty needle never matches.
bool containsAZ(const QString &haystack, const QString &needle);
bool sameAZ(const QString &a, const QString &b);

// Whole non-negative decimal number of digits only, or -1 (blank -> -1).
long long toIndex(const QString &digits);

} // namespace text

namespace conv {

// Text to number under the comma format: optional blanks, sign, digits with
// an optional decimal comma, optional exponent. Fails for anything else, for a
// value that is not finite and for a magnitude of 10^15 or more.
bool strToFloat(const QString &text, double &value);
// The same on a stored field's Windows-1252 bytes (what strToFloat gives for
// the field's text).
bool bytesToFloat(std::string_view bytes, double &value);
// The shortest form with up to 15 significant digits and a decimal comma
// ("12,5", "3", "0,05"). Zero is "0", never "-0".
QString floatToStr(double value);

// Text to date under dd/mm/yyyy with the lenient rules of the system: blanks
// before each number, a two-digit year placed in the hundred years that begin
// fifty years before today's year, an omitted year meaning this year, an
// optional trailing separator and blanks.
bool strToDate(const QString &text, QDate &date);
bool strToDate(const QString &text, QDate &date, int currentYear);
// The same on a stored field's Windows-1252 bytes, trimmed of the codes 0-32
// first (what strToDate gives for the field's trimmed text). A scan asks for
// today's year once and passes it here, not the clock on every record.
bool bytesToDate(std::string_view bytes, QDate &date, int currentYear);

} // namespace conv

// True when the text converts to a date (rules of conv::strToDate).
bool DataValida(const QString &text);

// "dd/mm/yyyy" and "hh:mm".
QString DateText(const QDate &date);
QString TimeText(const QTime &time);
// Today's date and the current time in those forms, from the program clock.
QString TodayText();
QString NowTimeText();
// "hh:mm:ss", the long time of print footers.
QString LongTimeText(const QTime &time);
