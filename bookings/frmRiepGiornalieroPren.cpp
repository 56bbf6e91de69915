/*
 * Builds the daily booking summary, where the user picks a day and a month before anything is
 * listed.
 */
#include "bookings/frmRiepGiornalieroPren.h"

TfrmRiepGiornalieroPren::TfrmRiepGiornalieroPren(QWidget *owner)
    : RiepilogoPrenotazioni(owner, QStringLiteral("frmRiepGiornalieroPren"),
                            QStringLiteral(" Riepilogo giornaliero prenotazioni veicoli"), prenotazioni::Periodo::Giorno)
{
}
