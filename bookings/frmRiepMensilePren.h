#pragma once
// The mensile summary of the vehicle bookings.
#include "bookings/ui/RiepilogoPrenotazioni.h"

class TfrmRiepMensilePren : public RiepilogoPrenotazioni
{
    Q_OBJECT
public:
    explicit TfrmRiepMensilePren(QWidget *owner = nullptr);
};
