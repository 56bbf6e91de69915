#pragma once
// The quote handed to the customer: one A4 portrait page with the issuer and
// the company logo, number and date, the customer, the thirty item lines,
// the totals, the vehicle data, payment terms and notes, filled from the
// quote editor's controls as they stand (saved or not) and printed,
// previewed or written to "Preventivo.pdf".
//
//   report::Report rep = preventivi::documento();
//   preventivi::compila(rep, kit::lettoreControlli(editor), logo::caricaLogoDitta());
//   report::exportPdf(rep, preventivi::percorsoPdf());
//
// Every object has a fixed place; nothing grows or wraps, so the document is
// always one page and a long text is cut at the edge of its box.
#include "platform/report/Report.h"

#include <QImage>
#include <QString>

#include <functional>

namespace preventivi {

// The layout ("Preventivo"): fixed drawing and captions, every filled text empty.
report::Report documento();

// Fills the document from the editor: `controllo(nome)` is the text of the
// editor's control of that name (trimmed here). The logo goes into imgLogo,
// fitted to its box and kept at the box's top-left corner.
void compila(report::Report &rep, const std::function<QString(const QString &nome)> &controllo,
             const QImage &logo);

// "Preventivo.pdf" in the program's folder.
QString percorsoPdf();
QString domandaApriPdf();
QString avvisoPdf();
QString avvisoStampa();

} // namespace preventivi
