/*
 * Checks an Italian VAT number typed by the user. The box takes only digits, at most 11, and Enter
 * moves the focus to "Controlla". The check rejects any length other than 11 and leaves the dialog
 * open. Otherwise it reports the number as valid, naming the issuing office, or as wrong, and then
 * closes.
 */
#include "dialogs/frmPartitaIva.h"

#include "common/Text.h"
#include "dialogs/Verifiche.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmPartitaIva::TfrmPartitaIva(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmPartitaIva"));
    txtPartitaIva = new QLineEdit(this);
    txtPartitaIva->setObjectName(QStringLiteral("txtPartitaIva"));
    btnControlla = dlgkit::button(QStringLiteral("Controlla"), this, QStringLiteral("btnControlla"));
    btnChiudi = dlgkit::button(QStringLiteral("Chiudi"), this, QStringLiteral("btnChiudi"));
    // 11 sets the box's width to fit a full VAT number.
    dlgkit::checkDialogLayout(this, QStringLiteral(" Controllo partita IVA"),
                              QStringLiteral("Immettere il numero di partita IVA e premere il pulsante di controllo."),
                              txtPartitaIva, 11, btnControlla, btnChiudi);

    // Digits only, typed or pasted.
    kit::setTypingRule(txtPartitaIva, kit::digitsOnly(11));
    dlgkit::onlyDigitKeys(txtPartitaIva);
    kit::enterMovesTo(txtPartitaIva, btnControlla);

    connect(btnControlla, &QPushButton::clicked, this, &TfrmPartitaIva::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmPartitaIva::btnChiudiClick);
}

void TfrmPartitaIva::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The focus goes to the box only on the program's own show, not on a restore by the window
    // system.
    if (!event->spontaneous())
        txtPartitaIva->setFocus(Qt::OtherFocusReason);
}

void TfrmPartitaIva::btnControllaClick()
{
    const QString numero = text::upperAZ(txtPartitaIva->text());
    // A short entry, for example 10 digits, gets a warning and the focus goes back to the box,
    // with the dialog still open.
    if (numero.size() != 11) {
        platform::avviso(QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici."), this);
        txtPartitaIva->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ControllaPartitaIva(numero)) {
        platform::informa(QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                         "E' stato rilasciato dall'Ufficio IVA del Comune di ")
                              + UfficioIva(Estrai(numero, 8, 3)) + QStringLiteral("."),
                          this);
    } else {
        platform::avviso(QStringLiteral("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                        "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato."),
                         this);
    }
    // Closes with Accepted after either message; only the length error keeps the dialog open.
    accept();
}

void TfrmPartitaIva::btnChiudiClick()
{
    reject();
}
