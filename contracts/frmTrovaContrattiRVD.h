#pragma once
// Contract search: up to ten criteria over the year open in the contract
// editor; a double-click loads the chosen contract into the editor. The
// return-report editor's search is the same window over its own year
// (returns/frmTrovaVerbali.h).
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

protected:
    // The search of another editor: the window's name and last find text, the
    // file of the year the editor has open, the caller tag it answers to and
    // what loads the chosen contract into the editor.
    TfrmTrovaContrattiRVD(QWidget *owner, const QString &name, QString *ultimaRicerca,
                          std::function<QString()> anno, const QString &tag, HandBack carica);
};
