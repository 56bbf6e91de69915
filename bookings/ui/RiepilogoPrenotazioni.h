#pragma once
// The three booking summaries (year, month, day): the bookings of the year
// open in the booking editor that leave in the period, in order of departure,
// exported to "Prenotazioni_Veicoli.xls" with the sort key as 19th column.
// The monthly and daily summaries first show a chooser (panAnno).
#include "bookings/Prenotazioni.h"
#include "common/ui/ExportDialog.h"

class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

class RiepilogoPrenotazioni : public excel::ExportDialog
{
    Q_OBJECT
public:
    RiepilogoPrenotazioni(QWidget *owner, const QString &name, const QString &caption, prenotazioni::Periodo periodo);

    // The summaries' settings, their guide page included.
    static excel::ExportSettings impostazioni();

    // Chooser (monthly and daily only).
    QWidget *panAnno = nullptr;
    QComboBox *cboSelezione = nullptr;
    QComboBox *cboGiorno = nullptr;
    QLabel *lblAnno = nullptr;
    QLabel *lblApri = nullptr;
    QPushButton *btnVisualizza = nullptr;
    QToolButton *icoGuida = nullptr;
    QToolButton *icoEsci = nullptr;

    void btnVisualizzaClick();

protected:
    bool fill(excel::GridModel &grid) override;
    void showEvent(QShowEvent *event) override;

private:
    // Reads the year's file and fills the grid; false when the file could not
    // be read. `empty` tells a file without records.
    bool elenca(excel::GridModel &grid, bool &empty);

    prenotazioni::Periodo m_periodo;
    bool m_elenca = false;
};
