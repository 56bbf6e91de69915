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
    const auto importo = [](const char *titolo, bool modificabile) {
        return excel::Column{QString::fromUtf8(titolo), 150, modificabile, true};
    };
    return {
        {QStringLiteral("Preventivo n."), 160},
        {QStringLiteral("Data emissione"), 120},
        {QStringLiteral("Ditta emittente"), 280},
        {QStringLiteral("Città"), 250},
        {QStringLiteral("Partita IVA"), 180},
        {QStringLiteral("Codice fiscale"), 200},
        {QStringLiteral("Cliente"), 280},
        {QStringLiteral("Via e numero civico"), 250},
        {QStringLiteral("CAP"), 80},
        {QStringLiteral("Città"), 250},
        {QStringLiteral("Prov."), 50},
        {QStringLiteral("Partita IVA Cliente"), 180},
        {QStringLiteral("Codice fiscale Cliente"), 200},
        {QStringLiteral("Riferimenti"), 280},
        {QStringLiteral("Pagamento"), 300},
        {QStringLiteral("Banca d'appoggio"), 250},
        {QStringLiteral("IBAN"), 250},
        importo("Totale imponibile", false),
        {QStringLiteral("% IVA"), 100, false, true},
        importo("Totale imposta", true),
        importo("Totale IVA inclusa", true),
        importo("Totale esente", true),
        importo("TOTALE PREVENTIVO", true),
        {QStringLiteral("Note"), 350, true},
        {QStringLiteral("In sospeso"), 100, true},
    };
}

QStringList valoriEsportazione(const PreventivoRecord &r)
{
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
