#pragma once
// One tariff of "Tariffario.pro": 31 text fields, 4218 bytes.
#include "common/FixedText.h"

#include <QString>

struct TariffaRecord
{
    FixedText<50> Tariffa;
    FixedText<55> Descrizione;
    FixedText<20> Codice;
    FixedText<10> Importo;
    FixedText<250> Conteggio;
    FixedText<250> Eccedenza;
    FixedText<50> Veicolo;
    FixedText<50> Classe;
    FixedText<50> Alimentazione;
    FixedText<30> Posti;
    FixedText<250> Ritiro;
    FixedText<250> Riconsegna;
    FixedText<50> Listino;
    FixedText<10> PrezzoList;
    FixedText<55> DescList;
    FixedText<50> Pagamento;
    FixedText<50> Banca;
    FixedText<50> Cauzione;
    FixedText<27> Iban;
    FixedText<50> Intestatario;
    FixedText<250> Note;
    FixedText<30> Patente;
    FixedText<250> Documenti;
    FixedText<250> Assicurazioni;
    FixedText<250> Requisiti;
    FixedText<250> File01;
    FixedText<250> File02;
    FixedText<250> File03;
    FixedText<250> Desc01;
    FixedText<250> Desc02;
    FixedText<250> Desc03;
};
static_assert(sizeof(TariffaRecord) == 4218, "tariff record is 4218 bytes");
static_assert(alignof(TariffaRecord) == 1, "tariff record has no padding");

namespace tariffe {

// The archive file in the program's folder.
QString archivePath();

// The 25 fields shown by the editor and exported, in record order (the six
// attachment fields are left out).
constexpr int kCampiScheda = 25;
QString campo(const TariffaRecord &r, int i);      // i = 0..24
void setCampo(TariffaRecord &r, int i, const QString &value);

} // namespace tariffe
