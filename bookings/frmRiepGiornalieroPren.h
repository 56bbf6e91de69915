#pragma once
// The giornaliero summary of the vehicle bookings.
#include "bookings/ui/RiepilogoPrenotazioni.h"

class TfrmRiepGiornalieroPren : public RiepilogoPrenotazioni
{
    Q_OBJECT
public:
    explicit TfrmRiepGiornalieroPren(QWidget *owner = nullptr);
};
