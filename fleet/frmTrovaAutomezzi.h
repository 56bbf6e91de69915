#pragma once
// Vehicle search and lookup: up to ten filters over "Parco_Automezzi.pro",
// the matching vehicles as list lines, and on a double-click the chosen
// vehicle written into the window named by the caller tag in lblMemory.
#include "common/ui/ListDialog.h"
#include "fleet/AutomezzoRecord.h"

class QLineEdit;

class TfrmTrovaAutomezzi : public lists::ArchiveListDialog<AutomezzoRecord>
{
    Q_OBJECT
public:
    explicit TfrmTrovaAutomezzi(QWidget *owner = nullptr);

    QLineEdit *txtTipo, *txtDestinazione, *txtMarca, *txtModello, *txtTarga, *txtStato, *txtAutista,
        *txtMeccanico, *txtProprietario, *txtNote;

    // The last find text, shared by every opening.
    static inline QString s_ultimaRicerca;
};

namespace autoparco {
// The caller tags of the lookup: each screen that receives vehicles registers
// its entry where it is built, e.g. autoparco::consegne().add("prenotazioni", ...).
handback::Registry<AutomezzoRecord> &consegne();
} // namespace autoparco
