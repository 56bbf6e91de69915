#pragma once
// The quotes on hold of the year open in the quote editor, in file order; a
// double-click loads one into the editor (its "preventivi" entry in
// preventivi::consegne(), whatever the caller tag).
#include "common/ui/ListDialog.h"
#include "quotes/PreventivoRecord.h"

class TfrmSospesi : public lists::ArchiveListDialog<PreventivoRecord>
{
    Q_OBJECT
public:
    explicit TfrmSospesi(QWidget *owner = nullptr);

    static inline QString UltimaRicerca;
};
