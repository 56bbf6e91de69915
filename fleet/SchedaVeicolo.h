#pragma once
// The vehicle sheet: one A4 portrait page with the vehicle's photo and its
// 32 descriptive fields. Every value object bears the name of the fleet
// editor's control that feeds it.
#include "platform/report/Report.h"

#include <QImage>
#include <QString>

#include <functional>

namespace autoparco {

// The empty layout ("Scheda Veicolo").
report::Report schedaVeicolo();
// Fills the photo (imgLogo) and each value with valueOf(control name), trimmed.
void compilaScheda(report::Report &rep, const QImage &photo, const std::function<QString(const QString &)> &valueOf);

} // namespace autoparco
