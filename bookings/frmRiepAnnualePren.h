#pragma once
// The annuale summary of the vehicle bookings.
#include "bookings/ui/RiepilogoPrenotazioni.h"

class TfrmRiepAnnualePren : public RiepilogoPrenotazioni
{
    Q_OBJECT
public:
    explicit TfrmRiepAnnualePren(QWidget *owner = nullptr);
};
