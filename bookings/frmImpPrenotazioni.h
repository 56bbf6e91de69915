#pragma once
// Booking import into a contract: the user chooses a year of its own, searches
// that year's bookings and double-clicks one; its dates, times, vehicle,
// customer and branches go into the window named by the caller tag.
#include "bookings/ui/ListaPrenotazioni.h"
#include "common/ui/PannelloAnno.h"

class TfrmImpPrenotazioni : public ListaPrenotazioni, public lists::PannelloAnno
{
    Q_OBJECT
public:
    explicit TfrmImpPrenotazioni(QWidget *owner = nullptr);

    void btnApriClick();

    // What the caller tag (the trimmed lblMemory) receives, from
    // prenotazioni::importazioni(); an empty function for an unknown tag.
    using Ritorno = handback::Registry<PrenotazioneRecord>::Action;
    static Ritorno ritornoPer(const QString &tag);

protected:
    void showEvent(QShowEvent *event) override;

private:
    static inline QString s_ultimaRicerca;
};

namespace prenotazioni {
// The caller tags of the booking import: each screen that imports a booking
// registers its entry where it is built (what a contract receives is
// prenotazioni::valoriContratto), e.g.
// prenotazioni::importazioni().add("contrattirvd", ...).
handback::Registry<PrenotazioneRecord> &importazioni();
} // namespace prenotazioni
