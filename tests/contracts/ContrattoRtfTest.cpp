/*
 * Checks contratti::documentoRtf, which builds the contract as RTF from a lookup that gives the
 * editor's text for a field name. documento turns a QHash into that lookup, and atteso loads
 * reference fragments from the data folder in the source tree. The tests compare the fixed
 * opening, closing and end byte for byte with those fragments. They look for each value in bold
 * inside its own sentence and check that an empty editor still gives every part. When a word
 * processor is available, they also read the document back as plain text.
 */
#include "contracts/ContrattoRtf.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// A file that cannot be opened is recorded as a failure naming the file, and readAll on the closed
// file then returns an empty array, so the checks that use it fail instead of crashing.
QByteArray atteso(const char *nome)
{
    QFile f(QStringLiteral(ROTALIS_SOURCE_DIR "/tests/contracts/data/") + QString::fromLatin1(nome));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nome;
    return f.readAll();
}

// The editor of the test: one contract, values with RTF's special characters,
// accents and blanks around them.
const QHash<QString, QString> &contratto()
{
    // Built once because it is static. Ditta holds braces, the address holds a backslash, and
    // other values hold accented letters and the euro sign, so escaping is exercised; Ditta and
    // Luogo carry blanks around them to exercise trimming.
    static const QHash<QString, QString> c{
        {"txtNumContratto", "12"},          {"txtData", "05/03/2026"},
        {"txtDitta", " Rotalis {Noleggi} S.r.l. "},
        {"txtCliente", "ROSSI MARIO"},      {"txtComuneNasc", QStringLiteral("FORLÌ")},
        {"txtProvNasc", "FC"},              {"txtDataNasc", "01/01/1980"},
        {"txtSesso", "M"},                  {"txtCodFisc", "RSSMRA80A01D704X"},
        {"txtComuneRes", "ROMA"},           {"txtProvRes", "RM"},
        {"txtCapRes", "00184"},             {"txtIndirizzoRes", "VIA C:\\DATI 1"},
        {"txtRecapito", "06 1234567"},      {"txtTipoPat", "B"},
        {"txtNumPat", "U1234567"},          {"txtEnteRil", "MIT-UCO"},
        {"txtDataRil", "02/02/2010"},       {"txtDataSca", "02/02/2030"},
        {"txtVeicolo", "AUTOVETTURA"},      {"txtMarca", "FIAT PANDA"},
        {"txtTarga", "AB123CD"},            {"txtPosti", "5"},
        {"txtAlimentazione", "BENZINA"},    {"txtColore", "BIANCO"},
        {"txtConducente", "VERDI LUCA"},    {"txtAssicurazioni", QStringLiteral("RCA, franchigia 500,00 €")},
        {"txtImpianti", "RUOTA DI SCORTA"}, {"txtKmParte", "12500"},
        {"txtTariffa", "GIORNALIERA"},      {"txtConteggio", "A GIORNI"},
        {"txtImporto", "45,00"},            {"txtEccedenza", "0,25 AL KM"},
        {"txtDataInizio", "05/03/2026"},    {"txtOraInizio", "09:30"},
        {"txtSedeRit", "ROMA CENTRO"},      {"txtDataFine", "08/03/2026"},
        {"txtOraFine", "18:00"},            {"txtSedeRic", "ROMA NORD"},
        {"txtTotGiorni", "3"},              {"txtTotale", "135,00"},
        {"txtPagamento", "CONTANTI"},       {"txtCauzione", "300,00"},
        {"txtLivello", "PIENO"},            {"txtForo", "ROMA"},
        {"txtLuogo", "  Roma  "},           {"txtPrivacy", "Rotalis S.r.l."},
        // Read by the editor but never written into the document.
        {"txtKmRientro", "NON-NEL-DOCUMENTO-1"}, {"txtDifetti", "NON-NEL-DOCUMENTO-2"},
    };
    return c;
}

QByteArray documento(const QHash<QString, QString> &editor)
{
    // editor.value returns an empty QString for a name that is not in the hash, and the
    // empty-editor test relies on this.
    return contratti::documentoRtf([&](const QString &nome) { return editor.value(nome); });
}

TEST(ContrattoRtf, OpeningClosingAndEndAreWrittenByteForByte)
{
    const QByteArray doc = documento(contratto());
    EXPECT_TRUE(doc.startsWith(atteso("Contratto_RVD_inizio.rtf")));
    // The closing follows the empty line of the last article.
    const QByteArray chiusura = QByteArray(R"(\b0 .\par)") + atteso("Contratto_RVD_chiusura.rtf");
    // ROMA is txtForo, the last value of the last article, so the closing has to follow it
    // directly.
    EXPECT_TRUE(doc.contains(R"(Tribunale del Foro di \b ROMA)" + chiusura));
    EXPECT_TRUE(doc.endsWith(atteso("Contratto_RVD_fine.rtf")));
    // One line, no line break anywhere.
    EXPECT_FALSE(doc.contains('\n'));
    EXPECT_FALSE(doc.contains('\r'));
}

TEST(ContrattoRtf, EveryValueStandsInBoldInItsSentence)
{
    const QByteArray doc = documento(contratto());
    // These are raw RTF: accented letters appear as \' escapes, and the euro sign of
    // txtAssicurazioni is written as a single non-ASCII byte.
    const char *frasi[] = {
        R"(Conducente Supplementare, Sig. \b VERDI LUCA\b0 , purch\'e9 in possesso di valida patente)",
        "franchigie: \\b RCA, franchigia 500,00 \x80\\b0 . Il Cliente",
        R"(accessori: \b RUOTA DI SCORTA\b0 . Al ritiro del veicolo, il chilometraggio registrato \'e8 pari a km \b 12500\b0 .\cf1\f2)",
        R"(pari ad euro \b 45,00\b0 . Le eccedenze saranno calcolate nel seguente modo: \b 0,25 AL KM\b0 .)",
        R"(durata complessiva di giorni \b 3\b0  per un importo totale dovuto dal Cliente al Locatore di euro \b 135,00\b0 .)",
        R"(modalit\'e0: \b CONTANTI\b0 . Al termine della locazione)",
        R"(depositare la somma di euro \b 300,00\b0  che verr\'e0 trattenuta)",
        R"(al seguente livello: \b PIENO\b0 . In caso di riconsegna)",
        R"(ai sensi della Legge, \'e8 \b Rotalis S.r.l.\b0 . Tali dati saranno utilizzati)",
    };
    for (const char *f : frasi)
        EXPECT_TRUE(doc.contains(f)) << f;
    // Each of the 16 headings must occur exactly once. "Art. 1 - " does not match inside "Art. 10
    // - " because the character after the 1 is a 0, not a blank.
    for (int art = 1; art <= 16; ++art)
        EXPECT_EQ(doc.count(QStringLiteral("Art. %1 - ").arg(art).toLatin1()), 1) << art;
    // The two markers for txtKmRientro and txtDifetti must not appear, because the document never
    // reads those fields.
    EXPECT_FALSE(doc.contains("NON-NEL-DOCUMENTO"));
}

TEST(ContrattoRtf, AnEmptyEditorStillGivesTheWholeDocument)
{
    // With an empty hash every lookup is empty, so the bold markers remain with nothing between
    // them, as in "\b \b0".
    const QByteArray doc = documento({});
    EXPECT_TRUE(doc.contains(R"(\par \cf0\f0\fs20 N.  del \cf1\f1\fs16)"));
    EXPECT_TRUE(doc.contains(R"(al Sig. \b \b0  (denominato di seguito Cliente), nato a \b \b0  (\b \b0 ) il)"));
    EXPECT_TRUE(doc.contains(R"(\par , .\par)"));
    EXPECT_TRUE(doc.endsWith(R"(\par \pard\cf1\b\f1\par })"));
}

TEST(ContrattoRtf, AWordProcessorReadsTheDocumentBack)
{
    // perche receives the reason when no word processor can read the text, and an empty result
    // skips the test rather than failing it.
    QString perche;
    const QString testo = testsupport::rtfReadByWordProcessor(documento(contratto()), &perche);
    if (testo.isEmpty())
        GTEST_SKIP() << perche.toStdString();
    EXPECT_TRUE(testo.contains(QStringLiteral("CONTRATTO DI NOLEGGIO VEICOLO SENZA CONDUCENTE")));
    // Read back, the braces come out as typed and the blanks around the Ditta value are gone,
    // leaving a single space on each side.
    EXPECT_TRUE(testo.contains(QStringLiteral("la ditta di noleggio Rotalis {Noleggi} S.r.l. (denominata")));
    EXPECT_TRUE(testo.contains(QStringLiteral("nato a FORLÌ (FC)")));
    // The backslash in the address survives the RTF escaping.
    EXPECT_TRUE(testo.contains(QStringLiteral("in VIA C:\\DATI 1, recapito")));
    EXPECT_TRUE(testo.contains(QStringLiteral("Art. 1 - Limiti e modalità di utilizzo del veicolo.")));
    EXPECT_TRUE(testo.contains(QStringLiteral("franchigia 500,00 €")));
}

} // namespace
