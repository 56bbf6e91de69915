#pragma once
// Contract import into a fine: the user chooses a year, searches that year's
// contracts with up to ten filters and double-clicks one; its renter, rental
// period and vehicle go into the screen named by the caller tag, which
// registers what it receives:
//
//   multe::importazioni().add("multe", [](const ContrattoRecord &c, qint64 k) { ... });
#include "common/HandBacks.h"
#include "common/ui/ListDialog.h"
#include "common/ui/PannelloAnno.h"
#include "contracts/ContrattoRecord.h"

class QLineEdit;

class TfrmImpContrattiRVD : public lists::ArchiveListDialog<ContrattoRecord>, public lists::PannelloAnno
{
    Q_OBJECT
public:
    explicit TfrmImpContrattiRVD(QWidget *owner = nullptr);

    // Filters.
    QLineEdit *txtNumContratto = nullptr;
    QLineEdit *txtData = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtConducente = nullptr;
    QLineEdit *txtTariffa = nullptr;
    QLineEdit *txtMarca = nullptr;
    QLineEdit *txtTarga = nullptr;
    QLineEdit *txtDifetti = nullptr;
    QLineEdit *txtNote = nullptr;

    void btnApriClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    static inline QString s_ultimaRicerca;
};

namespace multe {
// The caller tags of the contract import and what each receives.
handback::Registry<ContrattoRecord> &importazioni();
} // namespace multe
