#pragma once
// The vehicle list of the planner chooser: one line per vehicle of the fleet
// archive with a plate, sorted, each line remembering its record.
#include "common/ListLines.h"
#include "fleet/AutomezzoRecord.h"

#include <QString>

#include <vector>

namespace planner {

// Tipo(20) "  " Marca " " Modello(30) "  Targa: " Targa(14) "  Posti: "
// Posti(12) "  Alim. " Alimentazione (whole). Every field trimmed; a column
// is filled with blanks and cut to its width.
QString lineaVeicolo(const AutomezzoRecord &r);
// The same written into a list's bytes.
void lineaVeicolo(const AutomezzoRecord &r, lists::ListLine &l);

struct VoceVeicolo
{
    QString linea;
    qint64 record = 0; // 1-based
};

// The lines of every vehicle whose plate is not blank, in ascending order
// (a-z folded to A-Z, then code by code). False when the archive can be
// neither opened nor read (the lines read until then are kept).
bool elencoVeicoli(std::vector<VoceVeicolo> &voci);

// The vehicle as the chooser hands it over: every field whole and trimmed.
struct Veicolo
{
    QString tipo, marca, modello, targa;
};
// Reads record `record` again and checks that its line is still `linea`
// (the archive may have changed behind the list). False otherwise.
bool veicoloDellaVoce(const VoceVeicolo &voce, Veicolo &veicolo);

} // namespace planner
