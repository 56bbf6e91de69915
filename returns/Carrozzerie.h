#pragma once
// The body-type drawings of the return report: a black line drawing of the
// vehicle in five views (left side, right side, front, rear, from above) with
// small blank squares on the panels, where the office writes by hand the
// letter of each damage found at the return.
//
//   QImage img = carrozzeria::disegno(carrozzeria::Tipo::Furgone);
//
// Each drawing has the size in pixels of the picture the report places in its
// box (see dimensioni()); the report scales it to fit, proportions kept.
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace carrozzeria {

enum class Tipo { Berlina, Monovolume, Furgone, SUV };

// The picture's size in pixels.
QSize dimensioni(Tipo tipo);

// Where the report places the drawing (left, top, width, height in mm from
// the top-left corner of the area inside the page margins).
QRectF posizioneSullaPagina(Tipo tipo);

// The drawing, white background, black lines. The same picture every call.
QImage disegno(Tipo tipo);

// The object names of the drawing on the return-report editor
// ("graBerlina", "graMonovolume", "graFurgone", "graSUV").
QString nomeGrafico(Tipo tipo);

// The names of the two dialogs of the body type: the preview
// ("frmAnteprima_Berlina"...) and the print ("frmStampa_Berlina"...).
QString nomeAnteprima(Tipo tipo);
QString nomeStampa(Tipo tipo);

} // namespace carrozzeria
