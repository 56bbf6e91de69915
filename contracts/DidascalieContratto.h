#pragma once
// The contract editor's boxes by the fields of the record they show, with
// the captions its window gives them: the save's question names by them the
// boxes another work station changed. The return-report editor names its
// own fields from the same captions.
#include "common/ChangedBoxes.h"

namespace contratti {

const archive::BoxCaptions &didascalie();

} // namespace contratti
