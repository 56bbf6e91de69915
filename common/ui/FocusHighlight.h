#pragma once
// The two ways a data-entry window marks the box that has the focus.
//
// - Focus rectangles ("eff" + the box's name without its prefix): a yellow
//   frame 4 points around the box, drawn behind it, shown while the box has
//   the focus and hidden otherwise.
// - EvidenziaCampo: the box's own face is painted, sky-blue border, yellow
//   while the box has the focus, its resting colour otherwise.
//
// Neither changes the box's text or behaviour; both follow only the box's
// focus events.
#include <QColor>
#include <QString>

class QFrame;
class QWidget;

namespace focus {

// Colours the user sees.
inline const QColor Giallo = QColor::fromRgba(0xFFFFFF00u);    // focused
inline const QColor AliceBlue = QColor::fromRgba(0xFFF0F8FFu); // resting, most boxes
inline const QColor Bianco = QColor::fromRgba(0xFFFFFFFFu);    // resting on light-blue panels
inline const QColor Beige = QColor::fromRgba(0xFFF5F5DCu);     // resting, contract defects/km
inline const QColor BordoCampo = QColor::fromRgba(0xFF87CEEBu); // sky-blue border of the box

// Paints the box's face with `fill` and the sky-blue border. Calling it again
// only recolours: a box carries one highlight at any time.
void EvidenziaCampo(QWidget *box, const QColor &fill);
// The fill EvidenziaCampo last gave the box (invalid when never painted).
QColor coloreCampo(const QWidget *box);

// Wires a box for EvidenziaCampo: resting colour now, yellow on focus in,
// resting again on focus out.
void evidenzia(QWidget *box, const QColor &resting = AliceBlue);

// Creates the focus rectangle of a box, a sibling of the box named `name`
// (by default "eff" + the box's object name without its three-letter prefix),
// 4 points larger on every side, behind the box, following the box's
// geometry, shown only while the box has the focus.
QFrame *eff(QWidget *box, const QString &name = QString());

} // namespace focus
