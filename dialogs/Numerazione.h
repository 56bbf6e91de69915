#pragma once
// Where the quote and contract numbering starts: the key "Inizio" of the
// sections "Numerazione Preventivi" and "Numerazione Contratti RVD" of
// Rotalis.ini, chosen by the caller tags "preventivi" and "contrattirvd".
#include <QString>

#include <optional>

namespace numerazione {

// The section of a caller tag (trimmed), or an empty text for another tag.
QString sezione(const QString &tag);

// The start number as stored (trimmed; empty when the file, the section or
// the key is missing, or for an unknown tag).
QString leggiInizio(const QString &tag);
// Writes the start number; false when the tag is unknown or the settings file
// cannot be written (the old file is then left as it was).
bool scriviInizio(const QString &tag, const QString &valore);

// The start number an editor's "new" command counts from: the stored whole
// number, or 1 when the key is empty or does not hold a number.
long long inizio(const QString &tag);

// The whole number a start text stands for, as the numbering box shows it when
// the user leaves it: an empty or blank text, or one that is not a number,
// becomes "1"; otherwise the number (decimal comma) is rounded to 0 decimals
// and written without decimals ("007" -> "7", "12,5" -> "13", "0" -> "0").
QString NormalizzaInizio(const QString &testo);

// The number "Nuovo" proposed for a new quote or contract: the start plus the
// records of the year's file. It is not reserved, so another work station may
// store a record of the year before this one is saved; the new record then
// lands at a later place. While the number box still holds the proposed
// number, the record takes the number of the place it lands at (the start
// plus the records before it); a number the user typed is kept as typed.
class NumeroNuovo
{
public:
    // "Nuovo" proposed `numero`, counted over `archiviati` stored records.
    void proposto(const QString &numero, qint64 archiviati);
    // The editor no longer shows the new record the number was proposed for
    // (cleared, or stored).
    void dimentica();
    // A save begins: the number the last save gave is forgotten.
    void salvataggio() { m_assegnato.reset(); }
    const QString &numeroProposto() const { return m_proposto; }

    // The number to store for the new record landing at place k (from 1),
    // the number box showing `casella`: the place's number while the box
    // holds the proposed one (trimmed), nothing otherwise.
    std::optional<QString> alPosto(const QString &casella, qint64 k);
    // The number alPosto gave in this save, when it is not the proposed one.
    std::optional<QString> cambiato() const;

private:
    bool m_attivo = false;
    QString m_proposto;
    long long m_inizio = 0; // the start the proposal was counted from
    std::optional<QString> m_assegnato;
};

// The message of a save whose proposed number another station took meanwhile
// (tag "preventivi" or "contrattirvd"): it begins "Attenzione: " and names
// both numbers.
QString avvisoNumeroAssegnato(const QString &tag, const QString &proposto, const QString &registrato);

} // namespace numerazione
