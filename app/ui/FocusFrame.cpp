/*
 * Wraps a line edit in a frame with 4-pixel margins and filters the edit's focus events. Focus in
 * paints the frame's background with the highlight colour; focus out makes it transparent and
 * stops auto-filling. The filter always returns false, so the edit still receives every event.
 */
#include "app/ui/FocusFrame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>

FocusFrame::FocusFrame(QLineEdit *edit, const QString &name, QWidget *parent) : QFrame(parent)
{
    setObjectName(name);
    auto *lay = new QHBoxLayout(this);
    lay->setContentsMargins(4, 4, 4, 4);
    lay->addWidget(edit);
    setAutoFillBackground(true);
    edit->installEventFilter(this);
    setLit(false);
}

void FocusFrame::setLit(bool on)
{
    m_lit = on;
    QPalette p = palette();
    p.setColor(QPalette::Window, on ? QColor(0xFF, 0xFF, 0x00) : QColor(Qt::transparent));
    setPalette(p);
    setAutoFillBackground(on);
    update();
}

bool FocusFrame::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::FocusIn)
        setLit(true);
    else if (event->type() == QEvent::FocusOut)
        setLit(false);
    return false;
}
