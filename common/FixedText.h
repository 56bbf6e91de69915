#pragma once
// A fixed-width text field as stored in the archives: one length byte, then
// N bytes of Windows-1252 text of which the first `length` count.
#include "common/Text.h"
#include "platform/Cp1252.h"

#include <QString>

#include <cstring>
#include <optional>

template <int N>
struct FixedText
{
    static_assert(N >= 1 && N <= 255, "a field holds 1 to 255 characters");
    static constexpr int capacity = N;

    unsigned char length = 0;
    char data[N] = {};

    // The stored value: the counted bytes (a length beyond the capacity reads
    // as the capacity), decoded and trimmed.
    QString get() const
    {
        const int n = length > N ? N : length;
        return text::trim(cp1252::decode(data, n));
    }
    // Stores the value trimmed, in Windows-1252, cut to N bytes.
    void set(const QString &value)
    {
        const QByteArray bytes = cp1252::encode(text::trim(value));
        const int n = bytes.size() > N ? N : int(bytes.size());
        std::memcpy(data, bytes.constData(), std::size_t(n));
        length = static_cast<unsigned char>(n);
    }
    // The raw counted bytes (for byte-exact checks).
    QByteArray raw() const { return QByteArray(data, length > N ? N : length); }
};

// "Sì" when ticked, "No" when not.
using YesNoFlag = FixedText<2>;

namespace flag {
inline const QString &yes()
{
    static const QString s = QStringLiteral("Sì");
    return s;
}
inline const QString &no()
{
    static const QString s = QStringLiteral("No");
    return s;
}
inline void store(YesNoFlag &f, bool ticked) { f.set(ticked ? yes() : no()); }
// true for "Sì", false for "No", nothing for any other value (the check box
// then keeps its state).
inline std::optional<bool> load(const YesNoFlag &f)
{
    const QString v = f.get();
    if (v == yes())
        return true;
    if (v == no())
        return false;
    return std::nullopt;
}
} // namespace flag
