/*
 * Tests the appeal letter built from a fine. The RTF bytes are compared with a reference file,
 * read back through a word processor when possible, and checked for their fixed wording when every
 * box is empty. StampaRicorsoTest registers the "multe" provider in SetUp and removes it in
 * TearDown. It then drives the print dialog with scripted Yes/No answers and checks which messages
 * appear, whether the file is written and whether it is opened, also with a full disk and with a
 * folder standing in the file's place.
 */
#include "fines/Ricorso.h"
#include "fines/frmStampaRicorso.h"
#include "platform/CheckedWrite.h"
#include "MulteFixture.h"

#include <QDir>
#include <QLabel>

using namespace multe;
using multetest::valoriDi;
using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// A fine with accents, RTF's own characters and blanks around some values;
// the outcome, the pending flag, the customer's phone and the birth province
// stay out of the letter.
Valori multaDiProva()
{
    return valoriDi({
        {"Ditta", "  Rotalis {Nord} s.r.l.  "}, {"NomeCont", "Verdi"}, {"TelCont", "0541 000000"},
        {"NumVerb", "12\\3"}, {"DataVerb", "15/10/2026"}, {"EnteVerb", "Polizia Municipale"},
        {"CittaVerb", "Forlì "}, {"Agente", "Bianchi"}, {"DataNot", "10/11/2026"}, {"Importo", "41,00"},
        {"Proprietario", "Leasing Più S.p.A."}, {"Cliente", "Rossi Mario"}, {"IndirizzoRes", "Via Roma, 1"},
        {"ComuneRes", "Rimini"}, {"ProvRes", "RN"}, {"CapRes", "47921"}, {"CodFisc", "RSSMRA80E05C573X"},
        {"Recapito", "333 1234567"}, {"DataNasc", "05/05/1980"}, {"ComuneNasc", "Cesena"}, {"ProvNasc", "FC"},
        {"NumContratto", "77"}, {"DataContratto", "30/09/2026"}, {"DataInizio", "30/09/2026"},
        {"OraInizio", "09:00"}, {"DataFine", "02/10/2026"}, {"OraFine", "18:00"}, {"Veicolo", "Autovettura"},
        {"Marca", "Fiat Panda"}, {"Colore", "Blu"}, {"Targa", "AB123CD"}, {"Infrazione", "Eccesso di velocità"},
        {"Articolo", "142"}, {"DataInf", "01/10/2026"}, {"OraInf", "14:30"}, {"Esito", "Accolto"},
        {"Luogo", "Rimini"}, {"Data", "12/12/2026"}, {"Firma", "Luca Neri"}, {"Sospeso", "Sì"},
        {"File01", "verbale.pdf"},
    });
}

// The reference is read from the source tree, not the test folder, so every test compares against
// the same bytes.
QByteArray atteso()
{
    return testsupport::readFile(QStringLiteral(ROTALIS_SOURCE_DIR "/tests/fines/data/ricorso.rtf"));
}

} // namespace

TEST(RicorsoRtf, DocumentMatchesTheExpectedFile)
{
    const QByteArray expected = atteso();
    // Stops before comparing if the reference came back empty, so an unread file is not taken as
    // the expected letter.
    ASSERT_FALSE(expected.isEmpty());
    // Byte-for-byte equality: any change in escaping, spacing or field order needs the reference
    // file updated too.
    EXPECT_EQ(ricorsoRtf(multaDiProva()), expected);
}

TEST(RicorsoRtf, AWordProcessorReadsTheLetterBack)
{
    QString perche;
    const QString testo = testsupport::rtfReadByWordProcessor(ricorsoRtf(multaDiProva()), &perche);
    // An empty text means the word processor could not read the letter; the test is then skipped
    // with the reason it gave in perche.
    if (testo.isEmpty())
        GTEST_SKIP() << perche.toStdString();
    // The values with braces, a backslash and accented letters must come back as typed, which
    // shows they were escaped and not dropped; "Forlì" is checked without its trailing blank.
    for (const char *atteso : {"Rotalis {Nord} s.r.l.", "12\\3", "Forlì", "Leasing Più S.p.A.", "Rossi Mario",
                               "Eccesso di velocità", "AB123CD"})
        EXPECT_TRUE(testo.contains(QString::fromUtf8(atteso))) << atteso;
    // The fine's outcome value must not reach the letter at all.
    EXPECT_FALSE(testo.contains(QStringLiteral("Accolto")));
}

TEST(RicorsoRtf, EmptyBoxesKeepEveryFixedWord)
{
    // Even with no values, the letter opens with its RTF header and font table and ends with the
    // closing paragraph, and holds no CR or LF bytes.
    const QByteArray doc = ricorsoRtf(Valori{});
    EXPECT_TRUE(doc.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1040{\\fonttbl"));
    EXPECT_TRUE(doc.endsWith("\\par \\cf0\\b0\\f2\\fs16\\par }"));
    EXPECT_FALSE(doc.contains('\n'));
    EXPECT_FALSE(doc.contains('\r'));
    // Each piece is fixed wording around an empty value, e.g. "Verbale n. " then bold on and bold
    // off with nothing between, so an empty box adds no text while the words around it remain.
    for (const char *piece : {"\\fs24 A:  di \\par ", "Verbale n. \\b\\f1 \\b0\\f0  del \\b\\f1 \\b0\\f0  riferito",
                              "\\par \\b \\b0\\f1 , l\\'ec\\b\\f0  \\f1 \\b0 .\\b\\f0", "\\par \\f1 \\par \\f0"})
        EXPECT_TRUE(doc.contains(piece)) << piece;
}

class StampaRicorsoTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Maps the "multe" tag to the test fine; the dialog reads the tag from lblMemory to choose
        // whose values go into the letter.
        ricorso::registra(QStringLiteral("multe"), [] { return multaDiProva(); });
    }
    void TearDown() override
    {
        // Removing the tag keeps it from leaking into later tests.
        ricorso::rimuovi(QStringLiteral("multe"));
        RotalisTest::TearDown();
    }
    // Presses "Esporta e stampa" with the tag; true when the dialog closed.
    bool stampa(const QString &tag = QStringLiteral("multe"))
    {
        TfrmStampaRicorso dlg;
        // The tag label selects the provider; a tag with no registration makes the dialog do
        // nothing.
        dlg.lblMemory->setText(tag);
        dlg.btnStampaClick();
        return dlg.result() == QDialog::Accepted;
    }
    QString rtf() const { return file(QStringLiteral("Ricorso_contro_Multa.rtf")); }
};

TEST_F(StampaRicorsoTest, AnswersDecideWhatIsWrittenAndOpened)
{
    // No to the first question writes nothing; Yes then No writes without opening; Yes twice
    // writes and opens the document.
    const struct
    {
        std::vector<MsgAnswer> risposte;
        bool scritto;
        bool aperto;
    } casi[] = {
        {{MsgAnswer::No}, false, false},
        {{MsgAnswer::Yes, MsgAnswer::No}, true, false},
        {{MsgAnswer::Yes, MsgAnswer::Yes}, true, true},
    };
    for (const auto &c : casi) {
        // Each case starts from "vecchio", so a case that writes nothing shows the old content
        // intact.
        ASSERT_TRUE(testsupport::writeFile(rtf(), "vecchio"));
        // The recorders shared with RotalisTest are cleared so one case's messages, openings and
        // answers don't reach the next.
        messages.clear();
        opened.clear();
        answers.assign(c.risposte.begin(), c.risposte.end());
        EXPECT_TRUE(stampa());
        EXPECT_EQ(testsupport::readFile(rtf()), c.scritto ? atteso() : QByteArray("vecchio"));
        // There is one message per scripted answer: the question first, then, when the file was
        // written, the success message.
        ASSERT_EQ(messages.size(), c.risposte.size());
        EXPECT_EQ(messages[0].text, domandaRicorso());
        if (c.scritto)
            EXPECT_EQ(messages[1].text, successoRicorso());
        ASSERT_EQ(opened.size(), c.aperto ? 1u : 0u);
        if (c.aperto)
            EXPECT_EQ(opened[0], QUrl::fromLocalFile(rtf()));
    }
}

TEST_F(StampaRicorsoTest, UnknownTagDoesNothingAndStaysOpen)
{
    // "contrattirvd" has no registration, so no question is asked, no file appears and the dialog
    // stays open.
    EXPECT_FALSE(stampa(QStringLiteral("contrattirvd")));
    EXPECT_TRUE(messages.empty());
    EXPECT_FALSE(QFile::exists(rtf()));
}

// A document that cannot be written is reported, no success is claimed and
// an older document stays as it was.
TEST_F(StampaRicorsoTest, FailedWriteIsReportedNotSuccess)
{
    {
        ASSERT_TRUE(testsupport::writeFile(rtf(), "vecchio"));
        // The guard lasts to the end of this block; while it lives the write fails and the old
        // bytes stay.
        platform::FullDiskForTests discoPieno;
        EXPECT_TRUE(stampa());
        EXPECT_EQ(testsupport::readFile(rtf()), "vecchio");
    }
    ASSERT_TRUE(QFile::remove(rtf()));
    // A folder under the document's name makes the write fail without the disk guard.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Ricorso_contro_Multa.rtf"))); // a folder holds its name
    EXPECT_TRUE(stampa());
    // messages still holds the first press's pair; each press added the question and then the
    // error, so the errors sit at indices 1 and 3.
    ASSERT_EQ(messages.size(), 4u);
    for (int i : {1, 3}) {
        EXPECT_EQ(messages[std::size_t(i)].kind, MsgKind::Plain);
        EXPECT_EQ(messages[std::size_t(i)].text, erroreRicorso());
    }
    // Neither failing press opened the document.
    EXPECT_TRUE(opened.empty());
}
