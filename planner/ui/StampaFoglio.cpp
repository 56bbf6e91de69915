/*
 * A dialog that prints or previews the planner's year sheet, plus the function that collects the
 * sheet's data from the open planner. The constructor places an illustration, drawn for the kind
 * of action, above the Annulla and action buttons. The action button builds the sheet from
 * datiDelPlanner at click time, so it shows the planner as it is at that moment. datiDelPlanner
 * reads the planner window's header fields and booked days through the frmPlanning screen.
 */
#include "planner/ui/StampaFoglio.h"

#include "common/ui/WindowKit.h"
#include "planner/FoglioAnnuale.h"
#include "planner/frmPlanning.h"
#include "planner/ui/PlannerKit.h"
#include "platform/ui/MessageBox.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

using plannerui::verdana;

namespace {
// The red squares follow (r*7 + c) % 5 == 0, a fixed pattern with no link to real bookings. A
// preview adds a magnifying glass; any other kind adds a printer.
QPixmap illustrazione(report::PrintAction kind)
{
    QPixmap pm(300, 150);
    pm.fill(Qt::white);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A sheet with its grid of days.
    p.setPen(QPen(QColor(0x1F, 0x3A, 0x5F), 2));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(70, 18, 160, 108));
    p.setBrush(QColor(0xB0, 0xC4, 0xDE));
    p.drawRect(QRectF(70, 18, 160, 12));
    p.setPen(QPen(QColor(0xA0, 0xA0, 0xA0), 1));
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 12; ++c) {
            p.setBrush((r * 7 + c) % 5 == 0 ? QColor(0xD3, 0x2F, 0x2F) : QColor(0xF5, 0xF5, 0xDC));
            p.drawRect(QRectF(78 + 12 * c, 38 + 13 * r, 9, 9));
        }
    if (kind == report::PrintAction::Preview) {
        p.setPen(QPen(QColor(0x42, 0x7A, 0xA8), 6));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(205, 95), 22, 22);
        p.drawLine(QPointF(221, 111), QPointF(240, 130));
    } else {
        p.setPen(QPen(QColor(0x30, 0x30, 0x30), 2));
        p.setBrush(QColor(0x60, 0x60, 0x60));
        p.drawRoundedRect(QRectF(190, 96, 80, 34), 5, 5);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(202, 84, 56, 14));
    }
    return pm;
}
} // namespace

StampaFoglio::StampaFoglio(QWidget *owner, const QString &name, const QString &caption, const QString &action,
                           report::PrintAction kind)
    : QDialog(owner), m_kind(kind)
{
    setObjectName(name);
    setWindowTitle(caption);
    // CustomizeWindowHint with only WindowTitleHint shows a title bar without the close, minimise
    // or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(364, 287);
    // Steel blue to white like every print dialog, not the planner's own blue.
    kit::windowBackground(this, kit::steelBlueToWhite());
    auto *col = new QVBoxLayout(this);
    col->setContentsMargins(12, 12, 12, 12);
    auto *pan = new QFrame(this);
    pan->setObjectName(QStringLiteral("panContainer"));
    pan->setStyleSheet(QStringLiteral("#panContainer { background: white; }"));
    auto *panBox = new QVBoxLayout(pan);
    imgIllustrazione = kit::named(new QLabel(pan), QStringLiteral("imgIllustrazione"));
    imgIllustrazione->setPixmap(illustrazione(kind));
    imgIllustrazione->setAlignment(Qt::AlignCenter);
    panBox->addWidget(imgIllustrazione);
    col->addWidget(pan, 1);
    btnAnnulla = kit::named(new QPushButton(QStringLiteral("Annulla"), this), QStringLiteral("btnAnnulla"));
    btnStampa = kit::named(new QPushButton(action, this), QStringLiteral("btnStampa"));
    auto *bottoni = new QHBoxLayout;
    for (QPushButton *b : {btnAnnulla, btnStampa}) {
        b->setFont(verdana(12));
        b->setMinimumSize(140, 30);
        b->setCursor(Qt::PointingHandCursor);
    }
    bottoni->addWidget(btnAnnulla);
    bottoni->addStretch();
    bottoni->addWidget(btnStampa);
    col->addLayout(bottoni);
    connect(btnStampa, &QPushButton::clicked, this, [this] { btnStampaClick(); });
    connect(btnAnnulla, &QPushButton::clicked, this, [this] { btnAnnullaClick(); });
    kit::noAutoDefault(this);
}

void StampaFoglio::btnStampaClick()
{
    // The report is rebuilt on every click from the planner's current state.
    const report::Report rep = planner::foglioAnnuale(planner::datiDelPlanner());
    const report::PrintOutcome esito =
        m_kind == report::PrintAction::Print ? report::print(rep, this) : report::preview(rep, this);
    // Only Failed keeps the dialog open; every other outcome accepts it.
    if (esito == report::PrintOutcome::Failed) {
        // The window stays open: the user may try again or cancel.
        platform::avviso(QStringLiteral("Attenzione: non è stato possibile stampare la scheda del planning."), this);
        return;
    }
    accept();
}

namespace planner {
// If the planner screen is not open, the DatiFoglio comes back untouched. Otherwise it copies the
// five header texts untrimmed and the booked flag of each of the kGiorni days.
DatiFoglio datiDelPlanner()
{
    DatiFoglio d;
    if (!frmPlanning)
        return d;
    d.anno = frmPlanning->txtAnno->text();
    d.veicolo = frmPlanning->txtVeicolo->text();
    d.marca = frmPlanning->txtMarca->text();
    d.modello = frmPlanning->txtModello->text();
    d.targa = frmPlanning->txtTarga->text();
    for (int i = 0; i < kGiorni; ++i)
        d.occupati[std::size_t(i)] = frmPlanning->prenotato(i);
    return d;
}
} // namespace planner
