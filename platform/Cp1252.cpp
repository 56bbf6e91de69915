#include "platform/Cp1252.h"

#include <array>

namespace cp1252 {
namespace {

// 0x80..0x9F as Windows maps them; the undefined bytes map to themselves.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

} // namespace

QChar toUnicode(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return QChar(kHigh[byte - 0x80]);
    return QChar(char16_t(byte));
}

bool representable(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return true;
    for (char16_t h : kHigh)
        if (h == u)
            return true;
    return false;
}

unsigned char fromUnicode(QChar ch)
{
    const char16_t u = ch.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<unsigned char>(u);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == u)
            return static_cast<unsigned char>(0x80 + i);
    return '?';
}

QString decode(const char *data, qsizetype length)
{
    QString out;
    out.resize(length);
    QChar *dst = out.data();
    for (qsizetype i = 0; i < length; ++i)
        dst[i] = toUnicode(static_cast<unsigned char>(data[i]));
    return out;
}

QByteArray encode(const QString &text)
{
    // One byte per character: a character beyond the Basic Multilingual
    // Plane (a surrogate pair, such as an emoji) is one '?', as is a lone
    // surrogate.
    QByteArray out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate())
            ++i;
        out.append(static_cast<char>(fromUnicode(ch)));
    }
    return out;
}

} // namespace cp1252
