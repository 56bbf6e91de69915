#pragma once
// The list machinery of the search, lookup and list windows, window-free:
//  - ListLine: one line of a list, built from fixed-width columns as bytes;
//  - LineBuffer: the lines of a list in one buffer, sorted by folded keys;
//  - buildLines / buildFilteredLines: the scan that fills a LineBuffer, in
//    parallel parts for a big archive;
//  - Filters: the filter texts of a search and their substring test;
//  - recordOfLine: the chosen line's record read again (the double-click);
//  - filterLines / collectLines / sortLines / forEachRecordWithLine: the same
//    work on lines as texts, one at a time.
// The dialogs on top of it are in common/ui/ListDialog.h.
#include "common/FixedText.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace lists {

// A growing run of bytes, written at its end: the bytes of a list's lines.
// Room is always kept for kSlack bytes past the end, so a short part may be
// written with a few whole-word stores without a test for each byte.
class LineBytes
{
public:
    static constexpr std::size_t kSlack = 32;

    LineBytes() = default;
    LineBytes(const LineBytes &o) { *this = o; }
    LineBytes(LineBytes &&o) noexcept { *this = std::move(o); }
    LineBytes &operator=(const LineBytes &o)
    {
        if (this != &o) {
            m_size = 0;
            append(o.data(), o.size());
        }
        return *this;
    }
    LineBytes &operator=(LineBytes &&o) noexcept
    {
        if (this != &o) {
            m_data = std::move(o.m_data);
            m_size = std::exchange(o.m_size, 0);
            m_capacity = std::exchange(o.m_capacity, 0);
        }
        return *this;
    }

    const char *data() const { return m_data.get(); }
    char *data() { return m_data.get(); }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    void reserve(std::size_t n)
    {
        if (n > m_capacity)
            reallocate(n);
    }
    // n more bytes at the end, to be written by the caller, with kSlack
    // bytes of room after them.
    char *extend(std::size_t n)
    {
        if (m_capacity - m_size < n + kSlack)
            reallocate(std::max(m_size + n + kSlack, 2 * m_capacity));
        char *at = m_data.get() + m_size;
        m_size += n;
        return at;
    }
    void append(const char *p, std::size_t n)
    {
        if (n > 0)
            std::memcpy(extend(n), p, n);
    }
    void append(std::string_view v) { append(v.data(), v.size()); }
    void append(std::size_t n, char c)
    {
        if (n > 0)
            std::memset(extend(n), c, n);
    }
    void push_back(char c) { *extend(1) = c; }
    void resize(std::size_t n)
    {
        if (n > m_size)
            append(n - m_size, '\0');
        else
            m_size = n;
    }

private:
    void reallocate(std::size_t capacity);

    std::unique_ptr<char[]> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// One line of a list, written part after part as Windows-1252 bytes, one byte
// per character, so every width counts characters as the user sees them:
//   line.joined(r.Cognome, r.Nome, 30)     // "Rossi Mario" filled with blanks to 30, or cut
//       .label("  Tel. ").col(r.Recapito, 16)
//       .label("  ").rest(r.Note);         // the last part: trimmed, not cut
// A value is trimmed of the codes 0-32 at both ends; a column is the value
// followed by blanks and cut to its width (Sinistra of the value plus `width`
// blanks). A list writes its lines straight into its buffer (LineBuffer);
// ListLine() on its own holds one line, and text() gives it as text:
//   QString s = lists::ListLine().col(r.Targa, 12).rest(r.Note).text();
class ListLine
{
public:
    ListLine() : m_buf(&m_own) {}
    // Appends to `buffer` (the line is what is written from here on).
    explicit ListLine(LineBytes &buffer) : m_buf(&buffer), m_start(buffer.size()) {}
    ListLine(const ListLine &) = delete;
    ListLine &operator=(const ListLine &) = delete;

    template <int N>
    ListLine &col(const FixedText<N> &f, int width) { return put(stored(f), width); }
    ListLine &col(const QString &value, int width);
    // Two values trimmed and joined by one blank, the whole trimmed again (so
    // an empty value leaves no blank), then as col.
    template <int N, int M>
    ListLine &joined(const FixedText<N> &a, const FixedText<M> &b, int width) { return join(stored(a), " ", stored(b), width, true); }
    ListLine &joined(const QString &a, const QString &b, int width);
    // Two values trimmed and joined by one blank that stays even when a value
    // is empty, then filled and cut (as make and model in the vehicle lines).
    template <int N, int M>
    ListLine &pair(const FixedText<N> &a, const FixedText<M> &b, int width) { return join(stored(a), " ", stored(b), width, false); }
    // The same with a literal of plain ASCII between the two values (the
    // contract's number and date: "12 del 01/03/2024").
    template <int N, int M, std::size_t S>
    ListLine &pair(const FixedText<N> &a, const char (&between)[S], const FixedText<M> &b, int width)
    {
        return join(stored(a), std::string_view(between, S - 1), stored(b), width, false);
    }
    // A fixed literal, as it is (UTF-8 in the source).
    template <std::size_t N>
    ListLine &label(const char (&literal)[N])
    {
        const std::size_t n = N - 1;
        for (std::size_t i = 0; i < n; ++i)
            if (static_cast<unsigned char>(literal[i]) >= 0x80)
                return labelUtf8(literal, n);
        copy(m_buf->extend(n), literal, n);
        return *this;
    }
    ListLine &label(const QString &literal);
    // A value trimmed and whole.
    template <int N>
    ListLine &rest(const FixedText<N> &f) { return put(stored(f), -1); }
    ListLine &rest(const QString &value);
    // Stored bytes (Windows-1252), trimmed and whole.
    ListLine &restBytes(std::string_view bytes) { return put(trimmed(bytes), -1); }

    // The line written so far.
    std::string_view bytes() const { return std::string_view(m_buf->data() + m_start, m_buf->size() - m_start); }
    QString text() const;
    operator QString() const { return text(); }

    // The stored bytes of a field, trimmed.
    template <int N>
    static std::string_view stored(const FixedText<N> &f)
    {
        return trimmed(std::string_view(f.data, std::size_t(f.length > N ? N : f.length)));
    }
    static std::string_view trimmed(std::string_view v)
    {
        std::size_t b = 0, e = v.size();
        while (b < e && static_cast<unsigned char>(v[b]) <= 32)
            ++b;
        while (e > b && static_cast<unsigned char>(v[e - 1]) <= 32)
            --e;
        return v.substr(b, e - b);
    }

private:
    // Copies n bytes to `to`, which has LineBytes::kSlack bytes of room past
    // them: up to 16 with two overlapping word moves, not a call.
    static void copy(char *to, const char *from, std::size_t n)
    {
        if (n > 16) {
            // GCC 12 warns here for short fields, where this branch is never taken.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wstringop-overflow"
#endif
            std::memcpy(to, from, n);
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
        } else if (n >= 8) {
            std::uint64_t a, b;
            std::memcpy(&a, from, 8);
            std::memcpy(&b, from + n - 8, 8);
            std::memcpy(to, &a, 8);
            std::memcpy(to + n - 8, &b, 8);
        } else if (n >= 4) {
            std::uint32_t a, b;
            std::memcpy(&a, from, 4);
            std::memcpy(&b, from + n - 4, 4);
            std::memcpy(to, &a, 4);
            std::memcpy(to + n - 4, &b, 4);
        } else {
            for (std::size_t i = 0; i < n; ++i)
                to[i] = from[i];
        }
    }
    ListLine &put(std::string_view v, int width)
    {
        if (width < 0) {
            copy(m_buf->extend(v.size()), v.data(), v.size());
            return *this;
        }
        const std::size_t w = std::size_t(width), n = std::min(v.size(), w);
        char *at = m_buf->extend(w);
        copy(at, v.data(), n);
        if (w - n <= LineBytes::kSlack)
            std::memset(at + n, ' ', LineBytes::kSlack); // the blanks past the column fall in the room
        else
            std::memset(at + n, ' ', w - n);
        return *this;
    }
    ListLine &labelUtf8(const char *literal, std::size_t n);
    ListLine &join(std::string_view a, std::string_view between, std::string_view b, int width, bool trimJoin);

    LineBytes m_own;
    LineBytes *m_buf;
    std::size_t m_start = 0;
};

// The text of the line that write(ListLine &) writes.
template <typename Write>
QString lineText(const Write &write)
{
    ListLine l;
    write(l);
    return l.text();
}

// The line of a record, as a window declares it: a function that writes the
// line's parts,
//   lineOf = [](const ClienteRecord &r, lists::ListLine &l) { l.joined(r.Cognome, r.Nome, 30)...; };
// or one that returns the line as a text (each line then costs a conversion).
template <typename Rec>
class LineOf
{
public:
    using Writer = std::function<void(const Rec &, ListLine &)>;
    using Text = std::function<QString(const Rec &)>;

    LineOf() = default;
    template <typename F, std::enable_if_t<std::is_invocable_v<F &, const Rec &, ListLine &>, int> = 0>
    LineOf(F f) : m_write(std::move(f)) {}
    template <typename F, std::enable_if_t<!std::is_invocable_v<F &, const Rec &, ListLine &>
                                               && std::is_invocable_r_v<QString, F &, const Rec &>, int> = 0>
    LineOf(F f) : m_text(std::move(f)) {}

    explicit operator bool() const { return bool(m_write) || bool(m_text); }
    void write(const Rec &r, ListLine &l) const
    {
        if (m_write)
            m_write(r, l);
        else if (m_text)
            l.label(m_text(r));
    }
    QString operator()(const Rec &r) const
    {
        if (m_text)
            return m_text(r);
        ListLine l;
        write(r, l);
        return l.text();
    }

private:
    Writer m_write;
    Text m_text;
};

// The lines of a list in one buffer of bytes: no text is made for a line
// until it is asked for. Each line keeps the number of the record it was
// built from, and its first bytes as a sort key.
class LineBuffer
{
public:
    int size() const { return int(m_entries.size()); }
    bool isEmpty() const { return m_entries.empty(); }
    std::string_view bytes(int row) const
    {
        const Entry &e = m_entries[std::size_t(row)];
        return std::string_view(base(e) + e.offset, e.length);
    }
    QString text(int row) const;
    qint64 record(int row) const { return m_entries[std::size_t(row)].record; }
    // The length of the longest line, in characters.
    int longest() const { return m_longest; }
    // Every line as text, in list order (for printing).
    QStringList texts() const;
    void remove(int row);

    // Building: write the line into buffer(), then end it with its record.
    LineBytes &buffer() { return m_bytes; }
    // Makes room for `times` what is built so far (a guess from the start of
    // a scan), so a big list is not copied as it grows.
    void reserveFor(double times);
    void endLine(std::size_t start, qint64 record);
    void append(const QString &line, qint64 record);

    // Ascending order of the lines compared with a-z folded to A-Z, then
    // character by character by code (as text::compareAZ); equal lines in the
    // order of their records.
    // `parts` > 1: sorted in that many parts at once.
    void sort(int parts = 1);
    bool isSorted() const { return m_sorted; }
    // The parts, each built from a later stretch of the file, as one buffer
    // (their bytes stay where they were written), one after the other; then
    // sorted, in as many parts at once, when `sorted`.
    static LineBuffer join(std::vector<LineBuffer> &parts, bool sorted);

private:
    static constexpr std::size_t kKeyBytes = 16;
    struct Entry
    {
        std::uint64_t key[2]; // 16 bytes through the rank table: the first ones until sorted
        std::uint32_t offset;
        std::uint32_t length : 24;
        std::uint32_t chunk : 8; // 0: m_bytes, else m_chunks[chunk - 1]
        qint64 record;
    };
    const char *base(const Entry &e) const { return e.chunk == 0 ? m_bytes.data() : m_chunks[e.chunk - 1u].data(); }
    void setKey(Entry &e, std::size_t depth) const;
    void sortFrom(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, std::size_t depth);
    // The lines alike before byte `from`: a before b in the order of sort().
    bool lineBefore(const Entry &a, const Entry &b, std::size_t from) const;
    static constexpr std::ptrdiff_t kFewLines = 8;

    LineBytes m_bytes;
    std::vector<LineBytes> m_chunks; // the bytes of the other parts, after a join
    std::vector<Entry> m_entries;
    int m_longest = 0;
    bool m_sorted = false;
    bool m_keysSpent = false;
};

// The rank of each byte in the sorted order: the order of the character it
// decodes to, after folding a-z to A-Z (so a byte of 0x80-0x9F, which
// decodes above U+00FF, ranks after every byte of 0xA0-0xFF). Ranks run from 1.
const std::array<unsigned char, 256> &foldRanks();

// Runs part(0) .. part(parts - 1) at once: the caller and helper threads
// (started once and kept) take the parts one by one; returns when every part
// has run. An exception of a part is thrown again here, after the others.
void runParts(int parts, const std::function<void(int)> &part);
// How many parts an archive of n records is scanned in: one below a few
// thousand records, else one per core, at most four.
int partsFor(qint64 records);

// The counted bytes of a field, as stored (a length beyond the capacity reads
// as the capacity): what a filter is matched against.
template <int N>
QByteArrayView stored(const FixedText<N> &f)
{
    return QByteArrayView(f.data, f.length > N ? N : f.length);
}

// The filters of a search, in the order of the window's filter table.
// A filter is in force when its text, trimmed, is not empty. It scores on a
// field when its text (trimmed, or as typed for the windows that match so)
// occurs anywhere in the field, both with A-Z folded to a-z and every other
// character, accented letters included, compared as it is. A record passes
// when every filter in force scores; with none in force every record passes.
class Filters
{
public:
    void add(const QString &typed, bool trimmed = true);
    int size() const { return int(m_items.size()); }
    // The number of filters in force (what the window keeps in lblConta).
    int inForce() const { return m_inForce; }
    bool isInForce(int i) const { return m_items[std::size_t(i)].inForce; }
    // Filter i in force and found in the stored bytes of its field.
    bool hits(int i, QByteArrayView field) const;

private:
    struct Item
    {
        bool inForce = false;
        bool searchable = false; // false: a character no field can hold
        QByteArray needle;       // Windows-1252, a-z folded
    };
    std::vector<Item> m_items;
    int m_inForce = 0;
};

// Ascending order of the whole texts compared with text::compareAZ (a-z
// folded to A-Z, then code unit by code unit); equal lines keep their order.
void sortLines(QStringList &lines);

// Accessors of a window: the stored field that filter i searches, and the
// line of a record.
template <typename Rec>
using FieldOf = std::function<QByteArrayView(const Rec &)>;

// The filter search: scans the archive in file order and appends to `lines`
// the line of every record that passes the filters (fields[i] is the field of
// filter i). False when the archive cannot be opened (created when missing)
// or read; the lines gathered before the failure stay in `lines`.
// `records`, when given, receives beside each line the number of its record.
template <typename Rec>
bool filterLines(const QString &path, const Filters &filters, const std::vector<FieldOf<Rec>> &fields,
                 const LineOf<Rec> &line, QStringList &lines, std::vector<qint64> *records = nullptr)
{
    std::vector<int> active;
    for (int i = 0; i < filters.size() && i < int(fields.size()); ++i)
        if (filters.isInForce(i))
            active.push_back(i);
    const bool missingField = filters.inForce() > int(active.size());
    return scanRecords<Rec>(path, [&](const Rec &rec, qint64 k) {
        if (missingField)
            return;
        for (int i : active)
            if (!filters.hits(i, fields[std::size_t(i)](rec)))
                return;
        lines.append(line(rec));
        if (records)
            records->push_back(k);
    });
}

// The fill of the lists that are filled when they open: the line of every
// record for which accept is true (every record when accept is empty).
template <typename Rec>
bool collectLines(const QString &path, const std::function<bool(const Rec &)> &accept, const LineOf<Rec> &line,
                  QStringList &lines, std::vector<qint64> *records = nullptr)
{
    return scanRecords<Rec>(path, [&](const Rec &rec, qint64 k) {
        if (!accept || accept(rec)) {
            lines.append(line(rec));
            if (records)
                records->push_back(k);
        }
    });
}

// The record a chosen line was built from, read again: true when record k
// still exists and its line, rebuilt, equals `chosen` (both trimmed). False
// when the archive cannot be opened or read, when record k is no longer there,
// or when its line differs (the file changed behind the list).
template <typename Rec>
bool recordOfLine(const QString &path, qint64 k, const QString &chosen, const LineOf<Rec> &line, Rec &rec)
{
    TypedRecordFile<Rec> f(path);
    if (!f.open() || !f.read(k, rec))
        return false;
    return text::trim(line(rec)) == text::trim(chosen);
}

// The hand-back scan: reads the archive in file order, builds each record's
// line and, for every record whose line trimmed equals `chosen` trimmed,
// calls act(record, k). The scan does not stop at the first equal line, so
// of equal lines the last one in the file is handed back last. False when the
// archive cannot be opened or read.
template <typename Rec>
bool forEachRecordWithLine(const QString &path, const QString &chosen, const LineOf<Rec> &line,
                           const std::function<void(const Rec &, qint64)> &act)
{
    const QString wanted = text::trim(chosen);
    return scanRecords<Rec>(path, [&](const Rec &rec, qint64 k) {
        if (text::trim(line(rec)) == wanted)
            act(rec, k);
    });
}

// The scan of a list: reads the archive (created empty when missing) in
// parts, in parallel for a big one, and writes into `out` the line of every
// record for which passes(record) is true, in folded order when `sorted`,
// else in file order. False when the archive cannot be opened or read; the
// lines read before the failure are in `out`.
// passes may also take the record's number, passes(record, k): the parts run
// at once, so what it writes beside the list goes to the slot of record k.
// `parts` fixes the number of parts (0: partsFor the archive's size).
// `counted`, when given, is told the number of records the scan reads (k
// runs from 1 to it) before the parts start, to make room for their slots.
template <typename Rec, typename Passes>
bool buildLines(const QString &path, const Passes &passes, const LineOf<Rec> &line, bool sorted, LineBuffer &out,
                int parts = 0, const std::function<void(qint64)> &counted = {})
{
    static_assert(std::is_trivially_copyable_v<Rec>);
    qint64 n = 0;
    RecordFile file(path, int(sizeof(Rec))); // read by the first part
    if (!file.open() || (n = file.count()) < 0) {
        out = LineBuffer();
        return false;
    }
    if (counted)
        counted(n);
    if (parts <= 0)
        parts = partsFor(n);
    std::vector<LineBuffer> built(static_cast<std::size_t>(parts));
    std::vector<char> ok(std::size_t(parts), 1);
    runParts(parts, [&](int p) {
        // Built apart and moved in at the end: the parts' buffers side by
        // side in `built` would share cache lines, written on every line.
        LineBuffer lines;
        struct MoveIn
        {
            LineBuffer &from, &to;
            ~MoveIn() { to = std::move(from); }
        } moveIn{lines, built[std::size_t(p)]};
        const qint64 first = 1 + n * p / parts, last = n * (p + 1) / parts;
        RecordFile own(path, int(sizeof(Rec)));
        RecordFile &f = p == 0 ? file : own;
        if (p > 0 && !f.open()) {
            ok[std::size_t(p)] = 0;
            return;
        }
        constexpr qint64 block = 256;
        std::vector<Rec> buffer(std::size_t(std::min<qint64>(block, std::max<qint64>(last - first + 1, 0))));
        for (qint64 from = first; from <= last; from += block) {
            if (from == first + block)
                lines.reserveFor(double(last - first + 1) / double(block));
            const qint64 m = std::min(block, last - from + 1);
            if (!f.readRange(from, m, buffer.data())) {
                ok[std::size_t(p)] = 0;
                break;
            }
            for (qint64 i = 0; i < m; ++i) {
                const Rec &rec = buffer[std::size_t(i)];
                if constexpr (std::is_invocable_v<const Passes &, const Rec &, qint64>) {
                    if (!passes(rec, from + i))
                        continue;
                } else if (!passes(rec)) {
                    continue;
                }
                const std::size_t start = lines.buffer().size();
                ListLine l(lines.buffer());
                line.write(rec, l);
                lines.endLine(start, from + i);
            }
        }
    });
    out = LineBuffer::join(built, sorted);
    return std::all_of(ok.begin(), ok.end(), [](char c) { return c != 0; });
}

// The filter search on the byte lines: the records that pass every filter in
// force (fields[i] is the field of filter i).
template <typename Rec>
bool buildFilteredLines(const QString &path, const Filters &filters, const std::vector<FieldOf<Rec>> &fields,
                        const LineOf<Rec> &line, bool sorted, LineBuffer &out, int parts = 0)
{
    std::vector<int> active;
    for (int i = 0; i < filters.size() && i < int(fields.size()); ++i)
        if (filters.isInForce(i))
            active.push_back(i);
    const bool missingField = filters.inForce() > int(active.size());
    return buildLines<Rec>(path, [&](const Rec &rec) {
        if (missingField)
            return false;
        for (int i : active)
            if (!filters.hits(i, fields[std::size_t(i)](rec)))
                return false;
        return true;
    }, line, sorted, out, parts);
}

} // namespace lists
