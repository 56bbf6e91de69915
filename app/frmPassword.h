/*
 * Declares the login window with its password field in a focus frame and its OK, exit and
 * change-password buttons. It also declares the global screen handle other windows use to return
 * to it.
 */
#pragma once
// The login window: the first window of the program.
#include "common/ui/Screens.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class FocusFrame;

class TfrmPassword : public QWidget
{
    Q_OBJECT
public:
    TfrmPassword();

    QLabel *lblIstruzioni;
    QLineEdit *txtPassword;
    FocusFrame *effPassword;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    QPushButton *btnCambiaPassword;
    QLabel *lblMemory;

    void cmdOKClick();
    void cmdEsciClick();
    void btnCambiaPasswordClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void aggiornaOK();
    // True once Esci has started ending the program.
    bool m_ending = false;
};

extern screens::Screen<TfrmPassword> frmPassword;
