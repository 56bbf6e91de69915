#pragma once
// Quote search: ten filters over the year open in the quote editor; a
// double-click loads the chosen quote into the editor.
#include "common/ui/ListDialog.h"
#include "quotes/PreventivoRecord.h"

class QLineEdit;

class TfrmTrovaPreventivi : public lists::ArchiveListDialog<PreventivoRecord>
{
    Q_OBJECT
public:
    explicit TfrmTrovaPreventivi(QWidget *owner = nullptr);

    QLineEdit *txtNumFatt, *txtData, *txtCliente, *txtViaCliente, *txtCittaCliente, *txtPagamento, *txtIvaCliente,
        *txtCodFiscCliente, *txtRiferimenti, *txtNote;

    static inline QString UltimaRicerca;
};
