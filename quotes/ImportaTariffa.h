#pragma once
// What the tariff import hands to a quote line: the caller tag of each line
// and the values a tariff gives.
#include "tariffs/TariffaRecord.h"

#include <QString>

#include <array>

namespace preventivi {

// The caller tag of item line `riga` (0..29): "pre_art_01" .. "pre_art_30".
QString tagRiga(int riga);

// A tariff's values for a quote, each trimmed and whole (the quote's save
// cuts them to its fields): the line's tariff type, description and unit
// price (the amount as stored), and the quote's six vehicle values in the
// order of the editor's labels: vehicle type, class, pick-up, return, fuel,
// seats.
struct TariffaImportata
{
    QString tipo, descrizione, prezzo;
    std::array<QString, 6> veicolo;
};
TariffaImportata daTariffa(const TariffaRecord &r);

} // namespace preventivi
