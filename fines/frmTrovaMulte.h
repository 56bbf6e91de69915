#pragma once
// Fine search: ten filters over "Multe.pro", the fines listed in file order;
// a double-click loads the chosen fine into the screen named by the caller
// tag.
//
// The screen registers its tag and what it does with the chosen record:
//
//   multe::consegne().add("multe", [](const MultaRecord &r, qint64 k) { ... });
#include "common/HandBacks.h"
#include "common/ui/ListDialog.h"
#include "fines/MultaRecord.h"

class QLineEdit;

class TfrmTrovaMulte : public lists::ArchiveListDialog<MultaRecord>
{
    Q_OBJECT
public:
    explicit TfrmTrovaMulte(QWidget *owner = nullptr);

    QLineEdit *txtNumVerb = nullptr;
    QLineEdit *txtDataVerb = nullptr;
    QLineEdit *txtEnteVerb = nullptr;
    QLineEdit *txtAgente = nullptr;
    QLineEdit *txtCliente = nullptr;
    QLineEdit *txtCodFisc = nullptr;
    QLineEdit *txtTarga = nullptr;
    QLineEdit *txtInfrazione = nullptr;
    QLineEdit *txtArticolo = nullptr;
    QLineEdit *txtEsito = nullptr;

private:
    static inline QString s_ultimaRicerca;
};

namespace multe {
// The caller tags of the fine search and what each receives.
handback::Registry<MultaRecord> &consegne();
} // namespace multe
