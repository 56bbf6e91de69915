#pragma once
// The return-report editor's contract search: the contract search over the
// year open in the return-report editor; a double-click with the caller tag
// "verbali_riconsegna" loads the chosen contract into that editor.
#include "contracts/frmTrovaContrattiRVD.h"

class TfrmTrovaVerbali : public TfrmTrovaContrattiRVD
{
    Q_OBJECT
public:
    explicit TfrmTrovaVerbali(QWidget *owner = nullptr);

    static inline QString UltimaRicerca;
};
