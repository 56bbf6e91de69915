/*
 * Checks a credit-card number, whether typed or written in by the caller. The box takes only
 * digits, up to 30, and Enter moves to Controlla. Controlla reports the outcome in a message box
 * and then closes the dialog; the dialog's result is all the caller gets back.
 */
#include "dialogs/frmCarta.h"

#include "common/Text.h"
#include "dialogs/Verifiche.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmCarta::TfrmCarta(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmCarta"));
    txtNumero = new QLineEdit(this);
    txtNumero->setObjectName(QStringLiteral("txtNumero"));
    btnControlla = dlgkit::button(QStringLiteral("Controlla"), this, QStringLiteral("btnControlla"));
    btnChiudi = dlgkit::button(QStringLiteral("Chiudi"), this, QStringLiteral("btnChiudi"));
    dlgkit::checkDialogLayout(this, QStringLiteral(" Controllo carta di credito"),
                              QStringLiteral("Immettere il numero di carta di credito e premere il pulsante di controllo."),
                              txtNumero, 30, btnControlla, btnChiudi);

    // Digits only, typed or pasted; the whole text trimmed after each edit.
    dlgkit::trimmedUpperRule(txtNumero, kit::isDigit, 30);
    dlgkit::onlyDigitKeys(txtNumero);
    kit::enterMovesTo(txtNumero, btnControlla);

    connect(btnControlla, &QPushButton::clicked, this, &TfrmCarta::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmCarta::btnChiudiClick);
}

void TfrmCarta::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show the program asks for puts the cursor in the box, not one the window system
    // sends, such as a restore, so the user can type at once.
    if (!event->spontaneous())
        txtNumero->setFocus(Qt::OtherFocusReason);
}

void TfrmCarta::btnControllaClick()
{
    const QString testo = text::trim(txtNumero->text());
    // An empty or all-blank number keeps the dialog open with the cursor back in the box; every
    // later path closes it.
    if (testo.isEmpty()) {
        platform::avviso(QStringLiteral("Attenzione: immettere il numero di carta di credito prima di premere il pulsante di controllo."), this);
        txtNumero->setFocus(Qt::OtherFocusReason);
        return;
    }
    // ControllaCarta gets the box text as it stands; only a result from 3 to 6 counts as a good
    // number, and that same value then picks the family. A result of 2 or 7, for example, gives
    // the ERRATO warning.
    const int prima = ControllaCarta(txtNumero->text());
    if (prima < 3 || prima > 6) {
        platform::avviso(QStringLiteral("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                        "Non è quindi possibile fornire informazioni relative al tipo di carta di credito."),
                         this);
    } else {
        // A 3 whose first two characters name no family closes without a message.
        const QString famiglia = FamigliaCarta(prima, testo);
        if (!famiglia.isEmpty())
            platform::informa(QStringLiteral("Il numero di carta di credito ") + testo + QStringLiteral(" risulta valido.")
                                  + QStringLiteral("\r\n\r\n") + QStringLiteral("La carta di credito è del tipo ")
                                  + famiglia + QStringLiteral("."),
                              this);
    }
    // Reached after the warning, after the family message or after no message at all: once a
    // number was given, the check always closes the dialog.
    accept();
}

void TfrmCarta::btnChiudiClick()
{
    reject();
}
