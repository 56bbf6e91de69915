// The return-report editor over a yearly contract file: the year, the save
// that only overwrites the loaded contract and only its own fields, the
// checks in their order, the arrows, Calcola, the body types, the fields'
// keys, chain, hints and tints, and the help.
#include "common/ui/FocusHighlight.h"
#include "dialogs/frmCalendario.h"
#include "dialogs/frmGuida.h"
#include "dialogs/frmLogo.h"
#include "returns/SchedaVerbale.h"
#include "returns/frmApriVerbale.h"
#include "returns/frmStampaVerbale.h"
#include "returns/frmTrovaVerbali.h"
#include "returns/frmVerbaliDaSaldare.h"
#include "returns/frmVerbali_Riconsegna.h"
#include "support/DatePicker.h"
#include "support/ListClicks.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>

// Lets gtest print a QString in failure messages as readable text; it sits outside the anonymous
// namespace so gtest's lookup finds it for QString.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}

namespace {

using platform::MsgKind;

// A stored contract that passes the save checks: every field holds a text of
// its own and the bytes after each counted length are 'Z', so a field that
// is written again shows in the file.
ContrattoRecord contratto(int n, const QString &saldato = "No")
{
    ContrattoRecord r;
    // The 'Z' fill covers the whole record, padding included, before any field is set.
    std::memset(static_cast<void *>(&r), 'Z', sizeof r);
    QStringList v;
    // Every field starts as its name followed by the number, as "Cliente3" for contract 3, so a
    // test can tell which record and field it sees.
    for (const contratti::Campo &c : contratti::campi())
        v << QStringLiteral("%1%2").arg(QLatin1StringView(c.nome)).arg(n);
    contratti::Scheda s;
    s.valori() = v;
    // These fields get values the save checks accept, such as a real date and two-letter
    // provinces, in place of the name-based text.
    s.set("NumContratto", QString::number(n));
    s.set("Data", "03/03/2024");
    s.set("Sesso", "M");
    s.set("ProvRes", "RM");
    s.set("ProvNasc", "MI");
    s.set("CapRes", "00100");
    s.set("DataInizio", "04/03/2024");
    s.set("OraInizio", "10:00");
    s.set("DataFine", "06/03/2024");
    s.set("OraFine", "18:00");
    s.set("TotGiorni", "2");
    s.set("Livello", "1/3"); // not one of the list's items
    s.set("Importo", "80,00");
    s.set("Totale", "160,00");
    s.set("Cauzione", "300,00");
    s.set("Saldato", saldato);
    // The values are written into the record, which is returned by value.
    contratti::imposta(r, s.valori());
    return r;
}

// Fixture that shows the return-report editor at a fixed size in the active window, since the
// focus checks need one, and points the global frmVerbali_Riconsegna at it for its lifetime. No
// year is opened; tests call apri first.
class VerbaliEditorTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frm = new TfrmVerbali_Riconsegna();
        // The global is cleared in TearDown only after the window is deleted.
        frmVerbali_Riconsegna = frm;
        frm->resize(1366, 740);
        frm->show();
        QApplication::setActiveWindow(frm);
        testsupport::processEvents();
    }
    void TearDown() override
    {
        delete frm;
        frmVerbali_Riconsegna = nullptr;
        RotalisTest::TearDown();
    }
    // The archive file of the year 2024 in the test folder.
    QString path() const { return contratti::archivePath("2024"); }
    // Sets the year box and runs the Apri command as its button would.
    void apri(const QString &anno = "2024")
    {
        frm->txtAnno->setText(anno);
        frm->btnApriClick();
    }
    // Appends contracts da..a in order, so contract n becomes record n when the file started
    // empty; the position k returned is not used.
    void scrivi(int da, int a)
    {
        for (int n = da; n <= a; ++n) {
            qint64 k = 0;
            ASSERT_TRUE(contratti::aggiungi(path(), contratto(n), k));
        }
    }
    // Maps focus on a combo's edit line to the combo, so tests compare against the combo controls.
    static QWidget *focused()
    {
        QWidget *w = QApplication::focusWidget();
        // A drop-down's focus is on its edit line.
        if (w && qobject_cast<QComboBox *>(w->parentWidget()))
            return w->parentWidget();
        return w;
    }
    TfrmVerbali_Riconsegna *frm = nullptr;
};

} // namespace

TEST_F(VerbaliEditorTest, YearMustBeFourDigitsAndIsOpenedWithoutCreatingTheFile)
{
    EXPECT_FALSE(frm->panAvvio->isHidden());
    EXPECT_EQ(frm->windowTitle(), " Rotalis R.V.D. 5.0 - Verbali di Riconsegna Veicoli");
    EXPECT_EQ(frm->txtAnno->text(), "2026");
    // Two digits are refused with a warning, focus goes back to the year and the start panel
    // stays.
    apri("24");
    EXPECT_EQ(lastMessage(), "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(QApplication::focusWidget(), frm->txtAnno);
    EXPECT_FALSE(frm->panAvvio->isHidden());
    apri("2024");
    EXPECT_EQ(frm->lblFile->text(), file("2024.rvd"));
    // Opening only names the file; no file is created.
    EXPECT_FALSE(QFileInfo::exists(file("2024.rvd")));
    EXPECT_TRUE(frm->panAvvio->isHidden());
    EXPECT_EQ(frm->windowTitle(), " Rotalis R.V.D. 5.0 - Verbali di Riconsegna Veicoli anno 2024");
    // Cleared with no defaults: the amounts are empty, not "0,00".
    EXPECT_EQ(frm->txtImporto->text(), "");
    EXPECT_EQ(frm->lblPosizione->text(), "");

    // A fresh year with nothing loaded: the save refuses and creates no file.
    frm->txtKmRientro->setText("12000");
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), verbale::nessunContratto());
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_FALSE(QFileInfo::exists(file("2024.rvd")));
}

TEST_F(VerbaliEditorTest, SaveOverwritesOnlyTheLoadedContractAndOnlyItsOwnFields)
{
    apri();
    scrivi(1, 3);
    frm->lblPosizione->setText("1");
    // Avanti from position 1 loads record 2, contract 2.
    frm->cmdAvantiClick();
    ASSERT_EQ(frm->lblPosizione->text(), "2");
    EXPECT_EQ(frm->testo("txtLivello"), "1/3");
    EXPECT_EQ(frm->txtNote->text(), "Note2"); // hidden, loaded all the same
    EXPECT_FALSE(frm->chkDaSaldare->isChecked());

    // Meanwhile the contract editor changes the notes of the same contract.
    ContrattoRecord r{};
    // leggi and sovrascrivi count records from 1, as the position label does.
    ASSERT_TRUE(contratti::leggi(path(), 2, r));
    r.Note.set("cambiata dal contratto");
    ASSERT_TRUE(contratti::sovrascrivi(path(), 2, r));
    // `prima` holds the file with the note written elsewhere, which the save must keep.
    const QByteArray prima = testsupport::readFile(path());

    // The blanks around the km are dropped on save, as "12500" below shows.
    frm->txtKmRientro->setText(" 12500 ");
    frm->txtDifetti->setText("Graffio sulla portiera");
    frm->chkDaSaldare->setChecked(true);
    frm->txtDifetti->setFocus();
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(lastKind(), MsgKind::Information);
    EXPECT_EQ(frm->lblPosizione->text(), "2");

    const QByteArray dopo = testsupport::readFile(path());
    // Record k lies at (k - 1) x recordSize: record 1, before rs, and record 3, from 2 x rs, must
    // be untouched byte for byte.
    ASSERT_EQ(dopo.size(), prima.size());
    const int rs = contratti::recordSize;
    EXPECT_EQ(dopo.left(rs), prima.left(rs));
    EXPECT_EQ(dopo.mid(2 * rs), prima.mid(2 * rs));
    const QStringList propri = {"KmRientro", "Difetti", "Saldato"};
    for (const contratti::Campo &c : contratti::campi()) {
        SCOPED_TRACE(c.nome);
        // A field spans its length byte and its capacity from its offset inside record 2; fields
        // not owned by this screen must be identical, its own three differ because their old texts
        // were the name-based ones.
        const qsizetype at = rs + qsizetype(c.offset), n = 1 + c.capacita;
        if (!propri.contains(QLatin1StringView(c.nome)))
            EXPECT_EQ(dopo.mid(at, n), prima.mid(at, n));
        else
            EXPECT_NE(dopo.mid(at, n), prima.mid(at, n));
    }
    ASSERT_TRUE(contratti::leggi(path(), 2, r));
    EXPECT_EQ(r.KmRientro.get(), "12500");
    EXPECT_EQ(r.Difetti.get(), "Graffio sulla portiera");
    // A ticked box writes "Sì" as two bytes, 0xEC being ì in a one-byte Latin encoding.
    EXPECT_EQ(r.Saldato.raw(), QByteArray("S\xEC"));
    // The note written elsewhere survives because the save rewrites only its own fields.
    EXPECT_EQ(r.Note.get(), "cambiata dal contratto");

    // Any shown field is the contract's own too.
    frm->txtCliente->setText("Bianchi Anna");
    frm->txtTarga->setText("ZZ999ZZ");
    frm->cmdSalvaClick();
    ASSERT_TRUE(contratti::leggi(path(), 2, r));
    EXPECT_EQ(r.Cliente.get(), "Bianchi Anna");
    EXPECT_EQ(r.Targa.get(), "ZZ999ZZ");
    // The level "1/3", not among the list's items, is written back as loaded.
    EXPECT_EQ(r.Livello.get(), "1/3");

    // The file shrank behind the screen: nothing is written, the access error.
    messages.clear();
    // Position 4 is past the three records.
    frm->lblPosizione->setText("4");
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), archive::EditorTexts::accessErrorText());
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    // The file keeps its three records; the failed save appends nothing.
    EXPECT_EQ(QFileInfo(path()).size(), 3 * rs);
}

// Each case edits a complete contract and expects the number of the first failing check (0 for
// none), its message and the control to focus. Cases also break a later field to show the checks
// stop at the first failure: blanking Ditta and NumContratto reports only check 1.
TEST(SchedaVerbale, SaveChecksStopAtTheFirstFailure)
{
    const contratti::Scheda completa(contratto(1));
    struct Caso
    {
        std::vector<std::pair<const char *, QString>> modifiche;
        int failed;
        QString messaggio;
        QString focus;
    } casi[] = {
        {{}, 0, "", ""},
        {{{"Ditta", "  "}, {"NumContratto", ""}}, 1,
         "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria ditta di noleggio.",
         "txtDitta"},
        {{{"NumContratto", " "}, {"Luogo", ""}}, 2,
         "Attenzione: per salvare la scheda è necessario indicare il numero del contratto.", "txtNumContratto"},
        {{{"Data", ""}}, 3, "Attenzione: per salvare la scheda è necessario indicare la data di stipula del contratto.",
         "txtData"},
        {{{"Data", "31/02/2024"}, {"Cliente", ""}}, 4,
         "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda è necessario indicare una data "
         "valida nel formato gg/mm/anno.",
         "txtData"},
        {{{"Luogo", ""}, {"DataFine", ""}}, 5,
         "Attenzione: per salvare la scheda è necessario indicare il luogo di stipula del contratto.", "txtLuogo"},
        {{{"Cliente", ""}}, 6, "Attenzione: per salvare la scheda è necessario indicare il nome del cliente.",
         "txtCliente"},
        {{{"CodFisc", ""}}, 7, "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente.",
         "txtCodFisc"},
        {{{"Targa", ""}}, 8, "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo noleggiato.",
         "txtTarga"},
        {{{"DataInizio", ""}, {"DataFine", ""}}, 9,
         "Attenzione: per salvare la scheda è necessario indicare la data di inizio noleggio.", "txtDataInizio"},
        {{{"DataFine", " "}}, 10, "Attenzione: per salvare la scheda è necessario indicare la data di fine noleggio.",
         "txtDataFine"},
        // Start and end are only required, never compared; the amounts are carried, not checked.
        {{{"DataInizio", "pippo"}, {"DataFine", "01/01/2000"}, {"Importo", "123456789012"}}, 0, "", ""},
        // "Calcola" may give more days than the field holds: refused, not cut.
        {{{"TotGiorni", "100000"}}, 11,
         "Attenzione: il valore del campo \"Totale giorni\" supera i 5 caratteri consentiti e non può essere "
         "salvato.\n\r\n\rPer poter salvare la scheda è necessario correggerlo.",
         "txtTotGiorni"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.failed);
        // Each case starts from a copy of the complete contract, so edits never carry over between
        // cases.
        contratti::Scheda s = completa;
        for (const auto &[campo, valore] : c.modifiche)
            s.set(campo, valore);
        const contratti::Esito e = verbale::controllaSalvataggio(s);
        EXPECT_EQ(e.failed, c.failed);
        EXPECT_EQ(e.message, c.messaggio);
        EXPECT_EQ(e.focus, c.focus);
        // The kind is checked only on failure.
        if (c.failed)
            EXPECT_EQ(e.kind, MsgKind::Warning);
    }
}

TEST_F(VerbaliEditorTest, AFailedCheckWritesNothingAndFocusesItsField)
{
    apri();
    scrivi(1, 1);
    // Loads record 1, the only one.
    frm->cmdPrimoClick();
    const QByteArray prima = testsupport::readFile(path());
    frm->txtDataFine->clear();
    frm->txtKmRientro->setText("999");
    // The end date is blanked while the km changes, so the save must fail before anything is
    // written.
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Attenzione: per salvare la scheda è necessario indicare la data di fine noleggio.");
    // Focus goes to the field of the failed check and the position stays.
    EXPECT_EQ(QApplication::focusWidget(), frm->txtDataFine);
    EXPECT_EQ(frm->lblPosizione->text(), "1");
    EXPECT_EQ(testsupport::readFile(path()), prima);
}

TEST_F(VerbaliEditorTest, Browsing)
{
    apri();
    // A browse step: the command as a member pointer, the position set before it, the position
    // expected after it, and the expected last message.
    struct Passo
    {
        void (TfrmVerbali_Riconsegna::*comando)();
        QString posizione; // before
        QString attesa;    // after
        QString messaggio;
    };
    const QString vuoto = "L'archivio non contiene nessuna scheda.";
    // The year's file does not exist: the first arrow creates it empty.
    for (const Passo &p : {Passo{&TfrmVerbali_Riconsegna::cmdPrimoClick, "", "", vuoto},
                           Passo{&TfrmVerbali_Riconsegna::cmdUltimoClick, "", "", vuoto},
                           Passo{&TfrmVerbali_Riconsegna::cmdAvantiClick, "3", "", vuoto},
                           Passo{&TfrmVerbali_Riconsegna::cmdIndietroClick, "", "", vuoto},
                           Passo{&TfrmVerbali_Riconsegna::cmdIndietroClick, "1", "1", ""}}) {
        // With the file missing or empty each arrow leaves the position empty and says the archive
        // is empty; only going back from 1 keeps 1 without a message.
        messages.clear();
        frm->lblPosizione->setText(p.posizione);
        (frm->*p.comando)();
        // The missing file is created by the first arrow and exists after every step.
        EXPECT_TRUE(QFileInfo::exists(path()));
        EXPECT_EQ(frm->lblPosizione->text(), p.attesa);
        EXPECT_EQ(lastMessage(), p.messaggio);
    }
    // With three records, Avanti and Indietro from an empty position load record 1, and neither
    // wraps: Avanti from 3 stays at 3, Indietro from 1 at 1.
    scrivi(1, 3);
    for (const Passo &p : {Passo{&TfrmVerbali_Riconsegna::cmdPrimoClick, "", "1", ""},
                           Passo{&TfrmVerbali_Riconsegna::cmdUltimoClick, "", "3", ""},
                           Passo{&TfrmVerbali_Riconsegna::cmdAvantiClick, "", "1", ""},
                           Passo{&TfrmVerbali_Riconsegna::cmdAvantiClick, "2", "3", ""},
                           Passo{&TfrmVerbali_Riconsegna::cmdAvantiClick, "3", "3", ""},
                           Passo{&TfrmVerbali_Riconsegna::cmdIndietroClick, "", "1", ""},
                           Passo{&TfrmVerbali_Riconsegna::cmdIndietroClick, "3", "2", ""},
                           Passo{&TfrmVerbali_Riconsegna::cmdIndietroClick, "1", "1", ""}}) {
        messages.clear();
        frm->lblPosizione->setText(p.posizione);
        (frm->*p.comando)();
        EXPECT_EQ(frm->lblPosizione->text(), p.attesa);
        EXPECT_TRUE(messages.empty());
    }
    frm->cmdUltimoClick();
    EXPECT_EQ(frm->txtNumContratto->text(), "3");
    EXPECT_EQ(frm->txtCliente->text(), "Cliente3");
    EXPECT_EQ(frm->txtPrivacy->text(), "Privacy3");
    // Field File03 of contract 3 holds its name and number, "File033".
    EXPECT_EQ(frm->lblFile03->text(), "File033");

    // A folder where the file should be: first warns, the other arrows show an error.
    ASSERT_TRUE(QFile::remove(path()));
    ASSERT_TRUE(QDir().mkpath(path()));
    frm->cmdPrimoClick();
    EXPECT_EQ(lastMessage(), archive::EditorTexts::accessErrorText());
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    // After the failed Primo, Avanti reports an error instead and the position stays at 3.
    frm->cmdAvantiClick();
    EXPECT_EQ(lastKind(), MsgKind::Error);
    EXPECT_EQ(frm->lblPosizione->text(), "3");
}

TEST_F(VerbaliEditorTest, CalcolaWritesTheDaysOrLeavesThemAlone)
{
    apri();
    struct Caso
    {
        QString inizio, fine, giorni;
    } casi[] = {{"10/05/2024", "10/05/2024", "1"}, {"10/05/2024", "11/05/2024", "1"}, {"10/05/2024", "09/05/2024", "1"}};
    // The same day and the next day both give 1; an end before the start leaves the days as they
    // were, here the previous case's 1, and shows a plain message naming the end date.
    for (const Caso &c : casi) {
        frm->txtDataInizio->setText(c.inizio);
        frm->txtDataFine->setText(c.fine);
        frm->cmdCalcolaClick();
        EXPECT_EQ(frm->txtTotGiorni->text(), c.giorni);
    }
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: la data di fine noleggio (09/05/2024)"));
    EXPECT_EQ(lastKind(), MsgKind::Plain);
}

TEST_F(VerbaliEditorTest, BodyTypeLivesOnTheScreenAndChoosesThePrintWindow)
{
    apri();
    scrivi(1, 2);
    // Names of the body drawings not hidden; exactly one is expected at a time.
    const auto visibili = [this] {
        QStringList v;
        for (QLabel *g : {frm->graBerlina, frm->graMonovolume, frm->graFurgone, frm->graSUV})
            if (!g->isHidden())
                v << g->objectName();
        return v;
    };
    EXPECT_EQ(visibili(), QStringList{"graBerlina"});
    frm->btnFurgone->click();
    EXPECT_EQ(visibili(), QStringList{"graFurgone"});
    // The type is not stored in the contract: browsing to another record keeps the van.
    frm->cmdPrimoClick();
    frm->cmdAvantiClick();
    EXPECT_EQ(visibili(), QStringList{"graFurgone"});
    frm->cmdStampa->click();
    frm->btnSUV->click();
    frm->cmdAnteprima->click();
    // Print and preview open the window of the type shown at the time of the press.
    EXPECT_EQ(dialogsShown, (std::vector<QString>{"frmStampa_Furgone", "frmAnteprima_SUV"}));
    EXPECT_EQ(frm->lblPosizione->text(), "2");

    // Showing the screen again starts with the sedan.
    frm->hide();
    frm->show();
    EXPECT_EQ(visibili(), QStringList{"graBerlina"});
}

TEST_F(VerbaliEditorTest, KeysChainAndFilters)
{
    // The year takes four digits and nothing else.
    frm->txtAnno->clear();
    frm->txtAnno->setFocus();
    // Only digits are kept, up to four: "2a0 2,45" keeps 2, 0, 2, 4 and drops the final 5.
    QTest::keyClicks(frm->txtAnno, "2a0 2,45");
    EXPECT_EQ(frm->txtAnno->text(), "2024");
    // Return moves focus to the Apri button without opening the year.
    QTest::keyClick(frm->txtAnno, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), frm->btnApri);
    EXPECT_TRUE(frm->panAvvio->isHidden() == false); // Enter does not press "Apri"
    apri();

    // Each step pairs a box with the box Return must move focus to; the chain wraps from
    // txtDifetti back to txtDitta.
    struct Passo
    {
        QWidget *da, *a;
    } catena[] = {
        {frm->txtDitta, frm->txtNumContratto}, {frm->txtDataSca, frm->txtConducente},
        {frm->txtPosti, frm->txtDataInizio},   {frm->txtSedeRic, frm->txtTotGiorni},
        {frm->txtTotGiorni, frm->txtLivello},  {frm->txtKmRientro, frm->txtDifetti},
        {frm->txtDifetti, frm->txtDitta},      {frm->txtDataFine, frm->txtOraFine},
    };
    for (const Passo &p : catena) {
        SCOPED_TRACE(p.da->objectName().toStdString());
        p.da->setFocus();
        // The key goes to the focus widget, which for a combo is its edit line.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focused(), p.a);
    }
    // The carried fields are hidden and out of every chain.
    for (QWidget *w : std::initializer_list<QWidget *>{frm->txtImpianti, frm->txtTariffa, frm->txtConteggio,
                                                      frm->txtEccedenza, frm->txtImporto, frm->txtTotale,
                                                      frm->txtCauzione, frm->txtPagamento, frm->txtForo,
                                                      frm->txtAssicurazioni, frm->txtPrivacy, frm->txtNote}) {
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
        EXPECT_EQ(w->focusPolicy(), Qt::NoFocus);
    }

    // Typing filters: sex keeps one uppercase letter, a province drops blanks and goes upper case,
    // the fiscal code drops every blank, the days keep digits only, and the client name keeps what
    // is typed.
    struct Digitato
    {
        QLineEdit *box;
        QString tasti, atteso;
    } digitati[] = {
        {frm->txtSesso, "ab", "A"},
        {frm->txtProvRes->lineEdit(), " rm", "RM"},
        {frm->txtCodFisc, "rss mra ", "RSSMRA"}, // a blank typed at the end goes at once
        {frm->txtTotGiorni, "1a,2 -3", "123"},
        {frm->txtCliente, "Rossi Mario ", "Rossi Mario "},
    };
    for (const Digitato &d : digitati) {
        d.box->clear();
        d.box->setFocus();
        QTest::keyClicks(d.box, d.tasti);
        EXPECT_EQ(d.box->text(), d.atteso) << d.box->objectName().toStdString();
    }
    // Leaving a province box tidies what a dialog wrote into it.
    frm->txtProvNasc->setEditText(" mi ");
    frm->txtProvNasc->setFocus();
    // Moving focus away is what tidies the province box.
    frm->txtCliente->setFocus();
    EXPECT_EQ(frm->txtProvNasc->currentText(), "MI");

    // The date boxes: Delete empties, a letter opens the picker with the box's tag.
    QStringList tags;
    // Two picker scripts run in order: the first, for the end date, records the tag and cancels;
    // the second records the tag, selects a day and imports it.
    modalScript.push_back([&](QDialog *d) {
        tags << qobject_cast<TfrmCalendario *>(d)->lblMemory->text();
        return int(QDialog::Rejected);
    });
    modalScript.push_back([&](QDialog *d) {
        auto *cal = qobject_cast<TfrmCalendario *>(d);
        tags << cal->lblMemory->text();
        cal->calAppuntamenti->setSelectedDate(QDate(2024, 6, 5));
        cal->btnImportaData->click();
        return cal->result();
    });
    frm->txtDataFine->setText("01/01/2024");
    frm->txtDataFine->setFocus();
    // Delete empties the date box without opening the picker.
    QTest::keyClick(frm->txtDataFine, Qt::Key_Delete);
    EXPECT_EQ(frm->txtDataFine->text(), "");
    QTest::keyClick(frm->txtDataFine, Qt::Key_K);
    // A cancelled picker leaves the box empty.
    EXPECT_EQ(frm->txtDataFine->text(), "");
    frm->txtData->setFocus();
    QTest::keyClick(frm->txtData, Qt::Key_K);
    // The imported day is written as dd/mm/yyyy into the box that opened the picker.
    EXPECT_EQ(frm->txtData->text(), "05/06/2024");
    // The tags name the box that opened each picker, in order.
    EXPECT_EQ(tags, (QStringList{"verbale_datafine", "verbale_data"}));
}

TEST_F(VerbaliEditorTest, HintsTintsAndHelp)
{
    apri();
    // Sends an Enter event straight to the widget, as the mouse would on entering it, so its hint
    // shows.
    const auto entra = [](QWidget *w) {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(w, &e);
    };
    // Every widget in the hint table exists under its name and shows its own text.
    for (const auto &[nome, testo] : verbale::suggerimenti()) {
        QWidget *w = frm->findChild<QWidget *>(QLatin1StringView(nome));
        ASSERT_NE(w, nullptr) << nome;
        entra(w);
        EXPECT_EQ(frm->panInfo->text(), testo) << nome;
    }
    entra(frm->btnSUV);
    EXPECT_EQ(frm->panInfo->text(),
              "Inserisci lo schema grafico di un SUV nel verbale di riconsegna veicolo.");
    // A shape with no hint clears the panel.
    entra(frm->findChild<QWidget *>("shpSagoma"));
    EXPECT_EQ(frm->panInfo->text(), "");

    // Six permanent tints; the other boxes have none.
    EXPECT_EQ(focus::coloreCampo(frm->txtDitta), focus::AliceBlue);
    EXPECT_EQ(focus::coloreCampo(frm->txtLuogo), focus::AliceBlue);
    EXPECT_EQ(focus::coloreCampo(frm->txtKmRientro), focus::Beige);
    EXPECT_EQ(focus::coloreCampo(frm->txtDifetti), focus::Beige);
    EXPECT_FALSE(focus::coloreCampo(frm->txtCliente).isValid());
    // Frames are looked up by name: the km box has its frame, the notes none.
    ASSERT_NE(frm->findChild<QFrame *>("effKmRientro"), nullptr);
    EXPECT_EQ(frm->findChild<QFrame *>("effNote"), nullptr);

    QString titolo, testo;
    // The help window's title and text are recorded and the window is closed.
    modalScript.push_back([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
        return int(QDialog::Rejected);
    });
    frm->cmdGuida->click();
    EXPECT_EQ(titolo, "App Verbali di Riconsegna Veicoli");
    // Paragraphs are separated by an empty CRLF line; the help has ten.
    const QStringList paragrafi = verbale::testoGuida().split("\r\n\r\n");
    ASSERT_EQ(paragrafi.size(), 10);
    EXPECT_EQ(paragrafi[5], "Se il veicolo rientra in condizioni ottimali, l'operatore dovrà inserire nel campo "
                            "riservato ai difetti la dicitura \"STATO DEL VEICOLO CONFORME ALLA CONSEGNA\".");
    EXPECT_TRUE(paragrafi[1].contains("con le informazioni rilevate al rientro"));
    EXPECT_TRUE(testo.startsWith("L'app Verbali di Riconsegna Veicoli è lo strumento professionale"));
}

// The three lists that load a contract into the editor.
namespace {

// Fixture over the editor with 2024 opened that takes the lists' print output, a title and its
// lines, in place of printing, so tests can check what would be printed.
class ListeVerbaliTest : public VerbaliEditorTest
{
protected:
    void SetUp() override
    {
        VerbaliEditorTest::SetUp();
        lists::setListPrintHandler([this](QWidget *, const QString &t, const QStringList &l) {
            stampa = t;
            righe = l;
        });
        apri();
    }
    void TearDown() override
    {
        // The print handler is reset before the editor is deleted.
        lists::setListPrintHandler({});
        VerbaliEditorTest::TearDown();
    }
    // Appends the contracts numbered as given, with their flags.
    void scriviContratti(const std::vector<std::pair<int, QString>> &numeri)
    {
        for (const auto &[n, saldato] : numeri) {
            qint64 k = 0;
            ASSERT_TRUE(contratti::aggiungi(path(), contratto(n, saldato), k));
        }
    }
    // Takes from each list line the text from its fourth character up to " del ", which the tests
    // compare with contract numbers.
    static QStringList numeri(const lists::ListDialog &d)
    {
        QStringList v;
        for (const QString &l : d.lines())
            v << l.mid(3, l.indexOf(" del ") - 3);
        return v;
    }
    // The editor holds exactly record k of the file, every field of it.
    void tieneIlRecord(qint64 k)
    {
        ContrattoRecord r{};
        ASSERT_TRUE(contratti::leggi(path(), k, r));
        EXPECT_EQ(frm->scheda().valori(), contratti::Scheda(r).valori());
        EXPECT_EQ(frm->lblPosizione->text(), QString::number(k));
    }
    QString stampa;
    QStringList righe;
};

} // namespace

TEST_F(ListeVerbaliTest, SearchIsSortedFiltersAndHandsBackEveryField)
{
    // Written in file order 2, 10, 1, so record 2 is contract 10, flagged "Sì".
    scriviContratti({{2, "No"}, {10, "Sì"}, {1, "No"}});
    ContrattoRecord r{};
    ASSERT_TRUE(contratti::leggi(path(), 2, r));
    // The client of contract 10 becomes ROSSI MARIO for the filter below.
    r.Cliente.set("ROSSI MARIO");
    ASSERT_TRUE(contratti::sovrascrivi(path(), 2, r));

    // From the editor: the caller tag, every contract in text order, the print.
    modalScript.push_back([&](QDialog *dlg) {
        auto *d = qobject_cast<TfrmTrovaVerbali *>(dlg);
        EXPECT_NE(d, nullptr);
        if (!d)
            return 0;
        EXPECT_EQ(d->objectName(), "frmTrovaVerbali");
        EXPECT_EQ(d->windowTitle(), " Trova contratti R.V.D. in archivio");
        EXPECT_EQ(d->lblMemory->text(), "verbali_riconsegna");
        d->show();
        d->btnCercaClick();
        // Sorted as text, so 10 comes before 2.
        EXPECT_EQ(numeri(*d), (QStringList{"1", "10", "2"}));
        EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 3 schede.");
        d->btnStampaClick();
        return 0;
    });
    frm->cmdTrova->click();
    EXPECT_EQ(stampa, "Riepilogo contratti R.V.D.");
    EXPECT_EQ(righe.size(), 3);

    // A filter anywhere in its field, any case; the double-click loads all 57 fields.
    frm->txtKmRientro->setText("non salvato");
    {
        // The unsaved km set above must give way to the loaded record's, which shows the
        // double-click loads every field.
        TfrmTrovaVerbali d(frm);
        d.lblMemory->setText("verbali_riconsegna");
        d.show();
        // "ross" matches ROSSI MARIO whatever the case.
        d.txtCliente->setText("ross");
        d.btnCercaClick();
        ASSERT_EQ(d.lineCount(), 1);
        d.selectRow(0);
        d.lstRecordsDblClick();
    }
    tieneIlRecord(2);
    // Contract 10's flag "Sì" ticks the box, and its km text "KmRientro10" replaces the unsaved
    // one.
    EXPECT_TRUE(frm->chkDaSaldare->isChecked());
    EXPECT_EQ(frm->txtKmRientro->text(), "KmRientro10");

    // Another caller tag lists the same but hands nothing back.
    frm->lblPosizione->clear();
    {
        TfrmTrovaVerbali d(frm);
        // With another editor's caller tag the double-click closes the list and loads nothing
        // here.
        d.lblMemory->setText("contrattirvd");
        d.show();
        d.btnCercaClick();
        d.selectRow(0);
        d.lstRecordsDblClick();
        EXPECT_FALSE(d.isVisible());
    }
    EXPECT_EQ(frm->lblPosizione->text(), "");
}

TEST_F(ListeVerbaliTest, TheTwoListsKeepFileOrderAndLoadTheChosenContract)
{
    // Flags No, Sì, ? and No: the unpaid list holds only the No contracts, 5 and 1, in file order.
    // Row 1 is contract 3 (record 2) in the first list and contract 1 (record 4) in the second.
    scriviContratti({{5, "No"}, {3, "Sì"}, {4, "?"}, {1, "No"}});
    struct Caso
    {
        std::function<lists::ListDialog *()> crea;
        QString nome, titolo, stampa;
        QStringList numeri;
        int riga;
        qint64 record;
    } casi[] = {
        {[this] { return new TfrmApriVerbale(frm); }, "frmApriVerbale", " Apri contratto R.V.D.",
         "Contratti R.V.D. in archivio", {"5", "3", "4", "1"}, 1, 2},
        {[this] { return new TfrmVerbaliDaSaldare(frm); }, "frmVerbaliDaSaldare",
         " Riepilogo contratti R.V.D. da saldare", "Riepilogo contratti R.V.D. da saldare", {"5", "1"}, 1, 4},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome.toStdString());
        frm->lblPosizione->clear();
        std::unique_ptr<lists::ListDialog> d(c.crea());
        d->show();
        // The lists fill on showing, so pending events are processed first.
        testsupport::processEvents();
        EXPECT_EQ(d->objectName(), c.nome);
        EXPECT_EQ(d->windowTitle(), c.titolo);
        EXPECT_EQ(numeri(*d), c.numeri);
        // These two lists show no count.
        EXPECT_TRUE(d->lblTrovate->isHidden() || d->lblTrovate->text().isEmpty());
        d->btnStampaClick();
        EXPECT_EQ(stampa, c.stampa);
        EXPECT_EQ(righe, d->lines());
        d->selectRow(c.riga);
        d->lstRecordsDblClick();
        tieneIlRecord(c.record);
    }
}

// Opened with the editor's command, each list loads the line the user
// double-clicks into the editor.
TEST_F(ListeVerbaliTest, EachListOpenedFromTheEditorLoadsTheDoubleClickedContract)
{
    // Trova sorts as text (3, 4, 5), so its row 2 is contract 5, record 1; the unpaid list keeps
    // file order (5, 4), so its row 1 is contract 4, record 3.
    scriviContratti({{5, "No"}, {3, "Sì"}, {4, "No"}});
    const struct
    {
        const char *lista;
        QToolButton *TfrmVerbali_Riconsegna::*comando;
        bool cerca; // the search lists nothing before "Cerca"
        QStringList numeri;
        int riga;
        qint64 record;
    } casi[] = {
        {"frmApriVerbale", &TfrmVerbali_Riconsegna::cmdApri, false, {"5", "3", "4"}, 1, 2},
        {"frmTrovaVerbali", &TfrmVerbali_Riconsegna::cmdTrova, true, {"3", "4", "5"}, 2, 1},
        {"frmVerbaliDaSaldare", &TfrmVerbali_Riconsegna::cmdDaSaldare, false, {"5", "4"}, 1, 3},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.lista);
        frm->lblPosizione->clear();
        // The script checks the listed numbers and double-clicks the given row, pressing Cerca
        // first for the search list.
        modalScript.push_back(testsupport::doubleClickLine(
            c.riga, c.cerca, [&](lists::ListDialog &dlg) { EXPECT_EQ(numeri(dlg), c.numeri); }));
        QTest::mouseClick(frm->*c.comando, Qt::LeftButton);
        EXPECT_EQ(dialogsShown.back(), c.lista);
        tieneIlRecord(c.record);
    }
}

// The three lists opened from the editor show every filter and the find box
// in bold Verdana 12, on the filter panel and after "Cerca" alike.
TEST_F(ListeVerbaliTest, TheFiltersAndTheFindBoxShowBoldVerdana12)
{
    scriviContratti({{1, "No"}});
    // QFontInfo resolves the family actually used for Verdana, so the check holds where the system
    // substitutes another font.
    const QFontInfo atteso(QFont(QStringLiteral("Verdana")));
    std::vector<std::string> viste;
    // Checks every visible edit of a dialog and records the dialog's and the edit's names.
    const auto guarda = [&](QDialog *d) {
        for (QLineEdit *e : d->findChildren<QLineEdit *>()) {
            if (!e->isVisible())
                continue;
            const QFontInfo f(e->font());
            EXPECT_EQ(f.family(), atteso.family()) << e->objectName().toStdString();
            EXPECT_EQ(f.pixelSize(), 12) << e->objectName().toStdString();
            EXPECT_TRUE(f.bold()) << e->objectName().toStdString();
            EXPECT_FALSE(f.italic()) << e->objectName().toStdString();
            viste.push_back(d->objectName().toStdString() + ' ' + e->objectName().toStdString());
        }
    };
    const auto lista = [&](QDialog *d) {
        testsupport::processEvents();
        guarda(d);
        return int(QDialog::Rejected);
    };
    // The search list is looked at twice, before and after Cerca; since the sorted names must
    // equal the expected list exactly, each edit is seen visible in only one of the two looks.
    modalScript.push_back([&](QDialog *d) {
        testsupport::processEvents();
        guarda(d);
        qobject_cast<TfrmTrovaVerbali *>(d)->btnCercaClick();
        testsupport::processEvents();
        guarda(d);
        return int(QDialog::Rejected);
    });
    // The scripts run in the order the commands below open their dialogs.
    modalScript.push_back(lista);
    modalScript.push_back(lista);
    for (QToolButton *comando : {frm->cmdTrova, frm->cmdApri, frm->cmdDaSaldare})
        QTest::mouseClick(comando, Qt::LeftButton);

    std::vector<std::string> attese;
    for (const char *filtro : {"txtNumContratto", "txtData", "txtCliente", "txtCodFisc", "txtConducente",
                               "txtTariffa", "txtMarca", "txtTarga", "txtDifetti", "txtNote", "txtTrova"})
        attese.push_back(std::string("frmTrovaVerbali ") + filtro);
    attese.push_back("frmApriVerbale txtTrova");
    attese.push_back("frmVerbaliDaSaldare txtTrova");
    std::sort(viste.begin(), viste.end());
    std::sort(attese.begin(), attese.end());
    EXPECT_EQ(viste, attese);
}

TEST_F(ListeVerbaliTest, AContractChangedBehindTheListLoadsNothing)
{
    scriviContratti({{1, "No"}, {2, "No"}});
    TfrmApriVerbale d(frm);
    d.show();
    testsupport::processEvents();
    // Record 2 now holds contract 7 while the list still shows contract 2, so the double-click
    // finds a different contract, loads nothing and shows the access error.
    ContrattoRecord r = contratto(7);
    ASSERT_TRUE(contratti::sovrascrivi(path(), 2, r));
    d.selectRow(1);
    d.lstRecordsDblClick();
    EXPECT_EQ(lastMessage(), archive::EditorTexts::accessErrorText());
    EXPECT_EQ(frm->lblPosizione->text(), "");
    EXPECT_EQ(frm->txtCliente->text(), "");
}

TEST_F(ListeVerbaliTest, AYearWithoutAFileGivesEmptyListsAndAnEmptyFile)
{
    TfrmTrovaVerbali t(frm);
    t.show();
    t.btnCercaClick();
    EXPECT_EQ(t.lineCount(), 0);
    EXPECT_EQ(t.lblTrovate->text(), "Il presente riepilogo contiene 0 schede.");
    // Searching a year without a file creates it, empty.
    EXPECT_TRUE(QFileInfo::exists(path()));
    EXPECT_EQ(QFileInfo(path()).size(), 0);
    TfrmVerbaliDaSaldare s(frm);
    s.show();
    testsupport::processEvents();
    EXPECT_EQ(s.lineCount(), 0);
}

// Another work station stores the return report of the same contract after
// it was loaded here: the save asks before undoing it. A change elsewhere to
// a field this screen does not write asks nothing (it is kept in any case).
TEST_F(VerbaliEditorTest, ASaveAsksBeforeUndoingAReturnReportStoredElsewhere)
{
    apri();
    scrivi(1, 2);
    frm->cmdUltimoClick();
    ASSERT_EQ(frm->lblPosizione->text(), "2");
    // Rewrites record 2 as another station would, changing only what `cambia` sets.
    auto altrove = [this](const std::function<void(ContrattoRecord &)> &cambia) {
        ContrattoRecord r{};
        ASSERT_TRUE(contratti::leggi(path(), 2, r));
        cambia(r);
        ASSERT_TRUE(contratti::sovrascrivi(path(), 2, r));
    };
    // The other station's contract editor changes the km at the return, the
    // tariff and the notes: the question names only the km, the one field of
    // those this screen shows and writes.
    altrove([](ContrattoRecord &r) {
        r.KmRientro.set("30100");
        r.Tariffa.set("Settimanale");
        r.Note.set("Cliente abituale");
    });
    const QByteArray scrittoAltrove = testsupport::readFile(path());

    frm->txtDifetti->setText("Specchietto rotto");
    messages.clear();
    // The question is answered No.
    answers.push_back(platform::MsgAnswer::No);
    QTest::mouseClick(frm->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Confirmation);
    // Only Km rientro is named, the one changed field this screen writes; No is the default
    // button.
    EXPECT_EQ(messages[0].text, archive::EditorTexts::changedElsewhereText(2, {"Km rientro"}));
    EXPECT_EQ(messages[0].defaultButton, platform::MsgAnswer::No);
    // With No nothing is written and the screen reloads the stored contract: the other station's
    // km, and Difetti back to "Difetti2".
    EXPECT_EQ(testsupport::readFile(path()), scrittoAltrove);
    EXPECT_EQ(frm->txtKmRientro->text(), "30100");
    EXPECT_EQ(frm->txtDifetti->text(), "Difetti2");

    // The notes, changed elsewhere, are no field of this screen: no question.
    altrove([](ContrattoRecord &r) { r.Note.set("cambiata altrove"); });
    frm->txtDifetti->setText("Specchietto rotto");
    messages.clear();
    QTest::mouseClick(frm->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    // Only the success message: the notes changed elsewhere raise no question and are kept.
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    ContrattoRecord r{};
    ASSERT_TRUE(contratti::leggi(path(), 2, r));
    EXPECT_EQ(r.KmRientro.get(), "30100");
    EXPECT_EQ(r.Difetti.get(), "Specchietto rotto");
    EXPECT_EQ(r.Note.get(), "cambiata altrove");
}

namespace {

// The fonts a dialog shows, widget by widget (class, name and place among
// the widgets of the same class and name).
std::map<QString, QString> fontsOf(QDialog *d)
{
    std::map<QString, QString> fonts;
    std::map<QString, int> seen;
    for (QWidget *w : d->findChildren<QWidget *>()) {
        // Widgets with the same class and name are told apart by their order among findChildren's
        // results.
        const QString key = QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
        fonts[key + u'#' + QString::number(seen[key]++)] = w->font().toString();
    }
    return fonts;
}

// The dialogs the return report opens, made afresh for an owner of no style.
QDialog *twinOf(const QDialog *d, QWidget *owner)
{
    const QString name = d->objectName();
    if (name == QLatin1String("frmCalendario"))
        return new TfrmCalendario(owner);
    if (name == QLatin1String("frmApriVerbale"))
        return new TfrmApriVerbale(owner);
    if (name == QLatin1String("frmTrovaVerbali"))
        return new TfrmTrovaVerbali(owner);
    if (name == QLatin1String("frmVerbaliDaSaldare"))
        return new TfrmVerbaliDaSaldare(owner);
    if (name == QLatin1String("frmLogo"))
        return new TfrmLogo(owner);
    if (name == QLatin1String("frmGuida"))
        return new TfrmGuida(owner);
    // Print windows are matched by class, since their names change with the body type, and rebuilt
    // with the same type and mode.
    if (auto *stampa = qobject_cast<const TfrmStampaVerbale *>(d))
        return new TfrmStampaVerbale(owner, stampa->tipo(), stampa->anteprima());
    return nullptr;
}

} // namespace

// Every dialog the return report opens, the date picker included, shows the
// fonts it gives itself: the report's bold Verdana boxes stay in the report.
TEST_F(VerbaliEditorTest, EveryDialogShowsItsOwnFontsNotTheReports)
{
    scrivi(1, 2);
    apri();
    QTest::mouseClick(frm->cmdUltimo, Qt::LeftButton);
    testsupport::processEvents();
    ASSERT_EQ(frm->txtNumContratto->text(), "2");
    ASSERT_TRUE(frm->txtDataFine->font().bold()); // the report's own boxes

    QWidget plain;
    std::vector<QString> checked;
    const auto look = [&](QDialog *d) {
        testsupport::processEvents();
        SCOPED_TRACE(d->objectName().toStdString());
        // The twin gets a plain owner without the report's fonts; its fonts after polishing are
        // the ones the dialog gives itself.
        std::unique_ptr<QDialog> twin(twinOf(d, &plain));
        EXPECT_NE(twin, nullptr) << "a dialog this test does not know";
        if (!twin)
            return int(QDialog::Rejected);
        twin->ensurePolished();
        const auto expected = fontsOf(twin.get());
        const auto shown = fontsOf(d);
        EXPECT_FALSE(shown.empty());
        for (const auto &[widget, font] : shown) {
            const auto it = expected.find(widget);
            // Only widgets found in both dialogs are compared.
            if (it != expected.end())
                EXPECT_EQ(font.toStdString(), it->second.toStdString()) << widget.toStdString();
        }
        checked.push_back(d->objectName());
        return int(QDialog::Rejected);
    };

    // "Data fine" clicked, a date begun: the picker.
    QString typed;
    bool typedBold = true;
    modalScript.push_back([&](QDialog *d) {
        // The script runs when the digit typed below opens the picker; that digit is already in
        // the picker's box, so the typed text follows it and the box reads one digit more than was
        // typed here.
        TfrmCalendario *cal = testsupport::showPicker(d);
        QTest::keyClicks(QApplication::focusWidget(), "2/12/2026");
        typed = cal->txtDataDigitata->text();
        typedBold = cal->txtDataDigitata->font().bold();
        EXPECT_EQ(QFontInfo(cal->txtDataDigitata->font()).pixelSize(), 12);
        return look(d);
    });
    // Clicking the end date and then typing a digit opens the picker.
    QTest::mouseClick(frm->txtDataFine, Qt::LeftButton);
    QTest::keyClick(frm->txtDataFine, '2');
    EXPECT_EQ(typed, "22/12/2026");
    // The picker's typed-date box is not bold, unlike the report's boxes.
    EXPECT_FALSE(typedBold);

    for (QToolButton *command : {frm->cmdApri, frm->cmdTrova, frm->cmdDaSaldare, frm->cmdAnteprima, frm->cmdStampa,
                                 frm->btnLogo, frm->cmdGuida}) {
        modalScript.push_back(look);
        QTest::mouseClick(command, Qt::LeftButton);
        testsupport::processEvents();
    }
    // Eight dialogs: the picker and one for each of the seven commands.
    EXPECT_EQ(checked.size(), 8u);
    // Every queued script was used.
    EXPECT_TRUE(modalScript.empty());
}
