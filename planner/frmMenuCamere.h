#pragma once
// The planner chooser: a year and a vehicle of the fleet, then "Apri" opens
// the planner of that plate and year. Its result lives in its hidden labels,
// which the planner reads when it opens and saves.
#include "common/ui/Screens.h"
#include "planner/ElencoVeicoli.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>

#include <vector>

class TfrmMenuCamere : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuCamere(QWidget *parent = nullptr);

    QWidget *panContainer;
    QLabel *icoLetto, *icoTitolo, *Image1;
    QLabel *lblInformazioni, *titAnno;
    QLineEdit *txtAnnoFatture;
    QPushButton *btnApriFatture;
    QLabel *icoMano;
    QListWidget *lstRecords;
    QToolButton *imgGuida, *imgEsci;
    // State and result: "avvio" or "planning", the planner file, the vehicle.
    QLabel *lblMemory, *lblFile, *lblVeicolo, *lblMarca, *lblModello, *lblTarga;

    void formShow();
    // Fills the vehicle labels from the selected line (mouse or keyboard).
    void lstRecordsClick();
    void btnApriFattureClick();
    void imgGuidaClick();
    void imgEsciClick() { close(); }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void svuotaVeicolo();
    std::vector<planner::VoceVeicolo> m_voci;
    bool m_riempimento = false;
};

extern screens::Screen<TfrmMenuCamere> frmMenuCamere;
