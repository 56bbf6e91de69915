/*
 * Declares the change-password window with three masked fields, each wrapped in a focus frame,
 * plus OK and close buttons. It also declares the global screen handle the login window uses to
 * open it.
 */
#pragma once
// The password-change window.
#include "common/ui/Screens.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class FocusFrame;

class TfrmCambiaPassword : public QWidget
{
    Q_OBJECT
public:
    TfrmCambiaPassword();

    QLineEdit *txtPasswordOld;
    QLineEdit *txtPasswordNew;
    QLineEdit *txtConferma;
    FocusFrame *effPasswordOld;
    FocusFrame *effPasswordNew;
    FocusFrame *effConferma;
    QPushButton *cmdOK;
    QPushButton *cmdEsci;
    // Hidden; set to the stored password when OK is clicked.
    QLabel *lblMemory;

    void cmdOKClick();
    void cmdEsciClick();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void aggiornaOK();
};

extern screens::Screen<TfrmCambiaPassword> frmCambiaPassword;
