#pragma once
// Contract search: up to ten criteria over the year open in the contract
// editor; a double-click loads the chosen contract into the editor. The
// return-report editor's search is the same window over its own year
// (returns/frmTrovaVerbali.h).
#include "common/ui/ListDialog.h"
#include "contracts/ContrattoRecord.h"

#include <functional>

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

namespace contratti {
// What the contract lists (the search and the contracts to be settled) ask of
// the contract editor, which fills both in where it is built: what each caller
// tag does with the chosen contract ("contrattirvd": the editor loads it), and
// the year file the lists scan (the one open in the editor; empty while there
// is none).
handback::Registry<ContrattoRecord> &consegne();
std::function<QString()> &archivioAperto();
} // namespace contratti
