/*
 * Drives the tariff editor window through its buttons, keys and focus changes, and checks what it
 * shows, what it warns about and what it writes to the tariff archive. The fixture builds a window
 * for each test, publishes it through the global frmTariffario and makes it the active window so
 * focus checks are meaningful. Teardown deletes the window and clears the global. Helpers fill the
 * five required fields, read or write the whole archive and build a sample record. The test
 * support base captures messages and prints, and modalScript entries act for the user of each
 * modal dialog and return its result.
 */
#include "app/frmAvvio.h"
#include "dialogs/frmGuida.h"
#include "app/ui/Screens.h"
#include "dialogs/frmAllegaCartella.h"
#include "dialogs/frmIban.h"
#include "platform/report/Renderer.h"
#include "common/RecordFile.h"
#include "support/TestSupport.h"
#include "tariffs/Tariffario.h"
#include "tariffs/frmTariffario.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <QToolButton>

namespace {

class TariffarioTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frm = new TfrmTariffario();
        frmTariffario = frm;
        frm->resize(1400, 800);
        frm->show();
        // The window must be active and pending events processed before tests read hasFocus, which
        // stays false in an inactive window.
        QApplication::setActiveWindow(frm);
        testsupport::processEvents();
    }
    void TearDown() override
    {
        delete frm;
        // Cleared after the delete, so no later code reaches a destroyed window through the
        // global.
        frmTariffario = nullptr;
        RotalisTest::TearDown();
    }
    // Fills the five required fields and a few others.
    void compila(const QString &codice = "T01")
    {
        frm->txtTariffa->setEditText("Giornaliera");
        frm->txtDescrizione->setText("Noleggio giornaliero utilitaria");
        // The code is a parameter so callers can save distinct tariffs; the other four values are
        // fixed.
        frm->txtCodice->setText(codice);
        frm->txtListino->setText("Estate 2026");
        frm->txtDescList->setText("Utilitaria al giorno");
    }
    std::vector<TariffaRecord> archivio()
    {
        std::vector<TariffaRecord> v;
        readAllRecords<TariffaRecord>(tariffe::archivePath(), v);
        return v;
    }
    // An ASSERT_TRUE inside this void helper ends only the helper on failure; the calling test
    // carries on.
    void scrivi(const std::vector<TariffaRecord> &records)
    {
        TypedRecordFile<TariffaRecord> f(tariffe::archivePath());
        ASSERT_TRUE(f.open());
        for (const auto &r : records)
            ASSERT_TRUE(f.append(r));
    }
    static TariffaRecord tariffa(const QString &codice, const QString &listino = "Estate")
    {
        TariffaRecord r{};
        r.Tariffa.set("Oraria");
        r.Descrizione.set("Descrizione " + codice);
        r.Codice.set(codice);
        r.Importo.set("12,50");
        r.Listino.set(listino);
        r.DescList.set("In listino " + codice);
        // Hovercraft is not one of the vehicle list's items, so loading this record shows that
        // free text comes back. File01 lets the duplicate test see the attachments cleared.
        r.Veicolo.set("Hovercraft");
        r.File01.set("contratto.pdf");
        return r;
    }
    TfrmTariffario *frm = nullptr;
};

} // namespace

TEST_F(TariffarioTest, ShowClearsTheCard)
{
    const auto &campi = tariffe::campiScheda();
    for (int i = 0; i < tariffe::kCampiScheda; ++i) {
        // A cleared card shows 0,00 in the three money fields and nothing in every other field.
        const bool money = i == tariffe::cImporto || i == tariffe::cPrezzoList || i == tariffe::cCauzione;
        EXPECT_EQ(frm->testo(i), money ? "0,00" : "") << campi[std::size_t(i)].nome;
    }
    EXPECT_EQ(frm->lblPosizione->text(), "");
    EXPECT_TRUE(frm->txtTariffa->hasFocus());
    EXPECT_EQ(frm->windowTitle(), " Rotalis R.V.D. 5.0 - Listino Tariffe");
    // Only when ROTALIS_SHOTS names a folder is a filled card saved there as an image.
    if (qEnvironmentVariableIsSet("ROTALIS_SHOTS")) {
        compila();
        frm->txtIban->setText("IT60X0542811101000000123456");
        frm->txtDescrizione->setFocus();
        testsupport::processEvents();
        frm->grab().save(qEnvironmentVariable("ROTALIS_SHOTS") + "/frmTariffario.png");
    }
}

TEST_F(TariffarioTest, SaveChecksTheRequiredFieldsInOrder)
{
    struct Case
    {
        std::vector<int> filled;
        int missing;
        QString warning;
    };
    using namespace tariffe;
    // The cases follow the order of the checks: each one fills every field checked before the
    // missing one. The Listino case also fills DescList, showing that Listino is still reported
    // first.
    const std::vector<Case> cases = {
        {{}, cTariffa, "Attenzione: per salvare la scheda è necessario indicare il tipo di tariffa."},
        {{cTariffa}, cDescrizione,
         "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa."},
        {{cTariffa, cDescrizione}, cCodice,
         "Attenzione: per salvare la scheda è necessario indicare il codice della tariffa."},
        {{cTariffa, cDescrizione, cCodice, cDescList}, cListino,
         "Attenzione: per salvare la scheda è necessario indicare il nome del listino di appartenenza della tariffa."},
        {{cTariffa, cDescrizione, cCodice, cListino}, cDescList,
         "Attenzione: per salvare la scheda è necessario indicare la descrizione della tariffa da riportare in "
         "listino."},
    };
    for (const Case &c : cases) {
        // Each case starts from a new card and an empty message list, so exactly one warning per
        // save is expected.
        frm->cmdNuovoClick();
        messages.clear();
        for (int i : c.filled)
            frm->setTesto(i, "x");
        frm->setTesto(c.missing, "   "); // blanks only count as empty
        frm->cmdSalvaClick();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
        EXPECT_EQ(lastMessage(), c.warning);
        EXPECT_TRUE(frm->campo(c.missing)->hasFocus()) << campiScheda()[std::size_t(c.missing)].nome;
    }
    // No refused save may append a record.
    EXPECT_TRUE(archivio().empty());
}

TEST_F(TariffarioTest, TypedAmountIsNormalisedBeforeTheSaveReadsIt)
{
    compila();
    frm->txtImporto->setFocus();
    frm->txtImporto->selectAll();
    // Typing 12 over the selected 0,00 leaves the raw text 12, which the save must turn into 12,00
    // before storing it.
    QTest::keyClicks(frm->txtImporto, "12");
    frm->txtVeicolo->setEditText("Hovercraft"); // not an item of its list
    QTest::mouseClick(frm->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(lastKind(), platform::MsgKind::Information);
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(frm->lblPosizione->text(), "1");
    EXPECT_EQ(frm->txtImporto->text(), "12,00");
    EXPECT_EQ(frm->focusWidget() == frm->txtImporto && frm->txtImporto->hasFocus(), false);
    auto recs = archivio();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].Importo.get(), "12,00");
    EXPECT_EQ(recs[0].Veicolo.get(), "Hovercraft");
    // A money field left untouched is stored with its cleared value.
    EXPECT_EQ(recs[0].Cauzione.get(), "0,00");

    // A second save overwrites the record shown.
    frm->txtCodice->setText("T02");
    // With record 1 shown, the save overwrites it instead of appending, and reports a change
    // rather than an insertion.
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    recs = archivio();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].Codice.get(), "T02");
}

TEST_F(TariffarioTest, MoneyFieldsFilterKeysAndNormaliseOnLeaving)
{
    frm->txtCauzione->setFocus();
    frm->txtCauzione->selectAll();
    // Letters, dots, blanks and the minus sign are dropped while the comma is kept, so 1a5. -,5
    // becomes 15,5.
    QTest::keyClicks(frm->txtCauzione, "1a5. -,5");
    EXPECT_EQ(frm->txtCauzione->text(), "15,5");
    QTest::keyClick(frm->txtCauzione, Qt::Key_Return); // Enter moves on to txtIban
    EXPECT_TRUE(frm->txtIban->hasFocus());
    // Leaving the field rewrites it with two decimals, turning 15,5 into 15,50.
    EXPECT_EQ(frm->txtCauzione->text(), "15,50");
    EXPECT_TRUE(frm->findChild<QFrame *>("effCauzione")->isHidden());
}

TEST_F(TariffarioTest, EnterChainClosesOnItself)
{
    frm->txtRequisiti->setFocus();
    // Return on txtRequisiti, the last control of the chain, wraps round to txtTariffa.
    QTest::keyClick(frm->txtRequisiti, Qt::Key_Return);
    EXPECT_TRUE(frm->txtTariffa->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_TRUE(frm->txtDescrizione->hasFocus());
    frm->txtCodice->setFocus();
    // The keypad Enter key moves the focus on just like Return.
    QTest::keyClick(frm->txtCodice, Qt::Key_Enter);
    EXPECT_TRUE(frm->txtImporto->hasFocus());
}

TEST_F(TariffarioTest, IbanIsTrimmedAndUpperCasedAtEveryChange)
{
    frm->txtIban->setFocus();
    // The trailing blank is removed and the letters upper-cased as the text changes.
    QTest::keyClicks(frm->txtIban, "it60x ");
    EXPECT_EQ(frm->txtIban->text(), "IT60X");
    QTest::keyClicks(frm->txtIban, QString(40, QChar(u'1')));
    // Forty more digits stop at 27 characters in total, the IBAN field's capacity in the record.
    EXPECT_EQ(frm->txtIban->text().size(), 27);
}

TEST_F(TariffarioTest, EditLengthsHoldTypingButNotTheProgramsText)
{
    frm->txtRitiro->setFocus();
    QTest::keyClicks(frm->txtRitiro, QString(60, QChar(u'r')));
    // Typing stops at 50 characters, while text set by the program, 200 here, is kept whole.
    EXPECT_EQ(frm->txtRitiro->text().size(), 50);
    frm->txtRitiro->setText(QString(200, QChar(u'r')));
    EXPECT_EQ(frm->txtRitiro->text().size(), 200);
    frm->txtTariffa->setFocus();
    QTest::keyClicks(frm->txtTariffa, QString(60, QChar(u't')));
    EXPECT_EQ(frm->txtTariffa->currentText().size(), 50);
}

TEST_F(TariffarioTest, DropDownKeepsItsTextWhenItTakesTheFocus)
{
    frm->txtClasse->setCurrentIndex(2);
    EXPECT_EQ(frm->txtClasse->currentText(), "Grande");
    frm->txtClasse->setFocus();
    // Taking focus sets the index to -1 but keeps the shown text Grande.
    EXPECT_EQ(frm->txtClasse->currentIndex(), -1);
    EXPECT_EQ(frm->txtClasse->currentText(), "Grande");
    EXPECT_EQ(frm->txtAlimentazione->count(), 6);
    EXPECT_EQ(frm->txtVeicolo->itemText(18), "Yacht");
}

TEST_F(TariffarioTest, NavigationLoadsRecordsAndDuplicateBlanksAttachments)
{
    // On an empty archive, moving to the first record only reports that there are no records.
    frm->cmdPrimoClick();
    EXPECT_EQ(lastMessage(), "L'archivio non contiene nessuna scheda.");
    scrivi({tariffa("A1"), tariffa("B2"), tariffa("C3")});
    // A new card has no position, so Avanti loads record 1.
    frm->cmdAvantiClick(); // from a new card: record 1
    EXPECT_EQ(frm->lblPosizione->text(), "1");
    EXPECT_EQ(frm->txtCodice->text(), "A1");
    EXPECT_EQ(frm->txtVeicolo->currentText(), "Hovercraft");
    EXPECT_EQ(frm->lblFile01->text(), "contratto.pdf");
    frm->cmdUltimoClick();
    EXPECT_EQ(frm->txtCodice->text(), "C3");
    frm->cmdIndietroClick();
    EXPECT_EQ(frm->lblPosizione->text(), "2");
    EXPECT_EQ(frm->txtCodice->text(), "B2");

    messages.clear();
    // Duplicating keeps the fields of record 2 but clears the position and the attachment labels,
    // turning the card into a new one.
    frm->cmdDuplicaClick();
    EXPECT_EQ(lastKind(), platform::MsgKind::Information);
    EXPECT_EQ(frm->lblPosizione->text(), "");
    EXPECT_EQ(frm->lblFile01->text(), "");
    EXPECT_EQ(frm->txtCodice->text(), "B2");
    EXPECT_TRUE(frm->txtTariffa->hasFocus());
    // Saving a card with no position appends it, so the copy becomes record 4 with no attachment.
    frm->cmdSalvaClick();
    EXPECT_EQ(frm->lblPosizione->text(), "4");
    const auto recs = archivio();
    ASSERT_EQ(recs.size(), 4u);
    EXPECT_EQ(recs[3].Codice.get(), "B2");
    EXPECT_EQ(recs[3].File01.get(), "");

    frm->cmdNuovoClick();
    // A new card has no position, so duplicating it is refused with a warning.
    frm->cmdDuplicaClick();
    EXPECT_EQ(lastMessage(),
              "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in "
              "archivio.");
}

TEST_F(TariffarioTest, UnreadableArchiveShowsTheAccessError)
{
    QFile::remove(tariffe::archivePath());
    // A folder in place of the archive file makes opening it fail, so the save reports an access
    // error and assigns no position.
    QDir().mkdir(tariffe::archivePath()); // a folder where the file should be
    compila();
    frm->cmdSalvaClick();
    EXPECT_EQ(lastKind(), platform::MsgKind::Error);
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    EXPECT_EQ(frm->lblPosizione->text(), "");
}

TEST_F(TariffarioTest, GuideOpensWithItsTitle)
{
    QString titolo;
    modalScript.push_back([&](QDialog *d) {
        titolo = static_cast<TfrmGuida *>(d)->lblTitolo->text();
        return 0;
    });
    frm->cmdGuidaClick();
    EXPECT_EQ(titolo, "App Listino Tariffe");
}

TEST(SchedaTariffa, ClassAndSeatsShareOneLine)
{
    QStringList v;
    for (int i = 0; i < tariffe::kCampiScheda; ++i)
        v << QString();
    // Twenty-five values give 24 rows because class and seats share one row.
    auto righe = tariffe::righeScheda(v);
    ASSERT_EQ(righe.size(), 24u);
    EXPECT_EQ(righe[7].titolo, "Classe veicolo:");
    EXPECT_EQ(righe[7].valore, "  -  Posti: ");
    v[tariffe::cClasse] = " Lusso ";
    v[tariffe::cPosti] = "5";
    // Values are trimmed before joining, so " Lusso " and "5" give "Lusso  -  Posti: 5".
    righe = tariffe::righeScheda(v);
    EXPECT_EQ(righe[7].valore, "Lusso  -  Posti: 5");
    EXPECT_EQ(righe[17].titolo, "IBAN:");
}

TEST_F(TariffarioTest, PrintFillsTheCardFromTheControls)
{
    compila();
    frm->txtClasse->setEditText("Lusso");
    // The seat count is typed with blanks to show that the printed row trims it.
    frm->txtPosti->setText(" 5 ");
    frm->txtImporto->setText("80,00");
    frm->cmdStampaClick();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].action, report::PrintAction::Print);
    const report::Report &rep = printed[0].report;
    EXPECT_EQ(rep.page(0).orientation, report::Orientation::Portrait);
    EXPECT_EQ(rep.text("txtTitolo")->text(), "SCHEDA TARIFFA NOLEGGIO VEICOLO");
    // Report items are numbered from 1: titCampo04 and txtCampo04 hold row 4, the unit amount, and
    // txtCampo08 holds the merged class and seats row.
    EXPECT_EQ(rep.text("titCampo04")->text(), "Importo unitario:");
    EXPECT_EQ(rep.text("txtCampo04")->text(), "80,00");
    EXPECT_EQ(rep.text("txtCampo08")->text(), "Lusso  -  Posti: 5");
    EXPECT_EQ(rep.text("titCampo24")->text(), "Altri requisiti:");
    EXPECT_EQ(rep.text("txtCalce")->text(), "Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
    EXPECT_TRUE(messages.empty());
    if (qEnvironmentVariableIsSet("ROTALIS_SHOTS"))
        report::renderPage(rep, 0, 80).save(qEnvironmentVariable("ROTALIS_SHOTS") + "/repScheda.png");

    // A queued Failed outcome makes the next print end in a warning.
    printOutcomes.push_back(report::PrintOutcome::Failed);
    frm->cmdStampaClick();
    EXPECT_EQ(lastKind(), platform::MsgKind::Warning);

    // Qt's print dialog names the document after the report (the name it
    // proposes for a print to file), never after the layout's object.
    report::setPrintHandler({});
    QString documento;
    modalScript.push_back([&](QDialog *d) {
        if (auto *pd = qobject_cast<QPrintDialog *>(d))
            documento = pd->printer()->docName();
        return int(QDialog::Rejected);
    });
    frm->cmdStampaClick();
    EXPECT_EQ(documento, "Scheda informativa");
}

TEST_F(TariffarioTest, IbanCheckReceivesTheTrimmedIban)
{
    frm->txtIban->setText("IT60X0542811101000000123456");
    QString ricevuto;
    modalScript.push_back([&](QDialog *d) {
        // The dialog receives the IBAN already in its field, and closing it with 0 leaves the
        // window's text unchanged.
        ricevuto = static_cast<TfrmIban *>(d)->txtIban->text();
        return 0;
    });
    frm->btnIbanClick();
    EXPECT_EQ(ricevuto, "IT60X0542811101000000123456");
    EXPECT_EQ(frm->txtIban->text(), "IT60X0542811101000000123456");
}

TEST(MenuTariffario, FourthButtonOpensTheEditor)
{
    // Builds every screen itself, so this test uses no fixture window and tears the screens down
    // at the end.
    createScreens();
    ASSERT_NE(frmTariffario, nullptr);
    EXPECT_EQ(screenByName("frmTariffario"), frmTariffario);
    frmAvvio->show();
    // Button 4 of the start window shows the tariff editor with focus on txtTariffa. Exiting hides
    // the editor and brings the start window back.
    frmAvvio->imgAppClick(4);
    EXPECT_FALSE(frmTariffario->isHidden());
    EXPECT_TRUE(frmTariffario->txtTariffa->hasFocus() || frmTariffario->focusWidget() == frmTariffario->txtTariffa);
    frmTariffario->cmdEsciClick();
    EXPECT_TRUE(frmTariffario->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
    destroyScreens();
}

TEST_F(TariffarioTest, AttachmentsComeBackIntoTheLabelsAndAreStoredOnSave)
{
    compila();
    // The label gets blanks around the name to show that the dialog receives it trimmed.
    frm->lblFile01->setText(" listino.pdf ");
    frm->lblDesc01->setText("Listino estate");
    modalScript.push_back([](QDialog *d) {
        auto *dlg = static_cast<TfrmAllegaCartella *>(d);
        // The dialog receives the archive name tariffario and the current attachments; the script
        // then adds a second file and applies.
        EXPECT_EQ(dlg->lblMemory->text(), "tariffario");
        EXPECT_EQ(dlg->txtFile01->text(), "listino.pdf");
        EXPECT_EQ(dlg->txtDesc01->text(), "Listino estate");
        dlg->txtFile02->setText("condizioni.pdf");
        dlg->txtDesc02->setText("Condizioni generali");
        dlg->btnApplicaClick();
        return int(QDialog::Accepted);
    });
    frm->cmdFileClick();
    EXPECT_EQ(frm->lblFile02->text(), "condizioni.pdf");
    EXPECT_EQ(frm->lblDesc02->text(), "Condizioni generali");
    // Attachments chosen in the dialog live only in the labels until the card is saved.
    EXPECT_TRUE(archivio().empty()); // nothing stored before the save
    frm->cmdSalvaClick();
    const auto recs = archivio();
    ASSERT_EQ(recs.size(), 1u);
    EXPECT_EQ(recs[0].File01.get(), "listino.pdf");
    EXPECT_EQ(recs[0].File02.get(), "condizioni.pdf");
    EXPECT_EQ(recs[0].Desc02.get(), "Condizioni generali");
}
