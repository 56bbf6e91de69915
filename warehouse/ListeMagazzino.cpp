#include "warehouse/ListeMagazzino.h"

#include "common/ListLines.h"
#include "common/Money.h"
#include "common/RecordFile.h"
#include "common/Text.h"

namespace magazzino {

QString lineaRicerca(const ArticoloRecord &r)
{
    return lists::ListLine()
        .col(r.Codice, 30)
        .label(QStringLiteral("  "))
        .joined(r.Marca, r.Modello, 40)
        .label(QStringLiteral("  Costo: "))
        .col(r.Costo, 12)
        .label(QStringLiteral("  Giacenza: "))
        .col(r.Giacenza, 12)
        .label(QStringLiteral("  Note: "))
        .rest(r.Note)
        .text();
}

QString lineaInventario(const ArticoloRecord &r)
{
    return lists::ListLine()
        .col(r.Codice, 30)
        .label(QStringLiteral("  "))
        .col(r.Descrizione, 50)
        .label(QStringLiteral("  Costo: € "))
        .col(r.Costo, 12)
        .label(QStringLiteral("  Giacenza: "))
        .col(r.Giacenza, 12)
        .label(QStringLiteral("  Valore: € "))
        .rest(r.Valore)
        .text();
}

std::optional<bool> sottoscorta(const ArticoloRecord &r)
{
    double giacenza = 0;
    double livello = 0;
    if (!ImportoValore(r.Giacenza.get(), giacenza) || !ImportoValore(r.Sottoscorta.get(), livello))
        return std::nullopt;
    return giacenza <= livello;
}

void aggiungiInventario(Inventario &inv, const ArticoloRecord &r)
{
    const QString valore = r.Valore.get();
    if (valore.isEmpty())
        return;
    double v = 0;
    if (!ImportoValore(valore, v)) {
        ++inv.saltati;
        return;
    }
    inv.righe << lineaInventario(r);
    inv.somma += v;
}

Inventario leggiInventario(const QString &path)
{
    Inventario inv;
    inv.letto = scanRecords<ArticoloRecord>(path, [&inv](const ArticoloRecord &r, qint64) { aggiungiInventario(inv, r); });
    return inv;
}

QString totaleInventario(const Inventario &inv)
{
    const QString corrente = conv::floatToStr(inv.somma);
    if (!inv.letto)
        return corrente;
    double v = 0;
    if (!ImportoValore(corrente, v))
        return QStringLiteral("€ ") + corrente;
    QString s = conv::floatToStr(Arrotonda(v, 4));
    const qsizetype comma = s.indexOf(u',');
    if (comma < 0)
        s += QStringLiteral(",00");
    else if (s.size() - comma == 2)
        s += u'0';
    return QStringLiteral("€ ") + s;
}

QString titoloStampaInventario(const QString &totale)
{
    return QStringLiteral("Valore totale articoli in giacenza: ") + text::trim(totale);
}

const std::vector<excel::Column> &colonneExport()
{
    static const std::vector<excel::Column> colonne = {
        {QStringLiteral("Codice articolo"), 250},
        {QStringLiteral("Tipologia"), 250},
        {QStringLiteral("Marca"), 250},
        {QStringLiteral("Modello"), 250},
        {QStringLiteral("Descrizione in fattura"), 400},
        {QStringLiteral("Accessori"), 400, true},
        {QStringLiteral("Fornitore"), 250},
        {QStringLiteral("Recapito preferenziale"), 250},
        {QStringLiteral("Data acquisto"), 200},
        {QStringLiteral("Estremi documento acquisto"), 350},
        {QStringLiteral("Modalità ordine merce"), 350},
        {QStringLiteral("Giacenza"), 200},
        {QStringLiteral("Costo"), 200},
        {QStringLiteral("Valore"), 200},
        {QStringLiteral("Prezzo senza IVA"), 200},
        {QStringLiteral("Perc. IVA"), 150},
        {QStringLiteral("Prezzo con IVA"), 200},
        {QStringLiteral("Collocazione in magazzino"), 350},
        {QStringLiteral("Altezza"), 200, true},
        {QStringLiteral("Larghezza"), 200, true},
        {QStringLiteral("Lunghezza"), 200, true},
        {QStringLiteral("Scadenza"), 200, true},
        {QStringLiteral("Note"), 400},
    };
    return colonne;
}

QStringList rigaExport(const ArticoloRecord &r)
{
    static const int campiExport[] = {cCodice, cTipologia, cMarca, cModello, cDescrizione, cAccessori,
                                      cFornitore, cRecapiti, cData, cDocumento, cOrdine, cGiacenza,
                                      cCosto, cValore, cPrezzo, cPercIva, cPrezzo_con_Iva, cCollocazione,
                                      cAltezza, cLarghezza, cLunghezza, cScadenza, cNote};
    QStringList out;
    out.reserve(23);
    for (int c : campiExport)
        out << campo(r, c);
    return out;
}

} // namespace magazzino
