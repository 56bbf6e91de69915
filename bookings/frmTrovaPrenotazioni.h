#pragma once
// Booking search: ten filters over the booking file of the year open in the
// booking editor; a double-click hands the chosen booking to the caller tag in
// lblMemory.
#include "bookings/ui/ListaPrenotazioni.h"

#include <functional>

class TfrmTrovaPrenotazioni : public ListaPrenotazioni
{
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(QWidget *owner = nullptr);

private:
    static inline QString s_ultimaRicerca;
};

namespace prenotazioni {
// What the booking search asks of the booking editor, which fills both in
// where it is built: what each caller tag does with the chosen booking
// ("prenotazioni": the editor loads it), and the year file the search scans
// (the one open in the editor; empty while there is none).
handback::Registry<PrenotazioneRecord> &consegne();
std::function<QString()> &archivioAperto();
} // namespace prenotazioni
