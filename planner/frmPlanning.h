#pragma once
// The planner: the year of one vehicle as a grid of 366 days. The days live
// in one model (planner::Anno); the grid and the day objects are drawn from
// it, and every write of a day goes through scriviGiorno, which keeps the
// free and booked pictures in step with the text.
#include "common/ui/Screens.h"
#include "planner/PlannerFile.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QWidget>

class PlannerGrid;

class TfrmPlanning : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmPlanning(QWidget *parent = nullptr);

    QWidget *panContainer;
    QLabel *icoTitolo;
    QToolButton *cmdIntervallo, *cmdRiepilogo, *cmdAnteprima, *cmdStampa, *cmdGuida, *cmdEsci;
    QToolButton *cmdSalva, *cmdNuovo; // never shown: opening and closing run them
    QLabel *lblCampo001, *lblCampo002, *lblCampo003, *lblCampo004;
    QLineEdit *txtVeicolo, *txtMarca, *txtModello, *txtTarga;
    QLabel *icoAnno, *txtAnno;
    PlannerGrid *grid;
    QLabel *panInfo, *lblPosizione;

    // The days.
    const planner::Anno &anno() const { return m_anno; }
    QString testoGiorno(int slot) const { return m_anno.testi[std::size_t(slot)]; }
    bool prenotato(int slot) const { return m_anno.prenotato(slot); }
    // Writes a day's text; the day shows booked exactly when it is not blank.
    // A read-only planner changes nothing.
    void scriviGiorno(int slot, const QString &testo);
    // True when the opening found a file it could not read whole: the planner
    // is then read-only for that file, and the close never writes it.
    bool caricamentoFallito() const { return m_nonLetto; }

    // Commands.
    void cmdNuovoClick();
    bool cmdSalvaClick();
    void cmdGuidaClick();
    // A click on a day: the day booking dialog (29 February only in a leap year).
    void occGiornoClick(int slot);
    void cmdIntervalloClick();
    void cmdRiepilogoClick();
    void cmdAnteprimaClick();
    void cmdStampaClick();
    void cmdEsciClick() { close(); }
    void formShow();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // In a read-only planner: says why nothing can be booked and answers true.
    bool solaLettura();

    planner::Anno m_anno;
    planner::Anno m_caricato; // the days as the file held them when the planner opened
    bool m_nonLetto = false;
    bool m_riscrivi = false;     // the last close left the file half written: the next writes the year whole
    QString m_avvisoChiusura;    // what a close that could not write says
};

extern screens::Screen<TfrmPlanning> frmPlanning;
