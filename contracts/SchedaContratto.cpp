/*
 * Holds the contract editor's data and rules. A Scheda keeps one string per record field, in
 * campi() order, reached by field name, and record() turns it into a ContrattoRecord. Some fields
 * keep default values between contracts in the "Contratti RVD" section of Rotalis.ini. schedaVuota
 * carries them over to a new card, and numeroNuovo proposes the contract number.
 * controllaSalvataggio checks a card before saving, and calcolaGiorni fills in the rental days.
 * The rest are the dropdown lists, the tooltips, the help page and the window titles.
 */
#include "contracts/SchedaContratto.h"

#include "common/Text.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

namespace contratti {

namespace {

// A linear search by name. An unknown name stops a debug build; in a release build it returns -1,
// and callers then treat the field as empty or ignore the write.
int indice(const char *campo)
{
    const std::vector<Campo> &t = campi();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (qstrcmp(t[i].nome, campo) == 0)
            return int(i);
    Q_ASSERT_X(false, "contratti::indice", campo);
    return -1;
}

platform::IniFile impostazioni()
{
    // Each call opens the settings file in the program's folder again.
    return platform::IniFile(platform::programFile(QStringLiteral("Rotalis.ini")));
}

} // namespace

Scheda::Scheda()
{
    // One empty string per field, so every index that indice returns is valid in m_v.
    for (std::size_t i = 0; i < campi().size(); ++i)
        m_v << QString();
}

QString Scheda::operator[](const char *campo) const
{
    const int i = indice(campo);
    return i < 0 ? QString() : m_v[i];
}

void Scheda::set(const char *campo, const QString &valore)
{
    const int i = indice(campo);
    if (i >= 0)
        m_v[i] = valore;
}

ContrattoRecord Scheda::record() const
{
    // r{} zero-fills the record first, so anything imposta does not set stays zeroed.
    ContrattoRecord r{};
    imposta(r, m_v);
    return r;
}

const std::vector<std::pair<QString, const char *>> &predefiniti()
{
    // Each pair is an ini key and the field it fills. The values read and written are matched by
    // position in this list.
    static const std::vector<std::pair<QString, const char *>> t = {
        {QStringLiteral("Ditta"), "Ditta"},
        {QStringLiteral("Luogo"), "Luogo"},
        {QStringLiteral("Sede Ritiro"), "SedeRit"},
        {QStringLiteral("Sede Riconsegna"), "SedeRic"},
        {QStringLiteral("Foro"), "Foro"},
        {QStringLiteral("Polizze"), "Assicurazioni"},
        {QStringLiteral("Titolare Privacy"), "Privacy"},
    };
    return t;
}

QString sezionePredefiniti()
{
    return QStringLiteral("Contratti RVD");
}

QStringList leggiPredefiniti()
{
    const platform::IniFile ini = impostazioni();
    QStringList out;
    // A key that is missing from the file gives an empty string.
    for (const auto &[chiave, campo] : predefiniti())
        out << ini.readString(sezionePredefiniti(), chiave, QString());
    return out;
}

bool scriviPredefiniti(const QStringList &valori)
{
    platform::IniFile ini = impostazioni();
    bool ok = true;
    int i = 0;
    for (const auto &[chiave, campo] : predefiniti()) {
        // The write comes before && ok, so every key is still written after an earlier failure.
        // value(i) gives an empty string for a missing entry, so a short list writes blanks.
        ok = ini.writeString(sezionePredefiniti(), chiave, text::trim(valori.value(i++))) && ok;
    }
    return ok;
}

QString avvisoPredefiniti()
{
    return QStringLiteral("Attenzione: non è stato possibile scrivere il file delle impostazioni Rotalis.ini.\r\n\r\n"
                          "I dati predefiniti dei contratti non sono stati salvati.");
}

// Only the default fields are kept from the current card. The three amounts start at "0,00",
// Saldato at "No", and everything else is empty.
Scheda schedaVuota(const Scheda &attuale)
{
    Scheda s;
    for (const auto &[chiave, campo] : predefiniti())
        s.set(campo, attuale[campo]);
    for (const char *importo : {"Importo", "Totale", "Cauzione"})
        s.set(importo, QStringLiteral("0,00"));
    s.set("Saldato", QStringLiteral("No"));
    return s;
}

// The contract number is the start plus the contracts already counted. For example, start "100"
// with 3 contracts gives "103", and a blank start with 0 contracts gives "1". A negative start is
// accepted, so "-5" with 3 gives "-2".
std::optional<QString> numeroNuovo(const QString &inizio, qint64 contratti)
{
    QString t = text::trim(inizio);
    if (t.isEmpty())
        t = QStringLiteral("1");
    bool ok = false;
    const qlonglong start = t.toLongLong(&ok);
    // toLongLong also takes a leading '+' and no blanks: the start is digits
    // with an optional minus sign.
    if (!ok || t.startsWith(u'+'))
        return std::nullopt;
    return QString::number(start + contratti);
}

// Each check adds one to n, so the returned code says which check failed. The required entries
// come first, then the numbers, which continue the count. An entry with no message checks that its
// date exists; that test uses the untrimmed value, while the blank test uses the trimmed one. The
// control to focus is "txt" followed by the field name.
Esito controllaCampi(const Scheda &s, const std::vector<Richiesto> &richiesti, const std::vector<const char *> &numeri)
{
    int n = 0;
    for (const Richiesto &r : richiesti) {
        ++n;
        const QString v = s[r.campo];
        const bool passa = r.messaggio ? !text::trim(v).isEmpty() : DataValida(v);
        if (!passa) {
            const QString msg = r.messaggio
                                    ? QString::fromUtf8(r.messaggio)
                                    : QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la "
                                                     "scheda è necessario indicare una data valida nel formato gg/mm/anno.");
            return {n, msg, platform::MsgKind::Warning, QStringLiteral("txt") + QLatin1StringView(r.campo)};
        }
    }
    // Numbers the editor computes or normalises are never cut when stored.
    struct Numero
    {
        const char *campo;
        const char *controllo;
        const char *etichetta;
    };
    // Maps each numeric field to its control and to the label used in the message. Every name
    // passed in numeri must be found here.
    static const Numero tutti[] = {
        {"Importo", "txtImporto", "Importo unitario"},
        {"Totale", "txtTotale", "Importo totale"},
        {"Cauzione", "txtCauzione", "Importo cauzione"},
        {"TotGiorni", "txtTotGiorni", "Totale giorni"},
    };
    for (const char *nome : numeri) {
        ++n;
        const Numero *c = nullptr;
        for (const Numero &t : tutti)
            if (qstrcmp(t.campo, nome) == 0)
                c = &t;
        Q_ASSERT(c);
        const int capacita = campo(QLatin1StringView(c->campo))->capacita;
        // The trimmed text is compared with the field's capacity. With a capacity of 10, eleven
        // characters fail, while trailing blanks do not count.
        if (text::trim(s[c->campo]).size() > capacita)
            return {n,
                    QStringLiteral("Attenzione: il valore del campo \"%1\" supera i %2 caratteri consentiti e non può "
                                   "essere salvato.\n\r\n\rPer poter salvare la scheda è necessario correggerlo.")
                        .arg(QLatin1StringView(c->etichetta))
                        .arg(capacita),
                    platform::MsgKind::Warning, QLatin1StringView(c->controllo)};
    }
    return {};
}

const std::vector<Richiesto> &richiesti()
{
    // "Data" appears twice: first it must not be blank, then the date must exist. With this list
    // the codes run from 1 to 9, so a blank date gives 3 and a date that does not exist gives 4.
    // The numbers in controllaSalvataggio then get 10 to 13.
    static const std::vector<Richiesto> t = {
        {"Ditta", "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria Ditta di noleggio."},
        {"NumContratto", "Attenzione: per salvare la scheda è necessario indicare il numero del contratto."},
        {"Data", "Attenzione: per salvare la scheda è necessario indicare la data di stipula del contratto."},
        {"Data", nullptr}, // a date that exists
        {"Luogo", "Attenzione: per salvare la scheda è necessario indicare il luogo di stipula del contratto."},
        {"Cliente", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
        {"CodFisc", "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente."},
        {"Targa", "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo noleggiato."},
        {"DataInizio", "Attenzione: per salvare la scheda è necessario indicare la data di inizio noleggio."},
    };
    return t;
}

Esito controllaSalvataggio(const Scheda &s)
{
    return controllaCampi(s, richiesti(), {"Importo", "Totale", "Cauzione", "TotGiorni"});
}

Esito calcolaGiorni(const QString &inizio, const QString &fine, QString &giorni)
{
    const QString a = text::trim(inizio), b = text::trim(fine);
    const QString calcolo = QStringLiteral("\n\r\n\rPer poter calcolare il numero totale dei giorni di noleggio è necessario ");
    if (a.isEmpty())
        return {1, QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di inizio noleggio."),
                platform::MsgKind::Warning, QStringLiteral("txtDataInizio")};
    if (b.isEmpty())
        return {2, QStringLiteral("Attenzione: per poter effettuare il calcolo dei giorni è necessario indicare la data di fine noleggio."),
                platform::MsgKind::Warning, QStringLiteral("txtDataFine")};
    QDate da, al;
    // The dates are converted from the untrimmed inputs; only the blank tests and the messages use
    // the trimmed text.
    if (!conv::strToDate(inizio, da))
        return {3, QStringLiteral("Attenzione: la data ") + a + QStringLiteral(" non esiste.") + calcolo
                       + QStringLiteral("indicare una data valida."),
                platform::MsgKind::Plain, QStringLiteral("txtDataInizio")};
    if (!conv::strToDate(fine, al))
        return {4, QStringLiteral("Attenzione: la data ") + b + QStringLiteral(" non esiste.") + calcolo
                       + QStringLiteral("indicare una data valida."),
                platform::MsgKind::Plain, QStringLiteral("txtDataFine")};
    if (da > al)
        return {5, QStringLiteral("Attenzione: la data di fine noleggio (") + b
                       + QStringLiteral(") non può essere anteriore a quella di inizio noleggio (") + a + QStringLiteral(").")
                       + calcolo + QStringLiteral("indicare un intervallo di tempo valido."),
                platform::MsgKind::Plain, QString()};
    const qint64 d = da.daysTo(al);
    // Only whole days between the two dates count, and the same day counts as one. For example,
    // 01/03 to 05/03 gives "4", and 01/03 to 01/03 gives "1". If any check fails, giorni is left
    // as it was.
    giorni = QString::number(d == 0 ? 1 : d);
    return {};
}

const QStringList &listaVeicoli()
{
    // The entries fill the editor's dropdown lists in the order written here.
    static const QStringList l = {
        QStringLiteral("Autobus"),     QStringLiteral("Autocarro"),   QStringLiteral("Autovettura"),
        QStringLiteral("Camper"),      QStringLiteral("Ciclomotore"), QStringLiteral("Furgoncino"),
        QStringLiteral("Furgone"),     QStringLiteral("Imbarcazione"), QStringLiteral("Mezzo agricolo"),
        QStringLiteral("Motocarro"),   QStringLiteral("Motociclo"),   QStringLiteral("Motoscafo"),
        QStringLiteral("Natante"),     QStringLiteral("Rimorchio"),   QStringLiteral("Roulotte"),
        QStringLiteral("Scooter"),     QStringLiteral("Trattore"),    QStringLiteral("Veicolo edile"),
        QStringLiteral("Yacht")};
    return l;
}

const QStringList &listaAlimentazione()
{
    static const QStringList l = {QStringLiteral("Benzina"), QStringLiteral("Diesel"), QStringLiteral("Elettricità"),
                                  QStringLiteral("GPL"),     QStringLiteral("Ibrida"), QStringLiteral("Metano")};
    return l;
}

const QStringList &listaTariffe()
{
    static const QStringList l = {QStringLiteral("Oraria"),      QStringLiteral("Giornaliera"), QStringLiteral("Weekend"),
                                  QStringLiteral("Settimanale"), QStringLiteral("Mensile"),     QStringLiteral("Chilometrica")};
    return l;
}

const QStringList &listaLivelli()
{
    static const QStringList l = {QStringLiteral("Riserva"), QStringLiteral("1/4"), QStringLiteral("2/4"),
                                  QStringLiteral("3/4"), QStringLiteral("Pieno")};
    return l;
}

const QStringList &listaProvince()
{
    // The string is split on single blanks into two-letter codes, so any extra blank would add an
    // empty entry.
    static const QStringList l = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
        "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG "
        "PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE "
        "VI VR VT VV").split(u' ');
    return l;
}

const std::vector<std::pair<const char *, QString>> &suggerimenti()
{
    // Each pair is a control's name and its tooltip text.
    static const std::vector<std::pair<const char *, QString>> t = {
        {"cmdNuovo", QStringLiteral("Predispone la schermata per l'emissione di un nuovo contratto.")},
        {"cmdSalva", QStringLiteral("Salva o aggiorna il contratto corrente.")},
        {"cmdPrimo", QStringLiteral("Visualizza il primo contratto in archivio.")},
        {"cmdIndietro", QStringLiteral("Visualizza il contratto precedente in archivio.")},
        {"cmdAvanti", QStringLiteral("Visualizza il contratto successivo in archivio.")},
        {"cmdUltimo", QStringLiteral("Visualizza l'ultimo contratto in archivio.")},
        {"cmdTrova", QStringLiteral("Trova un contratto in archivio.")},
        {"cmdStampa", QStringLiteral("Stampa il contratto corrente.")},
        {"cmdWord", QStringLiteral("Esporta e stampa il contratto corrente.")},
        {"cmdEsporta", QStringLiteral("Esporta i contratti in archivio in un file di Excel.")},
        {"cmdImporta", QStringLiteral("Importa i dati dall'archivio annuale delle prenotazioni.")},
        {"cmdNumerazione", QStringLiteral("Imposta il numero iniziale per la numerazione dei contratti.")},
        {"cmdFile", QStringLiteral("Allega file al contratto corrente.")},
        {"cmdDaSaldare", QStringLiteral("Visualizza il riepilogo dei contratti da saldare.")},
        {"cmdCalcola", QStringLiteral("Calcola il numero totale dei giorni di noleggio.")},
        {"cmdGuida", QStringLiteral("Visualizza la pagina della guida sensibile al contesto.")},
        {"cmdEsci", QStringLiteral("Esci da questa schermata di lavoro.")},
        {"impCliente", QStringLiteral("Importa i dati dall'archivio anagrafico dei clienti.")},
        {"impVeicolo", QStringLiteral("Importa i dati dal parco veicoli.")},
        {"impTariffa", QStringLiteral("Importa i dati dal tariffario noleggi.")},
        {"btnCodFisc", QStringLiteral("Controlla il codice fiscale.")},
        {"btnLogo", QStringLiteral("Imposta il logo della Ditta emittente.")},
        {"btnPrivacy", QStringLiteral("Stampa l'informativa sulla privacy.")},
        {"chkDaSaldare", QStringLiteral("Spunta questa casella per annotare che il contratto è stato saldato.")},
    };
    return t;
}

QString titoloGuida()
{
    return QStringLiteral("App Contratti R.V.D.");
}

QString testoGuida()
{
    const QStringList paragrafi = {
        QStringLiteral("Questa applicazione permette di redigere i contratti di noleggio dei veicoli senza conducente, "
                       "digitando i dati oppure importandoli da una prenotazione registrata, e riprendendo i dati del "
                       "cliente dall'archivio anagrafico, quelli del veicolo dal parco veicoli e le condizioni economiche "
                       "dal tariffario. Il numero dei giorni di noleggio viene calcolato dalle date di inizio e di fine; "
                       "il contratto è poi pronto per la stampa o per l'esportazione in un programma di videoscrittura."),
        QStringLiteral("Il contratto è disponibile in due versioni: una breve, di due pagine in formato A4, e una estesa "
                       "di più pagine, modificabile con un programma di videoscrittura prima della stampa. L'applicazione "
                       "Verbali di riconsegna riprende i dati dai contratti registrati e vi aggiunge i danni riscontrati "
                       "al rientro del veicolo."),
        QStringLiteral("Per registrare un contratto scegliere l'anno solare, premere Nuovo, compilare i campi e premere "
                       "Salva. Il numero proposto tiene conto dei contratti già registrati nell'anno: se nel frattempo "
                       "un'altra postazione ne ha registrato un altro, al salvataggio il numero viene aggiornato e il "
                       "programma lo segnala, mentre un numero digitato a mano viene mantenuto così com'è. Per "
                       "modificare un contratto visualizzarlo con le frecce di scorrimento o con la ricerca, apportare "
                       "le modifiche e premere Salva."),
        QStringLiteral("Il contratto riporta i dati del cliente e dell'eventuale conducente supplementare, del veicolo "
                       "noleggiato, il livello del carburante e i chilometri alla consegna, le tariffe, i criteri di "
                       "conteggio e di calcolo dell'eccedenza, le polizze assicurative e le franchigie, il foro competente, "
                       "il titolare del trattamento dei dati personali e le altre informazioni contrattuali."),
        QStringLiteral("Se il cliente firma in qualità di legale rappresentante di una società, annotarlo nel campo Note, "
                       "ad esempio: \"Il cliente sottoscrive il presente contratto in qualità di legale rappresentante "
                       "della società Esempio S.r.l., partita IVA 01234567890.\""),
        QStringLiteral("La Ditta, il luogo di stipula, le sedi di ritiro e di riconsegna del veicolo, il foro competente, "
                       "il titolare della privacy, le polizze e le franchigie vengono salvati automaticamente alla chiusura "
                       "della schermata e riproposti per il contratto successivo; possono essere modificati in qualsiasi "
                       "momento."),
        QStringLiteral("I campi relativi ai difetti riscontrati e ai chilometri al rientro vengono normalmente compilati "
                       "con il verbale di riconsegna e sono visualizzati anche in questa schermata."),
        QStringLiteral("La casella Saldato indica che il contratto è stato pagato per intero; il riepilogo dei contratti "
                       "ancora da saldare si apre con il pulsante che raffigura una mano con una moneta."),
        QStringLiteral("Se il veicolo è dotato di un dispositivo di localizzazione (GPS), il cliente deve firmare "
                       "l'informativa sulla privacy comprensiva dell'avviso sulla geolocalizzazione: dopo aver salvato il "
                       "contratto premere il pulsante contrassegnato dalla lettera P accanto al campo del titolare della "
                       "privacy, verificare i campi e premere Stampa."),
        QStringLiteral("La ricerca accetta uno o più filtri contemporaneamente, ad esempio il cliente, il veicolo o la "
                       "data di stipula."),
        QStringLiteral("A ogni contratto si possono allegare fino a tre file di qualsiasi tipo (ad esempio la scansione "
                       "del documento di identità del cliente), ciascuno con una descrizione, e aprirli in qualsiasi "
                       "momento con Apri."),
        QStringLiteral("Un pulsante permette di visualizzare e modificare il logo della Ditta stampato sulla versione "
                       "breve del contratto."),
        QStringLiteral("L'intero archivio annuale dei contratti può essere esportato in un file di Excel."),
    };
    // The paragraphs are joined by "\r\n\r\n", the same separator as the other help texts.
    return paragrafi.join(QStringLiteral("\r\n\r\n"));
}

QString titoloFinestra()
{
    // The title begins with a blank. The overload below adds " anno " and the trimmed year after
    // it.
    return QStringLiteral(" Rotalis R.V.D. 5.0 - Contratti di noleggio veicoli senza conducente");
}

QString titoloFinestra(const QString &anno)
{
    return titoloFinestra() + QStringLiteral(" anno ") + text::trim(anno);
}

} // namespace contratti
