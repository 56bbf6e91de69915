/*
 * Helpers for the fleet list box: set-up, filling with lines ordered by text::compareAZ, a
 * wrapping find, printing and reading the lines back. The last find text is kept as a dynamic
 * property on the list itself. A repeat of the same text therefore continues after the current
 * row, while a new text starts again from the top.
 */
#include "fleet/ui/VehicleList.h"

#include "common/Text.h"
#include "common/ui/PrintList.h"
#include "platform/ui/MessageBox.h"

#include <QListWidget>

namespace vlist {
namespace {

class Line : public QListWidgetItem
{
public:
    explicit Line(const QString &t) : QListWidgetItem(t, nullptr, QListWidgetItem::UserType) {}
    // The sort order comes from text::compareAZ instead of QListWidgetItem's default text
    // comparison.
    bool operator<(const QListWidgetItem &other) const override { return text::compareAZ(text(), other.text()) < 0; }
};

const char *const kLastFind = "rotalisUltimaRicerca";

} // namespace

QListWidget *createList(QWidget *parent)
{
    auto *l = new QListWidget(parent);
    l->setObjectName(QStringLiteral("lstRecords"));
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(12);
    f.setStyleHint(QFont::Monospace);
    l->setFont(f);
    l->setSortingEnabled(true);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    l->setStyleSheet(QStringLiteral("QListWidget { color: black; }"));
    return l;
}

void fill(QListWidget *list, const QStringList &lines)
{
    list->clear();
    // Sorting is off while the items are added, then one sortItems call puts every line in its
    // place.
    list->setSortingEnabled(false);
    for (const QString &t : lines) {
        auto *item = new Line(t);
        // The fixed width of 1600 gives long lines room, so the always-on horizontal bar can reach
        // them.
        item->setSizeHint(QSize(1600, list->fontMetrics().height() + 2));
        list->addItem(item);
    }
    list->setSortingEnabled(true);
    list->sortItems(Qt::AscendingOrder);
}

void resetFind(QListWidget *list)
{
    list->setProperty(kLastFind, QString());
    if (list->count() > 0)
        list->setCurrentRow(0);
}

void find(QListWidget *list, const QString &needle, QWidget *parent)
{
    const int n = list->count();
    if (n == 0) {
        platform::messaggio(QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."), parent);
        return;
    }
    // With no current row, the search starts as if row 0 were selected.
    if (list->currentRow() < 0)
        list->setCurrentRow(0);
    const QString t = text::lowerAZ(needle);
    const QString last = list->property(kLastFind).toString();
    // An empty needle matches no line, so an empty search only records itself as the last text.
    auto holds = [&](int i) { return !t.isEmpty() && text::lowerAZ(list->item(i)->text()).contains(t); };
    int found = -1;
    int start = list->currentRow();
    // A new text checks row 0 first and then the rows after it. For the same text with n = 5 and
    // current row 3, the loop tests rows 4, 0, 1, 2 and 3, so a single match is found again.
    if (t != last) {
        start = 0;
        if (holds(0))
            found = 0;
    }
    for (int step = 1; found < 0 && step <= n; ++step) {
        const int i = (start + step) % n;
        if (holds(i))
            found = i;
    }
    if (found >= 0)
        list->setCurrentRow(found);
    // The folded text is stored even when nothing matched.
    list->setProperty(kLastFind, t);
}

void print(QListWidget *list, const QString &title, QWidget *parent)
{
    PrintList(parent, title, list);
}

QStringList lines(const QListWidget *list)
{
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

} // namespace vlist
