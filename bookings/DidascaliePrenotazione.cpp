/*
 * Builds, on first call, one table that ties each booking record field to the caption shown for
 * it, with the date and time parts of each end of the rental sharing one caption. The table is a
 * function-local static, so every caller gets the same object. Its entries run in the record's
 * field order, all 28 fields each once.
 */
#include "bookings/DidascaliePrenotazione.h"

#include "bookings/PrenotazioneRecord.h"

namespace prenotazioni {

const archive::BoxCaptions &didascalie()
{
    using archive::box;
    using R = PrenotazioneRecord;
    // These locals feed only the table's first build. Day, month, year and the built date of an
    // end of the rental therefore all show the same caption, and hours, minutes and the built time
    // show another.
    const QString dataRit = QStringLiteral("Data partenza"), oraRit = QStringLiteral("Ora partenza");
    const QString dataRic = QStringLiteral("Data rientro"), oraRic = QStringLiteral("Ora rientro");
    // The table is built once, on the first call, and later calls return it unchanged.
    static const archive::BoxCaptions t = {
        box(&R::GiornoRit, dataRit),
        box(&R::MeseRit, dataRit),
        box(&R::AnnoRit, dataRit),
        box(&R::DataRit, dataRit),
        box(&R::OreRit, oraRit),
        box(&R::MinutiRit, oraRit),
        box(&R::OraRit, oraRit),
        box(&R::GiornoRic, dataRic),
        box(&R::MeseRic, dataRic),
        box(&R::AnnoRic, dataRic),
        box(&R::DataRic, dataRic),
        box(&R::OreRic, oraRic),
        box(&R::MinutiRic, oraRic),
        box(&R::OraRic, oraRic),
        box(&R::SedeRit, QStringLiteral("Sede partenza")),
        box(&R::SedeRic, QStringLiteral("Sede rientro")),
        box(&R::Veicolo, QStringLiteral("Tipo veicolo")),
        box(&R::Marca, QStringLiteral("Marca")),
        box(&R::Modello, QStringLiteral("Modello")),
        box(&R::Colore, QStringLiteral("Colore")),
        box(&R::Posti, QStringLiteral("Posti")),
        box(&R::Targa, QStringLiteral("Targa")),
        box(&R::Alimentazione, QStringLiteral("Alimentazione")),
        box(&R::Cliente, QStringLiteral("Cognome e nome cliente")),
        box(&R::CodFisc, QStringLiteral("Codice fiscale")),
        box(&R::Recapito, QStringLiteral("Tel. preferenziale")),
        box(&R::TelCel, QStringLiteral("Tel. cellulare")),
        box(&R::Email, QStringLiteral("E-mail")),
    };
    return t;
}

} // namespace prenotazioni
