/*
 * Builds the caption table that names each customer field for the archive navigator; the editor's
 * constructor installs it as the navigator's captions. Each entry pairs a member pointer of
 * ClienteRecord with the caption the user sees. The attachment fields File01..Desc03 are not
 * listed here; the list is passed through archive::withAttachments<R> instead. The table is a
 * function-local static, built once on the first call and shared by reference afterwards.
 */
#include "customers/DidascalieCliente.h"

#include "customers/ClienteRecord.h"

namespace clienti {

const archive::BoxCaptions &didascalie()
{
    using archive::box;
    using R = ClienteRecord;
    // Entries follow the record's field order, from Cognome to Ricontatta; a field added to
    // ClienteRecord needs its own entry here to get a caption.
    static const archive::BoxCaptions t = archive::withAttachments<R>({
        box(&R::Cognome, QStringLiteral("Cognome")),
        box(&R::Nome, QStringLiteral("Nome")),
        box(&R::Ditta, QStringLiteral("Denominazione Ditta")),
        box(&R::Sesso, QStringLiteral("Sesso")),
        box(&R::Recapito, QStringLiteral("Telefono preferenziale")),
        box(&R::IndirizzoRes, QStringLiteral("Residente in Via / Piazza e numero civico")),
        box(&R::ProvRes, QStringLiteral("Prov. (residenza)")),
        box(&R::ComuneRes, QStringLiteral("Comune di residenza")),
        box(&R::CapRes, QStringLiteral("CAP")),
        box(&R::DataNasc, QStringLiteral("Data di nascita")),
        box(&R::ComuneNasc, QStringLiteral("Comune di nascita")),
        box(&R::ProvNasc, QStringLiteral("Prov. (nascita)")),
        box(&R::TelCasa, QStringLiteral("Tel. casa")),
        box(&R::TelUff, QStringLiteral("Tel. ufficio")),
        box(&R::TelCel, QStringLiteral("Tel. cellulare")),
        box(&R::Pec, QStringLiteral("Indirizzo PEC")),
        box(&R::Email, QStringLiteral("E-mail")),
        box(&R::CodFisc, QStringLiteral("Codice fiscale")),
        box(&R::Carta, QStringLiteral("Carta di credito n.")),
        box(&R::ScadeCarta, QStringLiteral("Scadenza")),
        box(&R::PartitaIva, QStringLiteral("Partita IVA")),
        box(&R::Iban, QStringLiteral("IBAN")),
        box(&R::TipoPat, QStringLiteral("Tipo patente")),
        box(&R::NumPat, QStringLiteral("Numero")),
        box(&R::EnteRil, QStringLiteral("Ente di rilascio")),
        box(&R::DataRil, QStringLiteral("Data di rilascio")),
        box(&R::DataSca, QStringLiteral("Data di scadenza")),
        box(&R::Conducente, QStringLiteral("Conducente supplementare")),
        box(&R::Questioni, QStringLiteral("Questioni in sospeso")),
        box(&R::Note, QStringLiteral("Note")),
        box(&R::CodiceDest, QStringLiteral("Codice Destinatario (SDI)")),
        box(&R::Ricontatta, QStringLiteral("Da ricontattare")),
    });
    // The same object on every call, so callers may keep the reference.
    return t;
}

} // namespace clienti
