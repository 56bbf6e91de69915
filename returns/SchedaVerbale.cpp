/*
 * Holds the return-report editor's rules over the contract record: which field indexes it shows
 * and owns, the save checks built on the contract editor's, the copy of owned fields from screen
 * to record and their byte comparison, and the hint, help and title texts. campiPropri extends
 * caselleVisibili, and both sovrapponi and stessiCampiPropri walk campiPropri over
 * contratti::campi(), so an index added to either list is at once written and compared by the
 * save. Every list and table here is built on its first call and shared afterwards.
 */
#include "returns/SchedaVerbale.h"

#include "common/Text.h"
#include "contracts/ContrattoRecord.h"

#include <cstring>

namespace verbale {

// Built once: indexes 0 to 26 (27 boxes), 33 to 42 (10 boxes), then 44, for 38 in all; 27 to 32
// and 43 are left out. The order is record order, which is also the Enter order.
const std::vector<int> &caselleVisibili()
{
    static const std::vector<int> t = [] {
        std::vector<int> v;
        for (int i = 0; i <= 26; ++i) // Ditta .. Posti
            v.push_back(i);
        for (int i = 33; i <= 42; ++i) // DataInizio .. KmRientro
            v.push_back(i);
        v.push_back(44); // Difetti
        return v;
    }();
    return t;
}

// Copies the 38 shown indexes and appends 50, giving 39; the shown order comes first, so the first
// 38 entries always equal caselleVisibili.
const std::vector<int> &campiPropri()
{
    static const std::vector<int> t = [] {
        std::vector<int> v = caselleVisibili();
        v.push_back(50); // Saldato
        return v;
    }();
    return t;
}

// The required-field table is built once from the contract editor's: entry 0, the company, only
// gets a new message, and DataFine is appended, so it is checked after the other nine. TotGiorni
// is handed on as the one field whose overflow refuses the save.
contratti::Esito controllaSalvataggio(const contratti::Scheda &s)
{
    // The contract editor's nine, the company spelt with a small initial,
    // and the end date as well.
    static const std::vector<contratti::Richiesto> richiesti = [] {
        std::vector<contratti::Richiesto> t = contratti::richiesti();
        t[0].messaggio = "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria ditta "
                         "di noleggio.";
        t.push_back({"DataFine", "Attenzione: per salvare la scheda è necessario indicare la data di fine noleggio."});
        return t;
    }();
    // "Calcola" may write more days than the field holds: refused, not cut.
    return contratti::controllaCampi(s, richiesti, {"TotGiorni"});
}

// Returned as the text of the refusal, with two line breaks between the warning and the hint on
// how to load a contract.
QString nessunContratto()
{
    return QStringLiteral("Attenzione: non è stato selezionato nessun contratto di noleggio da aggiornare.\n\r\n\r"
                          "Utilizzare il pulsante Apri contratto o Trova contratto per recuperare dall'archivio il "
                          "contratto associato al verbale di riconsegna del veicolo.");
}

// Walks campiPropri in order and hands each screen value, trimmed, to that field's own scrivi.
// Indexes outside campiPropri are never touched, so carried fields keep the bytes already in
// `rec`. schermo.valori() must hold an entry for every index up to 50.
void sovrapponi(ContrattoRecord &rec, const contratti::Scheda &schermo)
{
    const std::vector<contratti::Campo> &t = contratti::campi();
    for (int i : campiPropri())
        t[std::size_t(i)].scrivi(rec, text::trim(schermo.valori()[i]));
}

// Reads both records as raw bytes and compares each owned field at its offset over 1 + capacita
// bytes, e.g. a capacity of 10 compares 11 bytes. Any byte counts, text or not, and the first
// field that differs returns false at once.
bool stessiCampiPropri(const ContrattoRecord &a, const ContrattoRecord &b)
{
    const auto *pa = reinterpret_cast<const char *>(&a);
    const auto *pb = reinterpret_cast<const char *>(&b);
    const std::vector<contratti::Campo> &t = contratti::campi();
    for (int i : campiPropri()) {
        const contratti::Campo &c = t[std::size_t(i)];
        if (std::memcmp(pa + c.offset, pb + c.offset, std::size_t(1 + c.capacita)) != 0)
            return false;
    }
    return true;
}

// Control object names with their status hints, built once; suggerimento matches names with
// qstrcmp, so they must equal the object names exactly, case included.
const std::vector<std::pair<const char *, QString>> &suggerimenti()
{
    static const std::vector<std::pair<const char *, QString>> t = {
        {"cmdApri", QStringLiteral("Apri un contratto in archivio.")},
        {"cmdTrova", QStringLiteral("Trova un contratto in archivio.")},
        {"cmdSalva", QStringLiteral("Aggiorna il contratto corrente.")},
        {"cmdAnteprima", QStringLiteral("Visualizza l'anteprima di stampa del verbale di riconsegna corrente.")},
        {"cmdStampa", QStringLiteral("Stampa il verbale di riconsegna corrente.")},
        {"cmdPrimo", QStringLiteral("Visualizza il primo contratto in archivio.")},
        {"cmdIndietro", QStringLiteral("Visualizza il contratto precedente in archivio.")},
        {"cmdAvanti", QStringLiteral("Visualizza il contratto successivo in archivio.")},
        {"cmdUltimo", QStringLiteral("Visualizza l'ultimo contratto in archivio.")},
        {"cmdDaSaldare", QStringLiteral("Visualizza il riepilogo dei contratti da saldare.")},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", QStringLiteral("Esci da questa schermata di lavoro.")},
        {"chkDaSaldare", QStringLiteral("Spunta questa casella per annotare che il contratto è stato saldato.")},
        {"cmdCalcola", QStringLiteral("Calcola il numero totale dei giorni di noleggio.")},
        {"btnLogo", QStringLiteral("Imposta il logo della ditta emittente.")},
        {"btnBerlina", QStringLiteral("Inserisci lo schema grafico di una berlina nel verbale di riconsegna veicolo.")},
        {"btnMonovolume",
         QStringLiteral("Inserisci lo schema grafico di una monovolume nel verbale di riconsegna veicolo.")},
        {"btnFurgone", QStringLiteral("Inserisci lo schema grafico di un furgone nel verbale di riconsegna veicolo.")},
        {"btnSUV", QStringLiteral("Inserisci lo schema grafico di un SUV nel verbale di riconsegna veicolo.")},
    };
    return t;
}

// Linear search through the table; a control with no entry gets an empty QString, which means no
// hint.
QString suggerimento(const char *controllo)
{
    for (const auto &[n, h] : suggerimenti())
        if (qstrcmp(n, controllo) == 0)
            return h;
    return QString();
}

QString titoloGuida()
{
    return QStringLiteral("App Verbali di Riconsegna Veicoli");
}

// Ten paragraphs; those written as two literals joined with + are still one paragraph each.
QString testoGuida()
{
    const QStringList paragrafi = {
        QStringLiteral("L'app Verbali di Riconsegna Veicoli è lo strumento professionale progettato per la gestione "
                       "della fase finale del noleggio. Consente di redigere, visualizzare e stampare il documento "
                       "ufficiale da sottoporre alla firma del cliente al momento della restituzione di auto, furgoni o "
                       "SUV."),
        QStringLiteral("L'app opera in sinergia con l'archivio dei contratti di noleggio senza conducente (R.V.D.), "
                       "permettendo di richiamare i dati esistenti e integrarli con le informazioni")
            + QStringLiteral(" rilevate al rientro del mezzo: la lettura del contachilometri per l'inserimento dei "
                             "chilometri percorsi e la verifica dello stato del veicolo per la segnalazione di eventuali "
                             "danni causati dal cliente."),
        QStringLiteral("L'utente può individuare il contratto di riferimento in modo rapido attraverso i comandi Apri "
                       "contratto o Trova contratto, oppure navigando nell'archivio tramite le")
            + QStringLiteral(" frecce di scorrimento. Una volta selezionato il documento, è sufficiente aggiornare i "
                             "campi necessari e salvare le modifiche."),
        QStringLiteral("Per una segnalazione visiva precisa, il verbale include uno schema grafico stilizzato. Tramite "
                       "appositi pulsanti, è possibile scegliere il profilo del veicolo")
            + QStringLiteral(" corrispondente al mezzo noleggiato tra Berlina, Monovolume, Furgone e SUV. Su tale schema, "
                             "una volta stampato, potranno essere indicati manualmente i punti esatti in cui sono stati "
                             "riscontrati i danni."),
        QStringLiteral("Il verbale di riconsegna del veicolo riepiloga automaticamente le informazioni essenziali del "
                       "contratto originale: riferimenti al numero di contratto e data di emissione,")
            + QStringLiteral(" dati della ditta di noleggio, del cliente e dell'eventuale conducente supplementare, dati "
                             "identificativi del mezzo locato, data, ora e sede di inizio e fine noleggio, con calcolo "
                             "dei giorni totali."),
        QStringLiteral("Se il veicolo rientra in condizioni ottimali, l'operatore dovrà inserire nel campo riservato ai "
                       "difetti la dicitura \"STATO DEL VEICOLO CONFORME ALLA CONSEGNA\"."),
        QStringLiteral("Il verbale richiama le principali responsabilità contrattuali già sottoscritte dal cliente. In "
                       "particolare si ricorda che il cliente è responsabile per i danni causati")
            + QStringLiteral(" al veicolo per uso improprio o derivanti da usura sproporzionata in relazione ai "
                             "chilometri percorsi."),
        QStringLiteral("E' inoltre indicato l'obbligo di riconsegna con lo stesso livello di carburante iniziale. In caso "
                       "di mancanze, il costo del rifornimento verrà addebitato al cliente."),
        QStringLiteral("In calce al verbale, si fa presente che il locatore si riserva fino a 15 giorni lavorativi dalla "
                       "riconsegna del veicolo per addebitare eventuali danni non rilevati")
            + QStringLiteral(" immediatamente."),
        QStringLiteral("Il processo si conclude con la generazione dell'anteprima di stampa. Una volta verificata la "
                       "correttezza dei dati, il verbale può essere stampato e firmato sia dal")
            + QStringLiteral(" locatore che dal cliente."),
    };
    // Each paragraph is followed by a blank line (CRLF twice), except the last.
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

// The base title begins with a space, and the form with the year extends it.
QString titoloFinestra()
{
    return QStringLiteral(" Rotalis R.V.D. 5.0 - Verbali di Riconsegna Veicoli");
}

QString titoloFinestra(const QString &anno)
{
    // The year is trimmed first, so padding around it never reaches the title; an empty year
    // leaves the title ending in " anno ".
    return titoloFinestra() + QStringLiteral(" anno ") + text::trim(anno);
}

} // namespace verbale
