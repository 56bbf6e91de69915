/*
 * Builds the caller tag of a quote's item line and copies a tariff's fields into the values a
 * quote takes.
 */
#include "quotes/ImportaTariffa.h"

namespace preventivi {

QString tagRiga(int riga)
{
    // One-based and padded to two digits: riga 4 gives "pre_art_05".
    return QStringLiteral("pre_art_%1").arg(riga + 1, 2, 10, QLatin1Char('0'));
}

TariffaImportata daTariffa(const TariffaRecord &r)
{
    return {r.Tariffa.get(),
            r.Descrizione.get(),
            r.Importo.get(),
            {r.Veicolo.get(), r.Classe.get(), r.Ritiro.get(), r.Riconsegna.get(), r.Alimentazione.get(),
             r.Posti.get()}};
}

} // namespace preventivi
