/*
 * Tests the fine editor window TfrmMulte and its links: defaults loaded on show and stored to the
 * settings file on close, validation and saving to the archive, and navigation by record number.
 * It also covers the typing, paste and focus-out rules of the boxes, the Enter ring, and the
 * dialogs the editor opens for search, contract import, tax-code checks and the appeal letter.
 * lblPosizione holds the record number being edited and is empty for a new fine; a save with it
 * empty appends, and a save with it set overwrites that record. Modal dialogs are driven by
 * functions queued in modalScript, which receive the dialog and return its result.
 */
#include "MulteFixture.h"

#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "dialogs/frmCodFisc.h"
#include "dialogs/frmPartitaIva.h"
#include "fines/frmImpContrattiRVD.h"
#include "fines/frmMulte.h"
#include "fines/frmStampaRicorso.h"
#include "fines/frmTrovaMulte.h"
#include "fines/Ricorso.h"
#include "platform/CheckedWrite.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include <ostream>

// Lets googletest print QString values as quoted text in failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

using multetest::multa;
using multetest::scriviArchivio;
using platform::MsgKind;

class MulteEditorTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Stored in the global that the menu also uses, and in w for short access. TearDown
        // deletes it and clears the global, so no later test sees a dangling pointer.
        frmMulte = new TfrmMulte();
        w = frmMulte;
    }
    void TearDown() override
    {
        delete frmMulte;
        frmMulte = nullptr;
        RotalisTest::TearDown();
    }
    void mostra()
    {
        w->show();
        // Activating the window and processing events lets focus settle where the show handler
        // puts it before a test reads focusName.
        QApplication::setActiveWindow(w);
        testsupport::processEvents();
    }
    // The seven required boxes filled.
    void compila()
    {
        w->txtDitta->setText("Rotalis srl");
        w->txtNumVerb->setText("12/A");
        w->txtDataVerb->setText("15/10/2026");
        w->txtEnteVerb->setText("Polizia Municipale");
        w->txtCittaVerb->setText("Rimini");
        w->txtCliente->setText("Rossi Mario");
        w->txtInfrazione->setText("Sosta vietata");
    }
    QString focusName() const
    {
        QWidget *f = QApplication::focusWidget();
        // An editable combo box gives focus to its inner line edit; reporting the combo's name
        // lets expectations use the box names.
        if (f && qobject_cast<QComboBox *>(f->parentWidget()))
            f = f->parentWidget();
        return f ? f->objectName() : QString();
    }
    // Archive size in bytes; with 3428 bytes per record it counts the records.
    qint64 dimensione() const { return QFile(file("Multe.pro")).size(); }

    TfrmMulte *w = nullptr;
};

// Every show: the five defaults from the settings file, the rest of a new
// fine, today's date for the letter, focus on the report number.
TEST_F(MulteEditorTest, ShowLoadsTheDefaultsAndANewFine)
{
    ASSERT_TRUE(testsupport::writeFile(file("Rotalis.ini"),
                                       "[Multe]\r\nDitta=Rotalis srl\r\nLuogo=Rimini\r\nFirma=Luca Neri\r\n"));
    // Stale values set before show prove that each show resets them.
    w->txtNumVerb->setText("vecchio");
    w->lblPosizione->setText("4");
    w->chkSospeso->setChecked(true);
    w->lblFile01->setText("a.pdf");
    EXPECT_EQ(w->panInfo->text(), "Pronto per stampare una nuova scheda...");
    mostra();
    EXPECT_EQ(w->txtDitta->text(), "Rotalis srl");
    EXPECT_EQ(w->txtLuogo->text(), "Rimini");
    EXPECT_EQ(w->txtFirma->text(), "Luca Neri");
    EXPECT_EQ(w->txtNomeCont->text(), "");
    EXPECT_EQ(w->txtNumVerb->text(), "");
    EXPECT_EQ(w->txtImporto->text(), "0,00");
    EXPECT_EQ(w->txtData->text(), "12/12/2026");
    EXPECT_FALSE(w->chkSospeso->isChecked());
    EXPECT_EQ(w->lblPosizione->text(), "");
    EXPECT_EQ(w->lblFile01->text(), "");
    // -1 means the vehicle combo has no item selected for a new fine.
    EXPECT_EQ(w->txtVeicolo->currentIndex(), -1);
    EXPECT_EQ(focusName(), "txtNumVerb");
    EXPECT_EQ(w->windowTitle(), " Rotalis R.V.D. 5.0 - Gestione ricorsi contro multe");
}

// A blank required box stops the save with its warning and focus; a new fine
// is appended and a second save overwrites it; the amount is taken as typed.
TEST_F(MulteEditorTest, SaveAppendsThenOverwrites)
{
    mostra();
    // With every box empty, the warning and the focus are for the company box, and nothing is
    // written, so no archive file exists yet.
    w->cmdSalvaClick();
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(lastMessage(), "Attenzione: per salvare la scheda è necessario indicare il nome della ditta di noleggio.");
    EXPECT_EQ(focusName(), "txtDitta");
    EXPECT_FALSE(QFile::exists(file("Multe.pro")));

    compila();
    // Blanks alone count as empty.
    w->txtInfrazione->setText("   ");
    w->cmdSalvaClick();
    EXPECT_EQ(focusName(), "txtInfrazione");
    w->txtInfrazione->setText("Sosta vietata");

    // One record is already in the archive, so the new fine becomes record 2.
    scriviArchivio({multa({{"Cliente", "Primo"}})});
    w->txtImporto->setFocus();
    w->txtImporto->setText("12,5");
    w->chkSospeso->setChecked(true);
    w->cmdSalvaClick(); // the picture takes no focus: the amount is not normalised
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(w->lblPosizione->text(), "2");
    EXPECT_EQ(dimensione(), 2 * 3428);
    w->txtEsito->setText("Accolto");
    // lblPosizione is now 2, so this save overwrites, and the file stays two records long.
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(dimensione(), 2 * 3428);

    TypedRecordFile<MultaRecord> f(multe::archivePath());
    ASSERT_TRUE(f.open());
    MultaRecord r{};
    ASSERT_TRUE(f.read(2, r));
    EXPECT_EQ(r.Importo.get(), "12,5");
    EXPECT_EQ(r.Esito.get(), "Accolto");
    EXPECT_EQ(r.Sospeso.raw(), QByteArray("S\xEC"));
    EXPECT_EQ(r.Data.get(), "12/12/2026");
}

TEST_F(MulteEditorTest, NavigationOnAnEmptyArchive)
{
    mostra();
    // On an empty archive, every command except Indietro from position 1 reports that the archive
    // is empty. Avanti from a set position clears it to a new fine; the other commands leave the
    // position as it was.
    const struct
    {
        void (TfrmMulte::*comando)();
        const char *prima, *dopo;
        bool messaggio;
    } casi[] = {
        {&TfrmMulte::cmdPrimoClick, "3", "3", true},     {&TfrmMulte::cmdUltimoClick, "3", "3", true},
        {&TfrmMulte::cmdAvantiClick, "3", "", true},     {&TfrmMulte::cmdIndietroClick, "3", "3", true},
        {&TfrmMulte::cmdIndietroClick, "1", "1", false},
    };
    for (const auto &c : casi) {
        messages.clear();
        w->lblPosizione->setText(c.prima);
        (w->*c.comando)();
        EXPECT_EQ(w->lblPosizione->text(), c.dopo);
        EXPECT_EQ(messages.size(), c.messaggio ? 1u : 0u);
        if (c.messaggio) {
            EXPECT_EQ(lastMessage(), "L'archivio non contiene nessuna scheda.");
            EXPECT_EQ(lastKind(), MsgKind::Information);
        }
    }
}

TEST_F(MulteEditorTest, NavigationThroughThreeFines)
{
    scriviArchivio({multa({{"Cliente", "Uno"}}), multa({{"Cliente", "Due"}}), multa({{"Cliente", "Tre"}})});
    mostra();
    // An empty position counts as lying before the first record for both Avanti and Indietro. At
    // either end the command loads nothing and shows no message, as the unchanged "-" shows.
    const struct
    {
        void (TfrmMulte::*comando)();
        const char *prima, *dopo, *cliente;
    } casi[] = {
        {&TfrmMulte::cmdAvantiClick, "", "1", "Uno"},    {&TfrmMulte::cmdAvantiClick, "1", "2", "Due"},
        {&TfrmMulte::cmdAvantiClick, "3", "3", "-"},     {&TfrmMulte::cmdIndietroClick, "", "1", "Uno"},
        {&TfrmMulte::cmdIndietroClick, "3", "2", "Due"}, {&TfrmMulte::cmdIndietroClick, "1", "1", "-"},
        {&TfrmMulte::cmdUltimoClick, "1", "3", "Tre"},   {&TfrmMulte::cmdPrimoClick, "3", "1", "Uno"},
    };
    for (const auto &c : casi) {
        messages.clear();
        // A marker customer shows whether a record was loaded.
        w->txtCliente->setText("-");
        w->lblPosizione->setText(c.prima);
        (w->*c.comando)();
        EXPECT_EQ(w->lblPosizione->text(), c.dopo);
        EXPECT_EQ(w->txtCliente->text(), c.cliente);
        EXPECT_TRUE(messages.empty());
    }
}

// A flag that is neither "Sì" nor "No" leaves the check box as it was.
TEST_F(MulteEditorTest, PendingFlagOfAShownFine)
{
    // The unaccented "Si" is neither "Sì" nor "No". Moving to it keeps the check left by the first
    // fine, and coming back to it from "No" keeps the box clear.
    scriviArchivio({multa({{"Sospeso", "Sì"}}), multa({{"Sospeso", "Si"}}), multa({{"Sospeso", "No"}})});
    mostra();
    w->cmdPrimoClick();
    EXPECT_TRUE(w->chkSospeso->isChecked());
    w->cmdAvantiClick();
    EXPECT_TRUE(w->chkSospeso->isChecked());
    w->cmdAvantiClick();
    EXPECT_FALSE(w->chkSospeso->isChecked());
    w->cmdIndietroClick();
    EXPECT_FALSE(w->chkSospeso->isChecked());
}

// Closing stores the five boxes as they stand (a shown fine's values too),
// keeps the rest of the file and shows the menu; a settings file that cannot
// be written is reported and the window still closes.
TEST_F(MulteEditorTest, CloseStoresTheDefaults)
{
    ASSERT_TRUE(testsupport::writeFile(file("Rotalis.ini"), "[Altro]\r\nX=1\r\n"));
    scriviArchivio({multa({{"Ditta", "Ditta del verbale"}, {"Firma", "Bianchi"}})});
    mostra();
    w->cmdPrimoClick();
    // Nuovo keeps the default boxes as shown rather than reloading them, so the Ditta of the fine
    // just shown stays on screen.
    w->cmdNuovoClick();
    EXPECT_EQ(w->txtDitta->text(), "Ditta del verbale");
    // The blanks around Luogo are dropped when it is stored.
    w->txtLuogo->setText("  Rimini  ");
    w->cmdEsciClick();
    EXPECT_TRUE(w->isHidden());
    const QByteArray ini = testsupport::readFile(file("Rotalis.ini"));
    // Sections other than the fine defaults stay in place at the top of the file.
    EXPECT_TRUE(ini.startsWith("[Altro]\r\nX=1\r\n"));
    for (const char *riga : {"Ditta=Ditta del verbale\r\n", "Nome Contatto=\r\n", "Luogo=Rimini\r\n", "Firma=Bianchi"})
        EXPECT_TRUE(ini.contains(riga)) << riga;

    mostra();
    {
        // While this object lives, writing the settings fails. Closing still hides the window, and
        // the file is left as it was.
        platform::FullDiskForTests discoPieno;
        w->close();
    }
    EXPECT_TRUE(w->isHidden());
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: "));
    EXPECT_EQ(testsupport::readFile(file("Rotalis.ini")), ini);
}

TEST_F(MulteEditorTest, TypingRulesOfTheFields)
{
    mostra();
    // The plate drops the blank and is upper-cased, and the provinces are upper-cased. The amount
    // keeps only digits and commas, so "1.5-a,2" becomes "15,2". The vehicle takes any text, and
    // the postal code stops at five characters.
    const struct
    {
        QWidget *box;
        const char *digitato, *atteso;
    } casi[] = {
        {w->txtTarga, "ab12 ", "AB12"},
        {w->txtProvRes, "mi", "MI"},         {w->txtProvNasc, "zz", "ZZ"},
        {w->txtImporto, "1.5-a,2", "15,2"},  {w->txtVeicolo, "Carrozza", "Carrozza"},
        {w->txtCapRes, "4792199", "47921"},
    };
    for (const auto &c : casi) {
        QLineEdit *e = qobject_cast<QLineEdit *>(c.box);
        // Province and vehicle are combo boxes, so keys go to their line edit.
        if (!e)
            e = qobject_cast<QComboBox *>(c.box)->lineEdit();
        e->setFocus();
        e->clear();
        QTest::keyClicks(e, QString::fromUtf8(c.digitato));
        EXPECT_EQ(e->text(), c.atteso) << c.digitato;
    }
}

TEST_F(MulteEditorTest, AmountIsNormalisedWhenLeft)
{
    mostra();
    // Taking the focus selects the amount, so what is typed replaces it; a
    // text that does not convert puts back the amount held, with a warning.
    for (const auto &[digitato, atteso] : {std::pair{"7", "7,00"}, std::pair{",", "0,00"}, std::pair{"", "0,00"},
                                           std::pair{"3,14159", "3,1416"}, std::pair{"1,2,3", "3,1416"},
                                           std::pair{"12,5", "12,50"}}) {
        // The amount keeps at most four decimals and at least two: "3,14159" becomes "3,1416" and
        // "12,5" becomes "12,50". "1,2,3" passes the typing filter but does not convert, so the
        // previous value comes back.
        messages.clear();
        w->txtImporto->setFocus();
        // Delete clears the selected amount, which then leaves as "0,00".
        if (*digitato)
            QTest::keyClicks(w->txtImporto, digitato);
        else
            QTest::keyClick(w->txtImporto, Qt::Key_Delete);
        // Moving the focus elsewhere runs the normalisation.
        w->txtProprietario->setFocus();
        EXPECT_EQ(w->txtImporto->text(), atteso) << digitato;
        EXPECT_EQ(messages.size(), QLatin1String(digitato) == "1,2,3" ? 1u : 0u) << digitato;
    }
    // A province that arrived without typing is trimmed and upper-cased when left.
    w->txtProvRes->setEditText(" rn ");
    // setEditText bypasses the typing filter, so only the focus-out rule can correct the value.
    w->txtProvRes->setFocus();
    w->txtCapRes->setFocus();
    EXPECT_EQ(w->txtProvRes->currentText(), "RN");
}

// A stored fine, changed by pastes as the user makes them (a click, Ctrl+V,
// Tab): a paste without digits into the amount changes nothing, a date
// pasted short with a control character is stored in full, a paste of
// control characters alone leaves the plate as it was. Salva stores the
// fine with the amount it had.
TEST_F(MulteEditorTest, PastesStoreOnlyWhatTheBoxesLetThrough)
{
    scriviArchivio({multa({{"Ditta", "Rotalis srl"}, {"NumVerb", "12/A"}, {"DataVerb", "15/10/2026"},
                           {"EnteVerb", "Polizia Municipale"}, {"CittaVerb", "Rimini"}, {"Cliente", "Rossi Mario"},
                           {"Infrazione", "Sosta vietata"}, {"Importo", "40,00"}, {"Targa", "AB123CD"}})});
    mostra();
    w->cmdPrimoClick();
    ASSERT_EQ(w->txtImporto->text(), "40,00");

    const struct
    {
        QLineEdit *box;
        const char *pasted, *left;
    } casi[] = {
        {w->txtImporto, "quaranta euro", "40,00"},
        {w->txtDataVerb, "1/2\x01", "01/02/2026"},
        {w->txtTarga, "\x01\x7f", "AB123CD"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.box->objectName().toStdString());
        // A real click, so the box gains focus the way a user gives it.
        QTest::mouseClick(c.box, Qt::LeftButton, {}, QPoint(4, c.box->height() / 2));
        ASSERT_TRUE(c.box->hasFocus());
        // Ctrl+A selects everything, so the paste replaces the stored value.
        QTest::keyClick(c.box, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(QString::fromLatin1(c.pasted));
        QTest::keyClick(c.box, Qt::Key_V, Qt::ControlModifier);
        // Tab leaves the box, which runs its focus-out rule on the pasted text.
        QTest::keyClick(c.box, Qt::Key_Tab);
        EXPECT_EQ(c.box->text(), c.left);
    }
    // No paste raised a warning, not even the amount without digits.
    EXPECT_TRUE(messages.empty());

    // Clicked through the button found by name, as a user would, rather than by calling the
    // handler.
    QTest::mouseClick(w->command(QStringLiteral("cmdSalva")), Qt::LeftButton);
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    TypedRecordFile<MultaRecord> f(multe::archivePath());
    ASSERT_TRUE(f.open());
    MultaRecord r{};
    // The fine was the archive's only record, so the save wrote it back as record 1.
    ASSERT_TRUE(f.read(1, r));
    EXPECT_EQ(r.Importo.get(), "40,00");
    EXPECT_EQ(r.DataVerb.get(), "01/02/2026");
    EXPECT_EQ(r.Targa.get(), "AB123CD");
}

// Enter moves round the ring of the 39 boxes, txtFirma back to txtDitta.
TEST_F(MulteEditorTest, EnterChain)
{
    mostra();
    for (int i = 0; i < multe::kCaselle; ++i) {
        w->casella(i)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // (i + 1) % kCaselle wraps the ring: for i = kCaselle - 1, the Firma box, the expected
        // focus is on field 0.
        EXPECT_EQ(focusName(), QLatin1String(multe::campo((i + 1) % multe::kCaselle).controllo)) << i;
    }
}

// Digits only open the VAT-number check, anything else the tax-code check,
// each with the trimmed text; the box is left as it was.
TEST_F(MulteEditorTest, TaxCodeButtonChoosesTheCheck)
{
    mostra();
    // Text that is digits only after trimming, such as " 01234567890 " or "123", opens the
    // VAT-number check whatever its length. An empty box, or one containing a letter, opens the
    // tax-code check.
    for (const auto &[codice, dialogo, passato] :
         {std::tuple{"", "frmCodFisc", ""}, std::tuple{" 01234567890 ", "frmPartitaIva", "01234567890"},
          std::tuple{"123", "frmPartitaIva", "123"}, std::tuple{"1234567890A", "frmCodFisc", "1234567890A"}}) {
        QString ricevuto;
        // The queued function records the text the check dialog received, then ends the dialog
        // with result 0.
        modalScript.push_back([&ricevuto](QDialog *d) {
            if (auto *p = qobject_cast<TfrmPartitaIva *>(d))
                ricevuto = p->txtPartitaIva->text();
            if (auto *c = qobject_cast<TfrmCodFisc *>(d))
                ricevuto = c->txtCodFisc->text();
            return 0;
        });
        dialogsShown.clear();
        w->txtCodFisc->setText(codice);
        w->btnCodFiscClick();
        ASSERT_EQ(dialogsShown.size(), 1u);
        EXPECT_EQ(dialogsShown[0], dialogo);
        EXPECT_EQ(ricevuto, passato);
        EXPECT_EQ(w->txtCodFisc->text(), codice);
    }
}

// The search loads a whole fine with its number; the next save overwrites it.
TEST_F(MulteEditorTest, SearchHandBackAndSaveInPlace)
{
    scriviArchivio({multa({{"Cliente", "Uno"}}),
                    multa({{"Ditta", "Rotalis"}, {"NumVerb", "1"}, {"DataVerb", "1/1"}, {"EnteVerb", "PM"},
                           {"CittaVerb", "Rimini"}, {"Cliente", "Due"}, {"Infrazione", "Sosta"}, {"Colore", "Blu"},
                           {"Sospeso", "Sì"}, {"Desc02", "foto"}})});
    mostra();
    // The search inside the dialog ignores case, so "due" finds one fine. The double click hands
    // record 2 to the editor before the dialog returns 1.
    modalScript.push_back([](QDialog *d) {
        auto *dlg = qobject_cast<TfrmTrovaMulte *>(d);
        dlg->txtCliente->setText("due");
        dlg->btnCercaClick();
        dlg->selectRow(0);
        dlg->lstRecordsDblClick();
        return 1;
    });
    w->cmdTrovaClick();
    EXPECT_EQ(dialogsShown, std::vector<QString>{"frmTrovaMulte"});
    EXPECT_EQ(w->lblPosizione->text(), "2");
    EXPECT_EQ(w->txtCliente->text(), "Due");
    EXPECT_EQ(w->txtModello->text(), "Blu");
    EXPECT_TRUE(w->chkSospeso->isChecked());
    EXPECT_EQ(w->lblDesc02->text(), "foto");
    // Saving now overwrites record 2, so the archive stays two records long.
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(dimensione(), 2 * 3428);
}

// Of two contracts with equal lines, the chosen one fills exactly its twenty
// boxes; the rest of the fine and the position stay.
TEST_F(MulteEditorTest, ContractImportFillsTwentyBoxes)
{
    {
        TypedRecordFile<ContrattoRecord> f(file("2026.rvd"));
        ASSERT_TRUE(f.open());
        for (const char *colore : {"Blu", "Rosso"}) {
            ContrattoRecord c{};
            c.NumContratto.set("77");
            c.Cliente.set("Rossi Mario");
            c.Colore.set(colore);
            c.ProvRes.set("ZZ");
            c.Veicolo.set("Autovettura");
            ASSERT_TRUE(f.append(c));
        }
    }
    mostra();
    // A position and an infringement that the import must leave alone. The recapito set here is
    // cleared because the chosen contract's recapito is empty.
    w->lblPosizione->setText("5");
    w->txtInfrazione->setText("Sosta");
    w->txtRecapito->setText("da togliere");
    modalScript.push_back([](QDialog *d) {
        auto *dlg = qobject_cast<TfrmImpContrattiRVD *>(d);
        // The editor names itself as the destination before the dialog runs.
        EXPECT_EQ(dlg->lblMemory->text(), "multe");
        dlg->btnApriClick();
        dlg->btnCercaClick();
        // Row 1 is the second contract, the one coloured Rosso.
        dlg->selectRow(1);
        dlg->lstRecordsDblClick();
        return 1;
    });
    w->cmdImportaClick();
    EXPECT_EQ(w->txtModello->text(), "Rosso");
    EXPECT_EQ(w->txtNumContratto->text(), "77");
    EXPECT_EQ(w->txtCliente->text(), "Rossi Mario");
    EXPECT_EQ(w->txtProvRes->currentText(), "ZZ");
    EXPECT_EQ(w->txtVeicolo->currentText(), "Autovettura");
    EXPECT_EQ(w->txtRecapito->text(), "");
    EXPECT_EQ(w->txtInfrazione->text(), "Sosta");
    EXPECT_EQ(w->lblPosizione->text(), "5");
}

// The letter is built from the boxes as they stand, saved or not.
TEST_F(MulteEditorTest, AppealLetterReadsTheUnsavedBoxes)
{
    mostra();
    w->txtEnteVerb->setText("Polizia {Locale}");
    w->txtFirma->setText("Luca Neri");
    // Answers queued in order for the message boxes the print path shows.
    answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
    modalScript.push_back([](QDialog *d) {
        auto *dlg = qobject_cast<TfrmStampaRicorso *>(d);
        dlg->btnStampaClick();
        // Returning the dialog's own result passes on what btnStampaClick decided.
        return dlg->result();
    });
    w->cmdStampaClick();
    const QByteArray doc = testsupport::readFile(file("Ricorso_contro_Multa.rtf"));
    // Braces are escaped for the RTF file, and the unsaved box values appear in it.
    EXPECT_TRUE(doc.contains("A: Polizia \\{Locale\\} di \\par"));
    EXPECT_TRUE(doc.contains("\\par \\f1 Luca Neri\\par \\f0"));
}

TEST_F(MulteEditorTest, HintsOfTheCommands)
{
    mostra();
    const std::pair<QWidget *, const char *> casi[] = {
        {w->cmdImporta, "Importa i dati dall'archivio annuale dei contratti di noleggio senza conducente."},
        {w->cmdStampa, "Esporta e stampa il ricorso corrente."},
        {w->cmdSospeso, "Visualizza l'elenco dei ricorsi in sospeso."},
        {w->cmdEsci, "Esci da questa schermata di lavoro."},
        {w->btnCodFisc, "Controlla il codice fiscale."},
        {w->chkSospeso, "Spunta questa casella per annotare che il ricorso contro la multa è in sospeso."},
    };
    for (const auto &[control, testo] : casi) {
        QTest::mouseMove(control);
        // A move event is also sent straight to the control; the hint it shows in panInfo is then
        // compared.
        QMouseEvent e(QEvent::MouseMove, QPointF(2, 2), control->mapToGlobal(QPointF(2, 2)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control, &e);
        EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(testo));
    }
}

class MulteMenuTest : public testsupport::RotalisTest
{
protected:
    void TearDown() override
    {
        // The screens made by createScreens are destroyed before the base fixture tears down.
        destroyScreens();
        RotalisTest::TearDown();
    }
};

TEST_F(MulteMenuTest, EleventhButtonOpensTheFineEditorAndClosingReturnsToTheMenu)
{
    createScreens();
    ASSERT_NE(frmMulte, nullptr);
    showMainMenu();
    // The eleventh menu button opens the fine editor in place of the menu.
    frmAvvio->imgAppClick(11);
    EXPECT_FALSE(frmMulte->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    frmMulte->close();
    EXPECT_TRUE(frmMulte->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}
