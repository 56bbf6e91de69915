/*
 * Names the boxes whose bytes differ between two records, using a table of captioned byte runs,
 * and checks that such a table covers a record exactly. changedCaptions compares each entry's run
 * and then sweeps for changed bytes no entry reaches; coverageFault sorts the entries by offset
 * and walks them in order.
 */
#include "common/ChangedBoxes.h"

#include "common/Text.h"

#include <algorithm>
#include <cstring>

namespace archive {

QString bareCaption(const QString &shown)
{
    QString t = text::trim(shown);
    // Trims, drops one trailing colon, then trims again, so "Note :" becomes "Note".
    if (t.endsWith(u':'))
        t = text::trim(t.chopped(1));
    return t;
}

QString otherData()
{
    return QStringLiteral("altri dati");
}

QString attachmentsCaption()
{
    return QStringLiteral("Allegati");
}

QStringList changedCaptions(const BoxCaptions &table, const void *a, const void *b, std::size_t size)
{
    QStringList names;
    if (table.empty())
        return names;
    const auto *pa = static_cast<const unsigned char *>(a);
    const auto *pb = static_cast<const unsigned char *>(b);
    // Marks every byte some entry reaches, named or not, so that only changed bytes outside all
    // entries add otherData(), once, at the end.
    std::vector<bool> covered(size, false);
    for (const BoxCaption &e : table) {
        if (e.offset >= size)
            continue;
        // An entry running past the record is clipped: offset 10, size 8 in a 14-byte record
        // compares 4 bytes.
        const std::size_t n = std::min(e.size, size - e.offset);
        std::fill_n(covered.begin() + std::ptrdiff_t(e.offset), n, true);
        if (!e.caption.isEmpty() && std::memcmp(pa + e.offset, pb + e.offset, n) != 0 && !names.contains(e.caption))
            names << e.caption;
    }
    for (std::size_t i = 0; i < size; ++i)
        if (!covered[i] && pa[i] != pb[i]) {
            names << otherData();
            break;
        }
    return names;
}

QString coverageFault(const BoxCaptions &table, std::size_t size)
{
    BoxCaptions sorted = table;
    // The stable sort keeps entries with equal offsets in table order, so the later one is
    // reported as the overlap.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const BoxCaption &x, const BoxCaption &y) { return x.offset < y.offset; });
    std::size_t next = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        const BoxCaption &e = sorted[i];
        const QString what = e.caption.isEmpty() ? QStringLiteral("bytes not named") : QStringLiteral("\"%1\"").arg(e.caption);
        // next is the first byte after the previous entry: entries {0,4} and {6,2} give "bytes 4
        // to 5 have no entry".
        if (e.offset > next)
            return QStringLiteral("bytes %1 to %2 have no entry").arg(next).arg(e.offset - 1);
        if (e.offset < next)
            return QStringLiteral("%1 at byte %2 overlaps the entry before it").arg(what).arg(e.offset);
        if (e.size == 0 || e.offset + e.size > size)
            return QStringLiteral("%1 at byte %2 is empty or goes past the record's %3 bytes").arg(what).arg(e.offset).arg(size);
        // A caption may repeat only on adjacent entries; the scan looks for it on entries before
        // the previous one.
        if (!e.caption.isEmpty() && i > 0 && sorted[i - 1].caption != e.caption)
            for (std::size_t j = 0; j + 1 < i; ++j)
                if (sorted[j].caption == e.caption)
                    return QStringLiteral("%1 at byte %2 names a box named before at byte %3")
                        .arg(what)
                        .arg(e.offset)
                        .arg(sorted[j].offset);
        next = e.offset + e.size;
    }
    if (next < size)
        return QStringLiteral("bytes %1 to %2 have no entry").arg(next).arg(size - 1);
    return QString();
}

} // namespace archive
