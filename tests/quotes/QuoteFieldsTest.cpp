/*
 * Tests for single quote fields: which keys the numeric and text boxes take, how numbers are
 * rewritten when a box is left, and where Enter moves the focus. They also cover what the issuer
 * buttons clear or open, how the customer lookup fills the customer block, the hover hints and
 * help, and the vehicle dialog. Keys, pastes and input-method text are sent to focused widgets.
 * Dialogs opened by a command go to the functions on modalScript, and their class names are
 * recorded in dialogsShown.
 */
#include "QuoteEditorFixture.h"

#include "customers/ClienteRecord.h"
#include "customers/Clienti.h"
#include "customers/frmTrovaClienti.h"
#include "dialogs/frmCodFisc.h"
#include "dialogs/frmGuida.h"
#include "dialogs/frmPartitaIva.h"
#include "quotes/frmDatiVeicolo.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>

namespace {

// Focus goes into the first box and then to the second, so the first box's focus-out handling
// runs.
void leave(QWidget *from, QWidget *to)
{
    from->setFocus(Qt::OtherFocusReason);
    to->setFocus(Qt::TabFocusReason);
}

// A commit-only input method event inserts the text without key events, the path composed
// characters take.
void compose(QWidget *box, const QString &commit)
{
    QInputMethodEvent e;
    e.setCommitString(commit);
    QApplication::sendEvent(box, &e);
}

} // namespace

TEST_F(QuoteEditorTest, NumericBoxesTakeDigitsAndTheCommaAndEmptyTheAmountsAtEveryKey)
{
    struct Case
    {
        const char *box;
        const char *typed;    // keys typed into the empty box
        const char *shown;    // the box afterwards
        const char *blanked;  // the line amount emptied ("" for the VAT box)
    } cases[] = {
        {"txtQuant03", "1a.-+ 2,5", "12,5", "txtImporto03"},
        {"txtQuant03", "1234567", "123456", "txtImporto03"},
        {"txtPercSconto03", "1x0,,5", "10,,5", "txtImporto03"},
        {"txtPrezzo03", "12,50e", "12,50", "txtImporto03"},
        {"txtPrezzo03", "12345678901", "1234567890", "txtImporto03"},
        {"txtPercIva", "2a2", "22", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        auto *box = ctl<QLineEdit>(c.box);
        box->clear();
        box->setFocus(Qt::OtherFocusReason);
        setText("txtImporto03", "9,00");
        setText("txtImporto01", "1,00");
        for (const char *t : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            setText(t, "5,00");
        // Home does not change the text, yet like any other key it empties the line's amount and
        // the totals.
        QTest::keyClick(box, Qt::Key_Home); // does nothing, but blanks all the same
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.shown);
        // The VAT box empties the five totals but leaves the line amounts alone.
        EXPECT_EQ(text("txtImporto03"), *c.blanked ? "" : "9,00");
        EXPECT_EQ(text("txtImporto01"), "1,00");
        for (const char *t : {"txtTotImponibile", "txtTotImposta", "txtTotIva", "txtTotEsente", "txtTotFattura"})
            EXPECT_EQ(text(t), "") << t;
    }
    // Pasted and composed text keep only digits and the comma.
    auto *q = ctl<QLineEdit>("txtQuant04");
    q->clear();
    q->setFocus(Qt::OtherFocusReason);
    QGuiApplication::clipboard()->setText("3 x4");
    q->paste();
    // Only the 5 of the composed "é5" is taken, completing "345" after the paste kept "34".
    compose(q, QStringLiteral("é5"));
    EXPECT_EQ(q->text(), "345");
    // Tab moves on without blanking anything.
    setText("txtImporto04", "2,00");
    // Tab leaves the box without emptying the line amount.
    QTest::keyClick(q, Qt::Key_Tab);
    EXPECT_EQ(text("txtImporto04"), "2,00");
}

TEST_F(QuoteEditorTest, LeavingANumericBoxNormalisesIt)
{
    struct Case
    {
        const char *box, *in, *out; // out: nullptr for a text that does not convert
    } cases[] = {
        {"txtQuant02", "007", "7"},      {"txtQuant02", "2,50", "2,5"},   {"txtPercSconto02", "22,000", "22"},
        {"txtQuant02", ",5", "0,5"},     {"txtQuant02", "5,", "5"},       {"txtQuant02", "0", "0"},
        {"txtQuant02", ",", "0"},        {"txtQuant02", "1,2,3", nullptr},     {"txtPercSconto02", ",,", nullptr},
        {"txtQuant02", "", ""},          {"txtPercIva", "22,123456", "22,1235"},
        {"txtPercIva", "9,99999", "10"}, {"txtPercIva", "0,00004", "0"},  {"txtPercIva", "0,00006", "0,0001"},
        {"txtPrezzo02", "", ""},         {"txtPrezzo02", "   ", ""},      {"txtPrezzo02", "12", "12,00"},
        {"txtPrezzo02", "12,5", "12,50"}, {"txtPrezzo02", "12,345", "12,345"},
        {"txtPrezzo02", "1,23456", "1,2346"}, {"txtPrezzo02", "0", "0,00"}, {"txtPrezzo02", "007", "7,00"},
        {"txtPrezzo02", ",5", "0,50"},   {"txtPrezzo02", "5,", "5,00"},   {"txtPrezzo02", ",", "0,00"},
        {"txtPrezzo02", "1,2,3", nullptr},
        // Written whole, longer than the box lets the user type.
        {"txtPrezzo02", "12345678,9", "12345678,90"},
    };
    QWidget *elsewhere = ctl("txtNote");
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.box) + " [" + c.in + "]");
        auto *box = ctl<QLineEdit>(c.box);
        messages.clear();
        box->setFocus(Qt::OtherFocusReason);
        // A valid text is put in by the program; an invalid one is typed over a held "4", so the
        // box has a value to restore.
        if (c.out) {
            box->setText(QString::fromUtf8(c.in));
        } else {
            // Typed over the value held, which comes back, told.
            box->setText(QStringLiteral("4"));
            box->selectAll();
            QTest::keyClicks(box, c.in);
        }
        // The control named like the box with "eff" in place of "txt" is visible only while the
        // box holds the focus.
        EXPECT_TRUE(ctl(QStringLiteral("eff") + QString::fromLatin1(c.box).mid(3))->isVisible());
        elsewhere->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(box->text(), c.out ? QString::fromUtf8(c.out) : QStringLiteral("4"));
        // An invalid text brings back "4" and exactly one message; a valid one brings none.
        EXPECT_EQ(messages.size(), c.out ? 0u : 1u);
        EXPECT_FALSE(ctl(QStringLiteral("eff") + QString::fromLatin1(c.box).mid(3))->isVisible());
    }
}

TEST_F(QuoteEditorTest, EnterMovesAlongTheChains)
{
    struct Case
    {
        const char *from, *to;
    } cases[] = {
        {"txtQuant07", "txtCodice07"}, {"txtCodice07", "txtDesc07"},     {"txtDesc07", "txtPrezzo07"},
        {"txtPrezzo07", "txtPercSconto07"}, {"txtPercSconto07", "chkEs07"}, {"txtPercIva", "txtNote"},
        {"txtNote", "txtDitta"},       {"txtRiferimenti", "txtNumFatt"}, {"txtLibero02", "txtCliente"},
        {"txtProvDitta", "txtIvaDitta"}, {"txtIban", "txtNote"},
    };
    for (const Case &c : cases) {
        ctl(c.from)->setFocus(Qt::OtherFocusReason);
        // Only the quantity boxes get "007", so the check after the loop shows that leaving by
        // Enter normalises too.
        if (QString::fromLatin1(c.from).startsWith("txtQuant"))
            ctl<QLineEdit>(c.from)->setText("007");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusName(), c.to) << c.from;
    }
    EXPECT_EQ(text("txtQuant07"), "7"); // the box left by Enter was normalised
    // The header fields form one closed cycle of 23.
    QStringList visited;
    ctl("txtDitta")->setFocus(Qt::OtherFocusReason);
    // Twenty-three presses from txtDitta must visit 23 different fields and land on txtDitta
    // again.
    for (int i = 0; i < 23; ++i) {
        visited << focusName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(focusName(), "txtDitta");
    visited.removeDuplicates();
    EXPECT_EQ(visited.size(), 23);
}

TEST_F(QuoteEditorTest, TextFieldsFilterAndUpperCaseWhatIsTyped)
{
    struct Case
    {
        const char *box, *typed, *shown;
    } cases[] = {
        {"txtDesc01", "èÉ&/£<>a", "a"},
        {"txtDesc01", "e'°ãß\\\"", "e'°ãß\\\""},
        {"txtIvaCliente", "12a4 -", "124"},
        {"txtIban", "ab c", "ABC"},
        {"txtIban", "it 60x", "IT60X"}, // a trailing blank vanishes as typed
        {"txtCodFiscCliente", "àx", "àX"},
        {"txtProvCliente", "rm", "RM"},
        {"txtProvDitta", "zzz", "ZZ"},
        {"txtCapCliente", "A-1", "A-1"},
        {"txtNumFatt", "12/B", "12/B"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.box);
        QWidget *box = ctl(c.box);
        setText(c.box, "");
        box->setFocus(Qt::OtherFocusReason);
        type(QString::fromUtf8(c.typed));
        EXPECT_EQ(text(c.box), QString::fromUtf8(c.shown));
    }
    // The VAT-number boxes: Home does nothing, Backspace works.
    auto *iva = ctl<QLineEdit>("txtIvaDitta");
    iva->setText("124");
    iva->setFocus(Qt::OtherFocusReason);
    iva->end(false);
    // Home is ignored, so the cursor stays at the end and Backspace removes the last digit.
    QTest::keyClick(iva, Qt::Key_Home);
    QTest::keyClick(iva, Qt::Key_Backspace);
    EXPECT_EQ(iva->text(), "12");

    // Text put in by the program is kept until the user types; leaving the
    // customer's province upper-cases it, the issuer's does not.
    setText("txtProvCliente", "rm");
    setText("txtProvDitta", "rm");
    setText("txtIban", " it ");
    // Only leaving the customer province upper-cases it; the issuer province and the Iban keep
    // their text.
    leave(ctl("txtProvCliente"), ctl("txtNote"));
    leave(ctl("txtProvDitta"), ctl("txtNote"));
    EXPECT_EQ(text("txtProvCliente"), "RM");
    EXPECT_EQ(text("txtProvDitta"), "rm");
    EXPECT_EQ(text("txtIban"), " it ");

    // A province box that takes the focus has no code selected: Down shows AG.
    auto *prov = ctl<QComboBox>("txtProvCliente");
    prov->setCurrentIndex(prov->findText("RM"));
    ctl("txtNote")->setFocus(Qt::OtherFocusReason);
    // Taking the focus clears the selected index but keeps the text.
    prov->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(prov->currentIndex(), -1);
    EXPECT_EQ(prov->currentText(), "RM");
    // With no index selected, Down goes to the first list entry.
    QTest::keyClick(prov, Qt::Key_Down);
    EXPECT_EQ(prov->currentText(), "AG");
    EXPECT_EQ(prov->count(), 112);
}

TEST_F(QuoteEditorTest, IssuerCommandsAndTheTaxCodeRule)
{
    for (const char *c : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                          "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtPagamento", "txtBanca", "txtIban",
                          "txtPercIva"})
        setText(c, "x");
    // The issuer clear empties the nine name and address fields and keeps payment, bank, Iban and
    // VAT rate.
    QTest::mouseClick(ctl<QToolButton>("btnCancDitta"), Qt::LeftButton);
    for (const char *c : {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta", "txtIvaDitta",
                          "txtCodFiscDitta", "txtLibero01", "txtLibero02"})
        EXPECT_EQ(text(c), "") << c;
    for (const char *c : {"txtPagamento", "txtBanca", "txtIban", "txtPercIva"})
        EXPECT_EQ(text(c), "x") << c;
    EXPECT_EQ(focusName(), "txtDitta");

    setText("txtData", "01/01/2020");
    QTest::mouseClick(ctl<QToolButton>("impOggi"), Qt::LeftButton);
    EXPECT_EQ(text("txtData"), "12/12/2026");

    struct Case
    {
        const char *button, *field, *value;
        const char *dialog, *handed;
    } cases[] = {
        {"btnCodFiscCliente", "txtCodFiscCliente", "  ", "frmCodFisc", ""},
        {"btnCodFiscCliente", "txtCodFiscCliente", " 01234567890 ", "frmPartitaIva", "01234567890"},
        {"btnCodFiscDitta", "txtCodFiscDitta", "RSSMRA80A01H501U", "frmCodFisc", "RSSMRA80A01H501U"},
        {"btnIvaCliente", "txtIvaCliente", "", "frmPartitaIva", ""},
        {"btnIvaDitta", "txtIvaDitta", "123", "frmPartitaIva", "123"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        setText(c.field, c.value);
        QString handed;
        // Reads the code handed to whichever check dialog opens, then cancels it.
        modalScript.push_back([&](QDialog *d) {
            if (auto *cf = qobject_cast<TfrmCodFisc *>(d))
                handed = cf->txtCodFisc->text();
            if (auto *pi = qobject_cast<TfrmPartitaIva *>(d))
                handed = pi->txtPartitaIva->text();
            return int(QDialog::Rejected);
        });
        QTest::mouseClick(ctl<QToolButton>(c.button), Qt::LeftButton);
        ASSERT_FALSE(dialogsShown.empty());
        EXPECT_EQ(dialogsShown.back(), c.dialog);
        EXPECT_EQ(handed, c.handed);
    }
}

TEST_F(QuoteEditorTest, TheCustomerLookupHandsTheCustomerBack)
{
    ClienteRecord c{};
    c.Cognome.set("Bianchi");
    c.Nome.set("Anna");
    c.IndirizzoRes.set("Via Roma 1");
    c.CapRes.set("00184");
    c.ComuneRes.set("Roma");
    c.ProvRes.set("RM");
    c.CodFisc.set("BNCNNA80A41H501X");
    c.PartitaIva.set("01234567890");
    {
        TypedRecordFile<ClienteRecord> f(clienti::archivePath());
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(c));
    }
    setText("txtRiferimenti", "sig. Verdi");
    setText("txtQuant01", "3");
    QString tag;
    modalScript.push_back([&](QDialog *d) {
        // The script runs the dialog's search, picks the first row and confirms it by double
        // click, as a user would.
        auto *dlg = static_cast<TfrmTrovaClienti *>(d);
        tag = dlg->lblMemory->text();
        dlg->btnCercaClick();
        dlg->selectRow(0);
        dlg->lstRecordsDblClick();
        return int(QDialog::Accepted);
    });
    QTest::mouseClick(ctl<QToolButton>("impCliente"), Qt::LeftButton);
    EXPECT_EQ(dialogsShown.back(), "frmTrovaClienti");
    EXPECT_EQ(tag, "preventivi");
    const std::pair<const char *, const char *> expected[] = {
        {"txtCliente", "Bianchi Anna"}, {"txtViaCliente", "Via Roma 1"}, {"txtCapCliente", "00184"},
        {"txtCittaCliente", "Roma"},    {"txtProvCliente", "RM"},       {"txtCodFiscCliente", "BNCNNA80A41H501X"},
        {"txtIvaCliente", "01234567890"}, {"txtRiferimenti", "sig. Verdi"}, {"txtQuant01", "3"},
    };
    for (const auto &[name, value] : expected)
        EXPECT_EQ(text(name), QString::fromUtf8(value)) << name;
}

TEST_F(QuoteEditorTest, HintsAndHelp)
{
    // Sends the mouse-enter event that the form uses to show a control's hint.
    const auto hover = [](QWidget *x) {
        QEvent e(QEvent::Enter);
        QApplication::sendEvent(x, &e);
    };
    struct Case
    {
        const char *control, *hint;
    } cases[] = {
        {"cmdSalva", "Salva o aggiorna il preventivo corrente."},
        {"cmdPrimo", "Visualizza il primo preventivo in archivio."},
        {"cmdUltimo", "Visualizza l'ultimo preventivo in archivio."},
        {"cmdNumerazione", "Imposta il numero iniziale per la numerazione dei preventivi."},
        {"chkEs12", "Contrassegna come articolo esente da IVA."},
        {"impMag30", "Importa i dati dal listino tariffe."},
        {"imgAvanti_A", "Visualizza i prossimi cinque articoli."},
        {"imgIndietro_F", "Visualizza i cinque articoli precedenti."},
        {"cmdCalcola", "Effettua il calcolo dei totali."},
        {"btnCodFiscDitta", "Controlla il codice fiscale."},
    };
    for (const Case &c : cases) {
        hover(ctl(c.control));
        EXPECT_EQ(w->panInfo->text(), QString::fromUtf8(c.hint)) << c.control;
    }
    // An edit box keeps the previous hint, so the tax-code hint from the last case stays.
    hover(ctl("txtCliente")); // an edit box leaves the hint
    EXPECT_EQ(w->panInfo->text(), "Controlla il codice fiscale.");
    // The page frame clears the hint.
    hover(ctl("grpPage01"));
    EXPECT_EQ(w->panInfo->text(), "");

    QString title, body;
    modalScript.push_back([&](QDialog *d) {
        if (auto *g = qobject_cast<TfrmGuida *>(d)) {
            title = g->lblTitolo->text();
            body = g->txtGuida->toPlainText();
        }
        return int(QDialog::Rejected);
    });
    QTest::mouseClick(ctl<QToolButton>("cmdGuida"), Qt::LeftButton);
    EXPECT_EQ(title, "App Emissione Preventivi");
    EXPECT_TRUE(body.startsWith("L'app Emissione Preventivi è studiata per"));
}

TEST_F(QuoteEditorTest, VehicleDataGoesThroughItsDialog)
{
    const char *labels[] = {"memVeicolo", "memMarca", "memColore", "memImmatricolazione", "memAlimentazione",
                            "memTarga"};
    const char *boxes[] = {"txtVeicolo", "txtMarca", "txtColore", "txtImmatricolazione", "txtAlimentazione",
                           "txtTarga"};
    // The stored vehicle values carry blanks on both sides, so the test can see trimming in both
    // directions.
    for (int i = 0; i < 6; ++i)
        setText(labels[i], QStringLiteral(" old %1 ").arg(i));
    struct Case
    {
        const char *tag; // nullptr: Annulla
        bool written;
    } cases[] = {{nullptr, false}, {"altro", false}, {"preventivi", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tag ? c.tag : "Annulla");
        QStringList filled;
        QString focus;
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmDatiVeicolo *>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg)
                return int(QDialog::Rejected);
            EXPECT_EQ(dlg->lblMemory->text(), "preventivi");
            dlg->show();
            QApplication::setActiveWindow(dlg);
            for (int i = 0; i < 6; ++i) {
                auto *box = dlg->findChild<QLineEdit *>(boxes[i]);
                // Records what the dialog received before overwriting it with padded new values.
                filled << box->text();
                box->setText(QStringLiteral("  new %1  ").arg(i));
            }
            // Enter in the last box goes back to the first and presses nothing.
            dlg->txtTarga->setFocus();
            QTest::keyClick(dlg->txtTarga, Qt::Key_Return);
            // Enter in the plate box must move the focus to the first box and leave the dialog
            // open.
            focus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
            if (!c.tag) {
                dlg->btnAnnulla->click();
                return dlg->result();
            }
            dlg->lblMemory->setText(c.tag);
            dlg->btnApplica->click();
            return dlg->result();
        });
        w->cmdDatiComputerClick();
        EXPECT_EQ(focus, "txtVeicolo");
        EXPECT_EQ(filled.size(), 6);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(text(labels[i]), c.written ? QStringLiteral("new %1").arg(i) : QStringLiteral(" old %1 ").arg(i));
        if (!c.written)
            EXPECT_EQ(filled.value(0), "old 0"); // filled trimmed
    }
}
