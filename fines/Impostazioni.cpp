/*
 * Keeps the fine editor's five default texts in the "Multe" section of the settings file beside
 * the program, along with the fixed texts of its save error and help window. Both the read and the
 * write walk predefiniti() by index, so array slot i always belongs to key i. The campo names are
 * the MultaRecord field names that multe::indiceCampo looks up.
 */
#include "fines/Impostazioni.h"

#include "common/Text.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"

namespace multe {

const std::array<Predefinito, kPredefiniti> &predefiniti()
{
    // The order fixes each value's slot in the arrays of leggiPredefiniti and scriviPredefiniti; a
    // new entry needs kPredefiniti raised with it.
    static const std::array<Predefinito, kPredefiniti> p = {{
        {"Ditta", "Ditta"},
        {"Nome Contatto", "NomeCont"},
        {"Telefono Contatto", "TelCont"},
        {"Luogo", "Luogo"},
        {"Firma", "Firma"},
    }};
    return p;
}

// The section and file names are functions, so every reader and writer of these settings shares
// one spelling.
QString sezioneImpostazioni()
{
    return QStringLiteral("Multe");
}

QString fileImpostazioni()
{
    return platform::programFile(QStringLiteral("Rotalis.ini"));
}

std::array<QString, kPredefiniti> leggiPredefiniti()
{
    // One IniFile serves all five keys.
    const platform::IniFile ini(fileImpostazioni());
    std::array<QString, kPredefiniti> out;
    for (int i = 0; i < kPredefiniti; ++i)
        out[std::size_t(i)] = ini.readString(sezioneImpostazioni(), QLatin1String(predefiniti()[std::size_t(i)].chiave));
    return out;
}

bool scriviPredefiniti(const std::array<QString, kPredefiniti> &valori)
{
    platform::IniFile ini(fileImpostazioni());
    // Stops at the first key that fails and returns false, so the later keys are not attempted.
    for (int i = 0; i < kPredefiniti; ++i)
        if (!ini.writeString(sezioneImpostazioni(), QLatin1String(predefiniti()[std::size_t(i)].chiave),
                             text::trim(valori[std::size_t(i)])))
            return false;
    return true;
}

QString erroreImpostazioni()
{
    return QStringLiteral("Attenzione: il sistema non permette di salvare i dati predefiniti nel file Rotalis.ini.\n\r\n\r"
                          "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");
}

QString titoloGuida()
{
    return QStringLiteral("App Gestione ricorsi contro multe");
}

QString testoGuida()
{
    // Paragraphs are separated by CR LF CR LF, seven separators in all.
    return QStringLiteral(
        "Questa applicazione consente di rispondere ai verbali di contravvenzione ricevuti per i veicoli concessi in "
        "noleggio, indicando all'Ente che li ha emessi il conducente responsabile e i dati del noleggio, affinché il "
        "verbale venga notificato direttamente al Cliente. I dati del Cliente, del contratto e del veicolo possono "
        "essere importati rapidamente dall'archivio annuale dei contratti di noleggio."
        "\r\n\r\n"
        "Il testo del ricorso viene esportato in un documento in formato RTF, che può essere aperto con qualsiasi "
        "programma di videoscrittura: prima di stamparlo è quindi possibile modificarlo liberamente."
        "\r\n\r\n"
        "Per inserire una nuova scheda fare clic su Nuovo, compilare i campi e premere Salva. Per modificare una "
        "scheda già presente in archivio, visualizzarla con le frecce di navigazione o con la funzione di ricerca, "
        "apportare le modifiche desiderate e premere Salva."
        "\r\n\r\n"
        "Il ricorso dichiara che la ditta non è responsabile dell'infrazione perché nei giorni in cui è stata "
        "commessa il veicolo era stato concesso in noleggio; riporta i dati del conducente e del veicolo, precisa "
        "che il contratto copriva l'intero periodo, chiede che il verbale venga notificato al Cliente, ricorda che il "
        "contratto firmato è a disposizione presso la ditta e indica il nominativo e il telefono da contattare per "
        "ulteriori chiarimenti."
        "\r\n\r\n"
        "La casella In sospeso permette di annotare che il ricorso è ancora in attesa di esito. L'elenco di tutti i "
        "ricorsi in sospeso si apre con il pulsante In sospeso; un doppio clic su una voce richiama la scheda."
        "\r\n\r\n"
        "La funzione di ricerca consente di trovare le schede utilizzando uno o più filtri contemporaneamente, ad "
        "esempio l'esito del ricorso, il nome del Cliente o l'infrazione commessa."
        "\r\n\r\n"
        "A ciascuna scheda è possibile allegare fino a tre file di qualsiasi tipo, ognuno con la propria "
        "descrizione, che potranno essere riaperti in qualsiasi momento con il pulsante Apri."
        "\r\n\r\n"
        "Il ricorso si stampa dal programma di videoscrittura dopo averlo esportato con il pulsante Stampa. "
        "Il pulsante Excel esporta l'intero archivio dei ricorsi in un foglio di lavoro di Microsoft Excel.");
}

bool partitaIva(const QString &codice)
{
    // The text is trimmed first, so "  01234567890 " counts as digits only and yields true, while
    // "AB12" yields false.
    const QString t = text::trim(codice);
    // A blank box never counts as a VAT number, whatever SoloCifre returns for an empty text.
    return !t.isEmpty() && SoloCifre(t);
}

} // namespace multe
