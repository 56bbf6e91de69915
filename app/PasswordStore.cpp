/*
 * Turns the login password to and from the hexadecimal form kept in an INI file in the program
 * folder, and reads, writes and normalises it for the login and change-password windows.
 * Scrambling works one character at a time. Its low byte is XORed with the high byte of a running
 * 16-bit key and written as two hex digits, and the key then advances from the written byte.
 */
#include "app/PasswordStore.h"

#include "common/Text.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

#include <cstdint>

namespace {
constexpr std::uint16_t kStartKey = 8593;
constexpr std::uint16_t kMultiplier = 41863;
constexpr std::uint16_t kAddend = 39640;

// The key advances from the scrambled byte, not the plain one, so descrambling can rebuild the
// same key sequence from the stored digits alone. The product wraps modulo 65536.
inline std::uint16_t nextKey(std::uint8_t b, std::uint16_t key)
{
    return static_cast<std::uint16_t>((std::uint32_t(b) + key) * kMultiplier + kAddend);
}

int hexValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}
} // namespace

QString ScramblePassword(const QString &plain)
{
    static const char digits[] = "0123456789ABCDEF";
    QString out;
    out.reserve(plain.size() * 2);
    std::uint16_t key = kStartKey;
    for (QChar c : plain) {
        // Only the low byte survives, so a character above U+00FF cannot be recovered. First step:
        // key 8593 has high byte 0x21, so 'A' (0x41) becomes 0x60, written "60".
        const auto b = static_cast<std::uint8_t>((c.unicode() & 0xFF) ^ (key >> 8));
        out.append(QChar(digits[b >> 4]));
        out.append(QChar(digits[b & 0xF]));
        key = nextKey(b, key);
    }
    return out;
}

std::optional<QString> DescramblePassword(const QString &stored)
{
    const qsizetype n = stored.size() / 2;
    QString out;
    out.reserve(n);
    std::uint16_t key = kStartKey;
    for (qsizetype i = 0; i < n; ++i) {
        const int hi = hexValue(stored[2 * i]);
        const int lo = hexValue(stored[2 * i + 1]);
        if (hi < 0 || lo < 0)
            return std::nullopt;
        const auto b = static_cast<std::uint8_t>(hi * 16 + lo);
        out.append(QChar(char16_t(b ^ (key >> 8))));
        key = nextKey(b, key);
    }
    return out;
}

namespace passwordstore {

QString path()
{
    return platform::programFile(QStringLiteral("unins000.dll"));
}

ReadResult readStored(QString &password)
{
    bool ok = true;
    const QString value = platform::IniFile(path()).readString(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                                                               QString(), &ok);
    if (!ok)
        return ReadResult::Unreadable;
    const auto plain = DescramblePassword(value);
    if (!plain)
        return ReadResult::BadValue;
    // Trimmed so that the value compares directly with the output of normalise.
    password = text::trim(*plain);
    return ReadResult::Ok;
}

bool write(const QString &password)
{
    return platform::IniFile(path()).writeString(QStringLiteral("Accesso"), QStringLiteral("Valore"),
                                                 ScramblePassword(password));
}

QString normalise(const QString &typed)
{
    return text::trim(text::upperAZ(typed));
}

} // namespace passwordstore
