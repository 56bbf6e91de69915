/*
 * Builds the planner's year-sheet report and fills it. The layout overload places shapes, lines
 * and named texts on a single landscape page, with every position offset by the margins. The
 * filling overload starts from that layout and sets texts by name. The day cells are named from
 * kMesi and the day number in the same way nomeOccupato names its slots, so the two overloads meet
 * on those names.
 */
#include "planner/FoglioAnnuale.h"

#include "common/Text.h"
#include "planner/PlannerFile.h"

namespace planner {

namespace {
const QColor kAzzurro(0xB0, 0xC4, 0xDE); // light steel blue
const QColor kBeige(0xF5, 0xF5, 0xDC);
const QColor kOro(0xFF, 0xD7, 0x00);
constexpr double kX = 10, kY = 10; // the printable area starts at the margins

QRectF r(double x, double y, double w, double h)
{
    // Every caller gives coordinates within the printable area, and this adds the margins.
    return QRectF(kX + x, kY + y, w, h);
}
} // namespace

report::Report foglioAnnuale()
{
    using report::ShapeObject;
    report::Report rep(QStringLiteral("Planning Annuale"));
    report::Page &page = rep.addPage(report::Orientation::Landscape);
    auto testo = [&](const QString &name, const QRectF &box, double pt, Qt::Alignment a, const QString &t) {
        auto *o = page.addText(name, box, t);
        o->font = report::font(QStringLiteral("Arial"), pt);
        o->alignment = a;
        // Padding is zeroed so the text sits exactly inside the given box.
        o->padding = 0;
        o->paddingTop = 0;
        return o;
    };
    auto rettangolo = [&](const QString &name, const QRectF &box, const QColor &fill) {
        auto *s = page.addShape(name, box);
        s->fill = fill;
        s->borderWidth = 0.2;
    };
    rettangolo(QStringLiteral("shpTitolo"), r(1, 1, 276, 5.8), kAzzurro);
    testo(QStringLiteral("txtTitolo"), r(2, 2, 274, 4.2), 9, Qt::AlignCenter, QStringLiteral("PLANNER ANNUALE PRENOTAZIONI"));
    rettangolo(QStringLiteral("shpGiorni"), r(1, 7, 276, 4.6), Qt::transparent);
    // Day columns are 8 wide from x = 31. Day 31 starts at 271 and is 5.6 wide, so it ends before
    // the band's right edge at 277.
    for (int d = 1; d <= 31; ++d)
        testo(QStringLiteral("tit_%1").arg(d, 2, 10, QLatin1Char('0')), r(31 + 8 * (d - 1), 8, d == 31 ? 5.6 : 6, 3.5), 7,
              Qt::AlignCenter, QString::number(d));
    static const char *const etichette[12] = {"GENNAIO:", "FEBBRAIO:", "MARZO:",    "APRILE:",  "MAGGIO:",   "GIUGNO:",
                                              "LUGLIO:",  "AGOSTO:",   "SETTEMBRE:", "OTTOBRE:", "NOVEMBRE:", "DICEMBRE:"};
    for (int m = 1; m <= 12; ++m) {
        // Month rows are 6 high from y = 12; odd months (January, March and so on) get the beige
        // band.
        rettangolo(QStringLiteral("shpMese%1").arg(m, 2, 10, QLatin1Char('0')), r(1, 12 + 6 * (m - 1), 276, 6),
                   m % 2 ? kBeige : QColor(Qt::transparent));
        testo(QStringLiteral("lblMese%1").arg(m, 2, 10, QLatin1Char('0')), r(2, 12.8 + 6 * (m - 1), 27, 4.4), 9,
              Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(etichette[m - 1]));
    }
    for (int k = 0; k <= 30; ++k) {
        // There are 31 lines at x = 30 + 8k. They run from the top of the day header (7) to 84,
        // the bottom of the December row (12 + 6·12).
        auto *l = page.addLine(QStringLiteral("linColonna%1").arg(k, 2, 10, QLatin1Char('0')), QPointF(kX + 30 + 8 * k, kY + 7),
                               QPointF(kX + 30 + 8 * k, kY + 84));
        l->width = 0.2;
    }
    // There is one cell per slot, placed by month row and day column. For slot 59, giornoDiSlot
    // gives 29 February, so the cell sits at x = 31 + 8·28, y = 13 + 6·1 and holds the design's
    // "X".
    for (int i = 0; i < kGiorni; ++i) {
        const Giorno g = giornoDiSlot(i);
        testo(QStringLiteral("txt") + QLatin1String(kMesi[std::size_t(g.mese - 1)].controllo)
                  + QStringLiteral("_%1").arg(g.giorno, 2, 10, QLatin1Char('0')),
              r(31 + 8 * (g.giorno - 1), 13 + 6 * (g.mese - 1), g.giorno == 31 ? 5.2 : 6, 4.4), 9, Qt::AlignCenter,
              QStringLiteral("X"));
    }
    const struct
    {
        const char *etichetta, *nome;
        double y, w;
    } righe[] = {{"Veicolo:", "txtVeicolo", 89, 118}, {"Modello:", "txtModello", 97, 118}, {"Targa:", "txtTarga", 105, 37}};
    for (const auto &riga : righe) {
        // The three-letter prefix is dropped, so "txtVeicolo" gives "Veicolo" for the shape and
        // label names of that row.
        const QString n = QLatin1String(riga.nome).mid(3);
        rettangolo(QStringLiteral("shpEtichetta") + n, r(1, riga.y, 29, 6), kBeige);
        testo(QStringLiteral("lbl") + n, r(2, riga.y, 27, 6), 9, Qt::AlignLeft | Qt::AlignVCenter, QLatin1String(riga.etichetta));
        rettangolo(QStringLiteral("shpValore") + n, r(32, riga.y, riga.w, 6), Qt::white);
        // The value text is left empty in the design and is set only by the filling overload.
        testo(QLatin1String(riga.nome), r(33, riga.y, riga.w - 2, 6), 9, Qt::AlignLeft | Qt::AlignVCenter, QString());
    }
    rettangolo(QStringLiteral("shpCalce"), r(1, 120, 276, 5.8), kOro);
    testo(QStringLiteral("txtCalce"), r(2, 121, 274, 4.2), 8, Qt::AlignCenter, QStringLiteral("Data e ora stampa"));
    return rep;
}

report::Report foglioAnnuale(const DatiFoglio &dati)
{
    // Every name set below must match one created by the layout overload.
    report::Report rep = foglioAnnuale();
    rep.setText(QStringLiteral("txtTitolo"), QStringLiteral("PLANNER PRENOTAZIONI ANNO ") + text::trim(dati.anno));
    rep.setText(QStringLiteral("txtVeicolo"), text::trim(dati.veicolo));
    // Make and model share one field, joined by a single blank.
    rep.setText(QStringLiteral("txtModello"), text::trim(dati.marca) + u' ' + text::trim(dati.modello));
    rep.setText(QStringLiteral("txtTarga"), text::trim(dati.targa));
    for (int i = 0; i < kGiorni; ++i)
        rep.setText(QStringLiteral("txt") + nomeOccupato(i).mid(3), dati.occupati[std::size_t(i)] ? QStringLiteral("X")
                                                                                                 : QStringLiteral(" "));
    rep.setText(QStringLiteral("txtCalce"), report::printedAtText());
    return rep;
}

} // namespace planner
