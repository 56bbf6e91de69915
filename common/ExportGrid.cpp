/*
 * Keeps an export grid's rows in large byte blocks. Each row is appended at the end of the last
 * block as m_width 16-bit cumulative end offsets followed by its cells' Windows-1252 bytes, and
 * m_rows records each row's block and offset. A value that cannot be stored that way goes into
 * m_apart, keyed by row*width+column: too long for a 16-bit offset, not representable, or typed
 * through setCell. cell and cellBytes look there first and read the stored bytes otherwise.
 * reorder and append move only Place entries, blocks and keys, never the row bytes.
 */
#include "common/ExportGrid.h"

#include "platform/Cp1252.h"
#include "platform/HugePages.h"

#include <algorithm>
#include <cstring>

namespace excel {

namespace {

bool representable(const QString &s)
{
    for (QChar ch : s)
        if (!cp1252::representable(ch))
            return false;
    return true;
}

// Copies n bytes; the short cells of a row (most of them) without a call.
inline void copyCell(char *to, const char *from, std::size_t n)
{
    if (n > 16) {
        std::memcpy(to, from, n);
    } else if (n >= 8) { // two words that may overlap
        std::memcpy(to, from, 8);
        std::memcpy(to + n - 8, from + n - 8, 8);
    } else if (n >= 4) {
        std::memcpy(to, from, 4);
        std::memcpy(to + n - 4, from + n - 4, 4);
    } else {
        for (std::size_t i = 0; i < n; ++i)
            to[i] = from[i];
    }
}

quint16 endAt(const char *row, int c)
{
    // memcpy reads the offset whatever its alignment, since a row can start at any byte of a
    // block.
    quint16 v;
    std::memcpy(&v, row + 2 * c, sizeof v);
    return v;
}

} // namespace

void GridRows::resize(qsizetype n)
{
    // A negative n counts as zero, and every row starts as kNone, which stored reads as empty
    // cells.
    m_rows.assign(std::size_t(std::max<qsizetype>(0, n)), Place());
    m_blocks.clear();
    m_apart.clear();
}

void GridRows::dropTyped(qsizetype r)
{
    // Removes the kept-apart value of every column of row r, so a rewritten row shows no old typed
    // cells; this is skipped when nothing is kept apart.
    if (!m_apart.isEmpty())
        for (int c = 0; c < m_width; ++c)
            m_apart.remove(key(r, c));
}

char *GridRows::rowRoom(qsizetype r, qsizetype upper)
{
    // A new block holds at least kBlock bytes, or upper when a single row needs more.
    if (m_blocks.empty() || m_blocks.back().capacity() - m_blocks.back().size() < upper) {
        m_blocks.emplace_back();
        m_blocks.back().reserve(std::max(kBlock, upper));
        platform::preferHugePages(m_blocks.back().constData(), std::size_t(m_blocks.back().capacity()));
    }
    QByteArray &block = m_blocks.back();
    const qsizetype start = block.size();
    // Reserves the worst case; the caller shrinks the block to the bytes actually written, so the
    // next row starts right after them.
    block.resize(start + upper); // within the block's capacity: nothing moves
    m_rows[std::size_t(r)] = Place{quint32(m_blocks.size() - 1), quint32(start)};
    return block.data() + start;
}

void GridRows::setRow(qsizetype r, const QStringList &values)
{
    if (r < 0 || r >= rowCount())
        return;
    dropTyped(r);

    // Every representable character is one byte; a row's cells hold at most
    // 65535 bytes, a longer value is kept apart.
    const int cells = int(std::min<qsizetype>(values.size(), m_width));
    // Two offset bytes per column plus each value's length capped at 0xFFFF; this bounds what is
    // written, because a longer value goes apart.
    qsizetype upper = 2 * qsizetype(m_width);
    for (int c = 0; c < cells; ++c)
        upper += std::min<qsizetype>(values[c].size(), 0xFFFF);
    char *row = rowRoom(r, upper);
    char *out = row + 2 * m_width;
    quint16 end = 0;
    for (int c = 0; c < m_width; ++c) {
        const QString v = c < cells ? values[c] : QString();
        // A value goes apart when it is not representable or would push the end past 0xFFFF, and
        // it then adds no bytes. Example: width 3 and {"ab", "", "xyz"} give ends 2, 2, 5 and
        // bytes "abxyz", 11 bytes in all.
        if (!v.isEmpty() && (v.size() > 0xFFFF - end || !representable(v)))
            m_apart.insert(key(r, c), v);
        else {
            for (QChar ch : v)
                *out++ = char(cp1252::fromUnicode(ch));
            end = quint16(end + v.size());
        }
        std::memcpy(row + 2 * c, &end, sizeof end);
    }
    // rowRoom put the row at the end of the last block, so ending that block at out keeps only the
    // bytes used.
    QByteArray &block = m_blocks.back();
    block.resize(out - block.constData());
}

void GridRows::setRowBytes(qsizetype r, std::span<const QByteArrayView> values)
{
    if (r < 0 || r >= rowCount())
        return;
    dropTyped(r);
    const int cells = int(std::min<std::size_t>(values.size(), std::size_t(m_width)));
    qsizetype upper = 2 * qsizetype(m_width);
    for (int c = 0; c < cells; ++c)
        upper += std::min<qsizetype>(values[std::size_t(c)].size(), 0xFFFF);
    char *row = rowRoom(r, upper);
    char *out = row + 2 * m_width;
    quint16 end = 0;
    for (int c = 0; c < m_width; ++c) {
        const QByteArrayView v = c < cells ? values[std::size_t(c)] : QByteArrayView();
        // Bytes are taken as they are, with no representability check; only an overflowing value
        // goes apart, decoded to text.
        if (v.size() > 0xFFFF - end) {
            m_apart.insert(key(r, c), cp1252::decode(v.data(), v.size()));
        } else if (!v.isEmpty()) {
            copyCell(out, v.data(), std::size_t(v.size()));
            out += v.size();
            end = quint16(end + v.size());
        }
        std::memcpy(row + 2 * c, &end, sizeof end);
    }
    QByteArray &block = m_blocks.back();
    block.resize(out - block.constData());
}

qsizetype GridRows::appendRowBytes(std::span<const QByteArrayView> cells)
{
    // The new Place is kNone, and rowCount already includes it when setRowBytes checks the range.
    m_rows.emplace_back();
    const qsizetype r = rowCount() - 1;
    setRowBytes(r, cells);
    return r;
}

void GridRows::reorder(std::span<const qsizetype> order)
{
    const qsizetype n = rowCount();
    // The whole order is checked first: a wrong size, an index out of range or a repeated index
    // returns with nothing changed.
    if (qsizetype(order.size()) != n)
        return;
    std::vector<char> seen(static_cast<std::size_t>(n), 0);
    for (const qsizetype from : order) {
        if (from < 0 || from >= n || seen[std::size_t(from)])
            return;
        seen[std::size_t(from)] = 1;
    }
    std::vector<Place> rows(static_cast<std::size_t>(n));
    for (qsizetype k = 0; k < n; ++k)
        rows[std::size_t(k)] = m_rows[std::size_t(order[std::size_t(k)])];
    m_rows = std::move(rows);
    if (m_apart.isEmpty())
        return;
    // place maps each old row to its new one. Example: order {2, 0, 1} gives place {1, 2, 0}, so a
    // kept-apart cell of old row 2 moves to row 0.
    std::vector<qsizetype> place(static_cast<std::size_t>(n));
    for (qsizetype k = 0; k < n; ++k)
        place[std::size_t(order[std::size_t(k)])] = k;
    QHash<quint64, QString> apart;
    for (auto it = m_apart.cbegin(); it != m_apart.cend(); ++it) {
        const qsizetype r = qsizetype(it.key() / quint64(m_width));
        const int c = int(it.key() % quint64(m_width));
        apart.insert(key(place[std::size_t(r)], c), it.value());
    }
    m_apart = std::move(apart);
}

void GridRows::append(GridRows &&more)
{
    // Other widths are refused because keys and row layouts depend on m_width, and a grid is never
    // appended to itself.
    if (more.m_width != m_width || &more == this)
        return;
    const qsizetype rows = rowCount();
    const auto blocks = quint32(m_blocks.size());
    m_rows.reserve(m_rows.size() + more.m_rows.size());
    for (Place p : more.m_rows) {
        // Block indices shift by the number of blocks already held; kNone rows stay kNone.
        if (p.block != kNone)
            p.block += blocks;
        m_rows.push_back(p);
    }
    for (QByteArray &b : more.m_blocks)
        m_blocks.push_back(std::move(b));
    for (auto it = more.m_apart.cbegin(); it != more.m_apart.cend(); ++it)
        m_apart.insert(it.key() + quint64(rows) * quint64(m_width), it.value());
    more = GridRows(m_width);
}

void GridRows::setCell(qsizetype r, int c, const QString &value)
{
    // A typed value goes apart and hides the stored bytes until the row is set again or the grid
    // is resized.
    if (inRange(r, c))
        m_apart.insert(key(r, c), value);
}

QByteArrayView GridRows::stored(qsizetype r, int c) const
{
    const Place p = m_rows[std::size_t(r)];
    if (p.block == kNone)
        return {};
    const char *row = m_blocks[p.block].constData() + p.offset;
    // Cell c runs from the previous column's end (0 for the first) to its own; in the example
    // above, column 2 is bytes 2 to 5, "xyz".
    const quint16 from = c ? endAt(row, c - 1) : 0;
    return QByteArrayView(row + 2 * m_width + from, endAt(row, c) - from);
}

QString GridRows::cell(qsizetype r, int c) const
{
    if (!inRange(r, c))
        return QString();
    if (!m_apart.isEmpty())
        if (auto it = m_apart.constFind(key(r, c)); it != m_apart.cend())
            return it.value();
    const QByteArrayView b = stored(r, c);
    return cp1252::decode(b.data(), b.size());
}

QByteArrayView GridRows::cellBytes(qsizetype r, int c, QByteArray &scratch) const
{
    if (!inRange(r, c))
        return {};
    if (!m_apart.isEmpty())
        if (auto it = m_apart.constFind(key(r, c)); it != m_apart.cend()) {
            // Only kept-apart values are encoded; a stored cell is returned as a view into its
            // block, with no copy.
            scratch = cp1252::encode(it.value());
            return scratch;
        }
    return stored(r, c);
}

} // namespace excel
