/*
 * Builds the yearly booking summary, which skips the chooser and lists the whole year at once.
 */
#include "bookings/frmRiepAnnualePren.h"

TfrmRiepAnnualePren::TfrmRiepAnnualePren(QWidget *owner)
    : RiepilogoPrenotazioni(owner, QStringLiteral("frmRiepAnnualePren"),
                            QStringLiteral(" Riepilogo annuale prenotazioni veicoli"), prenotazioni::Periodo::Anno)
{
}
