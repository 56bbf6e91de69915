#pragma once
// What the customer and vehicle lookups write into the booking editor for the
// caller tag "prenotazioni". Nothing is stored until the user saves.
#include "customers/ClienteRecord.h"
#include "fleet/AutomezzoRecord.h"

#include <QtGlobal>

// Customer name, tax code, phones and e-mail.
void clienteInPrenotazione(const ClienteRecord &r, qint64 k = 0);
// Vehicle type, make, model, colour, fuel, plate and seats.
void veicoloInPrenotazione(const AutomezzoRecord &r, qint64 k = 0);
