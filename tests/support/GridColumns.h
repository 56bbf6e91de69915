#pragma once
// The columns of an export grid as the user sees them: each title with its
// width on screen, the row-number column first.
#include <QAbstractItemModel>
#include <QString>
#include <QTableView>

#include <utility>
#include <vector>

namespace testsupport {

using GridColumns = std::vector<std::pair<QString, int>>;

inline GridColumns gridColumns(const QTableView *grid)
{
    GridColumns out;
    for (int c = 0; c < grid->model()->columnCount(); ++c)
        out.emplace_back(grid->model()->headerData(c, Qt::Horizontal).toString(), grid->columnWidth(c));
    return out;
}

} // namespace testsupport
