/*
 * Both overloads share one circular walk; each passes its own test of a single line and then
 * updates the caller's last find text.
 */
#include "common/FindInList.h"

#include "common/ListLines.h"
#include "common/Text.h"
#include "platform/Cp1252.h"

#include <string>

namespace lists {

namespace {

// The walk round the list; contains(i) tests line i.
template <typename Contains>
FindResult walk(int n, int selected, bool newText, const Contains &contains)
{
    FindResult r;
    if (n == 0)
        return r;
    if (selected < 0 || selected >= n)
        selected = 0;
    r.selected = selected;
    r.outcome = FindOutcome::NotFound;
    int found = -1;
    int start;
    // Example n = 3, selected 1: a new text tests 0, then 1, 2 and 0 again, while the same text
    // tests 2, 0 and 1.
    if (newText) {
        start = 0;
        if (contains(0))
            found = 0;
    } else {
        start = selected;
    }
    int i = start;
    while (found < 0) {
        i = (i + 1) % n;
        if (contains(i))
            found = i;
        if (i == start)
            break;
    }
    if (found >= 0) {
        r.selected = found;
        r.outcome = FindOutcome::Found;
    }
    return r;
}

inline char foldDown(char c)
{
    return (c >= 'A' && c <= 'Z') ? char(c + 32) : c;
}

} // namespace

FindResult findInList(const QStringList &lines, int selected, const QString &typed, QString &ultimaRicerca)
{
    const QString t = text::lowerAZ(typed);
    const FindResult r = walk(int(lines.size()), selected, t != ultimaRicerca,
                              [&](int i) { return text::containsAZ(lines[i], t); });
    // On an empty list the last text stays as it was.
    if (!lines.isEmpty())
        ultimaRicerca = t;
    return r;
}

FindResult findInList(const LineBuffer &lines, int selected, const QString &typed, QString &ultimaRicerca)
{
    const QString t = text::lowerAZ(typed);
    // An empty text, or one with a character outside Windows-1252, makes every test false, so the
    // walk reports NotFound.
    bool searchable = !t.isEmpty();
    for (QChar c : t)
        searchable = searchable && cp1252::representable(c);
    const QByteArray needle = cp1252::encode(t);
    const std::string_view nv(needle.constData(), std::size_t(needle.size()));
    std::string folded;
    const FindResult r = walk(lines.size(), selected, t != ultimaRicerca, [&](int i) {
        if (!searchable)
            return false;
        const std::string_view line = lines.bytes(i);
        if (line.size() < nv.size())
            return false;
        // Each line is copied into the reused folded string with its A-Z bytes lowered; other
        // bytes are compared as they are.
        folded.assign(line);
        for (char &c : folded)
            c = foldDown(c);
        return folded.find(nv) != std::string::npos;
    });
    if (!lines.isEmpty())
        ultimaRicerca = t;
    return r;
}

} // namespace lists
