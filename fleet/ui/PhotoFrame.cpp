/*
 * A widget that paints its stored QImage scaled to fit its size, with proportions kept and the
 * image centred, and emits clicked on a left-button release inside itself.
 */
#include "fleet/ui/PhotoFrame.h"

#include <QMouseEvent>
#include <QPainter>

PhotoFrame::PhotoFrame(QWidget *parent, const QString &name) : QWidget(parent)
{
    if (!name.isEmpty())
        setObjectName(name);
    // NoFocus means the frame never takes keyboard focus.
    setFocusPolicy(Qt::NoFocus);
}

void PhotoFrame::setPicture(const QImage &image)
{
    m_image = image;
    update();
}

void PhotoFrame::paintEvent(QPaintEvent *)
{
    if (m_image.isNull())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    // For example, a 400x300 picture in a 200x200 frame scales to 200x150 and is drawn from y =
    // 25.
    const QSize s = m_image.size().scaled(size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
    p.drawImage(target, m_image);
}

void PhotoFrame::mouseReleaseEvent(QMouseEvent *e)
{
    // Checking the release point means a press that is dragged off the frame emits nothing.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
        emit clicked();
}
