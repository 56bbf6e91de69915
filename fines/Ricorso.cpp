/*
 * Builds the appeal letter as RTF bytes and writes it into the program's folder. A Documento
 * gathers the bytes in reading order: fixed RTF fragments go in through operator<<, and the
 * editor's values go in through campo, looked up by field name. Both return the document, so a
 * value and the text that follows it chain on one line. ricorsoRtf runs the whole sequence, and
 * scriviRicorso writes its result to percorsoRicorso. The three text functions give the question,
 * success and error messages that go with that write.
 */
#include "fines/Ricorso.h"

#include "common/Rtf.h"
#include "platform/CheckedWrite.h"
#include "platform/ProgramFolder.h"

namespace multe {

namespace {

// The document, piece after piece: fixed RTF text (ASCII, accents already as
// hexadecimal escapes) and the boxes' values.
class Documento
{
public:
    // Only a reference to the values is kept, so the Valori must outlive the document; inside
    // ricorsoRtf this is the caller's argument.
    explicit Documento(const Valori &v) : m_v(v) {}
    Documento &operator<<(const char *fixed)
    {
        // The bytes are appended up to the terminating null with no conversion, so a fixed
        // fragment must already be valid RTF in ASCII.
        m_bytes.append(fixed);
        return *this;
    }
    // A box of the editor, by its field's name.
    Documento &campo(const char *nome)
    {
        // An unknown or misspelled name gives an empty value, so the letter gets a gap rather than
        // an error; rtf::valore applies the trimming, code page and escaping described in
        // Ricorso.h.
        m_bytes.append(rtf::valore(valore(m_v, nome)));
        return *this;
    }
    const QByteArray &bytes() const { return m_bytes; }

private:
    const Valori &m_v;
    QByteArray m_bytes;
};

// Rule line of 48 underscores, drawn above and below the sender and subject block.
const char *const kRiga48 = "________________________________________________";
// Shorter rule of 37 underscores: the signature line above the Firma value.
const char *const kRiga37 = "_____________________________________";

} // namespace

QByteArray ricorsoRtf(const Valori &v)
{
    Documento d(v);
    // The code page named here matches the Windows-1252 bytes that rtf::valore writes for values.
    // \f0 and \f1 are the two Verdana entries the body switches between, and \f2 (Tahoma) is used
    // only in the closing group.
    d << "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl{\\f0\\fnil Verdana;}"
         "{\\f1\\fnil\\fcharset0 Verdana;}{\\f2\\fnil Tahoma;}}";
    // The leading semicolon leaves entry 0 as the default colour, so \cf1 picks the black entry
    // and the final \cf0 returns to the default.
    d << "{\\colortbl ;\\red0\\green0\\blue0;}";
    // Addressee, centred.
    d << "\\viewkind4\\uc1\\pard\\qc\\cf1\\b\\f0\\fs24 A: ";
    d.campo("EnteVerb") << " di ";
    d.campo("CittaVerb");
    d << "\\par \\f1\\fs16 ALLA CORTESE ATTENZIONE DELL'UFFICIO VERBALI\\f0";
    d << "\\par";
    // Sender and subject, justified from here on.
    d << "\\viewkind4\\uc1\\pard\\qj\\cf1\\b\\f0\\fs24 " << kRiga48;
    d << "\\par \\b0\\fs20";
    d << "\\par Da: \\b\\f1 ";
    d.campo("Ditta") << "\\b0\\f0";
    d << "\\par";
    d << "\\par Oggetto: Verbale n. \\b\\f1 ";
    // RTF swallows the first space after a control word as its delimiter, so "\f0  del " prints
    // one space before "del"; a single space would run "del" into the verbale number.
    d.campo("NumVerb") << "\\b0\\f0  del \\b\\f1 ";
    d.campo("DataVerb") << "\\b0\\f0  riferito al seguente veicolo:\\f1  ";
    d.campo("Veicolo") << "\\f0  \\b\\f1 ";
    d.campo("Marca") << "\\b0\\f0 , colore: \\b\\f1 ";
    d.campo("Colore") << "\\b0\\f0 , targa: \\b\\f1 ";
    d.campo("Targa") << "\\b0\\f0 .";
    d << "\\par \\b\\fs24 " << kRiga48 << "\\b0";
    d << "\\par";
    // The fine and its rejection.
    d << "\\par \\pard\\qj\\b0\\fs20 In riferimento al verbale in oggetto dell'importo di euro \\b\\f1 ";
    d.campo("Importo") << "\\b0\\f0 , notificatoci in data \\b\\f1 ";
    d.campo("DataNot") << "\\b0\\f0 , si respinge il suddetto ai sensi dell'art. 196, primo";
    d << " comma, del nuovo Codice della Strada, in quanto, sebbene intestatari dell'autovettura di "
         "propriet\\f1\\'e0 di \\b ";
    d.campo("Proprietario") << "\\b0 , non siamo responsabili dell'infrazione di \\b ";
    d.campo("Infrazione") << "\\b0  commessa con";
    d << " lo stesso veicolo in data \\b ";
    d.campo("DataInf") << "\\b0  alle ore \\b ";
    d.campo("OraInf") << "\\b0  in violazione dell'articolo \\b ";
    d.campo("Articolo") << "\\b0  accertata dal vostro agente \\b ";
    d.campo("Agente") << "\\b0 .";
    d << "\\par";
    // The rental and the renter.
    d << "\\par Al riguardo si fa presente che il veicolo in oggetto era stato concesso in noleggio da questa "
         "ditta, con contratto n. \\b ";
    d.campo("NumContratto") << "\\b0 , stipulato in data \\b ";
    d.campo("DataContratto") << "\\b0 , al";
    d << " Sig. \\b ";
    d.campo("Cliente") << "\\b0 , nato a \\b ";
    d.campo("ComuneNasc") << "\\b0  il \\b ";
    d.campo("DataNasc") << "\\b0 , codice fiscale: \\b ";
    d.campo("CodFisc") << "\\b0 , e residente";
    d << " a \\b ";
    d.campo("ComuneRes") << "\\b0  (\\b ";
    d.campo("ProvRes") << "\\b0 ), CAP: \\b ";
    d.campo("CapRes") << "\\b0 , in \\b ";
    d.campo("IndirizzoRes") << "\\b0 . Il noleggio ha avuto inizio in";
    d << " data \\b ";
    d.campo("DataInizio") << "\\b0  alle ore \\b ";
    d.campo("OraInizio") << "\\b0  ed \\'e8 terminato in data \\b ";
    d.campo("DataFine") << "\\b0 , giorno in cui il cliente ha riconsegnato il veicolo a questa ditta alle";
    d << " ore \\b ";
    d.campo("OraFine") << "\\b0 .";
    d << "\\par";
    d << "\\par Si prega, pertanto, di provvedere a notificare il verbale in oggetto, e quant'altro da esso "
         "possa derivare, al soggetto di cui sopra responsabile dell'infrazione.";
    d << "\\par";
    d << "\\par Si precisa che, per eventuali ulteriori richieste di dati o notizie, \\'e8 a disposizione "
         "presso questa ditta il contratto di noleggio in originale relativo al veicolo in oggetto.";
    d << "\\par";
    d << "\\par Per eventuali comunicazioni in merito, si prega di contattare il Sig. \\b ";
    d.campo("NomeCont") << "\\b0  al numero \\b ";
    d.campo("TelCont") << "\\b0  nei normali orari di ufficio.";
    d << "\\par";
    d << "\\par Con l'occasione, si porgono cordiali saluti.";
    // From here on the text is the place, date and signature block.
    d << "\\par \\f0";
    // Place, date and signature.
    d << "\\par \\b ";
    d.campo("Luogo") << "\\b0\\f1 , l\\'ec\\b\\f0  \\f1 ";
    d.campo("Data") << "\\b0 .\\b\\f0";
    d << "\\par";
    d << "\\par \\f1 FIRMATO\\f0 :";
    d << "\\par";
    d << "\\par " << kRiga37;
    d << "\\par \\f1 ";
    d.campo("Firma");
    d << "\\par \\f0";
    d << "\\par";
    // The closing group resets colour, bold, font and size before the final brace, which closes
    // the group opened by "{\rtf1".
    d << "\\par \\cf0\\b0\\f2\\fs16";
    d << "\\par }";
    // No line breaks are ever appended, so the document comes back as one line of bytes.
    return d.bytes();
}

QString percorsoRicorso()
{
    return platform::programFile(QStringLiteral("Ricorso_contro_Multa.rtf"));
}

bool scriviRicorso(const Valori &v)
{
    // The bytes are rebuilt from v on every call, so the file shows the boxes as they stand at
    // that moment, whether or not the fine was saved.
    return platform::writeWholeFile(percorsoRicorso(), ricorsoRtf(v));
}

QString domandaRicorso()
{
    return QStringLiteral("Questa procedura esporterà il testo del ricorso in un documento in formato RTF.\r\n\r\n"
                          "Si conferma la creazione del file?");
}

QString successoRicorso()
{
    return QStringLiteral("Il file del ricorso è stato creato con successo.\r\n\r\nSi vuole aprire il documento?");
}

QString erroreRicorso()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il documento non sia già aperto.");
}

} // namespace multe
