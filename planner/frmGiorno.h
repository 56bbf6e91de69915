#pragma once
// The day booking dialog: books one day of the planner, changes its text or
// frees it. The caller names the day in lblMemory (its key, "mar_05").
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmGiorno : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGiorno(QWidget *owner);

    QLabel *infCamera, *infGiorno, *icoIstruzioni;
    QLineEdit *txtPrenotazione;
    QToolButton *cmdCancella, *cmdClipboard;
    QLabel *icoLibera, *icoOccupata, *icnLibera, *icnOccupata;
    QPushButton *btnChiudi, *btnAnnulla;
    QLabel *lblMemory;

    void btnChiudiClick();
    void btnAnnullaClick() { reject(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void indicatore();
};
