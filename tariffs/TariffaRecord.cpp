/*
 * Locates the tariff archive and gives index-based access to the 25 shown fields of a
 * TariffaRecord. A single switch maps an index to its field and serves both reading and writing,
 * so the two can never disagree on the order.
 */
#include "tariffs/TariffaRecord.h"

#include "platform/ProgramFolder.h"

namespace tariffe {

// The archive's full path, "Tariffario.pro" inside the program's folder.
QString archivePath()
{
    return platform::programFile(QStringLiteral("Tariffario.pro"));
}

namespace {
// Applies f to field i and returns what f returns. Any index that no case names, including
// negatives and indices above 24, falls to Requisiti: campo(r, 24) and campo(r, 99) both read
// Requisiti.
template <typename F>
auto withField(TariffaRecord &r, int i, F f)
{
    switch (i) {
    case 0: return f(r.Tariffa);
    case 1: return f(r.Descrizione);
    case 2: return f(r.Codice);
    case 3: return f(r.Importo);
    case 4: return f(r.Conteggio);
    case 5: return f(r.Eccedenza);
    case 6: return f(r.Veicolo);
    case 7: return f(r.Classe);
    case 8: return f(r.Alimentazione);
    case 9: return f(r.Posti);
    case 10: return f(r.Ritiro);
    case 11: return f(r.Riconsegna);
    case 12: return f(r.Listino);
    case 13: return f(r.PrezzoList);
    case 14: return f(r.DescList);
    case 15: return f(r.Pagamento);
    case 16: return f(r.Banca);
    case 17: return f(r.Cauzione);
    case 18: return f(r.Iban);
    case 19: return f(r.Intestatario);
    case 20: return f(r.Note);
    case 21: return f(r.Patente);
    case 22: return f(r.Documenti);
    case 23: return f(r.Assicurazioni);
    default: return f(r.Requisiti);
    }
}
} // namespace

QString campo(const TariffaRecord &r, int i)
{
    // The const_cast lets the one switch serve reads; the lambda only calls get, so the record is
    // not changed.
    return withField(const_cast<TariffaRecord &>(r), i, [](const auto &f) { return f.get(); });
}

void setCampo(TariffaRecord &r, int i, const QString &value)
{
    withField(r, i, [&value](auto &f) { f.set(value); });
}

} // namespace tariffe
