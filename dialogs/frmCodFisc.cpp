/*
 * Checks a codice fiscale. The box is trimmed and upper-cased after each keystroke and holds at
 * most 16 characters, and Enter moves to Controlla. Controlla says whether ControllaCodFisc
 * accepts the code, then closes.
 */
#include "dialogs/frmCodFisc.h"

#include "common/Text.h"
#include "dialogs/Verifiche.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmCodFisc::TfrmCodFisc(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCodFisc"));
    txtCodFisc = new QLineEdit(this);
    txtCodFisc->setObjectName(QStringLiteral("txtCodFisc"));
    btnControlla = dlgkit::button(QStringLiteral("Controlla"), this, QStringLiteral("btnControlla"));
    btnChiudi = dlgkit::button(QStringLiteral("Chiudi"), this, QStringLiteral("btnChiudi"));
    dlgkit::checkDialogLayout(this, QStringLiteral(" Controllo codice fiscale"),
                              QStringLiteral("Immettere il codice fiscale e premere il pulsante di controllo."),
                              txtCodFisc, 16, btnControlla, btnChiudi);

    // After every keystroke the text is trimmed and turned to upper case.
    dlgkit::trimmedUpperRule(txtCodFisc, nullptr, 16);
    kit::enterMovesTo(txtCodFisc, btnControlla);

    connect(btnControlla, &QPushButton::clicked, this, &TfrmCodFisc::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCodFisc::btnChiudiClick);
}

void TfrmCodFisc::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Focus goes to the box only on a show the program itself asks for, not on one the window
    // system sends.
    if (!event->spontaneous())
        txtCodFisc->setFocus(Qt::OtherFocusReason);
}

void TfrmCodFisc::btnControllaClick()
{
    const QString codice = text::upperAZ(txtCodFisc->text());
    // The length test runs on the upperAZ form of the text. Any other length, for example 15
    // characters, warns and keeps the dialog open with the cursor in the box.
    if (codice.size() != 16) {
        platform::avviso(QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici."), this);
        txtCodFisc->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ControllaCodFisc(codice))
        platform::informa(QStringLiteral("Il codice fiscale digitato è VALIDO."), this);
    else
        platform::avviso(QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO."), this);
    // Valid or not, a 16-character code ends the dialog after its message.
    accept();
}

void TfrmCodFisc::btnChiudiClick()
{
    reject();
}
