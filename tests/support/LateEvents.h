#pragma once
// A probe for handlers that run while their window is being destroyed.
#include "common/ui/WindowKit.h"

#include <QEvent>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

namespace testsupport {

// Two boxes laid out in `parent`. The first trims its text when it loses the
// focus; once `gone` is set (from the window's destructor), every event that
// still reaches its handler is counted in `lateCalls`.
inline void boxesWatchingLateEvents(QWidget *parent, QLineEdit *&box, QLineEdit *&other, const bool &gone,
                                    int &lateCalls)
{
    box = new QLineEdit(parent);
    other = new QLineEdit(parent);
    auto *lay = new QVBoxLayout(parent);
    lay->addWidget(box);
    lay->addWidget(other);
    QLineEdit *watched = box;
    kit::onEvent(watched, [watched, &gone, &lateCalls](QObject *, QEvent *e) {
        if (gone)
            ++lateCalls;
        else if (e->type() == QEvent::FocusOut)
            watched->setText(watched->text().trimmed());
        return false;
    });
}

} // namespace testsupport
