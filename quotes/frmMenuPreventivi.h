#pragma once
// The entry screen of the quotes: the user gives a calendar year and opens
// that year's quote file in the quote editor.
#include "common/ui/Screens.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

class TfrmMenuPreventivi : public QWidget
{
    Q_OBJECT

public:
    explicit TfrmMenuPreventivi(QWidget *parent = nullptr);
    ~TfrmMenuPreventivi() override;

    QLineEdit *txtAnnoPreventivi = nullptr;
    QPushButton *btnApriPreventivi = nullptr;
    QLabel *titAnnoPreventivi = nullptr;
    QLabel *intAnnoPreventivi = nullptr;
    QLabel *lblInfo = nullptr;
    QLabel *lblMemory = nullptr; // hidden: "avvio" or "preventivi"
    QToolButton *imgGuida = nullptr;
    QToolButton *imgEsci = nullptr;
    QLabel *lnkWeb = nullptr;
    QToolButton *imgEmail = nullptr;

    void btnApriPreventiviClick();
    void imgGuidaClick();
    void lnkWebClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

extern screens::Screen<TfrmMenuPreventivi> frmMenuPreventivi;
