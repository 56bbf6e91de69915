/*
 * Builds the captions that the tariff archive uses to name changed boxes. Each record field is
 * paired with the label that campiScheda gives the same field, so the captions and the window's
 * labels come from one table. The list is built once, on the first call.
 */
#include "tariffs/DidascalieTariffa.h"

#include "tariffs/Tariffario.h"

namespace tariffe {

// A function-local static is initialized once, even when the first calls come from several
// threads, and every call returns the same object.
const archive::BoxCaptions &didascalie()
{
    using archive::box;
    using R = TariffaRecord;
    static const archive::BoxCaptions t = [] {
        const auto &c = campiScheda();
        // b pairs a record field with the label at Campo index i in campiScheda; for example,
        // b(&R::Importo, cImporto) takes the label at cImporto. A field paired with the wrong
        // Campo would be named by another box's label.
        auto b = [&c](auto field, Campo i) { return box(field, c[std::size_t(i)].etichetta); };
        return archive::withAttachments<R>({
            b(&R::Tariffa, cTariffa),           b(&R::Descrizione, cDescrizione),
            b(&R::Codice, cCodice),             b(&R::Importo, cImporto),
            b(&R::Conteggio, cConteggio),       b(&R::Eccedenza, cEccedenza),
            b(&R::Veicolo, cVeicolo),           b(&R::Classe, cClasse),
            b(&R::Alimentazione, cAlimentazione), b(&R::Posti, cPosti),
            b(&R::Ritiro, cRitiro),             b(&R::Riconsegna, cRiconsegna),
            b(&R::Listino, cListino),           b(&R::PrezzoList, cPrezzoList),
            b(&R::DescList, cDescList),         b(&R::Pagamento, cPagamento),
            b(&R::Banca, cBanca),               b(&R::Cauzione, cCauzione),
            b(&R::Iban, cIban),                 b(&R::Intestatario, cIntestatario),
            b(&R::Note, cNote),                 b(&R::Patente, cPatente),
            b(&R::Documenti, cDocumenti),       b(&R::Assicurazioni, cAssicurazioni),
            b(&R::Requisiti, cRequisiti),
        });
    }();
    return t;
}

} // namespace tariffe
