/*
 * Builds the about dialog from two pixmaps drawn in code, a link label and a close button. artwork
 * paints the banner and globo paints the small icon. The constructor stacks the banner above a row
 * holding the icon, the link, a stretch and the button, then fixes the window to the size the
 * finished layout asks for. kit::linkBehaviour ties the link and its icon to lnkWebClick, which
 * passes sitoProduttore() to TMisc::Open. The button rejects the dialog.
 */
#include "app/frmSplash.h"

#include "app/frmAvvio.h"
#include "common/ui/WindowKit.h"
#include "platform/Shell.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Paints a 480x240 banner: a vertical gradient over the whole pixmap, a trapezoid for the road, a
// dashed centre line and two centred text lines. The pixmap is not cleared first, because the
// gradient fill covers every pixel.
QPixmap artwork()
{
    QPixmap pm(480, 240);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 240);
    g.setColorAt(0, QColor(0x1F, 0x3A, 0x5F));
    g.setColorAt(1, QColor(0x9C, 0xC3, 0xE6));
    p.fillRect(pm.rect(), g);
    // A road that runs to the horizon.
    p.setBrush(QColor(0x33, 0x33, 0x33));
    p.setPen(Qt::NoPen);
    // The base runs from x 170 to 310 on the bottom edge (140 wide). The top runs from 230 to 250
    // at y 120 (20 wide). Both are centred on x 240, so the road narrows to the banner's half
    // height.
    const QPointF road[] = {QPointF(170, 240), QPointF(310, 240), QPointF(250, 120), QPointF(230, 120)};
    p.drawPolygon(road, 4);
    p.setPen(QPen(Qt::white, 3, Qt::DashLine));
    // The dashes stop 4 pixels short of each end of the trapezoid (236 and 124 against 240 and
    // 120), so they stay on the road.
    p.drawLine(QPointF(240, 236), QPointF(240, 124));
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(30);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 20, 480, 40), Qt::AlignCenter, QStringLiteral("Rotalis R.V.D. 5.0"));
    f.setPixelSize(14);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QRect(0, 62, 480, 24), Qt::AlignCenter, QStringLiteral("Noleggio veicoli senza conducente"));
    return pm;
}

// Paints a 22x22 icon: a circle 18 across, inset 2 pixels; an ellipse 8 wide centred on x 11; and
// a horizontal line across the middle at y 11.
QPixmap globo()
{
    QPixmap pm(22, 22);
    // The shapes do not reach the corners, so without this fill those pixels would be undefined
    // instead of see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x00, 0x00, 0x8B), 1.5));
    p.setBrush(QColor(0xBB, 0xDE, 0xFB));
    p.drawEllipse(QRectF(2, 2, 18, 18));
    p.drawEllipse(QRectF(7, 2, 8, 18));
    p.drawLine(QPointF(2, 11), QPointF(20, 11));
    return pm;
}
} // namespace

// CustomizeWindowHint turns off the default title bar buttons, and WindowTitleHint keeps only the
// title. On platforms that honour these hints, cmdChiudi and Esc are left as the ways to close.
TfrmSplash::TfrmSplash(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral(" Rotalis R.V.D. 5.0 - Rotalis Software"));
    imgSplash = kit::label(QString(), this, QStringLiteral("imgSplash"));
    imgSplash->setPixmap(artwork());
    imgWeb = kit::label(QString(), this, QStringLiteral("imgWeb"));
    imgWeb->setPixmap(globo());
    lnkWeb = kit::label(QStringLiteral("www.rotalis.it"), this, QStringLiteral("lnkWeb"));
    QFont lf(QStringLiteral("Tahoma"));
    lf.setPixelSize(14);
    lf.setUnderline(true);
    lnkWeb->setFont(lf);
    cmdChiudi = kit::named(new QPushButton(QStringLiteral("Chiudi"), this), QStringLiteral("cmdChiudi"));

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(imgWeb);
    bottom->addWidget(lnkWeb);
    bottom->addStretch();
    bottom->addWidget(cmdChiudi);
    auto *lay = new QVBoxLayout(this);
    lay->addWidget(imgSplash);
    lay->addLayout(bottom);
    kit::noAutoDefault(this);
    // This must run after every widget is in the layout, because sizeHint is computed from the
    // layout's current contents.
    setFixedSize(sizeHint());

    kit::linkBehaviour(lnkWeb, imgWeb, [this] { lnkWebClick(); });
    // Rejecting makes exec() return QDialog::Rejected, the same result as Esc.
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSplash::lnkWebClick()
{
    TMisc::Open(sitoProduttore());
}
