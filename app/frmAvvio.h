#pragma once
// The main menu: twelve application buttons, guide, about box, the maker's
// web page and the exit.
#include "app/GuidaAvvio.h"
#include "common/ui/Screens.h"

#include <QWidget>

#include <array>

class QLabel;
class QToolButton;

class TfrmAvvio : public QWidget
{
    Q_OBJECT
public:
    TfrmAvvio();

    std::array<QToolButton *, 12> imgApp{};
    std::array<QLabel *, 12> btnApp{};
    QToolButton *imgGuida;
    QToolButton *imgEsci;
    QToolButton *imgSito;
    QToolButton *imgInfo;

    // Shows application window n (1..12) and hides the menu; a window that is
    // not part of this build does nothing.
    void imgAppClick(int n);
    void imgGuidaClick();
    void imgInfoClick();
    void imgSitoClick();
    void imgEsciClick();

    // The object name of the window each button opens.
    static QString windowOf(int n);

protected:
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

extern screens::Screen<TfrmAvvio> frmAvvio;

// The maker's web page.
QString sitoProduttore();
