#pragma once
// The return-report editor's boxes by the fields of the contract: the fields
// it owns, named as its window captions them (the contract's captions, the
// number "Rif. Contratto n."); the fields it only carries are not named, as
// its save neither compares nor writes them.
#include "common/ChangedBoxes.h"

namespace verbale {

const archive::BoxCaptions &didascalie();

} // namespace verbale
