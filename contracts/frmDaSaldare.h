#pragma once
// The contracts of the year open in the contract editor that are still to be
// settled, in file order; a double-click loads one into the editor. The
// return-report editor's two lists are the same window (returns/).
#include "common/ui/ListDialog.h"
#include "contracts/ContrattoRecord.h"

class TfrmDaSaldare : public lists::ArchiveListDialog<ContrattoRecord>
{
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget *owner = nullptr);

    static inline QString UltimaRicerca;

protected:
    // The same list for another editor: the window's name, caption, print
    // title and last find text, the file of the year the editor has open,
    // whether only the contracts to be settled are listed, and what loads
    // the chosen contract into the editor.
    struct Uso
    {
        QString name, caption, printTitle;
        QString *ultimaRicerca;
        std::function<QString()> anno;
        bool soloDaSaldare;
        HandBack carica;
    };
    TfrmDaSaldare(QWidget *owner, Uso uso);
};
