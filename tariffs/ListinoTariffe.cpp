/*
 * Holds what the price-list view, the tariff search and the Excel export share. It covers
 * filtering tariffs by list name, formatting one tariff as a list line and the printed title and
 * total. It also holds the guide text and the 25 export columns. The string overloads build their
 * lines through the ListLine overloads, so a line on screen and a line built elsewhere read the
 * same.
 */
#include "tariffs/ListinoTariffe.h"

#include "common/ListLines.h"
#include "common/Text.h"
#include "tariffs/Tariffario.h"

namespace tariffe {

// The name is trimmed before the test; an empty or blank name accepts every tariff. For example, "
// Estate " becomes "Estate", which matches a Listino of "Listino Estate" through text::containsAZ.
bool inListino(const TariffaRecord &r, const QString &nome)
{
    const QString f = text::trim(nome);
    if (f.isEmpty())
        return true;
    return text::containsAZ(r.Listino.get(), f);
}

// A blank name gives the heading for all price lists.
QString titoloListino(const QString &nome)
{
    const QString f = text::trim(nome);
    return f.isEmpty() ? QStringLiteral("Tutti i listini in archivio.") : f;
}

// Each col gives its field a fixed width, so the lines of one list share column positions. The
// price goes last, through rest.
void lineaListino(const TariffaRecord &r, lists::ListLine &l)
{
    // The static holds the label text, built once.
    static const QString prezzo = QStringLiteral("  Prezzo: € ");
    l.col(r.DescList, 55)
        .label("  Tariffa ")
        .col(r.Tariffa, 14)
        .label("  ")
        .col(r.Veicolo, 20)
        .label("  Cl. ")
        .col(r.Classe, 12)
        .label("  Posti: ")
        .col(r.Posti, 4)
        .label(prezzo)
        .rest(r.PrezzoList);
}

// The search line starts with the code and gives Descrizione 35 columns and Veicolo 25, with
// Importo last.
void lineaTariffa(const TariffaRecord &r, lists::ListLine &l)
{
    static const QString euro = QStringLiteral("  € ");
    l.col(r.Codice, 20)
        .label("  Tariffa ")
        .col(r.Tariffa, 14)
        .label("  ")
        .col(r.Descrizione, 35)
        .label("  ")
        .col(r.Veicolo, 25)
        .label("  Cl. ")
        .col(r.Classe, 12)
        .label("  Posti: ")
        .col(r.Posti, 5)
        .label(euro)
        .rest(r.Importo);
}

// Goes through lists::lineText with the ListLine overload, so the string is exactly what that
// overload writes.
QString lineaListino(const TariffaRecord &r)
{
    return lists::lineText([&](lists::ListLine &l) { lineaListino(r, l); });
}

QString lineaTariffa(const TariffaRecord &r)
{
    return lists::lineText([&](lists::ListLine &l) { lineaTariffa(r, l); });
}

QString titoloStampaListino(const QString &intestazione)
{
    return QStringLiteral("Listino selezionato: ") + text::trim(intestazione);
}

// Two lines, the separator and then the trimmed total, which follow the list's own lines.
QStringList chiusuraStampaListino(const QString &totale)
{
    return {QStringLiteral("--------------------------"),
            QStringLiteral("Totale tariffe in listino: ") + text::trim(totale)};
}

QString titoloGuidaListino()
{
    return QStringLiteral("App Listino Tariffe Noleggio");
}

QString testoGuidaListino()
{
    return QStringLiteral(
        "Questa finestra mostra tutti i listini dell'azienda oppure soltanto quelli di una tipologia. Vi si "
        "accede dal pulsante L della schermata Listino Tariffe: per visualizzare un listino indicarne il nome e "
        "premere il pulsante Visualizza; per ottenere l'elenco di tutti i listini premere Visualizza senza "
        "indicare alcun nome."
        "\r\n\r\n"
        "Ogni riga dell'elenco riporta la descrizione in listino, la tariffa, il tipo e la classe del veicolo, "
        "i posti e il prezzo in listino; in fondo all'elenco è indicato il totale delle tariffe visualizzate."
        "\r\n\r\n"
        "Il campo \"Listino di appartenenza\" della scheda tariffa lega la tariffa a un listino parziale: per "
        "raggruppare più tariffe nello stesso listino è quindi necessario indicare lo stesso valore in ciascuna "
        "di esse."
        "\r\n\r\n"
        "Il pulsante \"Stampa listino tariffe\" stampa le tariffe visualizzate con il loro totale.");
}

// One entry per field, 25 in all, in field order 0 to 24. campo holds the index that rigaExport
// passes to tariffe::campo.
const std::vector<ColonnaExport> &colonneExport()
{
    static const std::vector<ColonnaExport> colonne = {
        {QStringLiteral("Tariffa"), 250, cTariffa, false},
        {QStringLiteral("Descrizione"), 300, cDescrizione, false},
        {QStringLiteral("Codice"), 200, cCodice, false},
        {QStringLiteral("Importo unitario"), 200, cImporto, false},
        {QStringLiteral("Criterio conteggio"), 300, cConteggio, false},
        {QStringLiteral("Criterio calcolo eccedenza"), 300, cEccedenza, true},
        {QStringLiteral("Tipo veicolo"), 250, cVeicolo, false},
        {QStringLiteral("Classe"), 250, cClasse, false},
        {QStringLiteral("Alimentazione"), 250, cAlimentazione, false},
        {QStringLiteral("Posti"), 150, cPosti, false},
        {QStringLiteral("Modalità di ritiro"), 300, cRitiro, false},
        {QStringLiteral("Modalità di riconsegna"), 300, cRiconsegna, false},
        {QStringLiteral("Listino di appartenenza"), 250, cListino, false},
        {QStringLiteral("Prezzo in listino"), 200, cPrezzoList, true},
        {QStringLiteral("Descrizione in listino"), 300, cDescList, false},
        {QStringLiteral("Modalità di pagamento"), 250, cPagamento, true},
        {QStringLiteral("Banca d'appoggio"), 250, cBanca, true},
        {QStringLiteral("Cauzione"), 250, cCauzione, true},
        {QStringLiteral("IBAN"), 250, cIban, true},
        {QStringLiteral("Intestatario C/C"), 250, cIntestatario, false},
        {QStringLiteral("Note"), 300, cNote, true},
        {QStringLiteral("Patente"), 200, cPatente, true},
        {QStringLiteral("Documenti richiesti"), 300, cDocumenti, true},
        {QStringLiteral("Assicurazioni"), 300, cAssicurazioni, false},
        {QStringLiteral("Altri requisiti"), 300, cRequisiti, false},
    };
    return colonne;
}

// Reads the cells in colonneExport order, so header i and cell i always belong to the same field.
QStringList rigaExport(const TariffaRecord &r)
{
    QStringList riga;
    for (const ColonnaExport &c : colonneExport())
        riga << campo(r, c.campo);
    return riga;
}

} // namespace tariffe
