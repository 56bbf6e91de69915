/*
 * Copies the contract's box captions once and clears every caption outside campiPropri, so only
 * the fields the save owns stay named; box 1 takes its own wording.
 */
#include "returns/DidascalieVerbale.h"

#include "contracts/DidascalieContratto.h"
#include "returns/SchedaVerbale.h"

#include <algorithm>

namespace verbale {

const archive::BoxCaptions &didascalie()
{
    static const archive::BoxCaptions t = [] {
        archive::BoxCaptions b = contratti::didascalie();
        const std::vector<int> &propri = campiPropri();
        for (std::size_t i = 0; i < b.size(); ++i)
            if (std::find(propri.begin(), propri.end(), int(i)) == propri.end())
                b[i].caption.clear();
        b[1].caption = QStringLiteral("Rif. Contratto n.");
        return b;
    }();
    return t;
}

} // namespace verbale
