#pragma once
// Contract search: up to ten criteria over the year open in the contract
// editor; a double-click loads the chosen contract into the editor.
#include "common/ui/ListDialog.h"
#include "contracts/ContrattoRecord.h"

class QLineEdit;

class TfrmTrovaContrattiRVD : public lists::ArchiveListDialog<ContrattoRecord>
{
    Q_OBJECT
public:
    explicit TfrmTrovaContrattiRVD(QWidget *owner = nullptr);

    QLineEdit *txtNumContratto, *txtData, *txtCliente, *txtCodFisc, *txtConducente, *txtTariffa, *txtMarca,
        *txtTarga, *txtDifetti, *txtNote;

    static inline QString UltimaRicerca;
};
