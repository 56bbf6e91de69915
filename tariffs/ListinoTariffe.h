#pragma once
// The plain work of the price-list view, the tariff search and the export:
// which tariffs a price list holds, the list lines, the printed total and the
// export columns.
#include "common/ListLines.h"
#include "tariffs/TariffaRecord.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace tariffe {

// True when the tariff belongs to the price list named `nome` (trimmed): its
// Listino contains the name, A-Z folded; an empty name takes every tariff.
bool inListino(const TariffaRecord &r, const QString &nome);
// The heading of the list: the name, or "Tutti i listini in archivio.".
QString titoloListino(const QString &nome);

// The line of a tariff in the price-list view (sorted by the description in
// the price list) and in the tariff search (sorted by tariff code).
QString lineaListino(const TariffaRecord &r);
QString lineaTariffa(const TariffaRecord &r);
void lineaListino(const TariffaRecord &r, lists::ListLine &l);
void lineaTariffa(const TariffaRecord &r, lists::ListLine &l);

// The printed price list: the title and the two closing lines after the
// list's own.
QString titoloStampaListino(const QString &intestazione);
QStringList chiusuraStampaListino(const QString &totale);

// The guide of the price-list view.
QString titoloGuidaListino();
QString testoGuidaListino();

// One column of "Tariffario.xls": header, width, the field (0..24) and
// whether the grid lets the user type in it.
struct ColonnaExport
{
    QString intestazione;
    int larghezza;
    int campo;
    bool modificabile;
};
const std::vector<ColonnaExport> &colonneExport();
// The row of a tariff: the 25 fields trimmed, in column order.
QStringList rigaExport(const TariffaRecord &r);

} // namespace tariffe
