#pragma once
// The line that both lists of quotes show (the quote search and the quotes on
// hold), finding again the quote a chosen line was built from, and what the
// search and the on-hold list look at.
#include "common/ListLines.h"
#include "quotes/PreventivoRecord.h"

#include <QString>

#include <vector>

namespace preventivi {

// "Prev. n. " + number and date (NumPreventivo + " del " + Data, 25) + "  " +
// Cliente (35) + "  P.I. " + IvaCliente (11) + "  Rif. " + Riferimenti (35) +
// "  Tot. € " + TotPreventivo (whole). Each field trimmed, then filled with
// blanks and cut to its width; number and date are joined before.
QString lineaPreventivo(const PreventivoRecord &r);
void lineaPreventivo(const PreventivoRecord &r, lists::ListLine &l);

// The record a chosen line was built from (its number kept with the line):
// true when record k still exists and still gives that line; false when the
// file cannot be opened or read, the record is gone or its line changed.
bool preventivoDellaLinea(const QString &path, qint64 k, const QString &linea, PreventivoRecord &rec);

// The fields the quote search looks in, in the order of its filters:
// NumPreventivo, Data, Cliente, ViaCliente, CittaCliente, Pagamento,
// IvaCliente, CodFiscCliente, Riferimenti, Note.
const std::vector<lists::FieldOf<PreventivoRecord>> &campiRicerca();

// A quote on hold: its flag, trimmed, is exactly "Sì" (any other value,
// "si" or an empty flag included, is not).
bool inSospeso(const PreventivoRecord &r);

} // namespace preventivi
