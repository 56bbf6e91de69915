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
// What a caller tag receives: the chosen customer and its record number,
// written into the caller's controls through its global pointer.
using Consegna = void (*)(const ClienteRecord &, qint64);
struct ConsegnaCliente
{
    const char *tag;
    Consegna scrivi;
};
// The tags the lookup knows, in the order they are compared. A screen that
// receives customers adds its entry here when it is built.
const std::vector<ConsegnaCliente> &consegneCliente();
} // namespace clienti
