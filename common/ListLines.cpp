#include "common/ListLines.h"

#include "platform/Cp1252.h"
#include "platform/HugePages.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <condition_variable>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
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

ListLine &ListLine::join(std::string_view a, std::string_view between, std::string_view b, int width, bool trimJoin)
{
    if (trimJoin && (a.empty() || b.empty()))
        return put(a.empty() ? b : a, width);
    // a, the literal between, b: filled and cut to width.
    std::size_t room = std::size_t(width);
    char *at = m_buf->extend(room);
    for (std::string_view piece : {a, between, b}) {
        const std::size_t taken = std::min(room, piece.size());
        copy(at, piece.data(), taken);
        at += taken;
        room -= taken;
    }
    std::memset(at, ' ', room);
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
    return join(trimmed(x), " ", trimmed(y), width, true);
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

// ---------------------------------------------------------------- LineBytes

void LineBytes::reallocate(std::size_t capacity)
{
    std::unique_ptr<char[]> data(new char[capacity]);
    if (m_size > 0)
        std::memcpy(data.get(), m_data.get(), m_size);
    m_data = std::move(data);
    m_capacity = capacity;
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

namespace {
const std::array<unsigned char, 256> &kRanks = foldRanks();

// The ranks of eight bytes below 0x80 at once, w holding them in the order
// of memory: a-z fold to A-Z, the five characters after z ("{|}~" and DEL)
// move down past the 26 folded letters, and every rank is one above that
// code. Returned with the first byte's rank most significant.
inline std::uint64_t asciiRanks(std::uint64_t w)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull, high = ones * 0x80;
    // Each byte is below 0x80, so no sum carries into the next byte.
    const std::uint64_t fromA = (w + ones * (0x80 - 'a')) & high;
    const std::uint64_t pastZ = (w + ones * (0x80 - '{')) & high;
    w -= (fromA & ~pastZ) >> 2; // 0x20 off each letter a-z
    w -= (pastZ >> 7) * 26;
    w += ones;
    if constexpr (std::endian::native == std::endian::little)
        w = __builtin_bswap64(w);
    return w;
}

// Whether asciiRanks gives the rank table's ranks (it is used only then).
const bool kAsciiRanks = [] {
    for (unsigned b = 0; b < 0x80; ++b) {
        unsigned char bytes[8];
        std::memset(bytes, int(b), sizeof bytes);
        std::uint64_t w;
        std::memcpy(&w, bytes, sizeof w);
        if (asciiRanks(w) != kRanks[b] * 0x0101010101010101ull)
            return false;
    }
    return true;
}();
} // namespace

void LineBuffer::setKey(Entry &e, std::size_t depth) const
{
    // Bytes depth .. depth + 15 of the line through the rank table, rank 0
    // past its end; eight at a time where they are all plain ASCII.
    const auto *p = reinterpret_cast<const unsigned char *>(base(e)) + e.offset;
    const std::size_t length = e.length;
    std::uint64_t key[2] = {0, 0};
    if (length >= depth + kKeyBytes && kAsciiRanks) {
        std::uint64_t w[2];
        std::memcpy(w, p + depth, sizeof w);
        if (((w[0] | w[1]) & 0x8080808080808080ull) == 0) {
            e.key[0] = asciiRanks(w[0]);
            e.key[1] = asciiRanks(w[1]);
            return;
        }
    }
    if (length >= depth + kKeyBytes) {
        for (std::size_t i = 0; i < kKeyBytes; ++i)
            key[i / 8] = (key[i / 8] << 8) | kRanks[p[depth + i]];
    } else {
        for (std::size_t i = 0; i < kKeyBytes; ++i)
            key[i / 8] = (key[i / 8] << 8) | (depth + i < length ? kRanks[p[depth + i]] : 0u);
    }
    e.key[0] = key[0];
    e.key[1] = key[1];
}

void LineBuffer::endLine(std::size_t start, qint64 record)
{
    const std::size_t length = m_bytes.size() - start;
    Entry e{};
    e.offset = std::uint32_t(start);
    e.length = std::uint32_t(length);
    e.chunk = 0;
    e.record = record;
    setKey(e, 0);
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
    platform::preferHugePages(m_bytes.data(), m_bytes.capacity());
    platform::preferHugePages(m_entries.data(), m_entries.capacity() * sizeof(Entry));
}

void LineBuffer::sort(int parts)
{
    if (m_keysSpent) // sorted before: the keys of some lines are of later bytes
        for (Entry &e : m_entries)
            setKey(e, 0);
    m_keysSpent = true;
    m_sorted = true;
    const std::size_t n = m_entries.size();
    if (parts <= 1 || n < 4096) {
        sortFrom(m_entries.begin(), m_entries.end(), 0);
        return;
    }
    // In parts at once: the lines are dealt out by ranges of their keys
    // (bounds taken from a sample, so the parts are about alike; equal keys
    // always go to one part), and each part is sorted on its own.
    const auto before = [](const Entry &a, const Entry &b) {
        return a.key[0] != b.key[0] ? a.key[0] < b.key[0] : a.key[1] < b.key[1];
    };
    // The sample is spread over the list by a fixed scramble of its places,
    // not by a regular step that a list with a period of its own could match.
    std::vector<Entry> sample;
    std::uint64_t mix = 0x9E3779B97F4A7C15ull;
    for (std::size_t j = 0; j < std::size_t(parts) * 64; ++j) {
        mix ^= mix >> 31;
        mix *= 0xBF58476D1CE4E5B9ull;
        mix ^= mix >> 29;
        sample.push_back(m_entries[std::size_t(mix % n)]);
    }
    std::sort(sample.begin(), sample.end(), before);
    std::vector<Entry> bounds;
    for (int p = 1; p < parts; ++p)
        bounds.push_back(sample[sample.size() * std::size_t(p) / std::size_t(parts)]);
    std::vector<unsigned char> partOf(n);
    std::vector<std::size_t> starts(std::size_t(parts) + 1, 0);
    for (std::size_t i = 0; i < n; ++i) {
        const auto p = std::size_t(std::upper_bound(bounds.begin(), bounds.end(), m_entries[i], before) - bounds.begin());
        partOf[i] = static_cast<unsigned char>(p);
        ++starts[p + 1];
    }
    for (std::size_t p = 1; p < starts.size(); ++p)
        starts[p] += starts[p - 1];
    std::vector<Entry> dealt(n);
    std::vector<std::size_t> at(starts.begin(), starts.end() - 1);
    for (std::size_t i = 0; i < n; ++i)
        dealt[at[partOf[i]]++] = m_entries[i];
    m_entries = std::move(dealt);
    runParts(parts, [this, &starts](int p) {
        sortFrom(m_entries.begin() + qsizetype(starts[std::size_t(p)]),
                 m_entries.begin() + qsizetype(starts[std::size_t(p) + 1]), 0);
    });
}

namespace {

// Ascending order of key, then record.
template <typename E>
bool keyBefore(const E &a, const E &b)
{
    if (a.key[0] != b.key[0])
        return a.key[0] < b.key[0];
    if (a.key[1] != b.key[1])
        return a.key[1] < b.key[1];
    return a.record < b.record;
}

// Sorts the n lines at `from`, whose lines are in the order of their records
// and whose keys are alike before byte `byte`, by their keys one byte after
// the other (most significant first). Each byte deals the lines out in order
// into the other array, so lines with equal keys stay in the order of their
// records, as keyBefore orders them; the sorted lines end at `from`, or at
// `other` when `intoOther`. `other` has room for n lines.
template <typename E>
void radixByKey(E *from, E *other, std::size_t n, int byte, bool intoOther)
{
    constexpr std::size_t kFew = 48; // fewer lines: compared
    for (;;) {
        if (n < 2 || byte == 16 || n <= kFew) {
            if (n >= 2 && byte < 16)
                std::sort(from, from + n, keyBefore<E>);
            if (intoOther)
                std::copy(from, from + n, other);
            return; // equal keys stay in record order
        }
        const int word = byte / 8, shift = 56 - 8 * (byte % 8);
        const auto digit = [word, shift](const E &e) { return unsigned(e.key[word] >> shift) & 0xFFu; };
        // Counted in two tables, lines alternating: neighbours often share
        // a digit, and two counts of one table in a row wait for each other.
        std::uint32_t count[256], second[256] = {};
        std::memset(count, 0, sizeof count);
        unsigned lo = 255, hi = 0; // the digits in use: most keys use a few (digits, letters)
        const E *e = from, *const last = from + n;
        for (; e + 1 < last; e += 2) {
            const unsigned d = digit(e[0]), d2 = digit(e[1]);
            ++count[d];
            ++second[d2];
            lo = std::min({lo, d, d2});
            hi = std::max({hi, d, d2});
        }
        if (e != last) {
            const unsigned d = digit(*e);
            ++count[d];
            lo = std::min(lo, d);
            hi = std::max(hi, d);
        }
        for (unsigned d = lo; d <= hi; ++d)
            count[d] += second[d];
        if (lo == hi) {
            // Alike in this byte: on to the first byte where any two differ.
            std::uint64_t differ[2] = {0, 0};
            for (const E *e = from + 1; e != last; ++e) {
                differ[0] |= e->key[0] ^ from->key[0];
                differ[1] |= e->key[1] ^ from->key[1];
            }
            byte = differ[0] != 0 ? std::countl_zero(differ[0]) / 8
                 : differ[1] != 0 ? 8 + std::countl_zero(differ[1]) / 8
                                  : 16;
            continue;
        }
        std::size_t at[256];
        std::size_t sum = 0;
        for (unsigned d = lo; d <= hi; ++d) {
            at[d] = sum;
            sum += count[d];
        }
        for (const E *e = from; e != last; ++e)
            other[at[digit(*e)]++] = *e;
        // Dealt into `other`: each run is sorted on from there, and ends
        // where this call's lines must end.
        for (unsigned d = lo; d <= hi; ++d)
            if (count[d] > 0)
                radixByKey(other + (at[d] - count[d]), from + (at[d] - count[d]), count[d], byte + 1, !intoOther);
        return;
    }
}

} // namespace

bool LineBuffer::lineBefore(const Entry &a, const Entry &b, std::size_t from) const
{
    // Byte by byte through the rank table (bytes alike rank alike, so whole
    // words alike are passed over), then the shorter line, then file order.
    const char *pa = base(a) + a.offset, *pb = base(b) + b.offset;
    const std::size_t n = std::min<std::size_t>(a.length, b.length);
    std::size_t i = from;
    for (std::uint64_t wa, wb; i + 8 <= n; i += 8) {
        std::memcpy(&wa, pa + i, 8);
        std::memcpy(&wb, pb + i, 8);
        if (wa != wb)
            break;
    }
    for (; i < n; ++i) {
        const unsigned char ra = kRanks[static_cast<unsigned char>(pa[i])], rb = kRanks[static_cast<unsigned char>(pb[i])];
        if (ra != rb)
            return ra < rb;
    }
    if (a.length != b.length)
        return a.length < b.length;
    return a.record < b.record;
}

void LineBuffer::sortFrom(std::vector<Entry>::iterator first, std::vector<Entry>::iterator last, std::size_t depth)
{
    // The lines in [first, last) rank alike before `depth`, and their keys
    // hold bytes depth .. depth + 15. Sorted by key (then file order), each
    // run of equal keys whose lines go on past the key is sorted again by the
    // next bytes where they differ; a run whose lines end within the key
    // holds equal lines, already in file order.
    if (last - first <= kFewLines) {
        // A few lines: compared whole, from the first byte not yet known alike.
        for (auto it = first + 1; it < last; ++it)
            for (auto at = it; at != first && lineBefore(*at, *(at - 1), depth); --at)
                std::iter_swap(at, at - 1);
        return;
    }
    const bool inRecordOrder =
        std::is_sorted(first, last, [](const Entry &a, const Entry &b) { return a.record < b.record; });
    if (inRecordOrder && last - first > 64) {
        const std::size_t n = std::size_t(last - first);
        const std::unique_ptr<Entry[]> spare(new Entry[n]); // untouched until dealt into
        platform::preferHugePages(spare.get(), n * sizeof(Entry));
        radixByKey(&*first, spare.get(), n, 0, false);
    } else {
        std::sort(first, last, keyBefore<Entry>);
    }
    for (auto run = first; run != last;) {
        auto end = run + 1;
        while (end != last && end->key[0] == run->key[0] && end->key[1] == run->key[1])
            ++end;
        if (end - run > 1 && (run->key[1] & 0xFF) != 0 && end - run <= kFewLines) {
            sortFrom(run, end, depth + kKeyBytes); // compared, with no new keys
        } else if (end - run > 1 && (run->key[1] & 0xFF) != 0) {
            // Past the stretches of 16 bytes that every line of the run has
            // alike (blanks, labels), without ranking them.
            std::size_t next = depth + kKeyBytes;
            const char *p0 = base(*run) + run->offset;
            for (bool alike = true; alike; next += kKeyBytes) {
                for (auto it = run + 1; alike && it != end; ++it)
                    alike = it->length >= next + kKeyBytes && run->length >= next + kKeyBytes
                            && std::memcmp(base(*it) + it->offset + next, p0 + next, kKeyBytes) == 0;
                if (!alike)
                    break;
            }
            // The lines lie scattered in the buffer by now: each one's bytes
            // are asked for a few lines ahead, so their reads overlap.
            constexpr std::ptrdiff_t ahead = 6;
            for (auto it = run; it != end; ++it) {
                if (end - it > ahead)
                    __builtin_prefetch(base(it[ahead]) + it[ahead].offset + next);
                setKey(*it, next);
            }
            sortFrom(run, end, next);
        }
        run = end;
    }
}

LineBuffer LineBuffer::join(std::vector<LineBuffer> &parts, bool sorted)
{
    if (parts.size() == 1) {
        LineBuffer one = std::move(parts.front());
        if (sorted)
            one.sort();
        return one;
    }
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
        all.m_keysSpent = all.m_keysSpent || p.m_keysSpent;
        runs.push_back(std::move(p.m_entries));
        p = LineBuffer();
    }
    all.m_entries.reserve(lines);
    for (const auto &run : runs)
        all.m_entries.insert(all.m_entries.end(), run.begin(), run.end());
    if (sorted)
        all.sort(int(parts.size()));
    return all;
}

namespace {

// The helpers that run the later parts of runParts: started on first use and
// kept, since starting threads for every list costs more than a small list.
// A call hands out its parts by number; the caller takes parts too, so a call
// never waits for a part that no thread has begun, and a part may itself call
// runParts.
class Helpers
{
public:
    static Helpers &instance()
    {
        static Helpers helpers;
        return helpers;
    }

    void run(int parts, const std::function<void(int)> &part)
    {
        Call call{part, parts};
        call.handedOut = parts - 1;
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            startLocked(std::min(parts - 1, m_limit));
            for (int i = 1; i < parts; ++i)
                m_queue.push_back(&call);
        }
        m_wake.notify_all();
        call.work();
        {
            // The entries no helper took: the caller ran their parts.
            const std::lock_guard<std::mutex> lock(m_mutex);
            const auto end = std::remove(m_queue.begin(), m_queue.end(), &call);
            const int left = int(m_queue.end() - end);
            m_queue.erase(end, m_queue.end());
            const std::lock_guard<std::mutex> own(call.mutex);
            call.handedOut -= left;
        }
        std::unique_lock<std::mutex> own(call.mutex);
        call.finished.wait(own, [&call] { return call.handedOut == 0; });
        if (call.error)
            std::rethrow_exception(call.error);
    }

    ~Helpers()
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread &t : m_threads)
            t.join();
    }

private:
    struct Call
    {
        const std::function<void(int)> &part;
        const int parts;
        std::atomic<int> next{0};
        std::mutex mutex;
        std::condition_variable finished;
        int handedOut = 0; // queue entries not yet given back
        std::exception_ptr error;

        void work()
        {
            for (int p; (p = next.fetch_add(1)) < parts;) {
                try {
                    part(p);
                } catch (...) {
                    const std::lock_guard<std::mutex> lock(mutex);
                    if (!error)
                        error = std::current_exception();
                }
            }
        }
    };

    Helpers() : m_limit(int(std::clamp(std::thread::hardware_concurrency(), 2u, 8u)) - 1) {}

    void startLocked(int wanted)
    {
        while (int(m_threads.size()) < wanted)
            m_threads.emplace_back([this] { loop(); });
    }

    void loop()
    {
        for (;;) {
            Call *call = nullptr;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                if (m_queue.empty())
                    return;
                call = m_queue.front();
                m_queue.pop_front();
            }
            call->work();
            const std::lock_guard<std::mutex> own(call->mutex);
            if (--call->handedOut == 0)
                call->finished.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Call *> m_queue;
    std::vector<std::thread> m_threads;
    const int m_limit;
    bool m_stop = false;
};

} // namespace

void runParts(int parts, const std::function<void(int)> &part)
{
    if (parts == 1)
        part(0);
    else if (parts > 1)
        Helpers::instance().run(parts, part);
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
