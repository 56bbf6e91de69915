#pragma once
// The contracts of the year open in the return-report editor that are still
// to be settled, in file order; a double-click loads one into the editor.
#include "contracts/frmDaSaldare.h"

class TfrmVerbaliDaSaldare : public TfrmDaSaldare
{
    Q_OBJECT
public:
    explicit TfrmVerbaliDaSaldare(QWidget *owner = nullptr);

    static inline QString UltimaRicerca;
};
