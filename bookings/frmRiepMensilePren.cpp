/*
 * Builds the monthly booking summary, where the user picks a month before anything is listed.
 */
#include "bookings/frmRiepMensilePren.h"

TfrmRiepMensilePren::TfrmRiepMensilePren(QWidget *owner)
    : RiepilogoPrenotazioni(owner, QStringLiteral("frmRiepMensilePren"),
                            QStringLiteral(" Riepilogo mensile prenotazioni veicoli"), prenotazioni::Periodo::Mese)
{
}
