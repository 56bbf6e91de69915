#include "common/ListLines.h"

#include "platform/Cp1252.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <thread>

namespace lists {

// ---------------------------------------------------------------- ListLine

namespace {
std::string encoded(const QString &value)
{
    const QByteArray b = cp1252::encode(value);
    return std::string(b.constData(), std::size_t(b.size()));
}
} // namespace

ListLine &ListLine::join(std::string_view a, std::string_view b, int width, bool trimJoin)
{
    if (trimJoin && (a.empty() || b.empty()))
        return put(a.empty() ? b : a, width);
    // a, one blank, b: filled and cut to width.
    std::size_t room = std::size_t(width);
    const std::size_t ta = std::min(room, a.size());
    m_buf->append(a.substr(0, ta));
    room -= ta;
    if (room > 0) {
        m_buf->push_back(' ');
        --room;
    }
    const std::size_t tb = std::min(room, b.size());
    m_buf->append(b.substr(0, tb));
    room -= tb;
    m_buf->append(room, ' ');
    return *this;
}

ListLine &ListLine::col(const QString &value, int width)
{
    const std::string v = encoded(value);
    return put(trimmed(v), width);
}

ListLine &ListLine::joined(const QString &a, const QString &b, int width)
{
    const std::string x = encoded(a), y = encoded(b);
    return join(trimmed(x), trimmed(y), width, true);
}

ListLine &ListLine::labelUtf8(const char *literal, std::size_t n)
{
    return label(QString::fromUtf8(literal, qsizetype(n)));
}

ListLine &ListLine::label(const QString &literal)
{
    for (QChar c : literal)
        m_buf->push_back(static_cast<char>(cp1252::fromUnicode(c)));
    return *this;
}

ListLine &ListLine::rest(const QString &value)
{
    const std::string v = encoded(value);
    return put(trimmed(v), -1);
}

QString ListLine::text() const
{
    const std::string_view b = bytes();
    return cp1252::decode(b.data(), qsizetype(b.size()));
}

// ---------------------------------------------------------------- LineBuffer

const std::array<unsigned char, 256> &foldRanks()
{
    static const std::array<unsigned char, 256> ranks = [] {
        std::array<char16_t, 256> folded{};
        for (int b = 0; b < 256; ++b) {
            char16_t c = cp1252::toUnicode(static_cast<unsigned char>(b)).unicode();
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - 32);
            folded[std::size_t(b)] = c;
        }
        std::array<char16_t, 256> order = folded;
        std::sort(order.begin(), order.end());
        const auto end = std::unique(order.begin(), order.end());
        std::array<unsigned char, 256> r{};
        for (int b = 0; b < 256; ++b)
            r[std::size_t(b)] =
                static_cast<unsigned char>(1 + (std::lower_bound(order.begin(), end, folded[std::size_t(b)]) - order.begin()));
        return r;
    }();
    return ranks;
}

QString LineBuffer::text(int row) const
{
    const std::string_view b = bytes(row);
    return cp1252::decode(b.data(), qsizetype(b.size()));
}

QStringList LineBuffer::texts() const
{
    QStringList all;
    all.reserve(size());
    for (int i = 0; i < size(); ++i)
        all.append(text(i));
    return all;
}

void LineBuffer::remove(int row)
{
    if (row >= 0 && row < size())
        m_entries.erase(m_entries.begin() + row);
}

void LineBuffer::endLine(std::size_t start, qint64 record)
{
    const std::size_t length = m_bytes.size() - start;
    const auto &rank = foldRanks();
    const auto *p = reinterpret_cast<const unsigned char *>(m_bytes.data()) + start;
    Entry e{};
    for (std::size_t w = 0; w < 2; ++w) {
        std::uint64_t key = 0;
        for (std::size_t i = w * 8; i < w * 8 + 8; ++i)
            key = (key << 8) | (i < length ? rank[p[i]] : 0u);
        e.key[w] = key;
    }
    e.offset = std::uint32_t(start);
    e.length = std::uint32_t(length);
    e.chunk = 0;
    e.record = record;
    m_entries.push_back(e);
    m_sorted = false;
    m_longest = std::max(m_longest, int(length));
}

void LineBuffer::append(const QString &line, qint64 record)
{
    const std::size_t start = m_bytes.size();
    ListLine(m_bytes).label(line);
    endLine(start, record);
}

void LineBuffer::reserveFor(double times)
{
    const auto grown = [times](std::size_t n) { return std::size_t(double(n) * times * 1.05) + 64; };
    m_bytes.reserve(grown(m_bytes.size()));
    m_entries.reserve(grown(m_entries.size()));
}

bool LineBuffer::less(const Entry &a, const Entry &b) const
{
    if (a.key[0] != b.key[0])
        return a.key[0] < b.key[0];
    if (a.key[1] != b.key[1])
        return a.key[1] < b.key[1];
    return lessTail(a, b);
}

bool LineBuffer::lessTail(const Entry &a, const Entry &b) const
{
    // The first 16 bytes rank alike (a shorter line is padded with rank 0,
    // below every byte): go on from there, then the shorter line first, then
    // file order.
    const std::uint32_t la = a.length, lb = b.length;
    const std::uint32_t n = std::min(la, lb);
    if (n > kKeyBytes) {
        const auto &rank = foldRanks();
        const auto *pa = reinterpret_cast<const unsigned char *>(base(a)) + a.offset;
        const auto *pb = reinterpret_cast<const unsigned char *>(base(b)) + b.offset;
        for (std::uint32_t i = kKeyBytes; i < n; ++i)
            if (pa[i] != pb[i] && rank[pa[i]] != rank[pb[i]])
                return rank[pa[i]] < rank[pb[i]];
    }
    if (la != lb)
        return la < lb;
    return a.record < b.record;
}

void LineBuffer::sort()
{
    std::sort(m_entries.begin(), m_entries.end(), [this](const Entry &a, const Entry &b) {
        if (a.key[0] != b.key[0])
            return a.key[0] < b.key[0];
        if (a.key[1] != b.key[1])
            return a.key[1] < b.key[1];
        return lessTail(a, b);
    });
    m_sorted = true;
}

LineBuffer LineBuffer::join(std::vector<LineBuffer> &parts, bool sorted)
{
    if (parts.size() == 1)
        return std::move(parts.front());
    LineBuffer all;
    std::size_t lines = 0;
    for (const LineBuffer &p : parts)
        lines += p.m_entries.size();
    // Part 0's bytes stay the buffer's own; part i's become chunk i.
    std::vector<std::vector<Entry>> runs;
    runs.reserve(parts.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        LineBuffer &p = parts[i];
        if (i == 0)
            all.m_bytes = std::move(p.m_bytes);
        else
            all.m_chunks.push_back(std::move(p.m_bytes));
        for (Entry &e : p.m_entries)
            e.chunk = std::uint32_t(i);
        all.m_longest = std::max(all.m_longest, p.m_longest);
        runs.push_back(std::move(p.m_entries));
        p = LineBuffer();
    }
    all.m_entries.reserve(lines);
    if (!sorted) {
        for (const auto &run : runs)
            all.m_entries.insert(all.m_entries.end(), run.begin(), run.end());
        return all;
    }
    // One pass over the sorted runs, taking the least head each time (of
    // equal heads the earlier run's, whose records come first).
    std::vector<std::size_t> at(runs.size(), 0);
    for (std::size_t taken = 0; taken < lines; ++taken) {
        std::size_t best = runs.size();
        for (std::size_t r = 0; r < runs.size(); ++r)
            if (at[r] < runs[r].size() && (best == runs.size() || all.less(runs[r][at[r]], runs[best][at[best]])))
                best = r;
        all.m_entries.push_back(runs[best][at[best]++]);
    }
    all.m_sorted = true;
    return all;
}

void runParts(int parts, const std::function<void(int)> &part)
{
    std::vector<std::thread> threads;
    for (int p = 1; p < parts; ++p)
        threads.emplace_back(part, p);
    if (parts > 0)
        part(0);
    for (std::thread &t : threads)
        t.join();
}

int partsFor(qint64 records)
{
    constexpr qint64 kOneThreadBelow = 4000;
    if (records < kOneThreadBelow)
        return 1;
    const int cores = int(std::max(1u, std::thread::hardware_concurrency()));
    return int(std::min<qint64>({4, cores, records / (kOneThreadBelow / 2)}));
}

// ---------------------------------------------------------------- Filters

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
