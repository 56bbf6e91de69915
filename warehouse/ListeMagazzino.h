#pragma once
// The plain work of the warehouse lists and of the export: the result line of
// the search and of the low-stock list, the inventory line and total, the
// low-stock test and the export's columns and rows.
#include "common/ExcelExport.h"
#include "common/ListLines.h"
#include "warehouse/ArticoloRecord.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace magazzino {

// Code 30, make and model 40, cost 12, stock 12 and the whole note.
QString lineaRicerca(const ArticoloRecord &r);
void lineaRicerca(const ArticoloRecord &r, lists::ListLine &l);
// Code 30, description 50, cost 12, stock 12 and the whole value.
QString lineaInventario(const ArticoloRecord &r);
void lineaInventario(const ArticoloRecord &r, lists::ListLine &l);

// True when the stock is at or below the reorder level, compared as numbers;
// nothing when either does not convert (the list passes over the article).
std::optional<bool> sottoscorta(const ArticoloRecord &r);

// The inventory: the line of every article with a stored value that converts,
// and the total of those values, summed in file order.
struct Inventario
{
    QStringList righe;  // in file order, when the articles are added one by one
    double somma = 0;   // the running total
    int saltati = 0;    // articles passed over because their value does not convert
    bool letto = true;  // false when the archive could not be opened or read whole
};
// The stored value of an article: empty (passed over without counting), one
// that converts (into `valore`), or one that does not.
enum class Valore { Vuoto, Letto, Illeggibile };
Valore valoreInventario(const ArticoloRecord &r, double &valore);
// Adds one article (an empty value is passed over without counting).
void aggiungiInventario(Inventario &inv, const ArticoloRecord &r);
// The inventory of the archive: the lines go into `righe` (sorted when
// `ordinate`, else in file order) and the total into the result, whose righe
// stay empty.
Inventario leggiInventario(const QString &path, lists::LineBuffer &righe, bool ordinate = true);
// The total as shown: rounded to four decimals, at least two, after "€ ".
// An archive not read whole shows the running total as plain number text;
// a total that leaves out articles whose value does not convert is followed
// by " (parziale)".
QString totaleInventario(const Inventario &inv);
// The warning that names how many articles the total leaves out.
QString avvisoInventarioParziale(int saltati);
QString titoloStampaInventario(const QString &totale);

// "Magazzino.xls": 23 columns of header, width and the field they hold.
const std::vector<excel::Column> &colonneExport();
QStringList rigaExport(const ArticoloRecord &r);

} // namespace magazzino
