#include "common/Text.h"

#include "platform/Clock.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <string>

QString Sinistra(const QString &text, std::uint16_t n)
{
    return text.left(n);
}

QString Destra(const QString &text, std::uint16_t n)
{
    const qsizetype len = text.size();
    const qsizetype take = n > len ? len : n;
    return text.right(take);
}

QString Estrai(const QString &text, std::uint16_t from, std::uint16_t count)
{
    const qsizetype start = (from == 0 ? 1 : from) - 1;
    if (start >= text.size() || count == 0)
        return QString();
    return text.mid(start, count);
}

bool SoloCifre(const QString &text)
{
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

double Arrotonda(double x, std::int32_t n)
{
    long double f = 1.0L;
    for (std::int32_t i = 0; i < n; ++i)
        f *= 10.0L;
    const bool negative = x < 0;
    const long double magnitude = negative ? -static_cast<long double>(x) : static_cast<long double>(x);
    const long double cut = std::trunc(magnitude * f + 0.5L);
    double result = static_cast<double>(cut / f);
    if (result == 0.0)
        return 0.0;
    return negative ? -result : result;
}

namespace text {

QString trimLeft(const QString &s)
{
    qsizetype b = 0;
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
    if (b == 0 && e == s.size())
        return s;
    return s.mid(b, e - b);
}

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

static inline char16_t foldUp(char16_t c)
{
    return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
}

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
    if (needle.isEmpty() || needle.size() > haystack.size())
        return false;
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
    if (digits.isEmpty() || digits.size() > 12 || !SoloCifre(digits))
        return -1;
    long long v = 0;
    for (QChar c : digits)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

} // namespace text

namespace conv {

bool strToFloat(const QString &textIn, double &value)
{
    // Leading and trailing blanks are allowed, nothing else around the number.
    const QString t = text::trim(textIn);
    if (t.isEmpty() || t.size() > 400)
        return false;
    std::string s;
    s.reserve(t.size());
    qsizetype i = 0;
    bool neg = false;
    if (t[i] == u'+' || t[i] == u'-') {
        neg = t[i] == u'-';
        ++i;
    }
    int digits = 0;
    while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
        s.push_back(char(t[i].unicode()));
        ++i;
        ++digits;
    }
    if (i < t.size() && t[i] == u',') {
        s.push_back('.');
        ++i;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            s.push_back(char(t[i].unicode()));
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return false;
    if (i < t.size() && (t[i] == u'e' || t[i] == u'E')) {
        s.push_back('e');
        ++i;
        if (i < t.size() && (t[i] == u'+' || t[i] == u'-')) {
            s.push_back(char(t[i].unicode()));
            ++i;
        }
        int expDigits = 0;
        while (i < t.size() && t[i] >= u'0' && t[i] <= u'9') {
            s.push_back(char(t[i].unicode()));
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    if (i != t.size())
        return false;
    if (s.front() == '.')
        s.insert(s.begin(), '0');
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc() && res.ec != std::errc::result_out_of_range)
        return false;
    if (res.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow does not convert.
        if (std::strchr(s.c_str(), 'e') && s.find("e-") != std::string::npos)
            v = 0;
        else
            return false;
    }
    if (!std::isfinite(v) || std::fabs(v) >= 1e15)
        return false;
    value = neg ? -v : v;
    if (value == 0.0)
        value = 0.0;
    return true;
}

QString floatToStr(double value)
{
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
bool scanNumber(const QString &t, qsizetype &pos, int &value, int &digitCount)
{
    while (pos < t.size() && t[pos] == u' ')
        ++pos;
    value = 0;
    digitCount = 0;
    while (pos < t.size() && t[pos] >= u'0' && t[pos] <= u'9') {
        if (digitCount == 4)
            return false;
        value = value * 10 + (t[pos].unicode() - u'0');
        ++digitCount;
        ++pos;
    }
    return digitCount > 0;
}

bool scanSeparator(const QString &t, qsizetype &pos)
{
    while (pos < t.size() && t[pos] == u' ')
        ++pos;
    if (pos < t.size() && t[pos] == u'/') {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

bool strToDate(const QString &t, QDate &date, int currentYear)
{
    qsizetype pos = 0;
    int d = 0, m = 0, y = 0, dl = 0, ml = 0, yl = 0;
    if (!scanNumber(t, pos, d, dl) || !scanSeparator(t, pos) || !scanNumber(t, pos, m, ml))
        return false;
    if (scanSeparator(t, pos)) {
        if (scanNumber(t, pos, y, yl)) {
            if (yl <= 2) {
                const int base = currentYear - 50;
                y += base / 100 * 100;
                if (y < base)
                    y += 100;
            }
            scanSeparator(t, pos);
        } else {
            return false; // a separator after the month needs a year
        }
    } else {
        y = currentYear;
    }
    while (pos < t.size() && t[pos] == u' ')
        ++pos;
    if (pos != t.size())
        return false;
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1)
        return false;
    const QDate result(y, m, d);
    if (!result.isValid())
        return false;
    date = result;
    return true;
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
    return QString(QChar(u'0' + (v / 10) % 10)) + QChar(u'0' + v % 10);
}

QString DateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    QString y = QString::number(date.year());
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
