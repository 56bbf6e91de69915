#pragma once
// What a rental contract gives to a fine: the renter, the rental period and
// the vehicle, twenty values for the fine editor's boxes.
#include "contracts/ContrattoRecord.h"

#include <QString>

#include <utility>
#include <vector>

namespace multe {

// The editor box and the contract's value (trimmed), in the order of the
// boxes they fill.
std::vector<std::pair<QString, QString>> valoriDaContratto(const ContrattoRecord &c);

} // namespace multe
