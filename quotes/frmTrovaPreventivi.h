#pragma once
// Quote search: ten filters over the year open in the quote editor; a
// double-click hands the chosen quote to the caller tag in lblMemory.
#include "common/ui/ListDialog.h"
#include "quotes/PreventivoRecord.h"

#include <functional>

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

namespace preventivi {
// What the quote lists (the search and the quotes on hold) ask of the quote
// editor, which fills both in where it is built: what each caller tag does with
// the chosen quote ("preventivi": the editor loads it), and the year file the
// lists scan (the one open in the editor; empty while there is none).
handback::Registry<PreventivoRecord> &consegne();
std::function<QString()> &archivioAperto();
} // namespace preventivi
