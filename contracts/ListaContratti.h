#pragma once
// The line that every list of contracts shows (search, contracts to be
// settled, income summary, the return-report lists and the contract import of
// the fines), and finding again the contract a chosen line was built from.
#include "contracts/ContrattoRecord.h"
#include "common/ListLines.h"

#include <QString>

#include <vector>

namespace contratti {

// "N. " + number and date (NumContratto + " del " + Data, 25) + "  " +
// Cliente (30) + "  CF: " + CodFisc (16) + "  DAL: " + DataInizio (10) +
// "  AL: " + DataFine (10) + "  Targa: " + Targa (12) + "  Tot. € " + Totale
// (whole). Each field trimmed, then filled with blanks and cut to its width.
QString lineaContratto(const ContrattoRecord &r);
void lineaContratto(const ContrattoRecord &r, lists::ListLine &l);

// The record a chosen line was built from (its number kept with the line):
// true when record k still exists and still gives that line; false when the
// file cannot be opened or read, the record is gone or its line changed.
bool contrattoDellaLinea(const QString &path, qint64 k, const QString &linea, ContrattoRecord &rec);

// The fields the contract search looks in, in the order of its criteria:
// NumContratto, Data, Cliente, CodFisc, Conducente, Tariffa, Marca, Targa,
// Difetti, Note.
const std::vector<lists::FieldOf<ContrattoRecord>> &campiRicerca();

} // namespace contratti
