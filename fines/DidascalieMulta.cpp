/*
 * Gives each fine field a caption for the fine editor's boxes, pairing a member pointer of
 * MultaRecord with its text through archive::box. The table is built once, in a function-local
 * static. Every call returns the same reference, so callers may keep it for the whole run of the
 * program.
 */
#include "fines/DidascalieMulta.h"

#include "fines/MultaRecord.h"

namespace multe {

const archive::BoxCaptions &didascalie()
{
    using archive::box;
    using R = MultaRecord;
    // Forty entries, Ditta to Sospeso, in record order. The six File and Desc fields are not
    // listed here, and the list is passed as a whole to archive::withAttachments<R>. Captions tell
    // apart fields that share a word, such as "Prov. (residenza)" and "Prov. (nascita)". The
    // Colore field, edited in txtModello, keeps the caption "Colore".
    static const archive::BoxCaptions t = archive::withAttachments<R>({
        box(&R::Ditta, QStringLiteral("Ditta noleggio")),
        box(&R::NomeCont, QStringLiteral("Nome contatto")),
        box(&R::TelCont, QStringLiteral("Tel. contatto")),
        box(&R::NumVerb, QStringLiteral("Verbale n.")),
        box(&R::DataVerb, QStringLiteral("Data verbale")),
        box(&R::EnteVerb, QStringLiteral("Ente emittente")),
        box(&R::CittaVerb, QStringLiteral("Città")),
        box(&R::Agente, QStringLiteral("Agente accertatore")),
        box(&R::DataNot, QStringLiteral("Data notifica")),
        box(&R::Importo, QStringLiteral("Importo sanzione")),
        box(&R::Proprietario, QStringLiteral("Proprietario veicolo")),
        box(&R::Cliente, QStringLiteral("Cliente responsabile")),
        box(&R::IndirizzoRes, QStringLiteral("Residente in Via / Piazza e numero civico")),
        box(&R::ComuneRes, QStringLiteral("Comune di residenza")),
        box(&R::ProvRes, QStringLiteral("Prov. (residenza)")),
        box(&R::CapRes, QStringLiteral("CAP")),
        box(&R::CodFisc, QStringLiteral("Codice fiscale")),
        box(&R::Recapito, QStringLiteral("Tel.")),
        box(&R::DataNasc, QStringLiteral("Data di nascita")),
        box(&R::ComuneNasc, QStringLiteral("Comune di nascita")),
        box(&R::ProvNasc, QStringLiteral("Prov. (nascita)")),
        box(&R::NumContratto, QStringLiteral("Contratto n.")),
        box(&R::DataContratto, QStringLiteral("Data contratto")),
        box(&R::DataInizio, QStringLiteral("Data inizio noleggio")),
        box(&R::OraInizio, QStringLiteral("Ora inizio")),
        box(&R::DataFine, QStringLiteral("Data fine noleggio")),
        box(&R::OraFine, QStringLiteral("Ora fine")),
        box(&R::Veicolo, QStringLiteral("Tipo veicolo")),
        box(&R::Marca, QStringLiteral("Marca e modello")),
        box(&R::Colore, QStringLiteral("Colore")),
        box(&R::Targa, QStringLiteral("Targa")),
        box(&R::Infrazione, QStringLiteral("Infrazione")),
        box(&R::Articolo, QStringLiteral("Articolo violato")),
        box(&R::DataInf, QStringLiteral("Data infrazione")),
        box(&R::OraInf, QStringLiteral("Ora infrazione")),
        box(&R::Esito, QStringLiteral("Esito ricorso")),
        box(&R::Luogo, QStringLiteral("Luogo")),
        box(&R::Data, QStringLiteral("Data")),
        box(&R::Firma, QStringLiteral("Firma")),
        box(&R::Sospeso, QStringLiteral("In sospeso")),
    });
    return t;
}

} // namespace multe
