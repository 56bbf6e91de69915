#pragma once
// The customer search of the customer editor and the customer lookup of the
// booking, contract and quote editors and of the income summary: ten filters,
// the list of matching customers, and on a double-click the chosen customer
// written into the window named by the caller tag in lblMemory.
#include "customers/ClienteRecord.h"
#include "common/ui/ListDialog.h"

class QLineEdit;

class TfrmTrovaClienti : public lists::ArchiveListDialog<ClienteRecord>
{
    Q_OBJECT
public:
    explicit TfrmTrovaClienti(QWidget *owner);

    QLineEdit *txtCognome, *txtDitta, *txtPartitaIva, *txtCodFisc, *txtComuneRes, *txtNumPat, *txtConducente,
        *txtCodiceDest, *txtQuestioni, *txtNote;

    // The last find text, shared by every opening in the run.
    static inline QString UltimaRicerca;
};

namespace clienti {
// The caller tags of the lookup: each screen that receives customers
// registers its entry (the chosen customer and its record number) where it is
// built, e.g. clienti::consegne().add("clienti", ...) in the customer editor.
handback::Registry<ClienteRecord> &consegne();
} // namespace clienti
