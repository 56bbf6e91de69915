#pragma once
// The booking card (one A4 page) and the help texts of the booking windows.
#include "bookings/Prenotazioni.h"
#include "platform/report/Report.h"

namespace prenotazioni {

// The card "Scheda informativa" filled from the booking on screen.
report::Report schedaPrenotazione(const BookingTexts &t);

QString titoloGuida();
QString testoGuida();

} // namespace prenotazioni
