#pragma once
// Booking search: ten filters over the booking file of the year open in the
// booking editor; a double-click loads the chosen booking into the editor.
#include "bookings/ui/ListaPrenotazioni.h"

class TfrmTrovaPrenotazioni : public ListaPrenotazioni
{
    Q_OBJECT
public:
    explicit TfrmTrovaPrenotazioni(QWidget *owner = nullptr);

private:
    static inline QString s_ultimaRicerca;
};
