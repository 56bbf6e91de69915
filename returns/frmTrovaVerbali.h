#pragma once
// The return-report editor's contract search: the contract search over the
// year open in the return-report editor; a double-click with the caller tag
// "verbali_riconsegna" loads the chosen contract into that editor.
#include "contracts/frmTrovaContrattiRVD.h"

#include <functional>

class TfrmTrovaVerbali : public TfrmTrovaContrattiRVD
{
    Q_OBJECT
public:
    explicit TfrmTrovaVerbali(QWidget *owner = nullptr);

    static inline QString UltimaRicerca;
};

namespace verbale {
// What the return-report editor's three lists (this search, the contracts to
// open and those to be settled) ask of the editor, which fills both in where
// it is built: what each caller tag does with the chosen contract
// ("verbali_riconsegna": the editor loads it), and the year file the lists
// scan (the one open in the editor; empty while there is none).
handback::Registry<ContrattoRecord> &consegne();
std::function<QString()> &archivioAperto();
} // namespace verbale
