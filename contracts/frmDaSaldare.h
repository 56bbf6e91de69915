#pragma once
// The contracts of the year open in the contract editor that are still to be
// settled, in file order; a double-click loads one into the editor.
#include "common/ui/ListDialog.h"
#include "contracts/ContrattoRecord.h"

class TfrmDaSaldare : public lists::ArchiveListDialog<ContrattoRecord>
{
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget *owner = nullptr);

    static inline QString UltimaRicerca;
};
