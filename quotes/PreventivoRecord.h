#pragma once
// One quote of a yearly quote file (year + ".pre"): 43 text fields, 4906
// bytes. Fields 29 to 35 are the thirty item lines, stored column by column:
// the 30 quantities, then the 30 tariff types, and so on.
#include "common/FixedText.h"

#include <QString>

#include <cstddef>

constexpr int kRighePreventivo = 30;

struct PreventivoRecord
{
    FixedText<30> NumPreventivo;
    FixedText<20> Data;
    FixedText<50> Ditta;
    FixedText<50> ViaDitta;
    FixedText<12> CapDitta;
    FixedText<50> CittaDitta;
    FixedText<2> ProvDitta;
    FixedText<30> IvaDitta;
    FixedText<30> CodFiscDitta;
    FixedText<50> Libero01;
    FixedText<50> Libero02;
    FixedText<50> Cliente;
    FixedText<50> ViaCliente;
    FixedText<12> CapCliente;
    FixedText<50> CittaCliente;
    FixedText<2> ProvCliente;
    FixedText<30> IvaCliente;
    FixedText<30> CodFiscCliente;
    FixedText<50> Riferimenti;
    FixedText<50> Pagamento;
    FixedText<50> Banca;
    FixedText<50> Iban;
    FixedText<50> Veicolo;
    FixedText<50> Classe;
    FixedText<50> Ritiro;
    FixedText<50> Riconsegna;
    FixedText<50> Alimentazione;
    FixedText<30> Posti;
    FixedText<6> Quant[kRighePreventivo];
    FixedText<20> TipoTariffa[kRighePreventivo];
    FixedText<55> Desc[kRighePreventivo];
    FixedText<10> Prezzo[kRighePreventivo];
    FixedText<6> PercSconto[kRighePreventivo];
    FixedText<10> Importo[kRighePreventivo];
    YesNoFlag Es[kRighePreventivo];
    FixedText<10> TotImponibile;
    FixedText<10> PercIva;
    FixedText<10> TotImposta;
    FixedText<10> TotIva;
    FixedText<10> TotEsente;
    FixedText<10> TotPreventivo;
    FixedText<250> Note;
    YesNoFlag Sospeso;
};
static_assert(sizeof(PreventivoRecord) == 4906, "quote record is 4906 bytes");
static_assert(alignof(PreventivoRecord) == 1, "quote record has no padding");
static_assert(offsetof(PreventivoRecord, Quant) == 1106);
static_assert(offsetof(PreventivoRecord, TotImponibile) == 4586);
static_assert(offsetof(PreventivoRecord, Sospeso) == 4903);

namespace preventivi {

// The quote file of a year: the program's folder + trimmed year + ".pre".
inline QString extension() { return QStringLiteral(".pre"); }
QString archivePath(const QString &year);

} // namespace preventivi
