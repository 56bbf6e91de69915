/*
 * Copies a chosen customer or vehicle record into the booking editor's fields, and does nothing
 * while the editor does not exist.
 */
#include "bookings/ui/ConsegnePrenotazioni.h"

#include "bookings/frmPrenotazioni.h"

#include <QLineEdit>

// The record number is ignored; only the record's fields are used.
void clienteInPrenotazione(const ClienteRecord &r, qint64)
{
    // With no editor built, the chosen record is dropped.
    if (!frmPrenotazioni)
        return;
    // Surname and name are joined by one space, so surname A and name B become "A B".
    frmPrenotazioni->txtCliente->setText(r.Cognome.get() + u' ' + r.Nome.get());
    frmPrenotazioni->txtCodFisc->setText(r.CodFisc.get());
    frmPrenotazioni->txtRecapito->setText(r.Recapito.get());
    frmPrenotazioni->txtTelCel->setText(r.TelCel.get());
    frmPrenotazioni->txtEmail->setText(r.Email.get());
}

void veicoloInPrenotazione(const AutomezzoRecord &r, qint64)
{
    if (!frmPrenotazioni)
        return;
    frmPrenotazioni->txtVeicolo->setText(r.Tipo.get());
    frmPrenotazioni->txtMarca->setText(r.Marca.get());
    frmPrenotazioni->txtModello->setText(r.Modello.get());
    frmPrenotazioni->txtColore->setText(r.Colore.get());
    frmPrenotazioni->txtAlimentazione->setText(r.Alimentazione.get());
    frmPrenotazioni->txtTarga->setText(r.Targa.get());
    frmPrenotazioni->txtPosti->setText(r.Posti.get());
}
