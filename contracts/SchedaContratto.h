#pragma once
// The plain logic of the contract editor: its values by field, the clearing
// rule, the proposed number of a new contract, the save checks, the rental
// days, the remembered defaults in Rotalis.ini, the drop-down lists, the
// hints and the help text.
#include "contracts/ContrattoRecord.h"
#include "platform/ui/MessageBox.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace contratti {

// The 57 values of a contract in file order (the texts of the editor's
// controls; Saldato is "Sì" or "No"), read and written by field name.
class Scheda
{
public:
    Scheda();
    explicit Scheda(const ContrattoRecord &r) : m_v(contratti::valori(r)) {}
    QString operator[](const char *campo) const;
    void set(const char *campo, const QString &valore);
    const QStringList &valori() const { return m_v; }
    QStringList &valori() { return m_v; }
    ContrattoRecord record() const;

private:
    QStringList m_v;
};

// The seven fields that carry over from one contract to the next and their
// keys in the section "Contratti RVD" of Rotalis.ini: {key, field}.
const std::vector<std::pair<QString, const char *>> &predefiniti();
QString sezionePredefiniti();
// The seven values, empty where the file, the section or the key is missing.
QStringList leggiPredefiniti();
// Writes the seven values trimmed, in table order, each on one line (line
// breaks become blanks); false when the settings file could not be written.
bool scriviPredefiniti(const QStringList &valori);
QString avvisoPredefiniti();

// What clearing the editor leaves in each field: the seven defaults keep
// theirs, the three amounts become "0,00", Saldato "No", everything else is
// emptied.
Scheda schedaVuota(const Scheda &attuale);

// The number proposed for a new contract: the numbering start (trimmed; "1"
// when empty) plus the stored contracts. Nothing when the start is not a
// whole number.
std::optional<QString> numeroNuovo(const QString &inizio, qint64 contratti);

// The outcome of a check: failed is 0 when every check passed; otherwise the
// message, its box and the field that gets the focus (empty: it stays).
struct Esito
{
    int failed = 0;
    QString message;
    platform::MsgKind kind = platform::MsgKind::Warning;
    QString focus;
};

// A required field of a save and its message; with no message, the field
// must hold a date that exists (DataValida on the untrimmed text).
struct Richiesto
{
    const char *campo;
    const char *messaggio;
};
// The checks of a save in their order, the first failure winning: the
// required fields, then each number of `numeri` (Importo, Totale, Cauzione,
// TotGiorni) that no longer fits its field.
Esito controllaCampi(const Scheda &s, const std::vector<Richiesto> &richiesti, const std::vector<const char *> &numeri);

// The required fields of the contract editor's save, in their order.
const std::vector<Richiesto> &richiesti();

// The save checks in their order; the first that fails wins. After the
// required fields, an amount or day count that no longer fits its field is
// refused rather than cut.
Esito controllaSalvataggio(const Scheda &s);

// Calcola: the rental days from the start to the end date (the same day
// counts 1). On success giorni holds the text for txtTotGiorni.
Esito calcolaGiorni(const QString &inizio, const QString &fine, QString &giorni);

// The lists of the drop-down boxes.
const QStringList &listaVeicoli();
const QStringList &listaAlimentazione();
const QStringList &listaTariffe();
const QStringList &listaLivelli();
const QStringList &listaProvince();

// The status hints of the editor's commands: {control, hint}.
const std::vector<std::pair<const char *, QString>> &suggerimenti();

QString titoloGuida();
QString testoGuida();

QString titoloFinestra();
QString titoloFinestra(const QString &anno);

} // namespace contratti
