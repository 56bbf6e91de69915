/*
 * Draws the diagram of a vehicle body for a damage report into an image. The upper row has the
 * left side, a view from above and the right side, which is the left side mirrored. The lower row
 * has the front and the back. Each body type's shape is a static table of fractions, and Vista
 * turns fractions of a box into pixels. The other functions give each type's image size, its place
 * on the page and the names built from its graphic name.
 */
#include "returns/Carrozzerie.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <initializer_list>
#include <vector>

namespace carrozzeria {

namespace {

// Coordinates as fractions of a view's box, 0 to 1.
struct Punto
{
    double x, y;
};

// A body seen from its left side, the front at the left, in fractions of the
// view's box (y grows downwards, the ground lies at `suolo`).
struct Fiancata
{
    std::vector<Punto> sagoma;               // outline, closed
    std::vector<std::vector<Punto>> vetri;   // side windows
    std::vector<std::pair<Punto, Punto>> linee; // door edges and panel lines
    // ruotaAnt and ruotaPost are x fractions, suolo is the y of both wheel centres, and raggio is
    // multiplied by the view's height.
    double ruotaAnt, ruotaPost, raggio, suolo; // wheel centres (x), radius (fraction of the height)
    // Centres of the blank squares left for damage letters.
    std::vector<Punto> quadrati;             // damage squares
};

// Seen from above, the front at the left: where the bonnet ends, where the
// roof starts and ends, where the body ends.
struct Pianta
{
    // x fractions of the view's width, growing towards the back.
    double cofano, tettoInizio, tettoFine, coda;
};

// Seen from the front or from the back: the height of the roof.
struct Sezione
{
    double tetto;
    bool porteDoppie = false; // two rear doors instead of a tailgate
};

struct Disegno
{
    // Size of the image in pixels; dimensioni returns it.
    QSize pixel;
    Fiancata fiancata;
    Pianta pianta;
    Sezione sezione;
};

// Each table is built on the first call. A value outside the four types falls back to the saloon.
const Disegno &disegnoDi(Tipo tipo)
{
    // Field order: image size; outline, windows, lines, front wheel, rear wheel, radius, ground,
    // squares; bonnet, roof start, roof end, tail; roof height.
    static const Disegno berlina{
        {1394, 510},
        {{{0.03, 0.80}, {0.02, 0.62}, {0.05, 0.50}, {0.25, 0.44}, {0.38, 0.18}, {0.62, 0.17},
          {0.76, 0.42}, {0.95, 0.45}, {0.98, 0.60}, {0.97, 0.80}},
         {{{0.27, 0.44}, {0.39, 0.22}, {0.49, 0.22}, {0.49, 0.44}},
          {{0.51, 0.44}, {0.51, 0.22}, {0.61, 0.21}, {0.72, 0.44}}},
         {{{0.26, 0.44}, {0.26, 0.76}}, {{0.50, 0.44}, {0.50, 0.78}}, {{0.73, 0.44}, {0.73, 0.74}},
          {{0.05, 0.56}, {0.97, 0.56}}},
         0.19, 0.82, 0.15, 0.80,
         {{0.10, 0.62}, {0.37, 0.64}, {0.62, 0.64}, {0.88, 0.64}}},
        {0.28, 0.40, 0.66, 0.78},
        {0.16}};
    // Here tail minus roof end is 0.05, so the view from above gets a rear window; 0.98 - 0.95 =
    // 0.03 leaves no room for a tail square.
    static const Disegno monovolume{
        {1433, 561},
        {{{0.03, 0.80}, {0.02, 0.60}, {0.06, 0.50}, {0.18, 0.45}, {0.33, 0.15}, {0.92, 0.12},
          {0.97, 0.20}, {0.98, 0.62}, {0.97, 0.80}},
         {{{0.20, 0.45}, {0.33, 0.19}, {0.45, 0.19}, {0.45, 0.45}},
          {{0.47, 0.45}, {0.47, 0.18}, {0.70, 0.17}, {0.70, 0.45}},
          {{0.72, 0.45}, {0.72, 0.17}, {0.91, 0.16}, {0.95, 0.22}, {0.95, 0.45}}},
         {{{0.19, 0.45}, {0.19, 0.76}}, {{0.46, 0.45}, {0.46, 0.78}}, {{0.71, 0.45}, {0.71, 0.76}},
          {{0.06, 0.56}, {0.97, 0.56}}},
         0.18, 0.82, 0.15, 0.80,
         {{0.09, 0.62}, {0.32, 0.64}, {0.58, 0.64}, {0.86, 0.64}}},
        {0.20, 0.32, 0.90, 0.95},
        {0.08}};
    // The roof runs to the tail (both 0.97), so the view from above draws no rear window and no
    // tail square. porteDoppie adds the split line at the back.
    static const Disegno furgone{
        {1385, 556},
        {{{0.03, 0.80}, {0.02, 0.58}, {0.05, 0.48}, {0.14, 0.44}, {0.24, 0.12}, {0.97, 0.10},
          {0.98, 0.80}},
         {{{0.16, 0.44}, {0.25, 0.17}, {0.33, 0.17}, {0.33, 0.44}}},
         {{{0.34, 0.14}, {0.34, 0.78}}, {{0.36, 0.16}, {0.58, 0.16}}, {{0.58, 0.16}, {0.58, 0.78}},
          {{0.05, 0.56}, {0.34, 0.56}}, {{0.60, 0.56}, {0.97, 0.56}}},
         0.18, 0.82, 0.14, 0.80,
         {{0.08, 0.62}, {0.25, 0.62}, {0.47, 0.40}, {0.47, 0.66}, {0.70, 0.33}, {0.88, 0.33},
          {0.70, 0.64}}},
        {0.15, 0.25, 0.97, 0.97},
        {0.05, true}};
    static const Disegno suv{
        {1415, 543},
        {{{0.03, 0.78}, {0.02, 0.55}, {0.05, 0.42}, {0.24, 0.38}, {0.35, 0.12}, {0.88, 0.11},
          {0.97, 0.18}, {0.98, 0.58}, {0.97, 0.78}},
         {{{0.26, 0.38}, {0.36, 0.16}, {0.52, 0.16}, {0.52, 0.38}},
          {{0.54, 0.38}, {0.54, 0.16}, {0.74, 0.16}, {0.74, 0.38}},
          {{0.76, 0.38}, {0.76, 0.16}, {0.88, 0.15}, {0.94, 0.21}, {0.94, 0.38}}},
         {{{0.25, 0.38}, {0.25, 0.72}}, {{0.53, 0.38}, {0.53, 0.76}}, {{0.75, 0.38}, {0.75, 0.72}},
          {{0.05, 0.50}, {0.97, 0.50}}},
         0.18, 0.82, 0.17, 0.80,
         {{0.10, 0.58}, {0.39, 0.60}, {0.64, 0.60}, {0.88, 0.58}}},
        {0.25, 0.36, 0.88, 0.94},
        {0.08}};
    switch (tipo) {
    case Tipo::Berlina: return berlina;
    case Tipo::Monovolume: return monovolume;
    case Tipo::Furgone: return furgone;
    case Tipo::SUV: return suv;
    }
    return berlina;
}

// Maps fractions of a view's box to pixels; a mirrored view swaps left and right.
struct Vista
{
    QRectF box;
    bool specchio = false;

    // A mirrored view reflects x about the middle: x 0.2 lands at 0.8 of the box.
    QPointF p(double x, double y) const
    {
        const double fx = specchio ? 1.0 - x : x;
        return {box.left() + fx * box.width(), box.top() + y * box.height()};
    }
    QPointF p(const Punto &q) const { return p(q.x, q.y); }
    QPolygonF poligono(const std::vector<Punto> &punti) const
    {
        QPolygonF poly;
        for (const Punto &q : punti)
            poly << p(q);
        return poly;
    }
    // normalized() keeps the width positive when mirroring puts the second corner left of the
    // first: x 0.10 and w 0.17 map to 0.90 and 0.73.
    QRectF r(double x, double y, double w, double h) const
    {
        const QPointF a = p(x, y), b = p(x + w, y + h);
        return QRectF(a, b).normalized();
    }
};

// A blank square for the letter of a damage, centred on the point.
void quadrato(QPainter &pt, const QPointF &centro, double lato)
{
    // save and restore limit the white fill to the square, so later shapes keep the painter's
    // empty brush.
    pt.save();
    pt.setBrush(Qt::white);
    pt.drawRect(QRectF(centro.x() - lato / 2, centro.y() - lato / 2, lato, lato));
    pt.restore();
}

void ruota(QPainter &pt, const QPointF &centro, double raggio)
{
    pt.save();
    pt.setBrush(Qt::white);
    pt.drawEllipse(centro, raggio, raggio);
    // Tyre, rim at 55% of the radius and hub at 12%.
    pt.drawEllipse(centro, raggio * 0.55, raggio * 0.55);
    pt.drawEllipse(centro, raggio * 0.12, raggio * 0.12);
    pt.restore();
}

void fiancata(QPainter &pt, const Vista &v, const Fiancata &f, double lato)
{
    pt.drawPolygon(v.poligono(f.sagoma));
    for (const auto &vetro : f.vetri)
        pt.drawPolygon(v.poligono(vetro));
    for (const auto &[da, a] : f.linee)
        pt.drawLine(v.p(da), v.p(a));
    // The radius is taken from the view's height alone, so the wheels stay round in a box that is
    // not square: 0.15 of the height for the saloon.
    const double raggio = f.raggio * v.box.height();
    ruota(pt, v.p(f.ruotaAnt, f.suolo), raggio);
    ruota(pt, v.p(f.ruotaPost, f.suolo), raggio);
    // Handle of each door, a short dash under the window line.
    for (const auto &vetro : f.vetri) {
        // The dash starts 0.05 left of each window's last point: the saloon's front window ends at
        // x 0.49, so its handle runs from 0.44 to 0.47 at y 0.50, and mirroring moves it to the
        // other side.
        const double x = vetro.back().x - 0.05;
        pt.drawLine(v.p(x, 0.50), v.p(x + 0.03, 0.50));
    }
    for (const Punto &q : f.quadrati)
        quadrato(pt, v.p(q), lato);
}

void pianta(QPainter &pt, const Vista &v, const Pianta &a, double lato)
{
    // The corner radius is 12% of the view's height.
    const double raggio = v.box.height() * 0.12;
    pt.drawRoundedRect(v.r(0.02, 0.14, 0.96, 0.72), raggio, raggio);
    // Windscreen, roof and rear window.
    pt.drawPolygon(QPolygonF() << v.p(a.cofano, 0.20) << v.p(a.tettoInizio, 0.24)
                               << v.p(a.tettoInizio, 0.76) << v.p(a.cofano, 0.80));
    pt.drawRect(v.r(a.tettoInizio, 0.24, a.tettoFine - a.tettoInizio, 0.52));
    // The rear window is drawn only when the roof ends more than 0.01 before the tail.
    if (a.coda - a.tettoFine > 0.01)
        pt.drawPolygon(QPolygonF() << v.p(a.tettoFine, 0.24) << v.p(a.coda, 0.20)
                                   << v.p(a.coda, 0.80) << v.p(a.tettoFine, 0.76));
    // Mirrors.
    pt.drawEllipse(v.r(a.cofano + 0.01, 0.05, 0.04, 0.09));
    pt.drawEllipse(v.r(a.cofano + 0.01, 0.86, 0.04, 0.09));
    // Bonnet lines.
    pt.drawLine(v.p(0.06, 0.30), v.p(a.cofano - 0.02, 0.26));
    pt.drawLine(v.p(0.06, 0.70), v.p(a.cofano - 0.02, 0.74));
    quadrato(pt, v.p(a.cofano / 2, 0.50), lato);
    quadrato(pt, v.p((a.tettoInizio + a.tettoFine) / 2, 0.50), lato);
    // The saloon's tail at 0.78 leaves 0.20, so it gets a tail square. The SUV, tail at 0.94,
    // leaves 0.04 and gets none.
    if (0.98 - a.coda > 0.08)
        quadrato(pt, v.p((a.coda + 0.98) / 2, 0.50), lato);
    quadrato(pt, v.p((a.tettoInizio + a.tettoFine) / 2, 0.18), lato * 0.8);
    quadrato(pt, v.p((a.tettoInizio + a.tettoFine) / 2, 0.82), lato * 0.8);
}

// Front (anteriore) or back of the vehicle.
void sezione(QPainter &pt, const Vista &v, const Sezione &s, bool anteriore, double lato)
{
    // The outline's top is the roof height, so a smaller tetto is a taller body: 0.16 for the
    // saloon, 0.05 for the van.
    const double t = s.tetto;
    pt.drawPolygon(QPolygonF() << v.p(0.10, 0.86) << v.p(0.05, 0.56) << v.p(0.10, 0.47)
                               << v.p(0.20, t) << v.p(0.80, t) << v.p(0.90, 0.47)
                               << v.p(0.95, 0.56) << v.p(0.90, 0.86));
    // Glass: the windscreen is larger than the rear window.
    const double basso = anteriore ? 0.45 : 0.42;
    // For the saloon the windscreen runs from 0.21 down to 0.45 and the rear window from 0.23 down
    // to 0.42.
    const double alto = t + (anteriore ? 0.05 : 0.07);
    pt.drawPolygon(QPolygonF() << v.p(0.15, basso) << v.p(0.23, alto) << v.p(0.77, alto)
                               << v.p(0.85, basso));
    // Lights.
    pt.drawRect(v.r(0.10, 0.54, 0.17, 0.08));
    pt.drawRect(v.r(0.73, 0.54, 0.17, 0.08));
    if (anteriore) {
        pt.drawRoundedRect(v.r(0.34, 0.55, 0.32, 0.09), 3, 3);           // grille
        pt.drawEllipse(v.r(0.00, 0.40, 0.06, 0.08));                        // mirrors
        pt.drawEllipse(v.r(0.94, 0.40, 0.06, 0.08));
    } else {
        pt.drawRect(v.r(0.38, 0.66, 0.24, 0.07));                           // number plate
        if (s.porteDoppie)
            pt.drawLine(v.p(0.50, t), v.p(0.50, 0.66));
    }
    pt.drawLine(v.p(0.08, 0.74), v.p(0.92, 0.74));                          // bumper
    // Black fill for the tyres only; restore gives back the empty brush.
    pt.save();
    pt.setBrush(Qt::black);
    pt.drawRect(v.r(0.12, 0.86, 0.12, 0.10));                               // tyres
    pt.drawRect(v.r(0.76, 0.86, 0.12, 0.10));
    pt.restore();
    quadrato(pt, v.p(0.50, 0.80), lato);
    quadrato(pt, v.p(0.20, 0.68), lato);
    quadrato(pt, v.p(0.80, 0.68), lato);
    // Centred in the glass: 0.33 of the height on the saloon's front.
    quadrato(pt, v.p(0.50, (alto + basso) / 2), lato);
}

void didascalia(QPainter &pt, const QRectF &box, const QString &testo)
{
    pt.drawText(box, Qt::AlignHCenter | Qt::AlignTop, testo);
}

} // namespace

QSize dimensioni(Tipo tipo)
{
    return disegnoDi(tipo).pixel;
}

QRectF posizioneSullaPagina(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Berlina: return {35.0, 130.4, 152.0, 58.0};
    case Tipo::Monovolume: return {35.0, 130.4, 152.0, 58.0};
    case Tipo::Furgone: return {33.0, 130.0, 154.0, 59.0};
    case Tipo::SUV: return {34.0, 130.4, 153.0, 58.4};
    }
    // A value outside the four types gives an empty rectangle.
    return {};
}

QImage disegno(Tipo tipo)
{
    const Disegno &d = disegnoDi(tipo);
    // Filled white, so the image has no transparent parts.
    QImage img(d.pixel, QImage::Format_RGB32);
    img.fill(Qt::white);

    const double w = d.pixel.width(), h = d.pixel.height();
    // Saloon, h 510: margin 10.2, row 239.7, caption 31.16, view 208.54, square 17.85 pixels.
    const double margine = h * 0.02;
    const double riga = (h - 3 * margine) / 2;   // each row: a view and its caption
    const double testo = riga * 0.13;            // caption's height
    const double vista = riga - testo;
    const double lato = h * 0.035;               // damage square

    QPainter pt(&img);
    pt.setRenderHint(QPainter::Antialiasing);
    // The pen is h/220 wide but never under 2 pixels: 2.32 for the saloon.
    pt.setPen(QPen(Qt::black, std::max(2.0, h / 220.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    pt.setBrush(Qt::NoBrush);
    QFont f(QStringLiteral("Arial"));
    // The caption text is 75% of the caption's height, truncated: 23 pixels for the saloon.
    f.setPixelSize(int(testo * 0.75));
    pt.setFont(f);

    // Upper row: left side, from above, right side.
    const double larghezza = (w - 4 * margine) / 3;
    const double y1 = margine;
    for (int i = 0; i < 3; ++i) {
        // Three boxes with a margin around each: the saloon's are (1394 - 40.8) / 3 = 451.07
        // pixels wide.
        const QRectF box(margine + i * (larghezza + margine), y1, larghezza, vista);
        const QRectF sotto(box.left(), box.bottom(), box.width(), testo);
        if (i == 1) {
            // The view from above is inset by 8% of the view's height at the top and bottom, and
            // is never mirrored.
            pianta(pt, Vista{box.adjusted(0, vista * 0.08, 0, -vista * 0.08)}, d.pianta, lato);
            didascalia(pt, sotto, QStringLiteral("Vista dall'alto"));
        } else {
            // The box on the right (i 2) is mirrored, so the right side reuses the left side's
            // table.
            fiancata(pt, Vista{box, i == 2}, d.fiancata, lato);
            didascalia(pt, sotto, i == 0 ? QStringLiteral("Lato sinistro") : QStringLiteral("Lato destro"));
        }
    }
    // Lower row: front and back, as wide as they are tall, side by side.
    const double y2 = y1 + riga + margine;
    // Each box is 1.25 times as wide as the view is tall: 260.7 pixels for the saloon.
    const double largo = vista * 1.25;
    const double centro = w / 2;
    // The two boxes lie 8 margins apart about the middle: the saloon's front box ends at 697 -
    // 40.8 = 656.2 and its back box starts at 737.8.
    const QRectF davanti(centro - margine * 4 - largo, y2, largo, vista);
    const QRectF dietro(centro + margine * 4, y2, largo, vista);
    sezione(pt, Vista{davanti}, d.sezione, true, lato);
    sezione(pt, Vista{dietro}, d.sezione, false, lato);
    didascalia(pt, QRectF(davanti.left(), davanti.bottom(), davanti.width(), testo), QStringLiteral("Anteriore"));
    didascalia(pt, QRectF(dietro.left(), dietro.bottom(), dietro.width(), testo), QStringLiteral("Posteriore"));
    // The painter is ended before the image is returned, so the drawing is finished.
    pt.end();
    return img;
}

QString nomeGrafico(Tipo tipo)
{
    switch (tipo) {
    case Tipo::Berlina: return QStringLiteral("graBerlina");
    case Tipo::Monovolume: return QStringLiteral("graMonovolume");
    case Tipo::Furgone: return QStringLiteral("graFurgone");
    case Tipo::SUV: return QStringLiteral("graSUV");
    }
    // A value outside the four types gives an empty name, and so an empty suffix below.
    return {};
}

namespace {
QString suffisso(Tipo tipo)
{
    // Drops the first three characters: "graBerlina" becomes "Berlina", so nomeAnteprima gives
    // "frmAnteprima_Berlina".
    return nomeGrafico(tipo).mid(3);
}
} // namespace

QString nomeAnteprima(Tipo tipo)
{
    return QStringLiteral("frmAnteprima_") + suffisso(tipo);
}

QString nomeStampa(Tipo tipo)
{
    return QStringLiteral("frmStampa_") + suffisso(tipo);
}

} // namespace carrozzeria
