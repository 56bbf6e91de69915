#include "common/ListLines.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <string_view>

namespace lists {

ListLine &ListLine::col(const QString &value, int width)
{
    const QString v = text::trim(value);
    if (v.size() >= width) {
        m_s.append(QStringView(v).left(width));
    } else {
        m_s.append(v);
        m_s.append(QString(width - v.size(), QLatin1Char(' ')));
    }
    return *this;
}

ListLine &ListLine::joined(const QString &a, const QString &b, int width)
{
    return col(text::trim(a) + QLatin1Char(' ') + text::trim(b), width);
}

namespace {
inline char foldDown(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}
} // namespace

void Filters::add(const QString &typed, bool trimmed)
{
    Item item;
    const QString t = text::trim(typed);
    item.inForce = !t.isEmpty();
    const QString needle = trimmed ? t : typed;
    item.searchable = true;
    for (QChar c : needle)
        if (!cp1252::representable(c))
            item.searchable = false;
    item.needle = cp1252::encode(needle);
    for (char &c : item.needle)
        c = foldDown(c);
    if (item.inForce)
        ++m_inForce;
    m_items.push_back(std::move(item));
}

bool Filters::hits(int i, QByteArrayView field) const
{
    const Item &item = m_items[std::size_t(i)];
    if (!item.inForce || !item.searchable || item.needle.isEmpty())
        return false;
    if (item.needle.size() > field.size())
        return false;
    char folded[256];
    const qsizetype n = std::min<qsizetype>(field.size(), qsizetype(sizeof folded));
    for (qsizetype j = 0; j < n; ++j)
        folded[j] = foldDown(field[j]);
    const std::string_view hay(folded, std::size_t(n));
    return hay.find(std::string_view(item.needle.constData(), std::size_t(item.needle.size()))) != std::string_view::npos;
}

void sortLines(QStringList &lines)
{
    std::stable_sort(lines.begin(), lines.end(), [](const QString &a, const QString &b) { return text::compareAZ(a, b) < 0; });
}

} // namespace lists
