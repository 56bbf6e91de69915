#include "common/FindInList.h"

#include "common/Text.h"

namespace lists {

FindResult findInList(const QStringList &lines, int selected, const QString &typed, QString &ultimaRicerca)
{
    FindResult r;
    const int n = int(lines.size());
    if (n == 0)
        return r;
    if (selected < 0 || selected >= n)
        selected = 0;
    r.selected = selected;
    r.outcome = FindOutcome::NotFound;

    const QString t = text::lowerAZ(typed);
    int found = -1;
    int start;
    if (t != ultimaRicerca) {
        start = 0;
        if (text::containsAZ(lines[0], t))
            found = 0;
    } else {
        start = selected;
    }
    int i = start;
    while (found < 0) {
        i = (i + 1) % n;
        if (text::containsAZ(lines[i], t))
            found = i;
        if (i == start)
            break;
    }
    ultimaRicerca = t;
    if (found >= 0) {
        r.selected = found;
        r.outcome = FindOutcome::Found;
    }
    return r;
}

} // namespace lists
