/*
 * Gives indexed access to the 32 fields of an ArticoloRecord, so callers can read, write, list or
 * rebuild a record by Campo number instead of by member. withField is the single switch that maps
 * an index to its member, and campo, setCampo, campi and daCampi all go through it.
 */
#include "warehouse/ArticoloRecord.h"

#include "platform/ProgramFolder.h"

namespace magazzino {

QString archivePath()
{
    return platform::programFile(QStringLiteral("Magazzino.pro"));
}

namespace {
// Calls f on the member for index i and returns its result; any index outside cCodice to
// cCartella, negative ones included, falls to the default and reaches CartellaDesc.
template <typename F>
auto withField(ArticoloRecord &r, int i, F f)
{
    switch (i) {
    case cCodice: return f(r.Codice);
    case cTipologia: return f(r.Tipologia);
    case cMarca: return f(r.Marca);
    case cModello: return f(r.Modello);
    case cAccessori: return f(r.Accessori);
    case cDescrizione: return f(r.Descrizione);
    case cFornitore: return f(r.Fornitore);
    case cRecapiti: return f(r.Recapiti);
    case cData: return f(r.Data);
    case cCosto: return f(r.Costo);
    case cValore: return f(r.Valore);
    case cDocumento: return f(r.Documento);
    case cOrdine: return f(r.Ordine);
    case cPrezzo: return f(r.Prezzo);
    case cPercIva: return f(r.PercIva);
    case cPrezzo_con_Iva: return f(r.Prezzo_con_Iva);
    case cCollocazione: return f(r.Collocazione);
    case cGiacenza: return f(r.Giacenza);
    case cSottoscorta: return f(r.Sottoscorta);
    case cAltezza: return f(r.Altezza);
    case cLarghezza: return f(r.Larghezza);
    case cLunghezza: return f(r.Lunghezza);
    case cScadenza: return f(r.Scadenza);
    case cNote: return f(r.Note);
    case cFile01: return f(r.File01);
    case cFile02: return f(r.File02);
    case cFile03: return f(r.File03);
    case cDesc01: return f(r.Desc01);
    case cDesc02: return f(r.Desc02);
    case cDesc03: return f(r.Desc03);
    case cCartella: return f(r.Cartella);
    default: return f(r.CartellaDesc);
    }
}
} // namespace

QString campo(const ArticoloRecord &r, int i)
{
    // The const_cast only lets the shared switch be reused; the lambda reads through a const
    // reference.
    return withField(const_cast<ArticoloRecord &>(r), i, [](const auto &f) { return f.get(); });
}

void setCampo(ArticoloRecord &r, int i, const QString &value)
{
    withField(r, i, [&value](auto &f) { f.set(value); });
}

QStringList campi(const ArticoloRecord &r)
{
    QStringList out;
    out.reserve(kCampi);
    for (int i = 0; i < kCampi; ++i)
        out << campo(r, i);
    return out;
}

// Values past the 32nd are ignored, and missing ones leave their field as in the value-initialised
// record.
ArticoloRecord daCampi(const QStringList &valori)
{
    ArticoloRecord r{};
    for (int i = 0; i < kCampi && i < valori.size(); ++i)
        setCampo(r, i, valori[i]);
    return r;
}

} // namespace magazzino
