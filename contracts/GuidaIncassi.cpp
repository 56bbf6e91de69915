/*
 * Supplies the title and the text of the help page for the income summary. The title comes from
 * the shared help-title table and the text is fixed Italian prose.
 */
#include "contracts/GuidaIncassi.h"

#include "common/HelpTitles.h"

namespace contratti {

QString titoloGuidaIncassi()
{
    // The title is looked up under the key "TfrmRiepCosti". It is not written here, so it follows
    // whatever the shared table holds for that key.
    return helpTitle(QStringLiteral("TfrmRiepCosti"));
}

QString testoGuidaIncassi()
{
    // The paragraphs are separated by "\r\n\r\n", the Windows line breaks used by the other help
    // texts.
    return QStringLiteral(
        "L'app Riepilogo Incassi fornisce un resoconto degli importi incassati in un qualsiasi intervallo di tempo, "
        "ricavato dai contratti di noleggio presenti in archivio. Il riepilogo consente di conoscere quanto ha reso "
        "ciascun veicolo della flotta e di sapere con quale frequenza e per quali importi ciascun cliente ha "
        "noleggiato i veicoli dell'azienda."
        "\r\n\r\n"
        "Per ottenere il riepilogo fare clic sul pulsante Riepilogo Incassi del menu principale, indicare l'anno "
        "solare di interesse, il codice fiscale del cliente e/o la targa del veicolo noleggiato, scegliere dagli "
        "elenchi a cascata il giorno e il mese di inizio e di fine dell'intervallo di tempo e premere il pulsante "
        "\"Visualizza riepilogo\". Il codice fiscale e la targa possono essere richiamati dagli archivi facendo clic "
        "sui due pulsanti di ricerca con l'icona della freccia rossa, posti accanto ai rispettivi campi."
        "\r\n\r\n"
        "Ogni voce del riepilogo riporta il numero progressivo del contratto, la data di emissione, il nome del "
        "cliente, il suo codice fiscale, la targa del veicolo noleggiato, le date di inizio e di fine del noleggio e "
        "l'importo pagato. In fondo all'elenco è indicato il totale complessivo degli importi incassati "
        "nell'intervallo selezionato."
        "\r\n\r\n"
        "Lasciando in bianco sia il codice fiscale sia la targa, il riepilogo comprende tutti i clienti e tutti i "
        "veicoli noleggiati nell'intervallo di tempo indicato. Il pulsante \"Stampa riepilogo\" consente di stampare "
        "il riepilogo visualizzato.");
}

} // namespace contratti
