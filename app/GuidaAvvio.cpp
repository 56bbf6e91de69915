/*
 * Builds the fixed help text that the main menu's guide button shows. It is a list of Italian
 * paragraphs covering the program as a whole, each of its twelve applications in the same order as
 * the main-menu buttons, the spreadsheet export, the login password, where the archives live and
 * how several workstations share them. The paragraphs are joined into one string with blank lines
 * between them, and the caller hands the result to the guide dialog unchanged. Editing the text
 * here is therefore all it takes to change what users read.
 */
#include "app/GuidaAvvio.h"

#include <QStringList>

// Returns a fresh string on every call and caches nothing. The list is rebuilt and joined each
// time the guide is opened, which happens only on a button click.
QString testoGuidaAvvio()
{
    // One entry per paragraph, in display order. The application paragraphs follow the order of
    // the kApps table in the main menu, from the client archive to the takings summary. Nothing
    // checks them against that table, so a paragraph added, removed or renamed here must be
    // matched there by hand. The password paragraph describes the change-password button of the
    // login window. The archive paragraph describes storage in the program folder, where the
    // password store also keeps its file.
    const QStringList paragrafi = {
        QStringLiteral("Rotalis R.V.D. 5.0 è il programma per la gestione completa di un'attività di noleggio di "
                       "veicoli senza conducente: automobili, furgoni, autocarri, motocicli, camper, imbarcazioni e "
                       "ogni altro mezzo dato a noleggio. Raccoglie in un unico ambiente gli archivi dei clienti, dei "
                       "veicoli, delle tariffe e degli articoli di magazzino, le prenotazioni, i contratti, i verbali "
                       "di riconsegna, i ricorsi contro le multe e i preventivi."),
        QStringLiteral("Il contratto di noleggio viene stampato su un unico foglio A4 fronte e retro: sul fronte "
                       "compaiono i dati del noleggio, del cliente e del veicolo, sul retro le condizioni generali "
                       "di contratto. Alla riconsegna del mezzo il verbale di riconsegna completa il contratto e "
                       "viene stampato con lo schema del veicolo, sul quale segnare eventuali danni."),
        QStringLiteral("Archivio Clienti: registra anagrafica, recapiti, documenti di guida, codice fiscale, partita "
                       "IVA, carta di credito e IBAN di ogni cliente. Con i comandi della finestra si inserisce una "
                       "nuova scheda, si duplica una scheda esistente, si scorre l'archivio, si ricerca un cliente, "
                       "si allegano documenti, si stampa la scheda o la si salva in PDF e si esporta l'archivio."),
        QStringLiteral("Parco Veicoli: registra ogni veicolo con targa, caratteristiche, foto e scadenze. Anche qui "
                       "si inseriscono, duplicano, ricercano e stampano le schede, si allegano documenti e si "
                       "esporta l'archivio."),
        QStringLiteral("Scadenze Imminenti: elenca i veicoli la cui revisione, il cui tagliando, la cui "
                       "assicurazione o il cui bollo scade entro sette giorni o è già scaduto."),
        QStringLiteral("Listino Tariffe: raccoglie le tariffe di noleggio con importo, cauzione, criteri di conteggio "
                       "e polizze. Le tariffe si raggruppano in listini con un nome, consultabili e stampabili "
                       "dalla finestra dei listini; ogni tariffa può essere importata nei contratti e nei preventivi."),
        QStringLiteral("Emissione preventivi: per ogni anno si apre l'archivio dei preventivi, si compilano fino a "
                       "trenta righe di articoli con sconti e IVA, si stampa il preventivo o lo si salva in PDF."),
        QStringLiteral("Magazzino Articoli: registra ricambi, accessori e servizi con giacenza, scorta minima e "
                       "prezzi con e senza IVA; aggiorna le giacenze, elenca gli articoli sotto scorta e calcola il "
                       "valore dell'inventario."),
        QStringLiteral("Planner Noleggi: per ogni veicolo e anno mostra i giorni dell'anno, permette di prenotare o "
                       "liberare un giorno o un intervallo di giorni, di stampare il prospetto annuale e di elencare "
                       "i giorni prenotati."),
        QStringLiteral("Prenotazione Veicoli: registra le prenotazioni di ogni anno, importando cliente e veicolo "
                       "dai rispettivi archivi; la conferma può essere inviata per e-mail o WhatsApp, e le "
                       "prenotazioni si ricercano, si esportano e si riepilogano per giorno, mese e anno."),
        QStringLiteral("Contratti di noleggio: compila il contratto importando i dati da una prenotazione, dal "
                       "cliente, dal veicolo e dalla tariffa; numera automaticamente i contratti, li stampa, li "
                       "salva in formato RTF, stampa l'informativa sulla privacy ed elenca i contratti da saldare."),
        QStringLiteral("Verbali di Riconsegna: completa il contratto al rientro del veicolo con chilometri, "
                       "carburante, danni e saldo, e stampa il verbale con lo schema del tipo di carrozzeria."),
        QStringLiteral("Gestione ricorsi contro multe: registra le multe ricevute per i veicoli noleggiati, importa "
                       "i dati del locatario da un contratto e prepara la lettera di ricorso all'ente che ha emesso "
                       "la multa."),
        QStringLiteral("Riepilogo Incassi: totalizza gli incassi dei contratti stipulati in un periodo, anche per un "
                       "solo cliente o un solo veicolo."),
        QStringLiteral("Ogni archivio può essere esportato in un foglio di calcolo leggibile da Microsoft Excel e "
                       "dai programmi compatibili, per elaborazioni e stampe personalizzate."),
        QStringLiteral("L'accesso al programma è protetto da una password, che l'utente autorizzato può cambiare a "
                       "piacere con il comando \"Cambia password\" della finestra di accesso. Al primo accesso, e "
                       "dopo ogni nuova installazione, la password da digitare è ROTALIS."),
        QStringLiteral("Tutti gli archivi risiedono nella cartella del programma: il programma può quindi essere "
                       "usato anche da un'unità rimovibile, e copiare la sua cartella equivale a fare una copia di "
                       "sicurezza di tutti gli archivi."),
        QStringLiteral("Collocando la cartella del programma in una cartella condivisa della rete locale, più "
                       "postazioni di lavoro possono consultare gli stessi archivi; le modifiche a una stessa scheda "
                       "vanno però apportate da una postazione alla volta."),
        QStringLiteral("Buon lavoro con Rotalis R.V.D. 5.0!"),
    };
    // Paragraphs are separated by CR LF twice, so each one is followed by an empty line. The text
    // carries no trailing separator, because join puts the separator only between entries: the
    // nineteen entries above give eighteen separators.
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}
