#pragma once
// What the lookups hand to the contract editor: the editor's controls by name
// and the values they receive from the chosen customer, vehicle or tariff
// (the booking import's are prenotazioni::valoriContratto).
#include "customers/ClienteRecord.h"
#include "fleet/AutomezzoRecord.h"
#include "tariffs/TariffaRecord.h"

#include <QString>

#include <utility>
#include <vector>

namespace contratti {

using Valori = std::vector<std::pair<QString, QString>>;

// The 17 customer controls.
Valori valoriCliente(const ClienteRecord &r);
// The 7 vehicle controls.
Valori valoriVeicolo(const AutomezzoRecord &r);
// The 6 tariff controls (not txtTotale).
Valori valoriTariffa(const TariffaRecord &r);

} // namespace contratti
