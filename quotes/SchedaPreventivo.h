#pragma once
// A quote as the editor shows it: the texts of its 35 single fields, its
// thirty item lines and its on-hold flag, with the control that shows each
// value. The record is read into these texts and built from them through one
// table, so the editor, the lists and the documents agree on every field.
#include "quotes/PreventivoRecord.h"

#include <QString>

#include <array>
#include <type_traits>
#include <optional>

namespace preventivi {

// The single text fields, in record order.
enum Campo {
    cNumPreventivo, cData, cDitta, cViaDitta, cCapDitta, cCittaDitta, cProvDitta, cIvaDitta, cCodFiscDitta,
    cLibero01, cLibero02, cCliente, cViaCliente, cCapCliente, cCittaCliente, cProvCliente, cIvaCliente,
    cCodFiscCliente, cRiferimenti, cPagamento, cBanca, cIban, cVeicolo, cClasse, cRitiro, cRiconsegna,
    cAlimentazione, cPosti, cTotImponibile, cPercIva, cTotImposta, cTotIva, cTotEsente, cTotPreventivo, cNote,
    kCampi
};

// The text columns of an item line, in record order (the exemption flag
// follows them).
enum Colonna { rQuant, rCodice, rDesc, rPrezzo, rSconto, rImporto, kColonne };

struct DescrizioneCampo
{
    const char *controllo; // the control of the editor ("txtNumFatt", "memVeicolo")
    int capacita;          // characters the field holds
    QString (*leggi)(const PreventivoRecord &);
    void (*scrivi)(PreventivoRecord &, const QString &);
};
const std::array<DescrizioneCampo, kCampi> &campi();

struct DescrizioneColonna
{
    const char *prefisso; // the controls of the column, without the line number ("txtQuant")
    int capacita;
    QString (*leggi)(const PreventivoRecord &, int riga);           // riga 0..29
    void (*scrivi)(PreventivoRecord &, int riga, const QString &);
};
const std::array<DescrizioneColonna, kColonne> &colonne();
// The controls of the exemption column ("chkEs").
inline const char *prefissoEsente() { return "chkEs"; }
// The control of a line's column: prefix + two-digit line number 01..30.
QString nomeRiga(const char *prefisso, int riga);

struct RigaTesti
{
    std::array<QString, kColonne> testo;
    // Ticked, not ticked, or (read from a record holding neither "Sì" nor
    // "No") unknown: the check box then keeps its state.
    std::optional<bool> esente;
};

struct PreventivoTesti
{
    std::array<QString, kCampi> campo;
    std::array<RigaTesti, kRighePreventivo> riga;
    std::optional<bool> sospeso;
};

// Every value trimmed, the flags by the Sì/No rule.
PreventivoTesti fromRecord(const PreventivoRecord &rec);
// Every text trimmed and cut to its field; an unknown flag is stored as "No".
PreventivoRecord toRecord(const PreventivoTesti &t);

} // namespace preventivi
