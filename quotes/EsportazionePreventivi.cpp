/*
 * Describes the yearly export of quotes: the file name, the sheet name, the column definitions and
 * each quote's row of values. The column list and the value list are paired by position, so a
 * column added to one needs its value at the same place in the other.
 */
#include "quotes/EsportazionePreventivi.h"

namespace preventivi {

QString fileEsportazione()
{
    return QStringLiteral("Preventivi.xls");
}

QString foglioEsportazione()
{
    return QStringLiteral("Riepilogo annuale preventivi");
}

std::vector<excel::Column> colonneEsportazione()
{
    // Header, width in the file, width in the grid, typing allowed in the
    // grid; the amounts and the VAT rate are right-aligned in the file.
    using excel::gridColumn;
    // Every amount is 150 wide both in the file and in the grid, and is right-aligned; only
    // whether typing is allowed varies.
    const auto importo = [](const char *titolo, bool modificabile) {
        return gridColumn(titolo, 150, 150, modificabile, true);
    };
    // Two headers read "Città": the issuer's city is the fourth column and the customer's the
    // tenth. The issuer has no street or CAP column.
    return {
        gridColumn("Preventivo n.", 160, 160),
        gridColumn("Data emissione", 120, 120),
        gridColumn("Ditta emittente", 280, 250),
        gridColumn("Città", 250, 250),
        gridColumn("Partita IVA", 180, 150),
        gridColumn("Codice fiscale", 200, 150),
        gridColumn("Cliente", 280, 250),
        gridColumn("Via e numero civico", 250, 250),
        gridColumn("CAP", 80, 100),
        gridColumn("Città", 250, 250),
        gridColumn("Prov.", 50, 50),
        gridColumn("Partita IVA Cliente", 180, 150),
        gridColumn("Codice fiscale Cliente", 200, 150),
        gridColumn("Riferimenti", 280, 250),
        gridColumn("Pagamento", 300, 250),
        gridColumn("Banca d'appoggio", 250, 250),
        gridColumn("IBAN", 250, 250),
        importo("Totale imponibile", false),
        gridColumn("% IVA", 100, 100, false, true),
        importo("Totale imposta", true),
        importo("Totale IVA inclusa", true),
        importo("Totale esente", true),
        importo("TOTALE PREVENTIVO", true),
        gridColumn("Note", 350, 350, true),
        gridColumn("In sospeso", 100, 100, true),
    };
}

QStringList valoriEsportazione(const PreventivoRecord &r)
{
    // The order follows the columns one for one: index 3 is CittaDitta under the first "Città",
    // and index 17 is TotImponibile under "Totale imponibile".
    return {
        r.NumPreventivo.get(), r.Data.get(),          r.Ditta.get(),         r.CittaDitta.get(),
        r.IvaDitta.get(),      r.CodFiscDitta.get(),  r.Cliente.get(),       r.ViaCliente.get(),
        r.CapCliente.get(),    r.CittaCliente.get(),  r.ProvCliente.get(),   r.IvaCliente.get(),
        r.CodFiscCliente.get(), r.Riferimenti.get(),  r.Pagamento.get(),     r.Banca.get(),
        r.Iban.get(),          r.TotImponibile.get(), r.PercIva.get(),       r.TotImposta.get(),
        r.TotIva.get(),        r.TotEsente.get(),     r.TotPreventivo.get(), r.Note.get(),
        r.Sospeso.get(),
    };
}

} // namespace preventivi
