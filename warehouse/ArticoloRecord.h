#pragma once
// One article of "Magazzino.pro": 32 text fields, 4877 bytes.
#include "common/FixedText.h"

#include <QString>
#include <QStringList>

struct ArticoloRecord
{
    FixedText<30> Codice;
    FixedText<250> Tipologia;
    FixedText<250> Marca;
    FixedText<250> Modello;
    FixedText<250> Accessori;
    FixedText<250> Descrizione;
    FixedText<250> Fornitore;
    FixedText<50> Recapiti;
    FixedText<50> Data;
    FixedText<15> Costo;
    FixedText<15> Valore;
    FixedText<250> Documento;
    FixedText<250> Ordine;
    FixedText<15> Prezzo;
    FixedText<5> PercIva;
    FixedText<15> Prezzo_con_Iva;
    FixedText<250> Collocazione;
    FixedText<15> Giacenza;
    FixedText<15> Sottoscorta;
    FixedText<30> Altezza;
    FixedText<30> Larghezza;
    FixedText<30> Lunghezza;
    FixedText<30> Scadenza;
    FixedText<250> Note;
    FixedText<250> File01;
    FixedText<250> File02;
    FixedText<250> File03;
    FixedText<250> Desc01;
    FixedText<250> Desc02;
    FixedText<250> Desc03;
    FixedText<250> Cartella;
    FixedText<250> CartellaDesc;
};
static_assert(sizeof(ArticoloRecord) == 4877, "article record is 4877 bytes");
static_assert(alignof(ArticoloRecord) == 1, "article record has no padding");

namespace magazzino {

// The archive file in the program's folder.
QString archivePath();

// The 32 fields in record order, by index.
constexpr int kCampi = 32;
enum Campo {
    cCodice = 0, cTipologia, cMarca, cModello, cAccessori, cDescrizione, cFornitore, cRecapiti, cData,
    cCosto, cValore, cDocumento, cOrdine, cPrezzo, cPercIva, cPrezzo_con_Iva, cCollocazione, cGiacenza,
    cSottoscorta, cAltezza, cLarghezza, cLunghezza, cScadenza, cNote, cFile01, cFile02, cFile03, cDesc01,
    cDesc02, cDesc03, cCartella, cCartellaDesc
};
QString campo(const ArticoloRecord &r, int i);
void setCampo(ArticoloRecord &r, int i, const QString &value);
// The 32 stored texts, trimmed, in record order.
QStringList campi(const ArticoloRecord &r);
// A record from 32 texts (missing ones count as empty), each trimmed and cut.
ArticoloRecord daCampi(const QStringList &valori);

} // namespace magazzino
