#pragma once
// The plain logic of the return-report editor: which fields of the contract
// it shows and owns, the save checks, the save itself (it only overwrites a
// stored contract), the hints and the help text.
#include "contracts/SchedaContratto.h"

#include <QString>

#include <utility>
#include <vector>

namespace verbale {

// The 38 boxes the editor shows, as indexes of the contract's fields in
// record order (Ditta .. Posti, DataInizio .. KmRientro, Difetti); Enter walks
// them in this order and Difetti leads back to Ditta.
const std::vector<int> &caselleVisibili();
// The fields the editor owns and its save writes: the 38 shown and Saldato.
// The others (accessories, tariff, amounts, payment, court, insurance,
// privacy controller, notes, attachments) are only carried.
const std::vector<int> &campiPropri();

// The save checks in their order, the first that fails winning: the ten
// required fields (the end date as well), then a day count that no longer
// fits its field.
contratti::Esito controllaSalvataggio(const contratti::Scheda &s);
// The refusal of a save while no contract is loaded.
QString nessunContratto();

// Writes the fields this editor owns into `rec`, taken from `schermo`
// (trimmed and cut to their capacity); every other field keeps the bytes it
// holds. The save fills the contract as stored in the year's file this way.
void sovrapponi(ContrattoRecord &rec, const contratti::Scheda &schermo);
// Whether two contracts hold the same bytes in the fields this editor owns:
// the save overwrites what another station stored in those alone.
bool stessiCampiPropri(const ContrattoRecord &a, const ContrattoRecord &b);

// The status hints: {control, hint}.
const std::vector<std::pair<const char *, QString>> &suggerimenti();
QString suggerimento(const char *controllo);

QString titoloGuida();
QString testoGuida();

QString titoloFinestra();
QString titoloFinestra(const QString &anno);

} // namespace verbale
