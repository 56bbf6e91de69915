/*
 * Marks the input box that has the focus, in two independent ways. EvidenziaCampo sets one
 * class-scoped style rule on the box and records the fill in a dynamic property, which coloreCampo
 * reads back. evidenzia hooks the box's focus events to switch between yellow and a resting
 * colour. eff creates a FocusRect sibling stacked behind the box, and a hook on the box places,
 * shows and hides it. A QPointer lets that hook stop quietly once the rectangle is deleted.
 */
#include "common/ui/FocusHighlight.h"

#include "common/ui/WindowKit.h"

#include <QEvent>
#include <QFrame>
#include <QPainter>
#include <QPointer>
#include <QWidget>

namespace focus {
namespace {

const char *const kFillProperty = "rotalisEvidenzia";

QString rgbName(const QColor &c)
{
    // HexArgb keeps the alpha channel, so Giallo becomes "#ffffff00".
    return c.name(QColor::HexArgb);
}

// The focus rectangle: a yellow fill with a border that fades from yellow to
// white along its length.
class FocusRect : public QFrame
{
public:
    explicit FocusRect(QWidget *parent) : QFrame(parent)
    {
        // Clicks fall through to whatever lies under the frame, and the frame never takes the
        // focus.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), Giallo);
        // The gradient runs diagonally from yellow at the top left to white at the bottom right.
        // The -1 adjustment keeps the 1-pixel right and bottom edges inside the widget.
        QLinearGradient g(rect().topLeft(), rect().bottomRight());
        g.setColorAt(0, Giallo);
        g.setColorAt(1, Bianco);
        p.setPen(QPen(QBrush(g), 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

void place(QWidget *rect, const QWidget *box)
{
    // The rectangle grows 4 pixels on each side: a 100x20 box at (10,10) gives a 108x28 rectangle
    // at (6,6). Both use parent coordinates, because the rectangle is a sibling of the box.
    rect->setGeometry(box->geometry().adjusted(-4, -4, 4, 4));
}

} // namespace

void EvidenziaCampo(QWidget *box, const QColor &fill)
{
    if (!box)
        return;
    // The selector names the box's class, so the rule targets the box itself. setStyleSheet
    // replaces the previous rule rather than adding to it.
    const QString cls = QString::fromLatin1(box->metaObject()->className());
    // One style rule per box: painting again replaces it, it never stacks.
    box->setStyleSheet(QStringLiteral("%1 { background-color: %2; border: 1px solid %3; }")
                           .arg(cls, rgbName(fill), rgbName(BordoCampo)));
    box->setProperty(kFillProperty, fill);
    box->update();
}

QColor coloreCampo(const QWidget *box)
{
    const QVariant v = box ? box->property(kFillProperty) : QVariant();
    return v.isValid() ? v.value<QColor>() : QColor();
}

void evidenzia(QWidget *box, const QColor &resting)
{
    if (!box)
        return;
    // The starting colour follows the current focus, so a box wired while it has the focus shows
    // yellow at once.
    EvidenziaCampo(box, box->hasFocus() ? Giallo : resting);
    kit::onEvent(box, [box, resting](QObject *, QEvent *e) {
        if (e->type() == QEvent::FocusIn)
            EvidenziaCampo(box, Giallo);
        else if (e->type() == QEvent::FocusOut)
            EvidenziaCampo(box, resting);
        // The event is never consumed; the box still gets its focus events.
        return false;
    });
}

QFrame *eff(QWidget *box, const QString &name)
{
    // The rectangle must be a sibling, so a box with no parent widget gets none.
    if (!box || !box->parentWidget())
        return nullptr;
    QString rectName = name;
    // The default name drops the first three characters: "txtNome" gives "effNome".
    if (rectName.isEmpty())
        rectName = QStringLiteral("eff") + box->objectName().mid(3);
    auto *rect = new FocusRect(box->parentWidget());
    rect->setObjectName(rectName);
    place(rect, box);
    // Stacked under the box, so the box paints over it and only the 4-pixel margin shows.
    rect->stackUnder(box);
    rect->setVisible(box->hasFocus());
    // The hook can outlive the rectangle; the guard turns null when the rectangle is deleted, and
    // the hook then does nothing.
    QPointer<QFrame> guard(rect);
    kit::onEvent(box, [box, guard](QObject *, QEvent *e) {
        if (!guard)
            return false;
        switch (e->type()) {
        case QEvent::FocusIn:
            place(guard, box);
            guard->stackUnder(box);
            guard->show();
            break;
        case QEvent::FocusOut:
        // Hiding the box hides the rectangle as well, so no frame is left around an invisible box.
        case QEvent::Hide:
            guard->hide();
            break;
        case QEvent::Move:
        case QEvent::Resize:
            place(guard, box);
            break;
        default:
            break;
        }
        return false;
    });
    return rect;
}

} // namespace focus
