/*
 * Holds the tariff editor's fixed data: the 25 boxes with their names, captions and lengths. It
 * also holds the drop-down items of four fields, the required fields with their warnings, and the
 * printed sheet. primoMancante walks campiObbligatori in order, and reportScheda builds the sheet
 * from righeScheda. All functions that take values index the QStringList by field number.
 */
#include "tariffs/Tariffario.h"

#include "common/Text.h"
#include "platform/report/SheetReport.h"

namespace tariffe {

// The array is indexed by field number 0 to 24, the same order as campo and setCampo. The last
// value of each entry is the box's length.
const std::array<CampoScheda, kCampiScheda> &campiScheda()
{
    static const std::array<CampoScheda, kCampiScheda> campi = {{
        {"txtTariffa", QStringLiteral("Tariffa:"), 50},
        {"txtDescrizione", QStringLiteral("Descrizione:"), 55},
        {"txtCodice", QStringLiteral("Codice:"), 20},
        {"txtImporto", QStringLiteral("Importo unitario:"), 10},
        {"txtConteggio", QStringLiteral("Criterio conteggio (usato per calcolare ore, giorni ecc.):"), 250},
        {"txtEccedenza", QStringLiteral("Criterio calcolo eccedenza:"), 250},
        {"txtVeicolo", QStringLiteral("Tipo veicolo:"), 50},
        {"txtClasse", QStringLiteral("Classe veicolo:"), 50},
        {"txtAlimentazione", QStringLiteral("Alimentazione:"), 50},
        {"txtPosti", QStringLiteral("Posti:"), 30},
        {"txtRitiro", QStringLiteral("Modalità di ritiro:"), 50},
        {"txtRiconsegna", QStringLiteral("Modalità di riconsegna:"), 50},
        {"txtListino", QStringLiteral("Listino di appartenenza:"), 50},
        {"txtPrezzoList", QStringLiteral("Prezzo in listino:"), 10},
        {"txtDescList", QStringLiteral("Descrizione in listino:"), 55},
        {"txtPagamento", QStringLiteral("Modalità di pagamento:"), 50},
        {"txtBanca", QStringLiteral("Banca d'appoggio:"), 50},
        {"txtCauzione", QStringLiteral("Cauzione:"), 15},
        {"txtIban", QStringLiteral("IBAN:"), 27},
        {"txtIntestatario", QStringLiteral("Intestatario C/C:"), 50},
        {"txtNote", QStringLiteral("Note:"), 250},
        {"txtPatente", QStringLiteral("Patente:"), 30},
        {"txtDocumenti", QStringLiteral("Documenti richiesti:"), 250},
        {"txtAssicurazioni", QStringLiteral("Assicurazioni:"), 250},
        {"txtRequisiti", QStringLiteral("Altri requisiti:"), 250},
    }};
    return campi;
}

// Only tariff type, vehicle type, class and fuel have fixed items; any other field gets an empty
// list.
QStringList vociElenco(int campo)
{
    switch (campo) {
    case cTariffa:
        return {"Oraria", "Giornaliera", "Weekend", "Settimanale", "Mensile", "Chilometrica"};
    case cVeicolo:
        return {"Autobus", "Autocarro", "Autovettura", "Camper", "Ciclomotore", "Furgoncino", "Furgone",
                "Imbarcazione", "Mezzo agricolo", "Motocarro", "Motociclo", "Motoscafo", "Natante", "Rimorchio",
                "Roulotte", "Scooter", "Trattore", "Veicolo edile", "Yacht"};
    case cClasse:
        return {"Compatta", "Economica", "Grande", "Intermedia", "Lusso", "Mini", "Premium", "Speciale"};
    case cAlimentazione:
        return {"Benzina", "Diesel", QStringLiteral("Elettricità"), "GPL", "Ibrida", "Metano"};
    default:
        return {};
    }
}

// The order of this list is the order of the checks, so primoMancante reports the first missing
// field by this order, not by screen position.
const std::vector<Obbligatorio> &campiObbligatori()
{
    static const std::vector<Obbligatorio> campi = {
        {cTariffa, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il tipo di tariffa.")},
        {cDescrizione,
         QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa.")},
        {cCodice, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice della tariffa.")},
        {cListino, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del listino di "
                                  "appartenenza della tariffa.")},
        {cDescList, QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la descrizione della "
                                   "tariffa da riportare in listino.")},
    };
    return campi;
}

// QStringList::value returns an empty string for an index past the end, so a short list counts as
// missing. For example, with Tariffa "Oraria" and Descrizione "  ", the result is cDescrizione and
// avviso gets its warning. avviso may be null. The result is -1 when all five fields are filled.
int primoMancante(const QStringList &valori, QString *avviso)
{
    for (const Obbligatorio &o : campiObbligatori()) {
        if (text::trim(valori.value(o.campo)).isEmpty()) {
            if (avviso)
                *avviso = o.avviso;
            return o.campo;
        }
    }
    return -1;
}

QString titoloScheda()
{
    return QStringLiteral("SCHEDA TARIFFA NOLEGGIO VEICOLO");
}

// Gives 24 rows for 25 fields, because Posti is joined to the class row. Class "Compatta" and
// posti "5" give "Compatta  -  Posti: 5". The values are trimmed, and missing indices read as
// empty.
std::vector<RigaScheda> righeScheda(const QStringList &valori)
{
    auto v = [&valori](int i) { return text::trim(valori.value(i)); };
    return {
        {QStringLiteral("Tariffa:"), v(cTariffa)},
        {QStringLiteral("Descrizione:"), v(cDescrizione)},
        {QStringLiteral("Codice:"), v(cCodice)},
        {QStringLiteral("Importo unitario:"), v(cImporto)},
        {QStringLiteral("Criterio conteggio:"), v(cConteggio)},
        {QStringLiteral("Calcolo eccedenza:"), v(cEccedenza)},
        {QStringLiteral("Tipo veicolo:"), v(cVeicolo)},
        {QStringLiteral("Classe veicolo:"), v(cClasse) + QStringLiteral("  -  Posti: ") + v(cPosti)},
        {QStringLiteral("Alimentazione:"), v(cAlimentazione)},
        {QStringLiteral("Modalità di ritiro:"), v(cRitiro)},
        {QStringLiteral("Modalità di riconsegna:"), v(cRiconsegna)},
        {QStringLiteral("Listino di appartenenza:"), v(cListino)},
        {QStringLiteral("Prezzo in listino:"), v(cPrezzoList)},
        {QStringLiteral("Descrizione in listino:"), v(cDescList)},
        {QStringLiteral("Modalità di pagamento:"), v(cPagamento)},
        {QStringLiteral("Banca d'appoggio:"), v(cBanca)},
        {QStringLiteral("Cauzione:"), v(cCauzione)},
        {QStringLiteral("IBAN:"), v(cIban)},
        {QStringLiteral("Intestatario C/C:"), v(cIntestatario)},
        {QStringLiteral("Note:"), v(cNote)},
        {QStringLiteral("Patente:"), v(cPatente)},
        {QStringLiteral("Documenti richiesti:"), v(cDocumenti)},
        {QStringLiteral("Assicurazioni:"), v(cAssicurazioni)},
        {QStringLiteral("Altri requisiti:"), v(cRequisiti)},
    };
}

// Copies the rows into label and value pairs for report::sheetReport, under the title "Scheda
// informativa".
report::Report reportScheda(const QStringList &valori)
{
    std::vector<std::pair<QString, QString>> righe;
    for (const RigaScheda &r : righeScheda(valori))
        righe.emplace_back(r.titolo, r.valore);
    return report::sheetReport(QStringLiteral("Scheda informativa"), titoloScheda(), righe);
}

QString titoloGuida()
{
    return QStringLiteral("App Listino Tariffe");
}

// The guide text, with Windows line breaks between paragraphs.
QString testoGuida()
{
    return QStringLiteral(
        "L'app Listino Tariffe permette di archiviare le tariffe di noleggio praticate dall'azienda e di "
        "raggrupparle in listini, in modo da poterle richiamare con pochi clic durante la compilazione di un "
        "contratto di noleggio o di un preventivo."
        "\r\n\r\n"
        "Per ogni tariffa si registrano la tipologia, la descrizione, il codice e l'importo unitario, i criteri "
        "di conteggio e di calcolo dell'eccedenza, il tipo, la classe e l'alimentazione del veicolo, le modalità "
        "di ritiro, riconsegna e pagamento, la cauzione, i dati bancari e i requisiti richiesti al cliente."
        "\r\n\r\n"
        "Per registrare una nuova scheda premere il pulsante Nuovo, compilare i campi e premere Salva. Per "
        "modificare una scheda esistente visualizzarla con le frecce di scorrimento o con la funzione di ricerca, "
        "apportare le modifiche e premere Salva."
        "\r\n\r\n"
        "Il pulsante Duplica consente di creare una nuova scheda partendo dai dati di quella visualizzata: è utile "
        "quando per uno stesso servizio occorrono più schede, ad esempio una per ogni stagione."
        "\r\n\r\n"
        "La funzione di ricerca consente di combinare più criteri contemporaneamente per trovare rapidamente le "
        "tariffe desiderate."
        "\r\n\r\n"
        "Il pulsante di esportazione salva tutte le tariffe in archivio in un foglio di lavoro di Excel.");
}

} // namespace tariffe
