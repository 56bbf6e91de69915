#pragma once
// The customer sheet: one A4 page with the heading, 24 rows of caption and
// value taken from the editor's controls as they stand, and the footer with
// the date and time of printing. Print, preview and "Cliente.pdf" all come
// from this one report.
#include "platform/report/Report.h"

#include <QString>

#include <functional>

namespace clienti {

// The text of an editor control by its name ("txtCognome").
using TestoControllo = std::function<QString(const QString &nome)>;

// The caption and value of row 1..24.
QString didascaliaScheda(int riga);
QString valoreScheda(int riga, const TestoControllo &testo);

// The filled report "Scheda informativa".
report::Report schedaCliente(const TestoControllo &testo);

// "Cliente.pdf" in the program's folder.
QString percorsoPdfScheda();

} // namespace clienti
