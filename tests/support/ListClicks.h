#pragma once
// A list window opened by a command of another window, used as the user
// does: a step of the modal script that presses "Cerca" where the list fills
// only then, lets the test check the lines, double-clicks one line and
// expects the list to close with it.
#include "common/ui/ListDialog.h"
#include "support/TestSupport.h"

#include <QListView>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace testsupport {

inline std::function<int(QDialog *)> doubleClickLine(int row, bool cerca,
                                                     std::function<void(lists::ListDialog &)> check)
{
    return [=](QDialog *d) {
        auto *dlg = qobject_cast<lists::ListDialog *>(d);
        EXPECT_NE(dlg, nullptr);
        if (!dlg)
            return 0;
        if (cerca)
            QTest::mouseClick(dlg->btnCerca, Qt::LeftButton);
        processEvents();
        check(*dlg);
        const QRect riga = dlg->lstRecords->visualRect(dlg->lstRecords->model()->index(row, 0));
        doubleClick(dlg->lstRecords->viewport(), riga.center());
        EXPECT_FALSE(dlg->isVisible());
        return dlg->result();
    };
}

} // namespace testsupport
