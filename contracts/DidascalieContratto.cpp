/*
 * Builds, once, the table that names each box of the contract editor by the stretch of the
 * contract record it shows, so that a save can say which boxes another work station changed. The
 * captions below are paired by position with the fields of contratti::campi(). Each entry takes
 * the field's offset, a width of one more than the field's capacity and the caption. The table
 * then goes through archive::withAttachments for ContrattoRecord, and that result is kept for
 * every later call.
 */
#include "contracts/DidascalieContratto.h"

#include "contracts/ContrattoRecord.h"

namespace contratti {

const archive::BoxCaptions &didascalie()
{
    // The 57 fields in record order (contratti::campi()).
    static const char16_t *const nomi[] = {
        u"Ditta noleggio",
        u"Contratto n.",
        u"Data stipula",
        u"Luogo stipula",
        u"Cognome e nome Cliente",
        u"Sesso",
        u"Indirizzo e numero civico",
        u"Comune di residenza",
        u"Prov. (residenza)",
        u"CAP",
        u"Codice fiscale",
        u"Tel.",
        u"Data di nascita",
        u"Comune di nascita",
        u"Prov. (nascita)",
        u"Tipo patente",
        u"Numero",
        u"Ente rilascio",
        u"Data rilascio",
        u"Data scadenza",
        u"Conducente supplementare",
        u"Tipo veicolo locato",
        u"Marca e modello",
        u"Colore",
        u"Alimentazione",
        u"Targa",
        u"Posti",
        u"Accessori in dotazione",
        u"Tipologia tariffa",
        u"Criterio conteggio",
        u"Criterio calcolo eccedenza",
        u"Importo unitario",
        u"Importo totale",
        u"Data inizio",
        u"Ora inizio",
        u"Sede ritiro veicolo",
        u"Data fine",
        u"Ora fine",
        u"Sede riconsegna veicolo",
        u"Totale giorni",
        u"Livello carburante",
        u"Km partenza",
        u"Km rientro",
        u"Importo cauzione",
        u"Difetti veicolo riscontrati al rientro",
        u"Modalità di pagamento",
        u"Foro competente",
        u"Polizze assicurative e franchigie",
        u"Titolare privacy",
        u"Note",
        u"Saldato",
    };
    // The lambda runs once, on first use; C++ guarantees this even when two threads call at the
    // same time. Every call then returns the same table.
    static const archive::BoxCaptions t = [] {
        archive::BoxCaptions b;
        const std::vector<Campo> &c = campi();
        // The loop runs over the captions, not over campi(). Caption i names field i, so the two
        // lists must keep the same order, and campi() needs at least as many entries as there are
        // captions.
        for (std::size_t i = 0; i < std::size(nomi); ++i)
            b.push_back({c[i].offset, std::size_t(1 + c[i].capacita), QString::fromUtf16(nomi[i])});
        return archive::withAttachments<ContrattoRecord>(b);
    }();
    return t;
}

} // namespace contratti
