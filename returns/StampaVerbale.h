#pragma once
// The return report ("Verbale Riconsegna Veicolo"): one A4 portrait page with
// every object at a fixed place, filled from the return-report editor.
//
//   report::Report rep = verbale::pagina(carrozzeria::Tipo::SUV);
//   verbale::riempi(rep, [&](const QString &nome) { return testoDelControllo(nome); },
//                   logo::caricaLogoDitta());
//   report::preview(rep, this);
//
// Places are millimetres on the paper; the page keeps margins of 10 mm, so a
// place given from the top-left corner inside the margins is shifted by 10.
#include "common/ModuloStampa.h"
#include "platform/report/Report.h"
#include "returns/Carrozzerie.h"

#include <QImage>
#include <QString>

#include <functional>
#include <vector>

namespace verbale {

// The texts filled from the editor: the prefix, then the control's trimmed text.
const std::vector<modulo::CampoStampato> &campiStampati();

// The layout of the page for a body type: fixed texts, bars, grids, the
// legend, the body-type drawing in `Picture1`, the empty fields and footer.
report::Report pagina(carrozzeria::Tipo tipo);

// Fills the page: the logo into `imgLogo`, each printed field with its prefix
// and the trimmed text `testo(nome)` of the editor's control, the footer
// with the date and time of printing.
void riempi(report::Report &rep, const std::function<QString(const QString &nome)> &testo,
            const QImage &logo);

} // namespace verbale
