/*
 * Checks an IBAN. The box is trimmed and upper-cased after each keystroke and holds at most 27
 * characters, and Enter moves to Controlla. Controlla says whether ControllaIban accepts the text,
 * then closes.
 */
#include "dialogs/frmIban.h"

#include "common/Text.h"
#include "dialogs/Verifiche.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

TfrmIban::TfrmIban(QWidget *owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("frmIban"));
    txtIban = new QLineEdit(this);
    txtIban->setObjectName(QStringLiteral("txtIban"));
    btnControlla = dlgkit::button(QStringLiteral("Controlla"), this, QStringLiteral("btnControlla"));
    btnChiudi = dlgkit::button(QStringLiteral("Chiudi"), this, QStringLiteral("btnChiudi"));
    dlgkit::checkDialogLayout(this, QStringLiteral(" Controllo IBAN"),
                              QStringLiteral("Immettere l'IBAN e premere il pulsante di controllo."), txtIban, 27,
                              btnControlla, btnChiudi);

    // After every keystroke the text is trimmed and turned to upper case.
    dlgkit::trimmedUpperRule(txtIban, nullptr, 27);
    kit::enterMovesTo(txtIban, btnControlla);

    connect(btnControlla, &QPushButton::clicked, this, &TfrmIban::btnControllaClick);
    connect(btnChiudi, &QPushButton::clicked, this, &TfrmIban::btnChiudiClick);
}

void TfrmIban::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a program-driven show puts the cursor in the box; a spontaneous show from the window
    // system leaves focus where it was.
    if (!event->spontaneous())
        txtIban->setFocus(Qt::OtherFocusReason);
}

void TfrmIban::btnControllaClick()
{
    const QString testo = text::trim(txtIban->text());
    // The box holds at most 27 characters, so this only catches shorter texts, such as one of 26
    // characters. The dialog stays open with focus back in the box.
    if (testo.size() != 27) {
        platform::avviso(QStringLiteral("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici."), this);
        txtIban->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (ControllaIban(testo))
        platform::informa(QStringLiteral("L'IBAN digitato è VALIDO."), this);
    else
        platform::avviso(QStringLiteral("Attenzione: l'IBAN digitato è ERRATO!"), this);
    // Reached after either the VALIDO or the ERRATO message: a 27-character text always ends the
    // dialog.
    accept();
}

void TfrmIban::btnChiudiClick()
{
    reject();
}
