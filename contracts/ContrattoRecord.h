#pragma once
// One rental contract of a yearly contract file (year + ".rvd"): 57 text
// fields, 5080 bytes. Record k (from 1) starts at byte (k-1) x 5080 and k is
// the contract's only identity. The contract editor appends and overwrites;
// the return-report editor only overwrites; every other window only reads.
#include "common/FixedText.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <vector>

struct ContrattoRecord
{
    FixedText<250> Ditta;         // rental company issuing the contract
    FixedText<30> NumContratto;   // contract number (free text)
    FixedText<10> Data;           // date of signature, dd/mm/yyyy
    FixedText<30> Luogo;          // place of signature
    FixedText<50> Cliente;        // customer's surname and name
    FixedText<1> Sesso;
    FixedText<50> IndirizzoRes;
    FixedText<50> ComuneRes;
    FixedText<2> ProvRes;
    FixedText<5> CapRes;
    FixedText<16> CodFisc;        // tax code or VAT number
    FixedText<50> Recapito;       // telephone
    FixedText<30> DataNasc;       // free text
    FixedText<50> ComuneNasc;
    FixedText<2> ProvNasc;
    FixedText<30> TipoPat;        // driving-licence category
    FixedText<50> NumPat;
    FixedText<50> EnteRil;
    FixedText<30> DataRil;        // free text
    FixedText<30> DataSca;        // free text
    FixedText<250> Conducente;    // additional driver
    FixedText<50> Veicolo;        // vehicle type
    FixedText<50> Marca;          // make and model
    FixedText<50> Colore;
    FixedText<50> Alimentazione;
    FixedText<30> Targa;
    FixedText<30> Posti;
    FixedText<250> Accessori;     // shown in txtImpianti
    FixedText<50> Tariffa;
    FixedText<250> Conteggio;
    FixedText<250> Eccedenza;
    FixedText<10> Importo;        // money text
    FixedText<10> Totale;         // money text
    FixedText<10> DataInizio;     // dd/mm/yyyy
    FixedText<5> OraInizio;       // hh:mm
    FixedText<50> SedeRit;
    FixedText<10> DataFine;       // dd/mm/yyyy
    FixedText<5> OraFine;         // hh:mm
    FixedText<50> SedeRic;
    FixedText<5> TotGiorni;       // whole number as text
    FixedText<20> Livello;        // fuel level at departure
    FixedText<20> KmParte;
    FixedText<20> KmRientro;
    FixedText<10> Cauzione;       // money text
    FixedText<250> Difetti;       // defects found at the return
    FixedText<250> Pagamento;
    FixedText<50> Foro;
    FixedText<250> Assicurazioni;
    FixedText<120> Privacy;       // controller of personal data
    FixedText<250> Note;
    YesNoFlag Saldato;            // "Sì" / "No"
    FixedText<250> File01;        // attachments: bare file names
    FixedText<250> File02;
    FixedText<250> File03;
    FixedText<250> Desc01;        // and their descriptions
    FixedText<250> Desc02;
    FixedText<250> Desc03;
};
static_assert(sizeof(ContrattoRecord) == 5080, "contract record is 5080 bytes");
static_assert(offsetof(ContrattoRecord, Saldato) == 3571);
static_assert(offsetof(ContrattoRecord, Desc03) == 4829);

namespace contratti {

inline constexpr int recordSize = 5080;
inline QString extension() { return QStringLiteral(".rvd"); }

// The contract file of a year: the program's folder + trimmed year + ".rvd".
QString archivePath(const QString &year);

// The 57 fields in file order: name, the editor control it is written from and
// read into (the return-report editor uses the same names), its offset and
// capacity, and access to its value as text. Saldato's control is the check
// box chkDaSaldare: its text is "Sì" or "No".
struct Campo
{
    const char *nome;
    const char *controllo;
    std::size_t offset;
    int capacita;
    QString (*leggi)(const ContrattoRecord &);
    void (*scrivi)(ContrattoRecord &, const QString &);
};
const std::vector<Campo> &campi();
// The field of that name, or nullptr.
const Campo *campo(const QString &nome);

// The 57 values of a record, trimmed, in file order.
QStringList valori(const ContrattoRecord &rec);
// Writes 57 values in file order (each trimmed, in Windows-1252 and cut to its
// capacity) over `rec`; the bytes after each counted length stay as they were.
void imposta(ContrattoRecord &rec, const QStringList &valori);

// The yearly file, opened for one action and closed again: a missing file is
// created empty, an existing one is never truncated. Each returns false on an
// I/O failure (the caller shows its archive-access message).
// Number of whole records (a partial trailing record does not count).
bool conta(const QString &path, qint64 &count);
// Record k (from 1).
bool leggi(const QString &path, qint64 k, ContrattoRecord &rec);
// Overwrites record k; k beyond the count writes nothing and fails.
bool sovrascrivi(const QString &path, qint64 k, const ContrattoRecord &rec);
// Writes at count x 5080 (over a partial trailing record); `numero` receives
// the new record's number.
bool aggiungi(const QString &path, const ContrattoRecord &rec, qint64 &numero);
// Every record in file order, read in blocks; each(record, k).
template <typename F>
bool scandisci(const QString &path, F &&each);

} // namespace contratti

#include "common/RecordFile.h"

template <typename F>
bool contratti::scandisci(const QString &path, F &&each)
{
    return scanRecords<ContrattoRecord>(path, std::forward<F>(each));
}
