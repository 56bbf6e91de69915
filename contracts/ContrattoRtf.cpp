/*
 * Produces the printed rental contract as RTF bytes. The values come through a lookup, supplied by
 * the caller, that maps an editor control name to its text. Documento collects the fixed RTF
 * pieces and the converted values in one buffer, in the order they are written. apertura, articoli
 * and chiusura must run in that order: each appends to the same buffer, and only chiusura closes
 * the group that apertura opens. The fixed text is declared as Windows-1252, and its accented
 * letters are written as \'xx hex escapes.
 */
#include "contracts/ContrattoRtf.h"

#include "common/Rtf.h"
#include "platform/ProgramFolder.h"

namespace contratti {

namespace {

// The document as it is written: fixed pieces and values one after another.
class Documento
{
public:
    // Holds a reference to the caller's function, not a copy. A Documento must not outlive the
    // function it was given; in documentoRtf both live for the same call.
    explicit Documento(const std::function<QString(const QString &)> &campo) : m_campo(campo) {}

    // Appends the bytes unchanged. Fixed pieces must therefore already be valid RTF, with
    // non-ASCII letters escaped.
    Documento &operator<<(const char *fisso)
    {
        m_out.append(fisso);
        return *this;
    }
    // The value of an editor control.
    Documento &v(const char *controllo)
    {
        // Unlike fixed pieces, a value goes through rtf::valore before it is appended. Returning
        // *this lets a fixed piece follow on the same line, as in d.v("txtData") << "...".
        m_out.append(rtf::valore(m_campo(QString::fromLatin1(controllo))));
        return *this;
    }
    QByteArray bytes() const { return m_out; }

private:
    // A reference member: it is valid only while the function passed to the constructor is alive.
    const std::function<QString(const QString &)> &m_campo;
    QByteArray m_out;
};

// Starts a justified, non-bold paragraph. It follows each centred, bold article heading.
constexpr const char *kCorpo = R"(\par \pard\qj\b0 )";
// An empty paragraph, which leaves a blank line between blocks.
constexpr const char *kRiga = R"(\par)";

// Writes the header: font and colour tables, the title, the number and date, the company, the
// customer's details and the list of vehicle details.
void apertura(Documento &d)
{
    // Declares code page 1252 and default language 1040, and defines fonts f0 to f2. Later pieces
    // switch between f0 for text and f1 or f2 for spacing lines.
    d << R"({\rtf1\ansi\ansicpg1252\deff0\deflang1040{\fonttbl{\f0\fswiss\fprq2\fcharset0 Verdana;}{\f1\fnil Verdana;}{\f2\fnil\fcharset0 Verdana;}})";
    // Colour 1 is black; \cf0 in later pieces returns to the default colour.
    d << R"({\colortbl ;\red0\green0\blue0;})";
    d << R"(\viewkind4\uc1\pard\qc\b\f0\fs24 CONTRATTO DI NOLEGGIO VEICOLO SENZA CONDUCENTE\cf1\f1)";
    d << R"(\par \cf0\f0\fs20 N. )";
    d.v("txtNumContratto") << " del ";
    // txtData is looked up here and again in chiusura, so the lookup runs once for each use.
    d.v("txtData") << R"(\cf1\f1\fs16)";
    d << R"(\par \fs24 ________________________________________________)";
    d << kRiga;
    d << R"(\par \pard\qj\cf0\b0\f0\fs20 Con il presente contratto, la ditta di noleggio \b )";
    d.v("txtDitta") << R"(\b0  (denominata di seguito Locatore)\cf1\b\f1)";
    d << kRiga;
    d << R"(\par \pard\qc\cf0\f0 CONCEDE IN NOLEGGIO\cf1\f1\fs24)";
    d << kRiga;
    d << R"(\par \pard\qj\cf0\b0\f0\fs20 al Sig. \b )";
    // Adjacent pieces are simply concatenated, so splitting a string across several << calls does
    // not change the output.
    d.v("txtCliente") << R"(\b0  (denominato di seguito Cliente), nato)" << R"( a \b )";
    // Each value is wrapped in \b and \b0, so only the value is bold and the fixed text around it
    // is not.
    d.v("txtComuneNasc") << R"(\b0  (\b )";
    d.v("txtProvNasc") << R"(\b0 ) il \b )";
    d.v("txtDataNasc") << R"(\b0 , sesso:)" << R"( \b )";
    d.v("txtSesso") << R"(\b0 , codice fiscale: \b )";
    d.v("txtCodFisc") << R"(\b0 , e residente a)" << R"( \b )";
    d.v("txtComuneRes") << R"(\b0  (\b )";
    d.v("txtProvRes") << R"(\b0 ), CAP: \b )";
    d.v("txtCapRes") << R"(\b0 , in)" << R"( \b )";
    d.v("txtIndirizzoRes") << R"(\b0 , recapito telefonico: \b )";
    d.v("txtRecapito") << R"(\b0 , titolare della patente di guida di tipo)" << R"( \b )";
    d.v("txtTipoPat") << R"(\b0 , n. \b )";
    d.v("txtNumPat") << R"(\b0 , rilasciata dalla \b )";
    d.v("txtEnteRil") << R"(\b0  in data)" << R"( \b )";
    d.v("txtDataRil") << R"(\b0 , con scadenza in data \b )";
    d.v("txtDataSca") << R"(\b0 , il veicolo di seguito indicato:)";
    d << kRiga;
    d << R"(\par    \bullet  Tipo:\b  )";
    d.v("txtVeicolo");
    d << R"(\par \b0    \bullet  Marca e modello:\b  )";
    d.v("txtMarca");
    d << R"(\par \lang2057\b0    \bullet  Targa:\b  )";
    d.v("txtTarga");
    d << R"(\par \b0    \bullet  Posti:\b  )";
    d.v("txtPosti");
    d << R"(\par \lang1040\b0    \bullet  Alimentazione:\b  )";
    d.v("txtAlimentazione");
    d << R"(\par \b0    \bullet  Colore:\b  )";
    d.v("txtColore");
    d << kRiga;
    d << R"(\par \pard\qj\b0 alle condizioni particolari e a quelle generali stese nei seguenti articoli, che gli interessati dichiarano di accettare e che potranno essere derogate solo con specifico accordo scritto tra le parti.\cf1\b\f1)";
    d << kRiga;
}

// Writes Articles 1 to 16. Each one is a centred heading, a justified body with its values in
// bold, and a blank line.
void articoli(Documento &d)
{
    // Art. 1
    d << R"(\par \pard\qc\cf0\f0 Art. 1 - Limiti e modalit\'e0 di utilizzo del veicolo.\cf1\f1)";
    d << R"(\par \pard\qj\cf0\b0\f0 )"
      << R"(Il Cliente si impegna a non utilizzare il veicolo per il trasporto di persone o di cose a titolo oneroso, a non manometterlo in alcun modo, a condurlo nel rispetto delle norme di legge e con la massima diligenza, a sopportare ogni conseguenza delle violazioni delle norme sulla circolazione stradale e a riconsegnarlo al termine del noleggio. Sono vietati il subnoleggio e qualsiasi uso improprio del veicolo: la violazione di tali divieti comporta la risoluzione del contratto. )"
      << R"(Il veicolo pu\'f2 essere condotto esclusivamente dal Cliente o dal Conducente Supplementare, Sig. \b )";
    // Here the lookup's value is the additional driver, taken from txtConducente.
    d.v("txtConducente") << R"(\b0 , purch\'e9 in possesso di valida)" << " patente di guida rilasciata da almeno un anno."
      << R"( Per Conducente Supplementare si intende la persona compiutamente identificata nel presente contratto e autorizzata alla guida del veicolo sotto la responsabilit\'e0 del Cliente, il quale risponde nei confronti del Locatore degli atti e delle omissioni del Conducente Supplementare.)"
      << R"(\cf1\f2)";
    d << kRiga;

    // Art. 2
    d << R"(\par \pard\qc\cf0\b\f0 Art. 2 - Stato del veicolo al momento del ritiro.)";
    d << kCorpo
      << R"(Il Cliente dichiara di aver esaminato il veicolo e di riceverlo in ottimo stato di manutenzione e perfettamente funzionante in ogni sua parte, con pneumatici aventi un battistrada di almeno 3 mm e con tutti i documenti necessari alla circolazione in Italia e nei Paesi dell'Unione Europea, )"
      << R"(e con le seguenti polizze assicurative in corso di validit\'e0 e franchigie: \b )";
    d.v("txtAssicurazioni") << R"(\b0 . Il Cliente ha altres\'ec appurato che il veicolo noleggiato \'e8 fornito dei seguenti accessori: \b )";
    // txtImpianti holds the contract's Accessori field.
    d.v("txtImpianti") << R"(\b0 . Al)" << R"( ritiro del veicolo, il chilometraggio registrato \'e8 pari a km \b )";
    d.v("txtKmParte") << R"(\b0 .)" << R"(\cf1\f2)";
    d << kRiga;

    // Art. 3
    d << R"(\par \pard\qc\cf0\b\f0 Art. 3 - Propriet\'e0 del bene locato.)";
    d << kCorpo
      << R"(Il Locatore dichiara di avere la piena disponibilit\'e0 del veicolo, in quanto proprietario o in forza di altro titolo legittimo, e di poterlo concedere in noleggio. Qualora terzi intraprendano azioni giudiziarie o procedano al sequestro o al pignoramento del veicolo, il Cliente dovr\'e0 dichiarare immediatamente che il veicolo \'e8 noleggiato e di propriet\'e0 del Locatore, informandone quest'ultimo per iscritto entro 24 ore.)";
    d << kRiga;

    // Art. 4
    d << R"(\par \pard\qc\b Art. 4 - Furto o sinistro.)";
    d << kCorpo
      << R"(In caso di furto il Cliente dovr\'e0 darne comunicazione al Locatore entro 24 ore e sporgere denuncia all'Autorit\'e0 Giudiziaria, consegnandone copia al Locatore. Ogni sinistro dovr\'e0 essere denunciato per iscritto sul foglio di viaggio custodito a bordo del veicolo; i danni derivanti da sinistri non denunciati saranno addebitati al Cliente.)";
    d << kRiga;

    // Art. 5
    d << R"(\par \pard\qc\b Art. 5 - Danni a cose o animali.)";
    d << kCorpo
      << R"(Il Locatore non risponde degli animali e delle cose trasportati, lasciati o dimenticati nel veicolo, salvo il caso di suo dolo o colpa. Il Cliente risponde dei danni arrecati a terzi non coperti dall'assicurazione, che il Locatore provveder\'e0 ad addebitargli. Il Locatore potr\'e0 verificare lo stato del veicolo entro 15 giorni dalla riconsegna e addebitare per iscritto al Cliente, secondo le tariffe correnti, i danni o i guasti da questi causati.)";
    d << kRiga;

    // Art. 6
    d << R"(\par \pard\qc\b Art. 6 - Reperibilit\'e0 del Cliente.)";
    d << kCorpo
      << R"(Il Cliente e l'eventuale Conducente Supplementare dovranno essere reperibili a qualsiasi ora ai recapiti telefonici indicati. Dopo due tentativi di contatto non riusciti, effettuati a distanza di almeno un'ora l'uno dall'altro, il Locatore potr\'e0 trattenere in via cautelativa l'intero deposito cauzionale e avviare le operazioni di localizzazione e di recupero del veicolo a spese del Cliente.)";
    d << kRiga;

    // Art. 7
    d << R"(\par \pard\qc\b Art. 7 - Ritiro e riconsegna del veicolo e tariffe applicate.)";
    // Opens the body with the same codes as kCorpo, written inline before the first words.
    d << R"(\par \pard\qj\b0 Il veicolo si intende noleggiato secondo le sotto indicate tariffe in vigore alla data di sottoscrizione del presente contratto. La tipologia di tariffa scelta dal Cliente \'e8 quella \b )";
    d.v("txtTariffa") << R"(\b0  il cui conteggio \'e8 effettuato secondo il seguente criterio: \b )";
    d.v("txtConteggio") << R"(\b0 . La tariffa unitaria applicata per il noleggio)"
                        << R"( stabilita tra le parti \'e8 pari ad euro \b )";
    d.v("txtImporto") << R"(\b0 . Le eccedenze saranno calcolate nel seguente modo: \b )";
    d.v("txtEccedenza") << R"(\b0 . Il periodo minimo di)"
                        << R"( noleggio \'e8 pari a giorni 1 (uno). Il noleggio avr\'e0 inizio in data \b )";
    d.v("txtDataInizio") << R"(\b0 , giorno in cui il veicolo dovr\'e0 essere ritirato dal Cliente alle ore)" << R"( \b )";
    d.v("txtOraInizio") << R"(\b0  presso la sede \b )";
    d.v("txtSedeRit") << R"(\b0 . Il noleggio terminer\'e0 in data \b )";
    d.v("txtDataFine") << R"(\b0 , giorno)" << R"( in cui il veicolo dovr\'e0 essere riconsegnato dal Cliente entro le ore \b )";
    d.v("txtOraFine") << R"(\b0  presso la sede \b )";
    d.v("txtSedeRic") << R"(\b0 . Il noleggio avr\'e0 pertanto)"
                      << R"( una durata complessiva di giorni \b )";
    // txtTotGiorni and txtTotale come straight from the editor; nothing here computes them from
    // the dates or the rate.
    d.v("txtTotGiorni") << R"(\b0  per un importo totale dovuto dal Cliente al Locatore di euro \b )";
    // txtTotale is not set by valoriTariffa, so it shows whatever the editor's total control
    // holds.
    d.v("txtTotale") << R"(\b0 . Il pagamento degli)"
                     << R"( importi dovuti dal Cliente al Locatore dovr\'e0 avvenire secondo le seguenti modalit\'e0: \b )";
    d.v("txtPagamento") << R"(\b0 . Al termine della locazione il veicolo dovr\'e0 essere riconsegnato dal)"
      << R"( Cliente nelle stesse condizioni in cui lo ha ricevuto, salvo la normale usura. Le riparazioni dei danni e dell'usura eccedente la norma saranno addebitate al Cliente, fatto salvo il risarcimento di ulteriori danni. Il veicolo non riconsegnato entro la data e l'ora di fine noleggio senza alcun preavviso si intender\'e0 trattenuto dal Cliente, che ne resta custode anche oltre il termine pattuito.)";
    d << kRiga;

    // Art. 8
    d << R"(\par \pard\qc\b Art. 8 - Cauzione.)";
    d << R"(\par \pard\qj\b0 Per il noleggio del veicolo il Cliente \'e8 obbligato a depositare la somma di euro \b )";
    d.v("txtCauzione") << R"(\b0  che verr\'e0 trattenuta dal Locatore al momento della)"
      << R"( firma del presente contratto a titolo di deposito cauzionale. Detta somma, che non \'e8 fruttifera, sar\'e0 restituita entro 15 (quindici) giorni dalla data di fine noleggio e comunque dopo l'integrale pagamento dei)"
      << " corrispettivi pattuiti.";
    d << kRiga;

    // Art. 9
    d << R"(\par \pard\qc\b Art. 9 - Manutenzione e riparazione del veicolo.)";
    d << kCorpo
      << R"(Il Locatore presta assistenza tecnica in caso di guasto, direttamente o tramite un'officina autorizzata, senza rispondere di alcun danno, anche nei confronti di terzi. Il Cliente non dovr\'e0 utilizzare il veicolo guasto e, in qualit\'e0 di custode, vigila sul suo stato. In caso di guasto non riparabile il Cliente provvede alla riconsegna del veicolo presso la sede del Locatore, presso l'officina autorizzata dalla casa costruttrice nelle vicinanze o nel luogo indicato dal Locatore, servendosi, se necessario, di un carro attrezzi.)";
    d << kRiga;

    // Art. 10
    d << R"(\par \pard\qc\b Art. 10 - Operazioni a carico del Cliente.)";
    d << kCorpo
      << R"(Sono a carico del Cliente le operazioni di piccola manutenzione (rabbocco dell'olio, del liquido di raffreddamento e dell'acqua della batteria, riparazione o sostituzione dei pneumatici a seguito di forature o tagli) e i relativi materiali, dei tipi prescritti dalle case costruttrici, nonch\'e9 le riparazioni dei guasti e dell'usura dovuti a negligenza, a uso improprio o a sovraccarico del veicolo.)";
    d << kRiga;

    // Art. 11
    d << R"(\par \pard\qc\b Art. 11 - Stato del veicolo al momento della riconsegna.)";
    d << kCorpo
      << R"(Il veicolo dovr\'e0 essere riconsegnato lavato e pulito negli interni, come al momento del ritiro; in caso contrario il Locatore addebiter\'e0 al Cliente la somma di euro 50,00 (IVA esclusa) per la pulizia. )"
      << R"(Il mezzo dovr\'e0 essere riconsegnato con il serbatoio del carburante rifornito, come al momento del ritiro, al seguente livello: \b )";
    // The fuel level printed here is the departure level from txtLivello.
    d.v("txtLivello") << R"(\b0 . In caso di riconsegna del veicolo con)"
      << R"( livello di carburante inferiore a quello previsto, il Locatore provveder\'e0 a calcolare il carburante mancante aggiungendo il relativo costo al prezzo del noleggio.)";
    d << kRiga;

    // Art. 12
    d << R"(\par \pard\qc\b Art. 12 - Ammende e contravvenzioni.)";
    d << kCorpo
      << R"(Le ammende e le sanzioni per le infrazioni commesse durante il periodo di noleggio sono a carico del Cliente, che rimborser\'e0 al Locatore quanto da questi anticipato, ad eccezione degli importi dovuti a ritardi nel pagamento imputabili al Locatore. In caso di fermo del veicolo causato dal Cliente o dal Conducente Supplementare, al Locatore spetter\'e0 la tariffa giornaliera minima per ogni giorno di fermo, fino al valore commerciale del veicolo.)";
    d << kRiga;

    // Art. 13
    d << R"(\par \pard\qc\b Art. 13 - Osservanza di leggi e regolamenti.)";
    d << kCorpo
      << R"(Il Cliente si impegna a osservare le leggi e i regolamenti vigenti e a condurre il veicolo con la dovuta diligenza, e risponde in via esclusiva di ogni violazione. Al Cliente e al Conducente Supplementare sono vietati l'uso improprio o illecito del veicolo, la partecipazione a gare e prove di velocit\'e0, anche in circuito, la guida senza una patente valida e la guida sotto l'effetto di alcol o di sostanze stupefacenti.)";
    d << kRiga;

    // Art. 14
    d << R"(\par \pard\qc\b Art. 14 - Assenza di dichiarazioni mendaci.)";
    d << kCorpo
      << R"(Il Cliente dichiara, consapevole delle sanzioni previste per le dichiarazioni mendaci, che i dati forniti sono veritieri e che i documenti consegnati sono originali o copie conformi agli originali e in corso di validit\'e0.)";
    d << kRiga;

    // Art. 15
    d << R"(\par \pard\qc\b Art. 15 - Risoluzione del contratto.)";
    d << kCorpo
      << R"(Il Locatore potr\'e0 risolvere anticipatamente il contratto, ai sensi dell'art. 1456 del Codice Civile, in caso di uso improprio del veicolo, di insolvenza, di fallimento o di altre procedure concorsuali a carico del Cliente. Il Cliente potr\'e0 risolvere il contratto ai sensi del medesimo articolo qualora il veicolo e le sue dotazioni risultino inidonei all'uso.)";
    d << kRiga;

    // Art. 16
    d << R"(\par \pard\qc\b Art. 16 - Foro di competenza.)";
    d << kCorpo
      << R"(Il presente contratto \'e8 regolato dalla legge italiana ed \'e8 soggetto alla giurisdizione italiana; per quanto in esso non previsto si applicano le norme in materia di noleggio, le norme sulla circolazione stradale e il Codice Civile. )"
      << R"(Per qualsiasi controversia che dovesse sorgere in merito alla interpretazione ed esecuzione del presente contratto, sar\'e0 competente in via esclusiva il Tribunale del Foro di \b )";
    // The court's place comes from txtForo; Article 16 ends the articles.
    d.v("txtForo") << R"(\b0 .)";
    d << kRiga;
}

// Writes the place and date, the signature blocks for the company and the customer, the approval
// of the articles, and the personal-data clause. It then closes the document.
void chiusura(Documento &d)
{
    // A signature line; it is used three times below.
    constexpr const char *kFirma = R"(\par __________________________________________)";
    d << R"(\par )";
    d.v("txtLuogo") << ", ";
    d.v("txtData") << ".";
    d << kRiga;
    d << R"(\par Letto, confermato e sottoscritto.)";
    d << kRiga;
    d << R"(\par IL LOCATORE)";
    d << kRiga;
    d << kFirma;
    d << R"(\par FIRMA)";
    d << kRiga;
    // This list of article numbers is literal text. It must be edited by hand whenever an article
    // is added or removed in articoli.
    d << R"(\par Ai sensi degli artt. 1341 e ss. del Codice civile, il Cliente dichiara di aver letto attentamente e di approvare e accettare tutti gli articoli del presente contratto e, specificatamente, gli artt. 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16.)";
    d << kRiga;
    d << R"(\par IL CLIENTE)";
    d << kRiga;
    d << kFirma;
    d << R"(\par FIRMA)";
    d << kRiga;
    d << R"(\par \pard\qc\b TRATTAMENTO DEI DATI PERSONALI)";
    d << kCorpo
      << R"(Ai sensi del Regolamento (UE) 2016/679, il Cliente, con la sottoscrizione del presente contratto, dichiara di essere stato informato che i dati personali da lui forniti potranno essere trattati nel rispetto del Regolamento medesimo. )"
      << R"(Titolare del trattamento, ai sensi della Legge, \'e8 \b )";
    // The data controller is the value of txtPrivacy, stored as the record's Privacy field.
    d.v("txtPrivacy") << R"(\b0 . Tali dati saranno utilizzati)"
      << R"( esclusivamente per la conclusione e l'esecuzione dei contratti di noleggio, per la tenuta di un archivio clienti a tali fini, per i sistemi di pagamento concordati e per consentire alle pubbliche autorit\'e0 la notifica al Cliente responsabile dei verbali di contravvenzione. I dati saranno trattati con modalit\'e0 idonee a garantirne la sicurezza e la riservatezza. Il conferimento dei dati \'e8 facoltativo, ma necessario per la conclusione del contratto. Il Cliente ha diritto di ottenere in qualsiasi momento l'aggiornamento, la rettifica o la cancellazione dei propri dati.)";
    d << kRiga;
    d << R"(\par IL CLIENTE)";
    d << kRiga;
    d << kFirma;
    d << R"(\par FIRMA)";
    // Resets the paragraph and turns bold back on before the final blank paragraph.
    d << R"(\par \pard\cf1\b\f1)";
    // The closing brace ends the group opened by {\rtf1 in apertura; without it the braces would
    // not balance.
    d << R"(\par })";
}

} // namespace

QString percorsoDocumentoRtf()
{
    // The name is fixed, and platform::programFile resolves it against the program's folder.
    return platform::programFile(QStringLiteral("Contratto_RVD.rtf"));
}

// campo is called once for each v() call, so a control used twice is looked up twice. Whatever
// text it returns for a name is what gets printed.
QByteArray documentoRtf(const std::function<QString(const QString &nome)> &campo)
{
    // The Documento keeps only a reference to campo, which stays valid until this function
    // returns.
    Documento d(campo);
    apertura(d);
    articoli(d);
    chiusura(d);
    // Returns a copy of the buffer; the Documento is destroyed on return.
    return d.bytes();
}

} // namespace contratti
