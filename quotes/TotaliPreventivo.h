#pragma once
// The amounts of a quote: the thirty line amounts and the five totals
// (taxable, VAT, taxable plus VAT, exempt, quote total), computed from the
// texts of the lines and of the VAT rate as the editor shows them, and
// written back as texts.
#include "quotes/SchedaPreventivo.h"

#include <QString>

#include <optional>

namespace preventivi {

// What a calculation could not read or produce.
enum class Dato {
    Quantita,   // a line's quantity does not convert
    Prezzo,     // a line's unit price does not convert
    Sconto,     // a line's discount does not convert
    Importo,    // a line's amount (the label's text, or the amount just worked out) does not convert
    AliquotaIva, // the VAT rate does not convert
    Totale,     // a total is out of range (not finite or too large to convert)
};

struct ErroreCalcolo
{
    Dato dato;
    int riga = -1; // 0..29 for the line data, -1 for the rate and the totals
};

// Runs the calculation on the quote's texts, in place, as the editor's
// "Calcola" does:
//  - a line whose quantity and price are both empty is passed over (its
//    amount text stays and counts in the totals, an empty one as 0);
//  - an empty quantity becomes "1", an empty price "0,00", an empty rate "0";
//  - amount = price x quantity less the discount per cent, in the general
//    format, rounded to 4 decimals and completed to two decimals;
//  - the five totals rounded to 2 decimals, each from unrounded sums.
// The discount and VAT formulas keep their intermediates in extended
// precision (long double), as the rounding does.
// On failure the work stops where it failed: what was written before stays,
// the five totals become "0,00", and the error says which value failed.
std::optional<ErroreCalcolo> calcolaTotali(PreventivoTesti &q);

// The two-decimal completion of an amount text ("12" -> "12,00",
// "2,5" -> "2,50", "," -> "0,00", ",5" -> "0,5" then "0,50", "5," -> "5,00");
// texts with two or more decimals pass unchanged.
QString dueDecimali(QString text);

// The warning that stops a save when the calculation fails, and the control
// that then gets the focus.
QString avvisoCalcolo(const ErroreCalcolo &e);
QString controlloCalcolo(const ErroreCalcolo &e);

} // namespace preventivi
