/*
 * Builds the widgets and pictures shared by the planner's dialogs. Small picture buttons are
 * painted at run time on transparent 22 x 22 pixmaps and wrapped by piccolo. rigaPrenotazione
 * assembles the booking band and wires its clear and copy buttons to cancellaTesto and copiaTesto,
 * which act on the band's line edit. sfondo installs an event filter that paints a gradient ahead
 * of the window's own painting. targa and calendario paint banners and calendar pictures at the
 * size they are given.
 */
#include "planner/ui/PlannerKit.h"

#include "common/Text.h"
#include "common/ui/WindowKit.h"
#include "platform/Shell.h"
#include "platform/ui/MessageBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QLinearGradient>
#include <QPainter>
#include <QPaintEvent>
#include <QToolButton>

namespace plannerui {

QFont verdana(int px, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

namespace {
// Reduces the tool button to its icon: no border, no padding, and a fixed 22 x 22 size that
// matches the pixmaps, so the picture fills the button.
QToolButton *piccolo(QWidget *parent, const QString &name, const QPixmap &pm)
{
    auto *b = kit::pictureButton(parent, name, QString(), QIcon(pm));
    b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    b->setIconSize(QSize(22, 22));
    b->setFixedSize(22, 22);
    b->setStyleSheet(QStringLiteral("QToolButton { border: none; padding: 0; }"));
    return b;
}

// Pixmaps start transparent, so only what is painted shows over the band's colour.
QPixmap vuota(QSize s)
{
    QPixmap pm(s);
    pm.fill(Qt::transparent);
    return pm;
}
} // namespace

// The eraser is drawn around the centre, turned 35 degrees anticlockwise, with a pink body and a
// blue end. p.end() finishes painting before the pixmap goes into the icon.
QToolButton *gomma(QWidget *parent)
{
    QPixmap pm = vuota(QSize(22, 22));
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(11, 11);
    p.rotate(-35);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(QColor(0xF4, 0x8F, 0xB1));
    p.drawRoundedRect(QRectF(-9, -5, 11, 10), 2, 2);
    p.setBrush(QColor(0x42, 0x7A, 0xA8));
    p.drawRoundedRect(QRectF(2, -5, 7, 10), 2, 2);
    p.end();
    return piccolo(parent, QStringLiteral("cmdCancella"), pm);
}

// Two overlapping sheets, a white one behind and a pale blue one in front, offset by 6 x 4; the
// half-pixel coordinates keep the 1-pixel outlines sharp.
QToolButton *copia(QWidget *parent)
{
    QPixmap pm = vuota(QSize(22, 22));
    QPainter p(&pm);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2.5, 2.5, 11, 13));
    p.setBrush(QColor(0xDE, 0xEA, 0xF3));
    p.drawRect(QRectF(8.5, 6.5, 11, 13));
    p.end();
    return piccolo(parent, QStringLiteral("cmdClipboard"), pm);
}

void cancellaTesto(QLineEdit *edit)
{
    edit->clear();
    edit->setFocus();
}

void copiaTesto(QLineEdit *edit, QWidget *parent)
{
    // Blank means empty after trimming, so text made only of spaces gets the warning and the focus
    // back. Otherwise the text is copied untrimmed, and a notice confirms it.
    if (text::trim(edit->text()).isEmpty()) {
        platform::avviso(QStringLiteral("Attenzione: il campo di testo non contiene nessun dato da copiare in memoria."),
                         parent);
        edit->setFocus();
        return;
    }
    platform::setClipboardText(edit->text());
    platform::informa(QStringLiteral("Il contenuto del campo di testo è stato copiato in memoria."), parent);
}

// bordo is placed as it stands inside the band's style rule, so it must hold style sheet
// declarations. The button handlers capture the line edit itself, not the returned struct, and are
// tied to the band, so they stop with it.
RigaPrenotazione rigaPrenotazione(QWidget *parent, const QString &bordo)
{
    RigaPrenotazione r;
    r.eff = new QFrame(parent);
    r.eff->setObjectName(QStringLiteral("effPrenotazione"));
    r.eff->setFixedHeight(43);
    r.eff->setStyleSheet(QStringLiteral("#effPrenotazione { background: #FEFEC0; %1 }").arg(bordo));
    auto *riga = new QHBoxLayout(r.eff);
    riga->setContentsMargins(10, 0, 10, 0);
    r.testo = kit::named(new QLineEdit(r.eff), QStringLiteral("txtPrenotazione"));
    r.testo->setFont(verdana(12, true));
    kit::setTypingRule(r.testo, kit::limit(50));
    r.copia = copia(r.eff);
    r.cancella = gomma(r.eff);
    riga->addWidget(r.testo, 1);
    riga->addSpacing(8);
    riga->addWidget(r.copia);
    riga->addWidget(r.cancella);
    QLineEdit *testo = r.testo;
    QObject::connect(r.cancella, &QToolButton::clicked, r.eff, [testo] { cancellaTesto(testo); });
    // parent->window() is read at click time, so the messages sit over the dialog that holds the
    // band.
    QObject::connect(r.copia, &QToolButton::clicked, r.eff, [testo, parent] { copiaTesto(testo, parent->window()); });
    return r;
}

// Both buttons are parented to dialog and handed back through the reference arguments. The
// returned layout has no parent, so the caller must add it to a layout.
QHBoxLayout *bottoniDialogo(QWidget *dialog, QPushButton *&annulla, QPushButton *&chiudi)
{
    annulla = kit::named(new QPushButton(QStringLiteral("Annulla"), dialog), QStringLiteral("btnAnnulla"));
    chiudi = kit::named(new QPushButton(QStringLiteral("Applica e chiudi"), dialog), QStringLiteral("btnChiudi"));
    for (QPushButton *b : {annulla, chiudi}) {
        b->setFont(verdana(12));
        b->setFixedSize(160, 30);
        b->setCursor(Qt::PointingHandCursor);
    }
    auto *bottoni = new QHBoxLayout;
    bottoni->addWidget(annulla);
    bottoni->addStretch();
    bottoni->addWidget(chiudi);
    return bottoni;
}

namespace {
class Sfondo : public QObject
{
public:
    using QObject::QObject;
    // Paints the gradient and then returns false, so the paint event still reaches the widget,
    // which draws on top of it.
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint) {
            // sfondo installs the filter only on widgets, so the watched object is always a
            // widget.
            auto *w = static_cast<QWidget *>(o);
            QPainter p(w);
            QLinearGradient g(0, 0, 0, w->height());
            g.setColorAt(0, QColor(0x42, 0x7A, 0xA8));
            g.setColorAt(1, Qt::white);
            p.fillRect(w->rect(), g);
        }
        return false;
    }
};
} // namespace

void sfondo(QWidget *window)
{
    // The filter is parented to the window it watches, so it is deleted with that window.
    window->installEventFilter(new Sfondo(window));
}

// The word is centred in colore, 22 px bold, and drawn exactly as passed; any capitals come from
// the caller.
QPixmap targa(const QString &parola, QColor colore, QSize size)
{
    QPixmap pm = vuota(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x3A, 0x5F));
    p.setPen(QPen(Qt::white, 2));
    p.drawRoundedRect(QRectF(1, 1, size.width() - 2, size.height() - 2), 10, 10);
    p.setPen(colore);
    p.setFont(verdana(22, true));
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, parola);
    return pm;
}

// The sheet is inset 6 pixels, with a 12-pixel header band, then 4 rows of 5 small boxes at 11-
// and 10-pixel steps. When segnato is set, the red ring is centred on the third box of the second
// row: x = left + 5 + 22 + 3.5, y = top + 17 + 10 + 3.
QPixmap calendario(bool segnato, QSize size)
{
    QPixmap pm = vuota(size);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF foglio(6, 6, size.width() - 12, size.height() - 12);
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(foglio, 4, 4);
    p.setBrush(QColor(0x42, 0x7A, 0xA8));
    p.drawRect(QRectF(foglio.left(), foglio.top(), foglio.width(), 12));
    p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 1));
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 5; ++c)
            p.drawRect(QRectF(foglio.left() + 5 + 11 * c, foglio.top() + 17 + 10 * r, 7, 6));
    if (segnato) {
        p.setPen(QPen(QColor(0xD3, 0x2F, 0x2F), 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(foglio.left() + 5 + 11 * 2 + 3.5, foglio.top() + 17 + 10 * 1 + 3), 9, 8);
    }
    return pm;
}

} // namespace plannerui
