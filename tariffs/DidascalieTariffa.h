#pragma once
// The tariff editor's boxes by the fields of the record they show, with the
// captions its window gives them: the save's question names by them the
// boxes another work station changed.
#include "common/ChangedBoxes.h"

namespace tariffe {

const archive::BoxCaptions &didascalie();

} // namespace tariffe
