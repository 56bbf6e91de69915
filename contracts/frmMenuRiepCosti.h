#pragma once
// The income summary launcher: the year, the optional tax-code and plate
// filters and the two ends of the period; "Visualizza riepilogo" opens the
// summary list of the contracts signed in the period.
#include "common/ui/Screens.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuRiepCosti : public QWidget
{
    Q_OBJECT
public:
    explicit TfrmMenuRiepCosti(QWidget *parent = nullptr);
    ~TfrmMenuRiepCosti() override;

    QLineEdit *txtAnno = nullptr;
    QLineEdit *txtEsecutore = nullptr; // tax-code filter
    QToolButton *impCodFisc = nullptr;
    QLineEdit *txtCCP = nullptr;       // plate filter
    QToolButton *Image1 = nullptr;
    QComboBox *txtGiornoInizio = nullptr, *txtMeseInizio = nullptr;
    QComboBox *txtGiornoFine = nullptr, *txtMeseFine = nullptr;
    QLabel *lblAnnoInizio = nullptr, *lblAnnoFine = nullptr;
    QLabel *lblDataInizio = nullptr, *lblDataFine = nullptr, *lblFile = nullptr; // hidden
    QLabel *lblAttendere = nullptr;
    QPushButton *btnVisualizza = nullptr, *btnEsci = nullptr;

    void btnVisualizzaClick();
    void impCodFiscClick();
    void Image1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
};

extern screens::Screen<TfrmMenuRiepCosti> frmMenuRiepCosti;
