/*
 * Builds the table that pairs each field of a PreventivoRecord with the caption of its box in the
 * quote editor. The header fields come first. The item lines follow column by column, with each
 * column expanded to kRighePreventivo boxes tagged by line index. The totals, the notes and the
 * on-hold flag come last. The table is built on the first call and the same object is returned to
 * every later caller.
 */
#include "quotes/DidascaliePreventivo.h"

#include "quotes/PreventivoRecord.h"

namespace preventivi {

const archive::BoxCaptions &didascalie()
{
    using archive::box;
    using R = PreventivoRecord;
    // Initialised by a lambda that is called at once; as a function-local static, it is
    // constructed once, even when the first calls come from several threads.
    static const archive::BoxCaptions t = [] {
        // A box of the issuer's or the customer's panel (both show boxes of
        // one caption), or of the dialog "Dati veicolo".
        const auto in = [](const char16_t *caption, const char16_t *where) {
            // Example: in(u"CAP", ditta) gives "CAP (Ditta emittente)", so the issuer's CAP box
            // and the customer's CAP box get different captions although both panels label it
            // "CAP".
            return QStringLiteral("%1 (%2)").arg(QString::fromUtf16(caption), QString::fromUtf16(where));
        };
        const char16_t *ditta = u"Ditta emittente", *cliente = u"Cliente", *veicolo = u"Dati veicolo";
        archive::BoxCaptions b = {
            box(&R::NumPreventivo, QStringLiteral("Preventivo n.")),
            box(&R::Data, QStringLiteral("Data emissione")),
            box(&R::Ditta, QStringLiteral("Ditta emittente")),
            box(&R::ViaDitta, in(u"Via e numero civico", ditta)),
            box(&R::CapDitta, in(u"CAP", ditta)),
            box(&R::CittaDitta, in(u"Città", ditta)),
            box(&R::ProvDitta, in(u"Prov.", ditta)),
            box(&R::IvaDitta, in(u"Partita IVA", ditta)),
            box(&R::CodFiscDitta, in(u"Codice fiscale", ditta)),
            box(&R::Libero01, QStringLiteral("Campo libero 1")),
            box(&R::Libero02, QStringLiteral("Campo libero 2")),
            box(&R::Cliente, QStringLiteral("Cognome e nome o ragione sociale cliente")),
            box(&R::ViaCliente, in(u"Via e numero civico", cliente)),
            box(&R::CapCliente, in(u"CAP", cliente)),
            box(&R::CittaCliente, in(u"Città", cliente)),
            box(&R::ProvCliente, in(u"Prov.", cliente)),
            box(&R::IvaCliente, in(u"Partita IVA", cliente)),
            box(&R::CodFiscCliente, in(u"Codice fiscale", cliente)),
            box(&R::Riferimenti, QStringLiteral("Riferimenti")),
            box(&R::Pagamento, QStringLiteral("Pagamento")),
            box(&R::Banca, QStringLiteral("Banca d'appoggio")),
            box(&R::Iban, QStringLiteral("IBAN")),
            box(&R::Veicolo, in(u"Tipo veicolo", veicolo)),
            box(&R::Classe, in(u"Classe", veicolo)),
            box(&R::Ritiro, in(u"Ritiro", veicolo)),
            box(&R::Riconsegna, in(u"Riconsegna", veicolo)),
            box(&R::Alimentazione, in(u"Alimentazione", veicolo)),
            box(&R::Posti, in(u"Posti", veicolo)),
        };
        // The item lines, column by column as the record keeps them, each
        // box by its column's caption and the line's number.
        const auto colonna = [&b](auto field, const char16_t *caption) {
            // Each box receives the line index r along with the field, while the caption counts
            // from one: for Prezzo, r = 0 gives "Prezzo (articolo 1)".
            for (int r = 0; r < kRighePreventivo; ++r)
                b.push_back(box(field, std::size_t(r),
                                QStringLiteral("%1 (articolo %2)").arg(QString::fromUtf16(caption), QString::number(r + 1))));
        };
        // The columns are appended in this order, so all kRighePreventivo Quant. boxes come before
        // the first Tipo tariffa box, and so on through Es.
        colonna(&R::Quant, u"Quant.");
        colonna(&R::TipoTariffa, u"Tipo tariffa");
        colonna(&R::Desc, u"Descrizione");
        colonna(&R::Prezzo, u"Prezzo");
        colonna(&R::PercSconto, u"% Sc.");
        colonna(&R::Importo, u"Importo tot.");
        colonna(&R::Es, u"Es.");
        // Appended after the last Es. box, so the totals, the notes and the on-hold flag close the
        // table.
        b.insert(b.end(), {
            box(&R::TotImponibile, QStringLiteral("Tot. imponibile")),
            box(&R::PercIva, QStringLiteral("IVA")),
            box(&R::TotImposta, QStringLiteral("Tot. imposta")),
            box(&R::TotIva, QStringLiteral("Tot. IVA inclusa")),
            box(&R::TotEsente, QStringLiteral("Tot. esente")),
            box(&R::TotPreventivo, QStringLiteral("TOTALE PREVENTIVO")),
            box(&R::Note, QStringLiteral("NOTE")),
            box(&R::Sospeso, QStringLiteral("In sospeso")),
        });
        return b;
    }();
    return t;
}

} // namespace preventivi
