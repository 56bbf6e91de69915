/*
 * Text helpers for the windows and the stored fields: cutting pieces out of a text, rounding,
 * trimming blanks, ASCII-only case folding and search, and converting between numbers or dates and
 * their texts. Numbers use a comma as decimal sign, and dates are read and written day/month/year.
 * The number and date parsers are templates that read each character through codeOf, so a QString
 * and stored Windows-1252 bytes go through the same code. A date typed without a year takes the
 * current year from the platform clock.
 */
#include "common/Text.h"

#include "platform/Clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

QString Sinistra(const QString &text, std::uint16_t n)
{
    // An n at or past the length gives the whole text.
    return text.left(n);
}

QString Destra(const QString &text, std::uint16_t n)
{
    const qsizetype len = text.size();
    // n is clamped to the length, so Destra("abc", 5) gives "abc".
    const qsizetype take = n > len ? len : n;
    return text.right(take);
}

QString Estrai(const QString &text, std::uint16_t from, std::uint16_t count)
{
    // from is 1-based and 0 counts as 1: Estrai("abcdef", 3, 2) gives "cd", and a start past the
    // end gives an empty text.
    const qsizetype start = (from == 0 ? 1 : from) - 1;
    if (start >= text.size() || count == 0)
        return QString();
    return text.mid(start, count);
}

// An empty text has no character that fails, so it counts as all digits.
bool SoloCifre(const QString &text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Rounds half away from zero to n decimals by scaling with a power of ten in long double: 2.5 with
// n = 0 gives 3, and -2.5 gives -3. A zero or negative n leaves the factor at 1, so the value is
// rounded to a whole number.
double Arrotonda(double x, std::int32_t n)
{
    long double f = 1.0L;
    for (std::int32_t i = 0; i < n; ++i)
        f *= 10.0L;
    const bool negative = x < 0;
    const long double magnitude = negative ? -static_cast<long double>(x) : static_cast<long double>(x);
    const long double cut = std::trunc(magnitude * f + 0.5L);
    double result = static_cast<double>(cut / f);
    // A negative value that rounds to zero, such as -0.004 with n = 2, returns +0.0 rather than
    // -0.0.
    if (result == 0.0)
        return 0.0;
    return negative ? -result : result;
}

namespace text {

QString trimLeft(const QString &s)
{
    qsizetype b = 0;
    // Only codes 0-32 (controls and space) count as blanks here and in trimRight and trim.
    while (b < s.size() && s[b].unicode() <= 32)
        ++b;
    return s.mid(b);
}

QString trimRight(const QString &s)
{
    qsizetype e = s.size();
    while (e > 0 && s[e - 1].unicode() <= 32)
        --e;
    return s.left(e);
}

QString trim(const QString &s)
{
    qsizetype b = 0, e = s.size();
    while (b < e && s[b].unicode() <= 32)
        ++b;
    while (e > b && s[e - 1].unicode() <= 32)
        --e;
    // When there is nothing to trim, s itself is returned.
    if (b == 0 && e == s.size())
        return s;
    return s.mid(b, e - b);
}

// Only ASCII letters change: 'à' stays as it is.
QString upperAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(char16_t(c.unicode() - 32));
    return r;
}

QString lowerAZ(const QString &s)
{
    QString r = s;
    for (QChar &c : r)
        if (c >= u'A' && c <= u'Z')
            c = QChar(char16_t(c.unicode() + 32));
    return r;
}

// Folds to upper case, so comparisons ignore the case of ASCII letters only.
static inline char16_t foldUp(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

// Compares code units after folding, so '_' (95) sorts after 'a' (folded to 65). When one text is
// a prefix of the other, the shorter one sorts first: "ab" comes before "abc".
int compareAZ(const QString &a, const QString &b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const QChar *pa = a.constData();
    const QChar *pb = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = foldUp(pa[i].unicode()), y = foldUp(pb[i].unicode());
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

bool sameAZ(const QString &a, const QString &b)
{
    return a.size() == b.size() && compareAZ(a, b) == 0;
}

bool containsAZ(const QString &haystack, const QString &needle)
{
    // An empty needle, or one longer than the haystack, gives false.
    if (needle.isEmpty() || needle.size() > haystack.size())
        return false;
    // last is the last start at which the whole needle still fits, so h[i + j] stays inside the
    // haystack.
    const qsizetype last = haystack.size() - needle.size();
    const QChar *h = haystack.constData();
    const QChar *nd = needle.constData();
    const char16_t first = foldUp(nd[0].unicode());
    for (qsizetype i = 0; i <= last; ++i) {
        if (foldUp(h[i].unicode()) != first)
            continue;
        qsizetype j = 1;
        while (j < needle.size() && foldUp(h[i + j].unicode()) == foldUp(nd[j].unicode()))
            ++j;
        if (j == needle.size())
            return true;
    }
    return false;
}

long long toIndex(const QString &digits)
{
    // Twelve digits at most keep the value below 10^12, well within long long. Signs, blanks and
    // an empty text give -1.
    if (digits.isEmpty() || digits.size() > 12 || !SoloCifre(digits))
        return -1;
    long long v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

} // namespace text

namespace conv {

namespace {

// The code of a character of a text or of a Windows-1252 byte: the two agree
// on every character the conversions look at (digits, blanks, signs, '/').
inline char16_t codeOf(QChar c) { return c.unicode(); }
// Going through unsigned char keeps bytes 128-255 positive, so they can never compare as digits or
// blanks.
inline char16_t codeOf(char c) { return char16_t(static_cast<unsigned char>(c)); }

// The number conversion on a text or on stored bytes, whose characters are
// read through codeOf.
template <typename Chars>
bool parseFloat(const Chars &t0, double &value)
{
    // Leading and trailing blanks are allowed, nothing else around the number.
    qsizetype b = 0, e = qsizetype(t0.size());
    while (b < e && codeOf(t0[b]) <= 32)
        ++b;
    while (e > b && codeOf(t0[e - 1]) <= 32)
        --e;
    const qsizetype size = e - b;
    // At most 400 characters are read. Each one adds at most one byte to s, plus the '0' added for
    // a leading comma, so s (416 bytes) cannot overflow.
    if (size == 0 || size > 400)
        return false;
    const auto at = [&](qsizetype i) { return codeOf(t0[b + i]); };
    char s[416];
    std::size_t n = 0;
    qsizetype i = 0;
    bool neg = false;
    // The sign is kept apart and applied at the end; from_chars is given only the unsigned digits.
    if (at(i) == u'+' || at(i) == u'-') {
        neg = at(i) == u'-';
        ++i;
    }
    int digits = 0;
    // "-,5" is built as "0.5" and gives -0.5.
    if (i < size && at(i) == u',')
        s[n++] = '0'; // a leading comma reads as "0,"
    while (i < size && at(i) >= u'0' && at(i) <= u'9') {
        s[n++] = char(at(i));
        ++i;
        ++digits;
    }
    // The comma is the decimal sign and is passed to from_chars as '.'. A point typed by the user
    // is left unread and fails the check below: "1.5" is rejected.
    if (i < size && at(i) == u',') {
        s[n++] = '.';
        ++i;
        while (i < size && at(i) >= u'0' && at(i) <= u'9') {
            s[n++] = char(at(i));
            ++i;
            ++digits;
        }
    }
    // At least one digit is needed. The '0' added for a leading comma does not count, so "," and
    // "+" alone are rejected.
    if (digits == 0)
        return false;
    bool negativeExponent = false;
    if (i < size && (at(i) == u'e' || at(i) == u'E')) {
        s[n++] = 'e';
        ++i;
        if (i < size && (at(i) == u'+' || at(i) == u'-')) {
            negativeExponent = at(i) == u'-';
            s[n++] = char(at(i));
            ++i;
        }
        int expDigits = 0;
        while (i < size && at(i) >= u'0' && at(i) <= u'9') {
            s[n++] = char(at(i));
            ++i;
            ++expDigits;
        }
        // An exponent needs digits: "1e" and "1e+" are rejected.
        if (expDigits == 0)
            return false;
    }
    // Anything left over (a point, a thousands separator, a blank inside the number) rejects the
    // whole text.
    if (i != size)
        return false;
    double v = 0;
    const auto res = std::from_chars(s, s + n, v);
    if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range)
        return false;
    // "1e-400" reads as 0; "1e400" is rejected.
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow does not convert.
        if (negativeExponent)
            v = 0;
        else
            return false;
    }
    // Values of 10^15 or more are rejected: "999999999999999" is read, "1000000000000000" is not.
    if (!std::isfinite(v) || std::fabs(v) >= 1e15)
        return false;
    value = neg ? -v : v;
    // "-0" is stored as +0.
    if (value == 0.0)
        value = 0.0;
    return true;
}

} // namespace

bool strToFloat(const QString &text, double &value)
{
    return parseFloat(text, value);
}

bool bytesToFloat(std::string_view bytes, double &value)
{
    return parseFloat(bytes, value);
}

// Writes at most 15 significant digits and drops trailing zeros. For 1234.5, to_chars gives
// "1.23450000000000e+03"; the digits become "12345" with exponent 3, so the integer part has 4
// digits and the result is "1234,5".
QString floatToStr(double value)
{
    // NaN and infinities give an empty text; zero and -0 give "0".
    if (!std::isfinite(value))
        return QString();
    if (value == 0.0)
        return QStringLiteral("0");
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    std::string sci(buf, res.ptr);
    bool neg = false;
    if (!sci.empty() && sci[0] == '-') {
        neg = true;
        sci.erase(0, 1);
    }
    const std::size_t e = sci.find('e');
    std::string digits = sci.substr(0, e);
    digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
    const int exponent = std::stoi(sci.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    std::string out;
    // The E form is used for exponents of 15 or more, or below -5: 1.2e-6 is written "1,2E-6".
    if (exponent >= 15 || exponent < -5) {
        out.push_back(digits[0]);
        if (digits.size() > 1) {
            out.push_back(',');
            out.append(digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.append(std::to_string(exponent));
    } else if (exponent < 0) {
        out = "0,";
        out.append(std::size_t(-exponent - 1), '0');
        out.append(digits);
    } else {
        const std::size_t intLen = std::size_t(exponent) + 1;
        // A number with no fractional digits is padded with zeros: 1500 gives the digits "15" with
        // exponent 3, and is written "1500".
        if (digits.size() <= intLen) {
            out = digits;
            out.append(intLen - digits.size(), '0');
        } else {
            out = digits.substr(0, intLen) + "," + digits.substr(intLen);
        }
    }
    if (neg)
        out.insert(out.begin(), '-');
    return QString::fromLatin1(out.c_str());
}

namespace {

// Reads blanks, then 1..4 digits; returns false when no digit is there.
template <typename Chars>
bool scanNumber(const Chars &t, qsizetype &pos, int &value, int &digitCount)
{
    const qsizetype size = qsizetype(t.size());
    while (pos < size && codeOf(t[pos]) == u' ')
        ++pos;
    value = 0;
    digitCount = 0;
    while (pos < size && codeOf(t[pos]) >= u'0' && codeOf(t[pos]) <= u'9') {
        // A fifth digit rejects the number, so "12345" is never read as a day, a month or a year.
        if (digitCount == 4)
            return false;
        value = value * 10 + (codeOf(t[pos]) - u'0');
        ++digitCount;
        ++pos;
    }
    return digitCount > 0;
}

template <typename Chars>
bool scanSeparator(const Chars &t, qsizetype &pos)
{
    const qsizetype size = qsizetype(t.size());
    while (pos < size && codeOf(t[pos]) == u' ')
        ++pos;
    // '/' is the only separator, and spaces may stand around it.
    if (pos < size && codeOf(t[pos]) == u'/') {
        ++pos;
        return true;
    }
    return false;
}

// The date conversion on a text or on stored bytes.
template <typename Chars>
bool parseDate(const Chars &t, QDate &date, int currentYear)
{
    qsizetype pos = 0;
    int d = 0, m = 0, y = 0, dl = 0, ml = 0, yl = 0;
    if (!scanNumber(t, pos, d, dl) || !scanSeparator(t, pos) || !scanNumber(t, pos, m, ml))
        return false;
    // Without a second separator the date takes the current year: "5/3" is 5 March of this year.
    if (scanSeparator(t, pos)) {
        if (scanNumber(t, pos, y, yl)) {
            // One- and two-digit years fall in the century that starts 50 years before
            // currentYear. With 2025 the base is 1975: "80" gives 1980 and "30" gives 2030.
            // Three-digit years are taken as they are.
            if (yl <= 2) {
                const int base = currentYear - 50;
                y += base / 100 * 100;
                if (y < base)
                    y += 100;
            }
            // A single '/' after the year is allowed.
            scanSeparator(t, pos);
        } else {
            return false; // a separator after the month needs a year
        }
    } else {
        y = currentYear;
    }
    const qsizetype size = qsizetype(t.size());
    while (pos < size && codeOf(t[pos]) == u' ')
        ++pos;
    if (pos != size)
        return false;
    // The day's upper bound is left to QDate, which rejects 31/2 and 29/2 outside leap years.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    const QDate result(y, m, d);
    if (!result.isValid())
        return false;
    date = result;
    return true;
}

} // namespace

bool strToDate(const QString &t, QDate &date, int currentYear)
{
    return parseDate(t, date, currentYear);
}

bool bytesToDate(std::string_view bytes, QDate &date, int currentYear)
{
    // Stored bytes are trimmed of codes 0-32 first, because parseDate skips only spaces; tabs or
    // NULs that pad a field would otherwise reject the date.
    std::size_t b = 0, e = bytes.size();
    while (b < e && static_cast<unsigned char>(bytes[b]) <= 32)
        ++b;
    while (e > b && static_cast<unsigned char>(bytes[e - 1]) <= 32)
        --e;
    return parseDate(bytes.substr(b, e - b), date, currentYear);
}

bool strToDate(const QString &t, QDate &date)
{
    return strToDate(t, date, platform::today().year());
}

} // namespace conv

bool DataValida(const QString &text)
{
    QDate d;
    return conv::strToDate(text, d);
}

static QString twoDigits(int v)
{
    // Keeps the last two digits of v: 5 gives "05", 123 gives "23".
    return QString(QChar(u'0' + (v / 10) % 10)) + QChar(u'0' + v % 10);
}

QString DateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    QString y = QString::number(date.year());
    // The year is padded to four digits: 999 gives "0999".
    while (y.size() < 4)
        y.prepend(u'0');
    return twoDigits(date.day()) + u'/' + twoDigits(date.month()) + u'/' + y;
}

QString TimeText(const QTime &time)
{
    return twoDigits(time.hour()) + u':' + twoDigits(time.minute());
}

QString LongTimeText(const QTime &time)
{
    return TimeText(time) + u':' + twoDigits(time.second());
}

QString TodayText()
{
    return DateText(platform::today());
}

QString NowTimeText()
{
    return TimeText(platform::timeNow());
}
