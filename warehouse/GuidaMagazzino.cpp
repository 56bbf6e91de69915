/*
 * Supplies the title and the Italian text of the warehouse editor's help page, built from fixed
 * paragraphs.
 */
#include "warehouse/GuidaMagazzino.h"

#include <QStringList>

namespace magazzino {

QString titoloGuida()
{
    // The title is a fixed text.
    return QStringLiteral("App Magazzino Articoli");
}

// The text is assembled again on each call; nothing is cached.
QString testoGuida()
{
    // Twelve paragraphs, in the order they are shown: purpose of the app, new and updated cards,
    // Duplica, the card's fields and Altre informazioni, stock and the plus and minus buttons,
    // Calcola, Scorpora and Calcola valore, low stock, notes, search, inventory, attachments, and
    // print, PDF and Excel export. The sixth says the price with VAT and the value are
    // recalculated at every save, which is what preparaSalvataggio does; a paragraph that no
    // longer matches the editor should be changed here.
    const QStringList paragrafi = {
        QStringLiteral(
            "L'app Magazzino Articoli permette di gestire i dati relativi ai ricambi o accessori auto di cui la propria "
            "ditta dispone: per esempio le scorte dell'officina interna, ma anche i servizi offerti ai clienti, come "
            "una riparazione dopo un sinistro, un seggiolino per bambini o una copertura assicurativa aggiuntiva. Ogni "
            "articolo può essere catalogato in una propria scheda e in qualsiasi momento è possibile ottenere l'elenco "
            "degli articoli in esaurimento."),
        QStringLiteral(
            "Per inserire un nuovo articolo premere Nuovo, compilare la scheda e premere Salva: il codice articolo e "
            "la descrizione sono obbligatori. Per aggiornare una scheda già in archivio è sufficiente richiamarla con "
            "la ricerca o con le frecce di scorrimento, apportare le modifiche e premere di nuovo Salva. Le frecce "
            "esterne portano alla prima e all'ultima scheda in archivio."),
        QStringLiteral(
            "Il pulsante Duplica prepara una nuova scheda che riporta i dati della scheda corrente, senza gli "
            "allegati: dopo aver apportato le modifiche, premere Salva per inserirla in archivio come nuova scheda."),
        QStringLiteral(
            "La scheda registra la tipologia, la marca, il modello, la descrizione e gli accessori dell'articolo, i "
            "dati del fornitore e dell'acquisto, la collocazione in magazzino e le note. Il pulsante Altre "
            "informazioni consente di indicare altezza, larghezza, lunghezza e data di scadenza del prodotto."),
        QStringLiteral(
            "Il campo Giacenza riporta il numero di pezzi disponibili. I pulsanti più e meno accanto al campo aprono "
            "una finestra in cui indicare la quantità da aggiungere o da sottrarre: la nuova giacenza viene riportata "
            "nella scheda e salvata insieme ad essa."),
        QStringLiteral(
            "Il pulsante Calcola ricava il prezzo IVA inclusa dal prezzo e dall'aliquota IVA scelta nell'elenco; il "
            "pulsante Scorpora ricava il prezzo senza IVA dal prezzo IVA inclusa; il pulsante Calcola valore "
            "moltiplica il costo per la giacenza. Il prezzo IVA inclusa e il valore vengono comunque ricalcolati a "
            "ogni salvataggio."),
        QStringLiteral(
            "Nel campo Avviso sottoscorta si indica il numero di pezzi al di sotto del quale l'articolo va "
            "riordinato. Il pulsante Sottoscorta elenca tutti gli articoli la cui giacenza è pari o inferiore a tale "
            "numero."),
        QStringLiteral(
            "Il campo Note può contenere qualsiasi informazione utile e, compilato con parole chiave, agevola le "
            "ricerche successive."),
        QStringLiteral(
            "Il pulsante Trova consente di cercare gli articoli in archivio indicando anche solo una parte del testo "
            "in uno o più campi; l'elenco delle schede trovate può essere stampato e con un doppio clic su una voce "
            "la scheda viene richiamata."),
        QStringLiteral(
            "Il pulsante Inventario visualizza l'elenco degli articoli in giacenza con il loro valore e il valore "
            "totale del magazzino, che può essere stampato."),
        QStringLiteral(
            "A ogni scheda possono essere allegati fino a tre file, per esempio un documento che registra le "
            "entrate e le uscite della merce: premere il pulsante Allega, scegliere i file e indicarne una "
            "descrizione, quindi salvare la scheda."),
        QStringLiteral(
            "La scheda corrente può essere stampata o salvata in formato PDF; il pulsante Esporta archivio trasferisce "
            "tutte le schede del magazzino in un foglio di lavoro di Microsoft Excel."),
    };
    // Paragraphs are separated by a carriage return and line feed pair twice, which leaves one
    // blank line between them; nothing is added after the last paragraph.
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

} // namespace magazzino
