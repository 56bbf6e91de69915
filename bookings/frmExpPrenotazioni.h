#pragma once
// Booking export: every booking of the year open in the booking editor, in
// file order, written to "Prenotazioni_Veicoli.xls".
#include "bookings/PrenotazioneRecord.h"
#include "common/ui/ExportDialog.h"

class TfrmExpPrenotazioni : public excel::ArchiveExportDialog<PrenotazioneRecord>
{
    Q_OBJECT
public:
    explicit TfrmExpPrenotazioni(QWidget *owner = nullptr);

    // The export window\'s settings, its guide page included.
    static excel::ExportSettings impostazioni();
};
