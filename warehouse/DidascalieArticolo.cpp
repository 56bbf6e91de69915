/*
 * Builds, on its first call only, the table that pairs each field of the article record with the
 * caption shown for it, and returns that same table on every later call. The captions are passed
 * to archive::withAttachments<R> in the record's order as listed here, and the attached folder and
 * its description are appended after them.
 */
#include "warehouse/DidascalieArticolo.h"

#include "warehouse/ArticoloRecord.h"

namespace magazzino {

const archive::BoxCaptions &didascalie()
{
    using archive::box;
    using R = ArticoloRecord;
    // A function-local static is initialised once, even when the first calls come from several
    // threads, so the lambda runs a single time.
    static const archive::BoxCaptions t = [] {
        archive::BoxCaptions b = archive::withAttachments<R>({
            box(&R::Codice, QStringLiteral("Codice articolo")),
            box(&R::Tipologia, QStringLiteral("Tipologia")),
            box(&R::Marca, QStringLiteral("Marca")),
            box(&R::Modello, QStringLiteral("Modello")),
            box(&R::Accessori, QStringLiteral("Accessori")),
            box(&R::Descrizione, QStringLiteral("Descrizione")),
            box(&R::Fornitore, QStringLiteral("Fornitore")),
            box(&R::Recapiti, QStringLiteral("Recapito preferenziale")),
            box(&R::Data, QStringLiteral("Data di acquisto")),
            box(&R::Costo, QStringLiteral("Costo")),
            box(&R::Valore, QStringLiteral("Valore (costo x giacenza)")),
            box(&R::Documento, QStringLiteral("Estremi documento di acquisto")),
            box(&R::Ordine, QStringLiteral("Modalità di ordine merce")),
            box(&R::Prezzo, QStringLiteral("Prezzo")),
            box(&R::PercIva, QStringLiteral("Perc. IVA")),
            box(&R::Prezzo_con_Iva, QStringLiteral("Prezzo con IVA")),
            box(&R::Collocazione, QStringLiteral("Collocazione in magazzino")),
            box(&R::Giacenza, QStringLiteral("Giacenza")),
            box(&R::Sottoscorta, QStringLiteral("Avviso sottoscorta n.")),
            // Kept in the dialog "Altre informazioni".
            box(&R::Altezza, QStringLiteral("Altezza (Altre informazioni)")),
            box(&R::Larghezza, QStringLiteral("Larghezza (Altre informazioni)")),
            box(&R::Lunghezza, QStringLiteral("Lunghezza (Altre informazioni)")),
            box(&R::Scadenza, QStringLiteral("Scadenza (Altre informazioni)")),
            box(&R::Note, QStringLiteral("Note")),
        });
        // The attached folder and its description.
        b.push_back(box(&R::Cartella, archive::attachmentsCaption()));
        // Both folder fields take the same caption from archive::attachmentsCaption().
        b.push_back(box(&R::CartellaDesc, archive::attachmentsCaption()));
        return b;
    }();
    // The reference points at the static table, so it stays valid for the whole run of the
    // program.
    return t;
}

} // namespace magazzino
