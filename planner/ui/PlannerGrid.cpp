/*
 * Draws the planner's year grid and turns mouse clicks into day clicks. Fixed geometry puts each
 * day at a cell chosen by its month row and day column, and slotAt reverses cellRect. The
 * constructor paints the pictures for day numbers 1 to 31 in both colours and the 12 month titles
 * once, and paintEvent reuses them. The per-day GiornoControllo objects and the painting both read
 * the Anno that the grid holds by reference, so a change appears only when aggiornaGiorno or
 * aggiornaTutto asks for a repaint.
 */
#include "planner/ui/PlannerGrid.h"

#include <QLinearGradient>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

// A cell is 24 x 33, with a 26-pixel step along a month and a 40-pixel step between months; this
// leaves gaps of 2 pixels across and 7 down, which slotAt treats as no day.
constexpr int kCellW = 24, kCellH = 33, kPasso = 26, kRiga = 40;
// Day d of month m starts at x = 150 + 26*(d-1) and y = 8 + 40*(m-1). For example, 31 December
// starts at (930, 448) and its cell ends at 954 and 481, inside the 962 x 490 widget.
constexpr int kPrimaX = 150, kPrimaY = 8; // 1 January, inside the grid
const QColor kViola(0x7B, 0x3F, 0xA8);
const QColor kRosso(0xD3, 0x2F, 0x2F);

// One day cell: a vertical gradient from a lighter shade down to colore, a darker rounded rim, and
// the day number centred in white bold.
QPixmap cella(int numero, const QColor &colore)
{
    QPixmap pm(kCellW, kCellH);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, kCellH);
    g.setColorAt(0, colore.lighter(135));
    g.setColorAt(1, colore);
    p.setBrush(g);
    p.setPen(QPen(colore.darker(140), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, kCellW - 1, kCellH - 1), 4, 4);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(11);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, kCellW, kCellH), Qt::AlignCenter, QString::number(numero));
    return pm;
}

// The title plate is 136 wide; the first letter of the name is raised to upper case and the rest
// is kept as given.
QPixmap titolo(const QString &nome)
{
    QPixmap pm(136, kCellH);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x3A, 0x5F));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, 136, kCellH), 5, 5);
    QFont f(QStringLiteral("Verdana"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(10, 0, 126, kCellH), Qt::AlignLeft | Qt::AlignVCenter, nome.left(1).toUpper() + nome.mid(1));
    return pm;
}

} // namespace

// Named after its slot and kind, so each of the three objects of a day can be found by name; the
// grid is its parent and owner.
GiornoControllo::GiornoControllo(PlannerGrid *grid, Tipo tipo, int slot)
    : QObject(grid), m_grid(grid), m_tipo(tipo), m_slot(slot)
{
    setObjectName(tipo == Tipo::Libero     ? planner::nomeLibero(slot)
                  : tipo == Tipo::Occupato ? planner::nomeOccupato(slot)
                                           : planner::nomeTesto(slot));
}

// Worked out from the day's booked state on every call, so a day's free and booked objects are
// never both visible; the text kind falls through to false.
bool GiornoControllo::isVisible() const
{
    switch (m_tipo) {
    case Tipo::Libero:
        return !m_grid->anno().prenotato(m_slot);
    case Tipo::Occupato:
        return m_grid->anno().prenotato(m_slot);
    case Tipo::Testo:
        break;
    }
    return false;
}

// The picture kinds report the day of the month that giornoDiSlot gives for the slot, not the slot
// number.
QString GiornoControllo::text() const
{
    if (m_tipo == Tipo::Testo)
        return m_grid->anno().testi[std::size_t(m_slot)];
    return QString::number(planner::giornoDiSlot(m_slot).giorno);
}

// Goes through cliccaGiorno, so it emits the same giornoCliccato signal as a real mouse click.
void GiornoControllo::click()
{
    if (m_tipo != Tipo::Testo)
        m_grid->cliccaGiorno(m_slot);
}

// A cell picture depends only on the day number, so 31 per colour serve all 366 days. Each month
// gets a plain named QObject and each day gets three GiornoControllo, all children of the grid, so
// they live and die with it.
PlannerGrid::PlannerGrid(const planner::Anno &anno, QWidget *parent) : QWidget(parent), m_anno(anno)
{
    setObjectName(QStringLiteral("shpSezione01"));
    setFixedSize(962, 490);
    setMouseTracking(true);
    // paintEvent fills its whole rect with the gradient, so Qt need not erase the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    for (int d = 0; d < 31; ++d) {
        m_liberi[std::size_t(d)] = cella(d + 1, kViola);
        m_occupati[std::size_t(d)] = cella(d + 1, kRosso);
    }
    for (int m = 0; m < 12; ++m) {
        m_titoli[std::size_t(m)] = titolo(QString::fromUtf16(planner::kMesi[std::size_t(m)].nome));
        auto *t = new QObject(this);
        t->setObjectName(QStringLiteral("tit") + QLatin1String(planner::kMesi[std::size_t(m)].controllo));
    }
    for (int i = 0; i < planner::kGiorni; ++i) {
        new GiornoControllo(this, GiornoControllo::Tipo::Libero, i);
        new GiornoControllo(this, GiornoControllo::Tipo::Occupato, i);
        new GiornoControllo(this, GiornoControllo::Tipo::Testo, i);
    }
}

// The position depends only on the slot's month and day. For example, 3 March gives x = 150 + 26*2
// = 202 and y = 8 + 40*2 = 88.
QRect PlannerGrid::cellRect(int slot)
{
    const planner::Giorno g = planner::giornoDiSlot(slot);
    return QRect(kPrimaX + kPasso * (g.giorno - 1), kPrimaY + kRiga * (g.mese - 1), kCellW, kCellH);
}

QRect PlannerGrid::titleRect(int mese)
{
    return QRect(8, kPrimaY + kRiga * (mese - 1), 136, kCellH);
}

// The reverse of cellRect. A point left of or above the first cell, or in a gap, gives -1. For
// example, (205, 95) gives x = 55 and y = 87; since 55 % 26 = 3 < 24 and 87 % 40 = 7 < 33, it is
// month 3, day 3. Columns past a month's end and rows past December are answered by slotDi.
int PlannerGrid::slotAt(const QPoint &p) const
{
    const int x = p.x() - kPrimaX, y = p.y() - kPrimaY;
    if (x < 0 || y < 0 || x % kPasso >= kCellW || y % kRiga >= kCellH)
        return -1;
    return planner::slotDi(y / kRiga + 1, x / kPasso + 1);
}

void PlannerGrid::paintEvent(QPaintEvent *event)
{
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(0x42, 0x7A, 0xA8));
    g.setColorAt(1, Qt::white);
    p.fillRect(rect(), g);
    p.setPen(Qt::white);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
    // Titles and cells are drawn only where they meet the update area, so aggiornaGiorno repaints
    // a single cell cheaply.
    const QRect area = event->rect();
    for (int m = 1; m <= 12; ++m)
        if (titleRect(m).intersects(area))
            p.drawPixmap(titleRect(m).topLeft(), m_titoli[std::size_t(m - 1)]);
    for (int i = 0; i < planner::kGiorni; ++i) {
        const QRect r = cellRect(i);
        if (!r.intersects(area))
            continue;
        // Pictures are indexed by day of the month minus one, from 0 to 30.
        const int d = planner::giornoDiSlot(i).giorno - 1;
        p.drawPixmap(r.topLeft(), m_anno.prenotato(i) ? m_occupati[std::size_t(d)] : m_liberi[std::size_t(d)]);
    }
}

void PlannerGrid::mouseMoveEvent(QMouseEvent *event)
{
    // Mouse tracking is on, so this runs on every move, and puntatore is emitted even when the
    // state is unchanged.
    const bool su = slotAt(event->position().toPoint()) >= 0;
    setCursor(su ? Qt::PointingHandCursor : Qt::ArrowCursor);
    emit puntatore(su);
}

void PlannerGrid::mousePressEvent(QMouseEvent *event)
{
    // A press with another button, or off any day, stores -1, which no release can match.
    m_premuto = event->button() == Qt::LeftButton ? slotAt(event->position().toPoint()) : -1;
}

void PlannerGrid::mouseReleaseEvent(QMouseEvent *event)
{
    const int slot = event->button() == Qt::LeftButton ? slotAt(event->position().toPoint()) : -1;
    // A click counts only when the left button goes down and up over the same day.
    const bool stesso = slot >= 0 && slot == m_premuto;
    // Cleared on every release, so each click needs its own press.
    m_premuto = -1;
    if (stesso)
        emit giornoCliccato(slot);
}
