#pragma once
// The plain work behind the quote editor's commands: the save checks, the
// proposed number of a new quote, the issuer's defaults in Rotalis.ini and
// the guide of the quote application.
#include "quotes/SchedaPreventivo.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace preventivi {

// A refused save: the warning and the control that gets the focus.
struct Rifiuto
{
    QString messaggio;
    QString controllo;
};

// The four checks of the save, in order, on the texts as the editor shows
// them: customer, number and date not blank, then the date (as typed) a
// real date.
std::optional<Rifiuto> controllaSalvataggio(const PreventivoTesti &q);

// The number texts worked out or normalised by the program (quantities,
// prices, discounts, line amounts, the VAT rate and the totals) must fit their
// fields whole: the first one that does not is refused, naming the field.
std::optional<Rifiuto> controllaLunghezze(const PreventivoTesti &q);

// The number a new quote proposes: the numbering start (blank = 1) plus the
// records already stored. False when the start is not a whole number.
bool numeroProposto(const QString &inizio, qint64 archiviati, QString &numero);

// The issuer's defaults: section "Ditta Emittente" of Rotalis.ini, thirteen
// keys, each the default of one field of the editor.
constexpr int kChiaviDitta = 13;
struct ChiaveDitta
{
    const char *chiave;
    Campo campo;
};
const std::array<ChiaveDitta, kChiaviDitta> &chiaviDitta();
QString sezioneDitta();
// The values in key order (empty for a missing file, section or key).
std::array<QString, kChiaviDitta> leggiDitta();
// Writes the thirteen values trimmed, in key order; false at the first key
// that could not be written.
bool scriviDitta(const std::array<QString, kChiaviDitta> &valori);

// The guide of the quote application (year chooser and editor).
QString titoloGuida();
QString testoGuida();

// The 112 province codes of the province boxes.
const QStringList &province();

} // namespace preventivi
