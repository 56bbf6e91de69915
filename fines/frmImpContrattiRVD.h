#pragma once
// Contract import into a fine: the user chooses a year, searches that year's
// contracts with up to ten filters and double-clicks one; its renter, rental
// period and vehicle go into the screen named by the caller tag, which
// registers what it receives:
//
//   multe::importazioni().add("multe", [](const ContrattoRecord &c, qint64 k) { ... });
#include "common/HandBacks.h"
#include "common/ui/ListDialog.h"
#include "contracts/ContrattoRecord.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TfrmImpContrattiRVD : public lists::ArchiveListDialog<ContrattoRecord>
{
    Q_OBJECT
public:
    explicit TfrmImpContrattiRVD(QWidget *owner = nullptr);

    // Year panel, in front when the dialog opens.
    QWidget *panAnno = nullptr;
    QLabel *lblTitolo = nullptr;
    QLabel *lblInfoAnno = nullptr;
    QLineEdit *txtAnno = nullptr;
    QPushButton *btnApri = nullptr;
    QPushButton *btnClose = nullptr;
    QPushButton *btnNoCerca = nullptr;
    QLabel *lblInfo01 = nullptr;
    QLabel *lblInfo02 = nullptr;
    QLabel *lblFile = nullptr; // hidden: the chosen year's contract file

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
