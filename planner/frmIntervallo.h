#pragma once
// The interval booking dialog: a start and an end day of the planner's year,
// picked from drop-down lists only, and one customer text for every day
// between them.
#include <QDialog>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmIntervallo : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmIntervallo(QWidget *owner);

    QLabel *infCamera, *lblCampo03, *lblCampo02;
    QGroupBox *grpDataInizio, *grpDataFine;
    QComboBox *txtGiornoInizio, *txtMeseInizio, *txtGiornoFine, *txtMeseFine;
    QFrame *effGiornoInizio, *effMeseInizio, *effGiornoFine, *effMeseFine;
    QLabel *lblAnnoInizio, *lblAnnoFine, *lblDataInizio, *lblDataFine;
    QLineEdit *txtPrenotazione;
    QToolButton *cmdClipboard, *cmdCancella;
    QPushButton *btnChiudi, *btnAnnulla;
    QLabel *lblMemory;

    void btnChiudiClick();
    void btnAnnullaClick() { reject(); }

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *prossimo(QComboBox *picker) const;
    QFrame *evidenza(QComboBox *picker) const;
};
