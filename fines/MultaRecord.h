#pragma once
// One traffic fine of "Multe.pro": 46 text fields, 3428 bytes. Record k (from
// 1) starts at byte (k-1) x 3428; the file has no header.
#include "common/FixedText.h"

#include <QString>

#include <cstddef>

struct MultaRecord
{
    FixedText<250> Ditta;        // own company; required
    FixedText<50> NomeCont;      // contact person
    FixedText<50> TelCont;       // contact telephone
    FixedText<50> NumVerb;       // fine report number; required
    FixedText<10> DataVerb;      // report date; required
    FixedText<50> EnteVerb;      // issuing authority; required
    FixedText<50> CittaVerb;     // its town; required
    FixedText<50> Agente;        // officer
    FixedText<10> DataNot;       // date served
    FixedText<10> Importo;       // amount, as the amount box held it
    FixedText<250> Proprietario; // vehicle owner
    FixedText<50> Cliente;       // renter held responsible; required
    FixedText<50> IndirizzoRes;
    FixedText<50> ComuneRes;
    FixedText<2> ProvRes;
    FixedText<5> CapRes;
    FixedText<16> CodFisc;       // tax code or 11-digit VAT number
    FixedText<50> Recapito;      // renter's telephone
    FixedText<30> DataNasc;      // birth date, free text
    FixedText<50> ComuneNasc;
    FixedText<2> ProvNasc;
    FixedText<50> NumContratto;  // a typed number may be longer than a contract's
    FixedText<10> DataContratto;
    FixedText<10> DataInizio;
    FixedText<5> OraInizio;
    FixedText<10> DataFine;
    FixedText<5> OraFine;
    FixedText<50> Veicolo;       // vehicle type
    FixedText<50> Marca;         // make and model
    FixedText<50> Colore;        // edited in txtModello
    FixedText<30> Targa;
    FixedText<250> Infrazione;   // offence; required
    FixedText<50> Articolo;
    FixedText<10> DataInf;
    FixedText<5> OraInf;
    FixedText<50> Esito;         // outcome of the appeal
    FixedText<50> Luogo;         // place of the appeal letter
    FixedText<10> Data;          // date of the appeal letter
    FixedText<50> Firma;         // signatory of the appeal letter
    YesNoFlag Sospeso;           // the appeal is still pending
    FixedText<250> File01;
    FixedText<250> File02;
    FixedText<250> File03;
    FixedText<250> Desc01;
    FixedText<250> Desc02;
    FixedText<250> Desc03;
};
static_assert(sizeof(MultaRecord) == 3428, "fine record is 3428 bytes");
static_assert(alignof(MultaRecord) == 1, "fine record has no padding");
static_assert(offsetof(MultaRecord, Proprietario) == 590);
static_assert(offsetof(MultaRecord, Sospeso) == 1919);
static_assert(offsetof(MultaRecord, Desc03) == 3177);

namespace multe {

// "Multe.pro" in the program's folder.
QString archivePath();

// The 46 fields in record order with the editor control that shows each one
// ("txtDitta", ..., "txtModello" for Colore, "chkSospeso", "lblFile01", ...).
constexpr int kCampi = 46;
constexpr int kCaselle = 39;   // fields 0..38 are edit boxes
constexpr int kSospeso = 39;   // the pending flag
struct Campo
{
    const char *nome;      // field name
    const char *controllo; // control name in the editor
    int capacita;
};
const Campo &campo(int i);
// The index of a field by name, -1 when there is none.
int indiceCampo(const QString &nome);

// The value of field i, trimmed.
QString valore(const MultaRecord &r, int i);
// Stores field i trimmed and cut to its capacity.
void setValore(MultaRecord &r, int i, const QString &value);

} // namespace multe
