#pragma once
// The contracts of the year open in the return-report editor, every one of
// them, in file order; a double-click loads one into the editor.
#include "contracts/frmDaSaldare.h"

class TfrmApriVerbale : public TfrmDaSaldare
{
    Q_OBJECT
public:
    explicit TfrmApriVerbale(QWidget *owner = nullptr);

    static inline QString UltimaRicerca;
};
