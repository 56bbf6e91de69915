/*
 * Backs the quote editor's commands with plain functions that touch no widget: the save checks,
 * the number proposed for a new quote, the issuer defaults kept in the program's Rotalis.ini, the
 * guide text and the province codes. Each check walks its fields in a fixed order and returns at
 * the first failure, giving one warning and the control to focus, so the editor never shows two
 * warnings at once. The issuer defaults go through one key table, chiaviDitta, which leggiDitta
 * and scriviDitta both walk by index, so the i-th value always pairs with the i-th key and its
 * editor field.
 */
#include "quotes/Preventivi.h"

#include "common/Text.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

namespace preventivi {

namespace {

// Builds a new IniFile on the program's settings file at every call; no handle is kept between
// calls, so leggiDitta and scriviDitta each work on their own instance.
platform::IniFile impostazioni()
{
    return platform::IniFile(platform::programFile(QStringLiteral("Rotalis.ini")));
}

// Whitespace-only text counts as blank, so a field holding only spaces fails the required-field
// checks just as an empty one does.
bool vuoto(const QString &t)
{
    return text::trim(t).isEmpty();
}

} // namespace

// The order of the tests decides which warning wins: a quote missing both customer and number
// reports the customer and focuses txtCliente.
std::optional<Rifiuto> controllaSalvataggio(const PreventivoTesti &q)
{
    if (vuoto(q.campo[cCliente]))
        return Rifiuto{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome o la ragione "
                                      "sociale del cliente."),
                       QStringLiteral("txtCliente")};
    if (vuoto(q.campo[cNumPreventivo]))
        return Rifiuto{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il numero del preventivo."),
                       QStringLiteral("txtNumFatt")};
    if (vuoto(q.campo[cData]))
        return Rifiuto{QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data del preventivo."),
                       QStringLiteral("txtData")};
    // Only non-blank dates get here, because the blank case returned above; the text goes to
    // DataValida as typed, without trimming.
    if (!DataValida(q.campo[cData]))
        return Rifiuto{QStringLiteral("Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è "
                                      "necessario indicare una data valida nel formato gg/mm/anno."),
                       QStringLiteral("txtData")};
    return std::nullopt;
}

// Lengths are measured on the trimmed text, so surrounding blanks never cause a refusal and a
// value exactly at capacity passes; for example a 12-character price such as "1234567,8901"
// exceeds Prezzo's 10 and is refused.
std::optional<Rifiuto> controllaLunghezze(const PreventivoTesti &q)
{
    // Builds the refusal from the trimmed value, the field's display name and its capacity, with
    // the given control as the focus target.
    const auto troppoLungo = [](const QString &valore, int capacita, const QString &nome,
                                const QString &controllo) -> std::optional<Rifiuto> {
        const QString t = text::trim(valore);
        if (t.size() <= capacita)
            return std::nullopt;
        return Rifiuto{QStringLiteral("Attenzione: il valore %1 del campo \"%2\" supera i %3 caratteri che "
                                      "l'archivio può contenere.\n\r\n\rPer poter salvare la scheda è necessario "
                                      "correggere il preventivo.")
                           .arg(t, nome, QString::number(capacita)),
                       controllo};
    };
    // Only the four numeric columns are checked here, so the code and description columns never
    // produce a length refusal; an over-long Importo focuses the line's quantity box.
    static const struct
    {
        Colonna colonna;
        const char *titolo;
        const char *controllo; // the field that gets the focus
    } colonneNumeriche[] = {
        {rQuant, "Quant.", "txtQuant"},
        {rPrezzo, "Prezzo", "txtPrezzo"},
        {rSconto, "% Sc.", "txtPercSconto"},
        {rImporto, "Importo tot.", "txtQuant"},
    };
    for (int r = 0; r < kRighePreventivo; ++r) {
        for (const auto &c : colonneNumeriche) {
            // The shown line number is 1-based, so r = 2 gives "Prezzo della riga 3".
            const QString nome = QStringLiteral("%1 della riga %2").arg(QString::fromUtf8(c.titolo)).arg(r + 1);
            if (auto e = troppoLungo(q.riga[std::size_t(r)].testo[c.colonna], colonne()[c.colonna].capacita, nome,
                                     nomeRiga(c.controllo, r)))
                return e;
        }
    }
    // These six single fields are checked only after all thirty lines pass, and every one of them
    // focuses txtPercIva.
    static const struct
    {
        Campo campo;
        const char *titolo;
    } totali[] = {
        {cPercIva, "IVA"},
        {cTotImponibile, "Tot. imponibile"},
        {cTotImposta, "Tot. imposta"},
        {cTotIva, "Tot. IVA inclusa"},
        {cTotEsente, "Tot. esente"},
        {cTotPreventivo, "TOTALE PREVENTIVO"},
    };
    // Capacities come from the campi() table, so they follow the FixedText widths of the record.
    for (const auto &t : totali)
        if (auto e = troppoLungo(q.campo[t.campo], campi()[t.campo].capacita, QString::fromUtf8(t.titolo),
                                 QStringLiteral("txtPercIva")))
            return e;
    return std::nullopt;
}

// The start is trimmed and a blank start counts as "1"; one leading sign is removed before
// conversion and applied again afterwards. For example "10" with 3 stored gives "13", a blank
// start with 0 stored gives "1", and "-5" with 3 stored gives "-2". On false, numero is left
// untouched.
bool numeroProposto(const QString &inizio, qint64 archiviati, QString &numero)
{
    QString t = text::trim(inizio);
    if (t.isEmpty())
        t = QStringLiteral("1");
    bool negativo = false;
    if (t.startsWith(u'-') || t.startsWith(u'+')) {
        negativo = t.startsWith(u'-');
        t.remove(0, 1);
    }
    // Texts longer than 15 characters are refused without conversion, by setting n to -1 so that
    // the test below fails.
    const long long n = t.size() <= 15 ? text::toIndex(t) : -1;
    if (n < 0 || archiviati < 0)
        return false;
    numero = QString::number((negativo ? -n : n) + archiviati);
    return true;
}

// The key order fixes the index used by leggiDitta and scriviDitta, so reordering entries changes
// which stored value fills which editor field; the key strings are the exact ini key names.
const std::array<ChiaveDitta, kChiaviDitta> &chiaviDitta()
{
    static const std::array<ChiaveDitta, kChiaviDitta> keys = {{
        {"Nome", cDitta},
        {"Indirizzo", cViaDitta},
        {"CAP", cCapDitta},
        {"Comune", cCittaDitta},
        {"Provincia", cProvDitta},
        {"Partita IVA", cIvaDitta},
        {"Codice Fiscale", cCodFiscDitta},
        {"Campo Libero 1", cLibero01},
        {"Campo Libero 2", cLibero02},
        {"Pagamento", cPagamento},
        {"Banca Appoggio", cBanca},
        {"Iban", cIban},
        {"Aliquota Iva", cPercIva},
    }};
    return keys;
}

QString sezioneDitta()
{
    return QStringLiteral("Ditta Emittente");
}

// One IniFile serves all thirteen reads, and the values are returned without trimming.
std::array<QString, kChiaviDitta> leggiDitta()
{
    const platform::IniFile ini = impostazioni();
    std::array<QString, kChiaviDitta> valori;
    for (int i = 0; i < kChiaviDitta; ++i)
        valori[std::size_t(i)] = ini.readString(sezioneDitta(), QString::fromLatin1(chiaviDitta()[std::size_t(i)].chiave));
    return valori;
}

// Each value is trimmed before it is written; at the first failed write it returns false without
// trying the later keys.
bool scriviDitta(const std::array<QString, kChiaviDitta> &valori)
{
    platform::IniFile ini = impostazioni();
    for (int i = 0; i < kChiaviDitta; ++i)
        if (!ini.writeString(sezioneDitta(), QString::fromLatin1(chiaviDitta()[std::size_t(i)].chiave),
                             text::trim(valori[std::size_t(i)])))
            return false;
    return true;
}

QString titoloGuida()
{
    return QStringLiteral("App Emissione Preventivi");
}

// Paragraphs are separated by "\r\n\r\n" inside one literal.
QString testoGuida()
{
    return QStringLiteral(
        "L'app Emissione Preventivi è studiata per compilare e stampare, su carta oppure in un file PDF, i "
        "preventivi da consegnare ai clienti interessati al noleggio di un veicolo. Le righe del preventivo possono "
        "essere importate dal listino tariffe e i dati del cliente dall'archivio clienti; i dati della propria ditta "
        "vengono salvati automaticamente alla chiusura della schermata dei preventivi. Per iniziare è sufficiente "
        "indicare l'anno solare e premere Apri."
        "\r\n\r\n"
        "L'app risulta quindi utile per far conoscere al cliente i costi da sostenere prima del noleggio. I preventivi "
        "hanno una propria numerazione progressiva, gestita dal programma. Un'apposita casella permette di "
        "contrassegnare i preventivi in sospeso (ancora da consegnare, oppure con articoli il cui prezzo potrebbe "
        "variare) e il pulsante con l'icona della mano con la moneta visualizza il riepilogo di tutti i preventivi in "
        "sospeso. Nel preventivo è possibile indicare anche le caratteristiche del veicolo richiesto dal cliente."
        "\r\n\r\n"
        "Per inserire un nuovo documento premere Nuovo, compilare i campi e premere Salva. Il numero proposto tiene "
        "conto dei preventivi già presenti in archivio, partendo da 1 se l'archivio è vuoto; per partire da un numero "
        "più alto si utilizza il pulsante Numerazione. Se nel frattempo un'altra postazione ha inserito in archivio "
        "un altro preventivo, al salvataggio il numero proposto viene aggiornato e il programma lo segnala; un numero "
        "digitato a mano viene invece mantenuto così com'è. Per modificare un preventivo già archiviato è sufficiente "
        "visualizzarlo, apportare le modifiche desiderate e premere Salva."
        "\r\n\r\n"
        "E' possibile caricare un logo a propria scelta, che verrà stampato sui preventivi. Il totale e l'IVA, "
        "secondo l'aliquota indicata, vengono calcolati dal programma; gli articoli esenti da IVA si contrassegnano "
        "con l'apposita casella. Tutti gli importi sono espressi in euro, con un massimo di quattro decimali, mentre "
        "il totale viene arrotondato al centesimo. Per ogni riga è possibile indicare una percentuale di sconto."
        "\r\n\r\n"
        "La funzione Trova permette di combinare più criteri di ricerca contemporaneamente, ad esempio per "
        "visualizzare i preventivi emessi in un determinato giorno, quelli di un certo cliente oppure quelli dei "
        "clienti residenti in una determinata città."
        "\r\n\r\n"
        "Il pulsante con l'icona di Excel esporta i dati essenziali di tutti i preventivi presenti nell'archivio "
        "annuale.");
}

const QStringList &province()
{
    // Built once, on the first call, by splitting on single spaces; the list is returned by
    // reference and lives for the rest of the program.
    static const QStringList codici = QStringLiteral(
        "AG AL AN AO AP AQ AR AT AV BA BG BI BL BN BO BR BS BT BZ CA CB CE CH CI CL CN CO CR CS CT CZ EE EN FC FE FG "
        "FI FM FO FR GE GO GR IM IS KR LC LE LI LO LT LU MB MC MD ME MI MN MO MS MT NA NO NU OG OR OT PA PC PD PE PG "
        "PI PN PO PR PT PU PV PZ RA RC RE RG RI RM RN RO SA SI SO SP SR SS SV TA TE TN TO TP TR TS TV UD VA VB VC VE "
        "VI VR VT VV").split(u' ');
    return codici;
}

} // namespace preventivi
