#pragma once
// Pending fines: every fine of "Multe.pro" whose appeal is still pending, in
// file order, listed when the dialog opens; a double-click loads the chosen
// fine into the fine editor, which registers that hand-back (no caller tag).
#include "common/ui/ListDialog.h"
#include "fines/MultaRecord.h"

class TfrmSospeso : public lists::ArchiveListDialog<MultaRecord>
{
    Q_OBJECT
public:
    explicit TfrmSospeso(QWidget *owner = nullptr);

    static void registraRitorno(HandBack ritorno);

private:
    static inline QString s_ultimaRicerca;
};
