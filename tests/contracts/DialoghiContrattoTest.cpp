/*
 * Drives three printing dialogs against a bare QWidget whose QLineEdit and QComboBox children are
 * named like the contract editor's controls, which the dialogs find by object name. RotalisTest
 * supplies the scripted answers and print outcomes. It also records the prints, messages and
 * opened URLs that the tests inspect afterwards. Each test builds a dialog on the editor, clicks
 * its buttons, and checks the report, the message, any file written and the dialog result.
 */
#include "contracts/frmPrivacy.h"
#include "contracts/frmStampaContrattoRVD.h"
#include "contracts/frmStampaLav.h"

#include "platform/CheckedWrite.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// An editor with the controls the contract documents read, by name.
class DialoghiContrattoTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Created for each test and deleted in TearDown; every child control goes with it.
        editor = new QWidget;
        for (const char *n : {"txtNumContratto", "txtData", "txtLuogo", "txtCliente", "txtTarga", "txtDitta"})
            kit(n, QString());
        // The edit text "XX" is not one of the items, so the front must print what is typed, not
        // the selected item ("Prov.  XX").
        auto *prov = new QComboBox(editor);
        prov->setObjectName("txtProvRes");
        prov->setEditable(true);
        prov->addItems({"RM", "MI"});
        prov->setEditText("XX");
    }
    void TearDown() override
    {
        delete editor;
        RotalisTest::TearDown();
    }
    // Reuses a child with the same name if there is one, so a test can change a text set in SetUp
    // without adding a second box that findChild could return instead.
    QLineEdit *kit(const char *nome, const QString &testo)
    {
        auto *e = editor->findChild<QLineEdit *>(nome);
        if (!e) {
            e = new QLineEdit(editor);
            e->setObjectName(nome);
        }
        e->setText(testo);
        return e;
    }
    QWidget *editor = nullptr;
};

TEST_F(DialoghiContrattoTest, TheFrontIsPrintedOrPreviewedFromWhatTheEditorShows)
{
    kit("txtCliente", "ROSSI MARIO");
    // The same flow runs once for each button. printed is cleared on each round so that index 0 is
    // this round's print.
    for (bool anteprima : {false, true}) {
        printed.clear();
        TfrmStampaLav dlg(editor);
        dlg.show();
        EXPECT_EQ(dlg.windowTitle(), " Stampa contratto R.V.D.");
        anteprima ? dlg.btnAnteprima->click() : dlg.btnStampa->click();
        ASSERT_EQ(printed.size(), 1u);
        EXPECT_EQ(printed[0].action, anteprima ? report::PrintAction::Preview : report::PrintAction::Print);
        EXPECT_EQ(printed[0].report.name(), "Contratto RVD");
        EXPECT_EQ(printed[0].report.text("txtCliente")->text(), "Cognome e nome:  ROSSI MARIO");
        EXPECT_EQ(printed[0].report.text("txtProvRes")->text(), "Prov.  XX");
        EXPECT_FALSE(printed[0].report.picture("imgLogo")->image.isNull()); // the built-in logo
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
}

TEST_F(DialoghiContrattoTest, TheBackCarriesPlaceAndDateAndAFailureIsTold)
{
    kit("txtLuogo", " Roma ");
    kit("txtData", "05/03/2026");
    TfrmStampaLav dlg(editor);
    dlg.show();
    // Makes the next print fail; the dialog still warns and ends Accepted.
    printOutcomes = {report::PrintOutcome::Failed};
    dlg.btnCondizioni->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].report.name(), "Condizioni contrattuali");
    // " Roma " is printed trimmed.
    EXPECT_EQ(printed[0].report.text("txtLuogo")->text(), "Roma");
    EXPECT_EQ(printed[0].report.text("txtData")->text(), "05/03/2026");
    EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
    EXPECT_EQ(lastMessage(), "Attenzione: la stampa non è andata a buon fine.\n\r\n\rSi consiglia di controllare le "
                             "impostazioni della stampante.");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

TEST_F(DialoghiContrattoTest, TheDocumentIsWrittenOnlyForItsCallerAndAfterTheQuestion)
{
    kit("txtCliente", "ROSSI MARIO");
    const QString rtf = file("Contratto_RVD.rtf");
    {
        TfrmStampaContrattoRVD dlg(editor);
        // lblMemory names the caller. With "clienti" nothing is asked and nothing is written.
        dlg.lblMemory->setText("clienti");
        dlg.btnStampa->click();
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(QFile::exists(rtf));
    }
    {
        TfrmStampaContrattoRVD dlg(editor);
        dlg.lblMemory->setText("contrattirvd");
        // Answering No to the question writes nothing, yet the dialog is still accepted.
        answers = {platform::MsgAnswer::No};
        dlg.btnStampa->click();
        EXPECT_FALSE(QFile::exists(rtf));
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    {
        TfrmStampaContrattoRVD dlg(editor);
        // The blanks around the caller's name are ignored. The first Yes creates the file, and the
        // second Yes asks to open it, which is recorded as one URL.
        dlg.lblMemory->setText(" contrattirvd ");
        answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::Yes};
        dlg.btnStampa->click();
        EXPECT_TRUE(testsupport::readFile(rtf).contains("al Sig. \\b ROSSI MARIO\\b0"));
        EXPECT_EQ(lastMessage(), "Il file del contratto R.V.D. è stato creato con successo.\r\n\r\nSi vuole aprire il "
                                 "documento?");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0], QUrl::fromLocalFile(rtf));
    }
}

TEST_F(DialoghiContrattoTest, ADocumentThatCannotBeWrittenKeepsTheOldOne)
{
    const QString rtf = file("Contratto_RVD.rtf");
    // An old file is in place, and FullDiskForTests makes writes fail while it is in scope. The
    // old content must survive, a Plain message is shown and nothing is opened.
    ASSERT_TRUE(testsupport::writeFile(rtf, "vecchio"));
    TfrmStampaContrattoRVD dlg(editor);
    dlg.lblMemory->setText("contrattirvd");
    answers = {platform::MsgAnswer::Yes};
    {
        platform::FullDiskForTests pieno;
        dlg.btnStampa->click();
    }
    EXPECT_EQ(testsupport::readFile(rtf), "vecchio");
    EXPECT_EQ(lastKind(), platform::MsgKind::Plain);
    EXPECT_EQ(lastMessage(), "Attenzione: il sistema non permette di esportare i dati.\n\r\n\rAccertarsi che il "
                             "documento non sia già aperto.");
    EXPECT_TRUE(opened.empty());
}

TEST_F(DialoghiContrattoTest, ThePrivacyNoticePrintsItsOwnBoxes)
{
    TfrmPrivacy dlg(editor);
    dlg.show();
    // The window must be active and events processed before focus can be checked.
    QApplication::setActiveWindow(&dlg);
    testsupport::processEvents();
    EXPECT_TRUE(dlg.btnStampa->hasFocus());
    dlg.txtLuogoFirma->setText("Roma");
    dlg.txtDataFirma->setText("10/05/2024");
    dlg.txtCodFisc->setFocus();
    // The lower-case text with a leading blank becomes upper case with no blank; "rmx" below keeps
    // only two letters.
    QTest::keyClicks(dlg.txtCodFisc, " rssmra80a01h501u");
    EXPECT_EQ(dlg.txtCodFisc->text(), "RSSMRA80A01H501U");
    QTest::keyClicks(dlg.txtProvNasc, "rmx");
    EXPECT_EQ(dlg.txtProvNasc->text(), "RM");
    // Enter goes round the boxes: from the last back to the first.
    dlg.txtDataFirma->setFocus();
    // Return on the last box moves focus back to the first.
    QTest::keyClick(dlg.txtDataFirma, Qt::Key_Return);
    EXPECT_TRUE(dlg.txtNumContratto->hasFocus());

    dlg.btnStampa->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].report.name(), "Informativa Privacy");
    EXPECT_EQ(printed[0].report.text("txtCodFisc")->text(), "RSSMRA80A01H501U");
    // The report joins place and date as "Roma, 10/05/2024.".
    EXPECT_EQ(printed[0].report.text("txtData")->text(), "Roma, 10/05/2024.");
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
}

} // namespace
