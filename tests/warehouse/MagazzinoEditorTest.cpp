/*
 * Drives the warehouse article editor TfrmMagazzino through its buttons, keys and modal dialogs,
 * and checks both the fields it shows and what ends up in the archive file. Each
 * MagazzinoEditorTest test gets a newly created, shown and active editor from SetUp. It seeds the
 * archive with the fixture helpers articolo and scrivi, and reads it back with leggi and
 * conteggio. Modal dialogs are answered by lambdas queued in modalScript, which receive the dialog
 * and return its result, while messages, lastMessage, dialogsShown, printed and opened record what
 * the editor reported, opened or printed. MagazzinoMenuTest instead builds all screens to check
 * the route from the main menu into the editor and back.
 */
#include "MagazzinoFixture.h"

#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "common/ui/MoneyField.h"
#include "platform/Shell.h"
#include "dialogs/frmAllegaCartella.h"
#include "dialogs/frmGuida.h"
#include "warehouse/CalcoliMagazzino.h"
#include "warehouse/GuidaMagazzino.h"
#include "warehouse/SchedaArticolo.h"
#include "warehouse/frmDatiPneumatici.h"
#include "warehouse/frmGiacenza.h"
#include "warehouse/frmListeMagazzino.h"
#include "warehouse/frmMagazzino.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

using namespace magazzino;
using namespace magazzinotest;
using platform::MsgKind;

namespace {

const QString kAccesso = archive::EditorTexts::accessErrorText();

class MagazzinoEditorTest : public testsupport::RotalisTest
{
protected:
    // Sets the shared frmMagazzino pointer as well as f, so any code that reaches the editor
    // through that pointer uses this instance; processing events after show lets the show handling
    // finish before a test acts.
    void SetUp() override
    {
        RotalisTest::SetUp();
        frmMagazzino = new TfrmMagazzino;
        f = frmMagazzino;
        f->show();
        QApplication::setActiveWindow(f);
        testsupport::processEvents();
    }
    // Deletes the editor before the base teardown and clears the shared pointer, so no later test
    // sees a dangling window.
    void TearDown() override
    {
        delete frmMagazzino;
        frmMagazzino = nullptr;
        RotalisTest::TearDown();
    }
    // Counts records by opening the archive directly and returns -1 when it cannot be opened, so
    // an expectation of 0 or 1 fails instead of passing on a missing file.
    qint64 conteggio() const
    {
        TypedRecordFile<ArticoloRecord> a(archivePath());
        return a.open() ? a.count() : -1;
    }
    // Fills the two fields a save requires; preparaSalvataggio refuses a blank code first, then a
    // blank description.
    void compila(const QString &codice, const QString &descrizione)
    {
        f->txtCodice->setText(codice);
        f->txtDescrizione->setText(descrizione);
    }
    TfrmMagazzino *f = nullptr;
};

} // namespace

TEST_F(MagazzinoEditorTest, ShowingStartsOnABlankArticleWithTheVatRates)
{
    // Zefiro.ini offers 4,00 and 0,00 and no third rate: aliquoteOfferte keeps 4,00, replaces 0,00
    // with the default 10,00 and fills the missing slot with 5,00, which gives the three items
    // checked below.
    ASSERT_TRUE(testsupport::writeFile(file("Zefiro.ini"), "[Aliquote IVA]\r\nAliquota 1=4,00\r\nAliquota 2=0,00\r\n"));
    // Values left in place before hiding must be gone after showing again, so each show starts a
    // blank article.
    f->txtCodice->setText("vecchio");
    f->lblPosizione->setText("5");
    f->hide();
    f->show();
    QApplication::setActiveWindow(f);
    EXPECT_EQ(f->txtCodice->text(), "");
    EXPECT_EQ(f->lblPosizione->text(), "");
    for (QLineEdit *e : {f->txtCosto, f->txtValore, f->txtPrezzo, f->txtPrezzo_con_Iva})
        EXPECT_EQ(e->text(), "0,00");
    EXPECT_EQ(f->txtGiacenza->text(), "0");
    EXPECT_EQ(f->txtSottoscorta->text(), "0");
    EXPECT_EQ(f->txtPercIva->currentText(), "");
    ASSERT_EQ(f->txtPercIva->count(), 3);
    EXPECT_EQ(f->txtPercIva->itemText(0), "4,00");
    EXPECT_EQ(f->txtPercIva->itemText(1), "10,00");
    EXPECT_EQ(f->txtPercIva->itemText(2), "5,00");
    EXPECT_EQ(f->memIva02->text(), "0,00");
    EXPECT_EQ(QApplication::focusWidget(), f->txtCodice);
    EXPECT_EQ(f->windowTitle(), " Rotalis R.V.D. 5.0 - Magazzino Articoli");
}

TEST_F(MagazzinoEditorTest, SaveAppendsThenOverwritesWithFilledNumbers)
{
    // Giacenza and Costo are cleared so the save has to fill them with 0 and 0,00, both on screen
    // and in record 1.
    compila("CAT-01", "Catene da neve");
    f->txtGiacenza->clear();
    f->txtCosto->clear();
    f->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(f->lblPosizione->text(), "1");
    EXPECT_EQ(f->txtGiacenza->text(), "0");
    EXPECT_EQ(f->txtCosto->text(), "0,00");
    ArticoloRecord r = leggi(1);
    EXPECT_EQ(r.Giacenza.get(), "0");
    EXPECT_EQ(r.Costo.get(), "0,00");
    EXPECT_EQ(r.Prezzo_con_Iva.get(), "0,00");

    // Second save of the same record: 100,00 at 22,00 gives 122,00 with VAT, and 2,50 times -3
    // gives a value of -7,50, written over record 1 without appending.
    f->txtPrezzo->setText("100,00");
    f->txtPercIva->setEditText("22,00");
    f->txtGiacenza->setText("-3");
    f->txtCosto->setText("2,50");
    f->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(conteggio(), 1);
    r = leggi(1);
    EXPECT_EQ(r.Prezzo_con_Iva.get(), "122,00");
    EXPECT_EQ(r.Valore.get(), "-7,50");
    EXPECT_EQ(r.Giacenza.get(), "-3");
    EXPECT_EQ(r.PercIva.get(), "22,00");
}

TEST_F(MagazzinoEditorTest, RefusedSavesStoreNothingAndKeepTheFields)
{
    f->cmdSalvaClick(); // both required fields blank: the code is asked for
    EXPECT_EQ(lastMessage(), "Attenzione: per salvare la scheda è necessario indicare il codice articolo.");
    EXPECT_EQ(QApplication::focusWidget(), f->txtCodice);

    compila("CAT-01", "Catene");
    f->txtPrezzo->setText("12,00");
    // A rate of 22% is not a number the amount parser accepts, so calcola fails and the save stops
    // with the Calcola warning before anything is written.
    f->txtPercIva->setEditText("22%");
    f->txtSottoscorta->clear();
    f->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), avvisoCalcola());
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(conteggio(), 0);
    // A refused save leaves the typed texts as they were, even the blank Sottoscorta it would have
    // filled with 0.
    EXPECT_EQ(f->txtPrezzo->text(), "12,00");
    EXPECT_EQ(f->txtPercIva->currentText(), "22%");
    EXPECT_EQ(f->txtSottoscorta->text(), "");
    EXPECT_EQ(f->lblPosizione->text(), "");

    // A normalised amount grown past 15 characters is refused, not cut.
    f->txtPercIva->setEditText("");
    // Eighteen characters pass the calculations but exceed the 15 the Costo field holds; the
    // warning names the field and the focus goes to it.
    f->txtCosto->setText("123456789012345,00");
    f->cmdSalvaClick();
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: il valore del campo \"Costo\""));
    EXPECT_EQ(QApplication::focusWidget(), f->txtCosto);
    EXPECT_EQ(conteggio(), 0);
}

TEST_F(MagazzinoEditorTest, NavigationAndDuplicate)
{
    f->cmdAvanti->click(); // empty archive: label blanked, message
    EXPECT_EQ(lastMessage(), "L'archivio non contiene nessuna scheda.");
    // Navigating creates the archive file even though it holds no records.
    EXPECT_TRUE(QFile::exists(file("Magazzino.pro")));
    // Duplicating an article that has no position yet is refused with a warning.
    f->cmdDuplicaClick();
    EXPECT_EQ(lastMessage(), "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata "
                             "inserita in archivio.");

    // The third article carries an attachment, a folder and an Altezza, which the editor shows in
    // memConsumo.
    ArticoloRecord terzo = articolo({{cCodice, "C"}, {cFile01, "foto.jpg"}, {cDesc01, "Foto"}, {cCartella, "est"},
                                     {cAltezza, "10"}});
    scrivi({articolo({{cCodice, "A"}}), articolo({{cCodice, "B"}}), terzo});
    messages.clear();
    f->cmdAvanti->click(); // from a new article: record 1
    EXPECT_EQ(f->txtCodice->text(), "A");
    f->cmdIndietro->click(); // on record 1 nothing happens
    EXPECT_EQ(f->lblPosizione->text(), "1");
    f->cmdUltimo->click();
    EXPECT_EQ(f->lblPosizione->text(), "3");
    EXPECT_EQ(f->lblFile01->text(), "foto.jpg");
    EXPECT_EQ(f->memConsumo->text(), "10");
    f->cmdAvanti->click(); // on the last record nothing happens
    EXPECT_EQ(f->lblPosizione->text(), "3");
    // Presses at either end of the archive produce no message at all.
    EXPECT_TRUE(messages.empty());

    // The duplicate drops the position, attachment and folder but keeps the other fields, so
    // saving it appends record 4 while record 3 keeps its file and folder.
    f->cmdDuplicaClick();
    EXPECT_EQ(lastKind(), MsgKind::Information);
    EXPECT_EQ(f->lblPosizione->text(), "");
    EXPECT_EQ(f->lblFile01->text(), "");
    EXPECT_EQ(f->lblCartella->text(), "");
    EXPECT_EQ(f->memConsumo->text(), "10");
    f->txtDescrizione->setText("Copia");
    f->cmdSalvaClick();
    EXPECT_EQ(f->lblPosizione->text(), "4");
    EXPECT_EQ(leggi(3).File01.get(), "foto.jpg");
    EXPECT_EQ(leggi(3).Cartella.get(), "est");
    EXPECT_EQ(leggi(4).File01.get(), "");
    EXPECT_EQ(leggi(4).Altezza.get(), "10");
}

TEST_F(MagazzinoEditorTest, KeysOfTheNumberFields)
{
    f->txtCosto->setFocus();
    f->txtCosto->clear();
    // Letters, the dot, the minus sign and the space are dropped from an amount, leaving 5,5,
    // which is padded to two decimals when the focus leaves.
    QTest::keyClicks(f->txtCosto, "a.-5 ,5");
    EXPECT_EQ(f->txtCosto->text(), "5,5");
    QTest::keyClick(f->txtCosto, Qt::Key_Return); // Enter moves on; leaving normalises
    EXPECT_EQ(QApplication::focusWidget(), f->txtValore);
    EXPECT_EQ(f->txtCosto->text(), "5,50");

    f->txtGiacenza->setFocus();
    f->txtGiacenza->clear();
    // The whole-number field drops the comma and letters, and stops taking digits at 15
    // characters.
    QTest::keyClicks(f->txtGiacenza, "1,2a");
    EXPECT_EQ(f->txtGiacenza->text(), "12");
    QTest::keyClicks(f->txtGiacenza, QString(20, u'9'));
    EXPECT_EQ(f->txtGiacenza->text().size(), 15);

    f->txtPercIva->setFocus();
    f->txtPercIva->setCurrentIndex(0);
    QTest::keyClicks(f->txtPercIva, "7");
    EXPECT_EQ(f->txtPercIva->currentText(), "22,00");
    QTest::keyClick(f->txtPercIva, Qt::Key_Backspace);
    EXPECT_EQ(f->txtPercIva->currentText(), "");

    f->txtDescrizione->setFocus();
    // Raw key events that carry only text: &, è and € are not accepted in the description, while
    // letters and spaces are.
    for (QChar c : QStringLiteral("Olio & filtro è €")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(f->txtDescrizione, &press);
    }
    EXPECT_EQ(f->txtDescrizione->text(), "Olio  filtro  ");
    f->txtNote->setFocus();
    // Enter in the notes box wraps the focus round to the code field.
    QTest::keyClick(f->txtNote, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->txtCodice);
}

TEST_F(MagazzinoEditorTest, CalculationButtons)
{
    // 10,25 plus 22% is 12,505, shown as 12,51; then 10,00 with VAT gives 10,00 × 100 / 122 =
    // 8,196..., shown as 8,20.
    f->txtPrezzo->setText("10,25");
    f->txtPercIva->setEditText("22,00");
    f->btnCalcola->click();
    EXPECT_EQ(f->txtPrezzo_con_Iva->text(), "12,51");
    f->txtPrezzo_con_Iva->setText("10,00");
    f->btnScorpora->click();
    EXPECT_EQ(f->txtPrezzo->text(), "8,20");
    // A rate of -100 makes the divisor 100 + rate zero, so scorpora refuses, and the price fields
    // go back to 0,00 with no rate.
    f->txtPercIva->setEditText("-100");
    f->btnScorpora->click(); // no division by zero: the warning and the resets
    EXPECT_EQ(lastMessage(), avvisoScorpora());
    EXPECT_EQ(f->txtPrezzo->text(), "0,00");
    EXPECT_EQ(f->txtPercIva->currentText(), "");
    EXPECT_EQ(QApplication::focusWidget(), f->txtPrezzo_con_Iva);
    // An unreadable cost makes calcolaValore fail; Calcola valore then resets cost, stock and
    // value to their zero texts without a message.
    f->txtCosto->setText("abc");
    f->txtGiacenza->setText("3");
    messages.clear();
    f->btnValore->click(); // silent resets
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(f->txtGiacenza->text(), "0");
    EXPECT_EQ(f->txtValore->text(), "0,00");
}

TEST_F(MagazzinoEditorTest, StockAndMeasuresDialogsHandBackIntoTheEditor)
{
    f->txtGiacenza->clear();
    // The stock dialog opens in subtraction mode with the blank stock shown as 0; subtracting 5
    // and applying sends the total -5 back to the editor.
    modalScript.push_back([](QDialog *d) {
        auto *g = qobject_cast<TfrmGiacenza *>(d);
        EXPECT_EQ(g->txtGiacenza->text(), "0");
        EXPECT_EQ(g->txtTotale->text(), "0");
        EXPECT_EQ(g->lblAggiunta->text(), "Quantità da sottrarre:");
        g->txtAggiunta->setText("5");
        g->btnAggiornaClick();
        return g->result();
    });
    f->btnSottrai->click();
    EXPECT_EQ(f->txtGiacenza->text(), "-5");

    // The tyre dialog is seeded from memOnde, and its Consumo comes back trimmed into memConsumo
    // while memOnde stays as it was.
    f->memOnde->setText("2027");
    modalScript.push_back([](QDialog *d) {
        auto *p = qobject_cast<TfrmDatiPneumatici *>(d);
        EXPECT_EQ(p->txtOnde->text(), "2027");
        p->txtConsumo->setText(" 12 ");
        p->btnApplicaClick();
        return p->result();
    });
    f->btnPneumatici->click();
    EXPECT_EQ(f->memConsumo->text(), "12");
    EXPECT_EQ(f->memOnde->text(), "2027");
    EXPECT_EQ(dialogsShown, std::vector<QString>({"frmGiacenza", "frmDatiPneumatici"}));
}

TEST_F(MagazzinoEditorTest, ListsLoadTheChosenArticleIntoTheEditor)
{
    // Article A, stored second, is what row 0 of each of the three lists returns, so every choice
    // lands on position 2 and loads fields such as CartellaDesc.
    scrivi({articolo({{cCodice, "B"}, {cGiacenza, "9"}, {cSottoscorta, "1"}, {cValore, "1,00"}}),
            articolo({{cCodice, "A"}, {cGiacenza, "1"}, {cSottoscorta, "1"}, {cValore, "2,00"}, {cCartellaDesc, "d"}})});
    // Shows the list dialog, runs its search when the start panel is still visible so that rows
    // exist, then double-clicks the first row.
    auto sceltaRiga0 = [](QDialog *d) {
        auto *l = dynamic_cast<lists::ListDialog *>(d);
        d->show();
        if (l->panAvvio->isVisibleTo(d))
            l->btnCercaClick();
        doppioClic(l, 0);
        return 0;
    };
    modalScript = {sceltaRiga0, sceltaRiga0, sceltaRiga0};
    f->cmdTrova->click();
    EXPECT_EQ(f->txtCodice->text(), "A");
    EXPECT_EQ(f->lblPosizione->text(), "2");
    EXPECT_EQ(f->lblCartellaDesc->text(), "d");
    // A new article is started before each list so that the position shown comes from the choice
    // and not from the previous load.
    f->cmdNuovoClick();
    f->cmdSottoscorta->click();
    EXPECT_EQ(f->lblPosizione->text(), "2");
    f->cmdNuovoClick();
    f->cmdWeb->click();
    EXPECT_EQ(f->lblPosizione->text(), "2");
    EXPECT_EQ(dialogsShown, std::vector<QString>({"frmTrovaMagazzino", "frmSottoscorta", "frmValoreTotale"}));
}

TEST_F(MagazzinoEditorTest, SheetPrintsWhatTheEditorShowsAndThePdfIsOffered)
{
    // The printed sheet comes from the editor's fields, so an unsaved article prints, and
    // Sottoscorta 4 is printed as a phrase.
    compila("[NUOVO]", "Non salvato");
    f->txtSottoscorta->setText("4");
    f->cmdStampa->click();
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].report.text("txtCampo01")->text(), "[NUOVO]");
    EXPECT_EQ(printed[0].report.text("txtCampo15")->text(), "4 pezzi rimasti");

    // The first export asks whether to open the PDF; answering No still leaves the file written
    // and nothing opened.
    answers = {platform::MsgAnswer::No};
    f->cmdPDF->click();
    EXPECT_EQ(lastMessage(), domandaApriPdf());
    EXPECT_TRUE(QFile::exists(file("Articolo.pdf")));
    EXPECT_TRUE(opened.empty());
    f->cmdPDF->click(); // replaced without asking, then opened
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(file("Articolo.pdf")));
}

class MagazzinoMenuTest : public testsupport::RotalisTest
{
protected:
    void TearDown() override
    {
        destroyScreens();
        RotalisTest::TearDown();
    }
};

TEST_F(MagazzinoMenuTest, SixthButtonOpensTheWarehouseAndClosingReturnsToTheMenu)
{
    // createScreens must have set frmMagazzino before the main menu can open it.
    createScreens();
    ASSERT_NE(frmMagazzino, nullptr);
    showMainMenu();
    // The sixth app button swaps the menu for the warehouse editor, which opens on a blank
    // article, and Esci reverses the swap.
    frmAvvio->imgAppClick(6);
    EXPECT_FALSE(frmMagazzino->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    EXPECT_EQ(frmMagazzino->txtPrezzo->text(), "0,00");
    frmMagazzino->cmdEsci->click();
    EXPECT_TRUE(frmMagazzino->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}

TEST_F(MagazzinoEditorTest, AttachmentsAndHelp)
{
    // The attachment dialog receives the file name trimmed and works on the magazzino area; the
    // description it applies comes back trimmed and the folder label stays blank.
    f->lblFile01->setText(" scheda.pdf ");
    f->lblDesc01->setText("Scheda tecnica");
    modalScript.push_back([](QDialog *d) {
        auto *a = qobject_cast<TfrmAllegaCartella *>(d);
        EXPECT_EQ(a->lblMemory->text(), "magazzino");
        EXPECT_EQ(a->txtFile01->text(), "scheda.pdf");
        a->txtDesc01->setText(" Carico merce ");
        a->btnApplicaClick();
        return 1;
    });
    f->cmdFile->click();
    EXPECT_EQ(f->lblDesc01->text(), "Carico merce");
    EXPECT_EQ(f->lblCartella->text(), "");

    QString titolo, testo;
    // Answers the help dialog by capturing its title and text; the help text is also checked to
    // hold 12 paragraphs separated by blank lines.
    modalScript.push_back([&](QDialog *d) {
        auto *g = qobject_cast<TfrmGuida *>(d);
        titolo = g->lblTitolo->text();
        testo = g->txtGuida->toPlainText();
        return 0;
    });
    f->cmdGuida->click();
    EXPECT_EQ(titolo, "App Magazzino Articoli");
    EXPECT_TRUE(testo.startsWith("L'app Magazzino Articoli permette di gestire i dati relativi ai ricambi o accessori "
                                 "auto di cui la propria ditta dispone"));
    EXPECT_EQ(testoGuida().split("\r\n\r\n").size(), 12);
}

// A new user's trial: a click in the empty part of an amount box and the
// typing replace the old value; a short date is written out in full before
// it is stored, also when Salva is clicked with the focus still in its box.
TEST_F(MagazzinoEditorTest, ClickAndTypeReplacesAmountsAndShortDatesAreStoredInFull)
{
    compila("CAT-01", "Catene da neve");
    // Clicks near the left edge of the box and requires the focus to be there before any typing.
    const auto clicca = [](QLineEdit *box) {
        const QPoint vuoto(3, box->height() / 2); // left of the right-aligned amount
        QTest::mousePress(box, Qt::LeftButton, {}, vuoto);
        QTest::mouseRelease(box, Qt::LeftButton, {}, vuoto);
        ASSERT_TRUE(box->hasFocus());
    };
    // Worked values: 110 becomes 110,00 and 1/2/25 becomes 01/02/2025, both in the box and in
    // record 1.
    clicca(f->txtPrezzo);
    QTest::keyClicks(f->txtPrezzo, "110");
    clicca(f->txtCosto);
    QTest::keyClicks(f->txtCosto, "72,40");
    clicca(f->txtData);
    QTest::keyClicks(f->txtData, "1/2/25");
    // A real mouse click on the button found by name, so the date box loses the focus as it would
    // for a user.
    QTest::mouseClick(f->command(QStringLiteral("cmdSalva")), Qt::LeftButton);
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(f->txtData->text(), "01/02/2025");
    const ArticoloRecord r = leggi(1);
    EXPECT_EQ(r.Prezzo.get(), "110,00");
    EXPECT_EQ(r.Costo.get(), "72,40");
    EXPECT_EQ(r.Data.get(), "01/02/2025");

    // A typo in an amount is never stored as zero: the value comes back.
    clicca(f->txtCosto);
    // Appending ,00 gives the unreadable 72,40,00; leaving the box restores 72,40, warns by field
    // name, and the next amount box is fully selected for replacement.
    QTest::keyClick(f->txtCosto, Qt::Key_End);
    QTest::keyClicks(f->txtCosto, ",00");
    EXPECT_EQ(f->txtCosto->text(), "72,40,00");
    clicca(f->txtPrezzo);
    EXPECT_EQ(f->txtCosto->text(), "72,40");
    EXPECT_EQ(lastMessage(), money::avvisoNonValido("Costo"));
    EXPECT_EQ(f->txtPrezzo->selectedText(), "110,00");
}
