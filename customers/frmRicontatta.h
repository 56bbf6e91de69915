#pragma once
// The customers to be called back: the list of those flagged "Da
// ricontattare"; a double-click loads the customer into the editor.
#include "customers/ClienteRecord.h"
#include "common/ui/ListDialog.h"

class TfrmRicontatta : public lists::ArchiveListDialog<ClienteRecord>
{
    Q_OBJECT
public:
    explicit TfrmRicontatta(QWidget *owner);

    static inline QString UltimaRicerca;
};
