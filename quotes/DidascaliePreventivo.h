#pragma once
// The quote editor's boxes by the fields of the record they show, with the
// captions its window gives them: the save's question names by them the
// boxes another work station changed.
#include "common/ChangedBoxes.h"

namespace preventivi {

const archive::BoxCaptions &didascalie();

} // namespace preventivi
