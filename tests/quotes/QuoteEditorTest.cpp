/*
 * Tests for the quote editor as a whole: issuer defaults kept in the settings file, clearing, new
 * numbers, saving with its checks, browsing by the position label, pages of lines and date
 * completion. Each test drives the form through its command slots or widgets. It then checks three
 * things: the messages the fixture collects, the text of controls read by name, and the records in
 * the year file. Dialogs are not shown. The function pushed onto modalScript receives the dialog
 * and returns its result.
 */
#include "QuoteEditorFixture.h"

#include "dialogs/frmNumerazione.h"
#include "platform/IniFile.h"
#include "quotes/Preventivi.h"

#include <QClipboard>
#include <QFile>
#include <QTest>

#include <cstring>

using namespace preventivi;

namespace {
// Error text expected when a record cannot be read or the archive cannot be written, shared by the
// numbering and browsing tests.
const QString kAccesso = QStringLiteral("Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
                                        "Accertarsi di possedere i privilegi di scrittura nella cartella di "
                                        "installazione del programma.");
// Parallel to kIssuerKeys: control i is saved under key i of the "Ditta Emittente" section.
const char *kIssuerControls[] = {"txtDitta", "txtViaDitta", "txtCapDitta", "txtCittaDitta", "txtProvDitta",
                                 "txtIvaDitta", "txtCodFiscDitta", "txtLibero01", "txtLibero02", "txtPagamento",
                                 "txtBanca", "txtIban", "txtPercIva"};
// The tests expect this exact order from readSectionKeys, so reordering here changes what they
// check.
const char *kIssuerKeys[] = {"Nome", "Indirizzo", "CAP", "Comune", "Provincia", "Partita IVA", "Codice Fiscale",
                             "Campo Libero 1", "Campo Libero 2", "Pagamento", "Banca Appoggio", "Iban", "Aliquota Iva"};
} // namespace

TEST_F(QuoteEditorTest, IssuerDefaultsComeFromTheSettingsFileAndGoBackOnClose)
{
    // First run: no settings file, every default empty; closing writes all
    // thirteen keys.
    for (const char *c : kIssuerControls)
        EXPECT_EQ(text(c), "") << c;
    // Closing the form is what writes the issuer section, even when every value is empty.
    w->close();
    platform::IniFile ini(file("Rotalis.ini"));
    QStringList keys;
    for (const char *k : kIssuerKeys)
        keys << QString::fromLatin1(k);
    EXPECT_EQ(ini.readSectionKeys("Ditta Emittente"), keys);

    // Values shown as read (a province outside the list included); closing
    // writes what the fields then show, trimmed.
    for (int i = 0; i < 13; ++i)
        ASSERT_TRUE(ini.writeString("Ditta Emittente", kIssuerKeys[i], QStringLiteral("v%1").arg(i)));
    // "rmx" is not a province in the list, so this checks that the box shows text that no list
    // entry matches.
    ASSERT_TRUE(ini.writeString("Ditta Emittente", "Provincia", "rmx"));
    // Showing the form again reads the section anew, picking up the values written just above.
    w->show();
    EXPECT_EQ(text("txtDitta"), "v0");
    EXPECT_EQ(text("txtProvDitta"), "rmx");
    EXPECT_EQ(text("txtPercIva"), "v12");
    // The leading and trailing blanks must be dropped before the value is written.
    setText("txtDitta", "  Noleggi Rossi srl  ");
    setText("txtIban", "");
    w->close();
    EXPECT_EQ(ini.readString("Ditta Emittente", "Nome"), "Noleggi Rossi srl");
    // The default "missing" tells an empty stored value apart from an absent key, so this proves
    // the key is still written.
    EXPECT_EQ(ini.readString("Ditta Emittente", "Iban", "missing"), "");
    EXPECT_EQ(ini.readString("Ditta Emittente", "Provincia"), "rmx");
}

TEST_F(QuoteEditorTest, PastedLineBreakInAFreeFieldStaysOnItsSettingsLine)
{
    // Two lines pasted into "Campo libero 1" are stored as one settings line,
    // so the next opening shows the whole text and the keys after it survive.
    QLineEdit *box = ctl<QLineEdit>("txtLibero01");
    QTest::mouseClick(box, Qt::LeftButton);
    // The CR and the LF each end up as one blank, which is why the stored text holds two spaces
    // before "Fax".
    QApplication::clipboard()->setText(QStringLiteral("Tel. 0541 000000\r\nFax 0541 111111"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    setText("txtLibero02", "info");
    w->close();
    const QByteArray ini = testsupport::readFile(file("Rotalis.ini"));
    // The raw bytes are checked so a line break leaking into the value would show as a broken key
    // line. The key that follows must still start its own line.
    EXPECT_TRUE(ini.contains("\r\nCampo Libero 1=Tel. 0541 000000  Fax 0541 111111\r\nCampo Libero 2=info\r\n"))
        << ini.toStdString();
    w->show();
    EXPECT_EQ(text("txtLibero01"), "Tel. 0541 000000  Fax 0541 111111");
    EXPECT_EQ(text("txtLibero02"), "info");
}

TEST_F(QuoteEditorTest, ClearingEmptiesTheQuoteAndKeepsTheIssuer)
{
    setText("txtDitta", "Ditta");
    setText("txtProvDitta", "RM");
    setText("txtPercIva", "22");
    setText("txtPagamento", "Bonifico");
    setText("txtCliente", "Rossi");
    setText("txtProvCliente", "MI");
    setText("memTarga", "5");
    setText("txtQuant18", "2");
    setText("txtImporto18", "4,00");
    setText("txtTotFattura", "4,00");
    ctl<QCheckBox>("chkEs30")->setChecked(true);
    ctl<QCheckBox>("chkSaldata")->setChecked(true);
    // A position and page 4 are set first so the clear can be seen to empty the label and return
    // to page 1.
    w->lblPosizione->setText("4");
    w->vaiAPagina(4);
    w->PulisciScheda();
    for (const char *c : {"txtCliente", "txtProvCliente", "memTarga", "txtQuant18", "txtImporto18", "txtImporto01",
                          "txtTotFattura", "txtTotImponibile", "lblPosizione"})
        EXPECT_EQ(text(c), "") << c;
    EXPECT_FALSE(ctl<QCheckBox>("chkEs30")->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>("chkSaldata")->isChecked());
    EXPECT_EQ(text("txtDitta"), "Ditta");
    EXPECT_EQ(text("txtProvDitta"), "RM");
    // The issuer province keeps its text, but no list entry is selected.
    EXPECT_EQ(ctl<QComboBox>("txtProvDitta")->currentIndex(), -1);
    EXPECT_EQ(text("txtPercIva"), "22");
    EXPECT_EQ(text("txtPagamento"), "Bonifico");
    EXPECT_EQ(w->paginaVisibile(), 1);
    EXPECT_TRUE(focused("txtCliente"));
}

TEST_F(QuoteEditorTest, NewQuoteNumbersFromTheStartAndTheStoredQuotes)
{
    struct Case
    {
        const char *start; // nullptr: no key
        int stored;
        const char *number;
        bool error;
    } cases[] = {
        {nullptr, 0, "1", false}, {"100", 3, "103", false}, {"   ", 2, "3", false}, {"abc", 1, "", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.start ? c.start : "(none)");
        // Both files are removed per case so the start key and the record count of one case cannot
        // reach the next.
        QFile::remove(file("2026.pre"));
        QFile::remove(file("Rotalis.ini"));
        if (c.start)
            ASSERT_TRUE(platform::IniFile(file("Rotalis.ini")).writeString("Numerazione Preventivi", "Inizio", c.start));
        storeQuotes(c.stored);
        setText("txtCliente", "shown before");
        w->lblPosizione->setText("2");
        messages.clear();
        w->cmdNuovoClick();
        // The year file exists after the command even in the error case.
        EXPECT_TRUE(QFile::exists(file("2026.pre")));
        EXPECT_EQ(text("txtNumFatt"), c.number);
        // 12/12/2026 is the same date the impOggi button writes, so a new quote is dated with it.
        // In the error case the date stays empty.
        EXPECT_EQ(text("txtData"), c.error ? "" : "12/12/2026");
        EXPECT_EQ(text("txtCliente"), ""); // cleared in every case
        EXPECT_EQ(text("lblPosizione"), "");
        if (c.error) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, platform::MsgKind::Error);
            EXPECT_EQ(messages[0].text, kAccesso);
        } else {
            EXPECT_TRUE(messages.empty());
            EXPECT_TRUE(focused("txtCliente"));
        }
    }
}

TEST_F(QuoteEditorTest, NumberingCommandOpensTheDialogOnTheQuoteNumbering)
{
    QString tag, caption;
    // Receives the dialog instead of showing it, reads its tag and caption, and cancels it.
    modalScript.push_back([&](QDialog *d) {
        auto *n = qobject_cast<TfrmNumerazione *>(d);
        EXPECT_NE(n, nullptr);
        if (n) {
            tag = n->lblMemory->text();
            caption = n->windowTitle();
        }
        return int(QDialog::Rejected);
    });
    w->cmdNumerazioneClick();
    EXPECT_EQ(tag, "preventivi");
    EXPECT_EQ(caption, " Impostazione inizio numerazione preventivi");
}

TEST_F(QuoteEditorTest, SaveChecksComeInOrderAndTouchNoFile)
{
    struct Case
    {
        const char *cliente, *numero, *data;
        const char *message; // start of the warning
        const char *focus;
    } cases[] = {
        {"", "", "", "Attenzione: per salvare la scheda è necessario indicare il nome o la ragione sociale del cliente.",
         "txtCliente"},
        {"   ", "1", "01/01/2026", "Attenzione: per salvare la scheda è necessario indicare il nome", "txtCliente"},
        {"Rossi", " ", "", "Attenzione: per salvare la scheda è necessario indicare il numero del preventivo.",
         "txtNumFatt"},
        {"Rossi", "1", "  ", "Attenzione: per salvare la scheda è necessario indicare la data del preventivo.",
         "txtData"},
        {"Rossi", "1", "31/02/2024", "Attenzione: la data indicata non esiste.\n\r\n\rPer poter salvare la scheda",
         "txtData"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        setText("txtCliente", QString::fromUtf8(c.cliente));
        setText("txtNumFatt", QString::fromUtf8(c.numero));
        setText("txtData", QString::fromUtf8(c.data));
        messages.clear();
        w->cmdSalvaClick();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
        EXPECT_TRUE(messages[0].text.startsWith(QString::fromUtf8(c.message))) << messages[0].text.toStdString();
        EXPECT_TRUE(focused(c.focus)) << focusName().toStdString();
        // A refused save must not even create the year file.
        EXPECT_FALSE(QFile::exists(file("2026.pre")));
        EXPECT_EQ(text("lblPosizione"), "");
    }
}

TEST_F(QuoteEditorTest, SaveAppendsThenOverwritesWithTheTotalsOfTheLines)
{
    setText("txtCliente", "Rossi Mario");
    setText("txtNumFatt", "7");
    setText("txtData", "01/03/2026");
    setText("txtPercIva", "22");
    setText("txtQuant01", "2");
    setText("txtPrezzo01", "10,05");
    setText("txtPrezzo27", "5,5"); // a line on a hidden page counts too
    ctl<QCheckBox>("chkEs27")->setChecked(true);
    ctl<QCheckBox>("chkSaldata")->setChecked(true);
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(lastKind(), platform::MsgKind::Information);
    EXPECT_EQ(text("lblPosizione"), "1");
    EXPECT_EQ(text("txtImporto01"), "20,10");
    EXPECT_EQ(text("txtQuant27"), "1");
    // The total is 2 × 10,05 = 20,10 taxable, plus 22% VAT of 4,422 rounded to 4,42, plus 5,50
    // exempt, giving 30,02.
    EXPECT_EQ(text("txtTotFattura"), "30,02");
    PreventivoRecord r = stored(1);
    EXPECT_EQ(r.Cliente.get(), "Rossi Mario");
    EXPECT_EQ(r.Importo[0].get(), "20,10");
    EXPECT_EQ(r.Importo[26].get(), "5,50");
    EXPECT_EQ(r.Es[26].get(), "Sì");
    EXPECT_EQ(r.Es[0].get(), "No");
    EXPECT_EQ(r.TotImponibile.get(), "20,10");
    EXPECT_EQ(r.TotImposta.get(), "4,42");
    EXPECT_EQ(r.TotEsente.get(), "5,50");
    EXPECT_EQ(r.TotPreventivo.get(), "30,02");
    // Sospeso is "Sì" because chkSaldata was ticked.
    EXPECT_EQ(r.Sospeso.get(), "Sì");

    // A line changed after the last run: the save recomputes; the same quote
    // is written over record 1.
    setText("txtQuant01", "3");
    // Position label "1" makes the second save write over record 1 rather than append.
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(text("lblPosizione"), "1");
    // One record's worth of bytes remains, showing no second record was added.
    EXPECT_EQ(QFile(file("2026.pre")).size(), 4906);
    // The save recomputes the line from the changed quantity: 3 × 10,05 = 30,15.
    EXPECT_EQ(stored(1).Importo[0].get(), "30,15");
}

TEST_F(QuoteEditorTest, ACalculationThatFailsOrATooLongAmountStoresNothing)
{
    struct Case
    {
        const char *quant, *prezzo, *iva;
        const char *message; // part of the warning
        const char *focus;
    } cases[] = {
        {"1", "1,2,3", "22", "il prezzo indicato alla riga 2", "txtPrezzo02"},
        {"1", "3", "2,2,", "l'aliquota IVA indicata", "txtPercIva"},
        {"999999", "9999,99", "22", "\"Importo tot. della riga 2\"", "txtQuant02"},
        {"1", "1", "9999999999", "\"Tot. imposta\"", "txtPercIva"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message);
        w->PulisciScheda();
        setText("txtCliente", "Rossi");
        setText("txtNumFatt", "1");
        setText("txtData", "01/03/2026");
        setText("txtQuant02", c.quant);
        setText("txtPrezzo02", c.prezzo);
        setText("txtPercIva", c.iva);
        // Page 3 is shown before saving, so the focus checks prove the save goes back to a box on
        // page 1.
        w->vaiAPagina(3);
        messages.clear();
        w->cmdSalvaClick();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
        EXPECT_TRUE(messages[0].text.startsWith("Attenzione: "));
        EXPECT_TRUE(messages[0].text.contains(QString::fromUtf8(c.message))) << messages[0].text.toStdString();
        EXPECT_EQ(focusName(), c.focus);
        EXPECT_FALSE(QFile::exists(file("2026.pre")));
        EXPECT_EQ(text("lblPosizione"), "");
    }
    // The Calcola button itself still shows zero totals for a bad value.
    w->cmdCalcolaClick();
    // 1,00 + 99999999,99 = 100000000,99.
    EXPECT_EQ(text("txtTotFattura"), "100000000,99"); // the last case computes
    setText("txtPrezzo02", "x");
    // With a price that is not a number, Calcola shows zero totals.
    w->cmdCalcolaClick();
    EXPECT_EQ(text("txtTotFattura"), "0,00");
    EXPECT_EQ(text("txtTotImponibile"), "0,00");
}

TEST_F(QuoteEditorTest, BrowsingFollowsThePositionLabel)
{
    w->cmdAvantiClick();
    EXPECT_EQ(lastMessage(), "L'archivio non contiene nessuna scheda.");
    EXPECT_EQ(lastKind(), platform::MsgKind::Information);
    // Even the empty-archive message leaves an empty year file behind.
    EXPECT_TRUE(QFile::exists(file("2026.pre")));
    // Three records "Cliente 1".."Cliente 3", written after the editor first opened the file.
    storeQuotes(3);
    struct Step
    {
        void (TfrmPreventivi::*command)();
        const char *labelBefore; // nullptr: as the last step left it
        const char *labelAfter, *cliente;
    } steps[] = {
        {&TfrmPreventivi::cmdAvantiClick, "", "1", "Cliente 1"},
        {&TfrmPreventivi::cmdIndietroClick, "", "1", "Cliente 1"},
        {&TfrmPreventivi::cmdIndietroClick, nullptr, "1", "Cliente 1"}, // at the first: nothing
        {&TfrmPreventivi::cmdUltimoClick, nullptr, "3", "Cliente 3"},
        {&TfrmPreventivi::cmdAvantiClick, nullptr, "3", "Cliente 3"}, // at the last: nothing
        {&TfrmPreventivi::cmdIndietroClick, nullptr, "2", "Cliente 2"},
        {&TfrmPreventivi::cmdPrimoClick, nullptr, "1", "Cliente 1"},
    };
    for (const Step &s : steps) {
        if (s.labelBefore)
            w->lblPosizione->setText(s.labelBefore);
        (w->*s.command)();
        EXPECT_EQ(text("lblPosizione"), s.labelAfter);
        EXPECT_EQ(text("txtCliente"), s.cliente);
    }
    EXPECT_TRUE(messages.size() == 1u); // only the empty archive spoke

    // A label beyond the end of a file shortened behind the editor: next does
    // nothing, previous from 5 cannot read 4 and leaves the controls.
    w->lblPosizione->setText("5");
    w->cmdAvantiClick();
    EXPECT_EQ(messages.size(), 1u);
    // From 5, previous tries to read record 4, which fails with the access error. The label and
    // the fields keep what record 1 put there.
    w->cmdIndietroClick();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].kind, platform::MsgKind::Error);
    EXPECT_EQ(messages[1].text, kAccesso);
    EXPECT_EQ(text("lblPosizione"), "5");
    EXPECT_EQ(text("txtCliente"), "Cliente 1");
}

TEST_F(QuoteEditorTest, AStoredFlagThatIsNeitherYesNorNoLeavesTheBox)
{
    storeQuotes(2);
    {
        // Quote 2: line 04's flag bytes zeroed.
        QFile f(file("2026.pre"));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // 4906 is the offset where the second record starts, matching the one-record file size
        // checked in the save test.
        f.seek(4906 + 4496 + 3 * 3);
        f.write(QByteArray(3, '\0'));
    }
    w->cmdPrimoClick();
    EXPECT_TRUE(ctl<QCheckBox>("chkEs04")->isChecked());
    setText("txtTotFattura", "99,99");
    w->cmdAvantiClick();
    EXPECT_EQ(text("lblPosizione"), "2");
    // Quote 2 stored its flag as not exempt, but the zeroed bytes are neither value, so the box
    // keeps the tick left by quote 1.
    EXPECT_TRUE(ctl<QCheckBox>("chkEs04")->isChecked());
    // Loading a record replaces the totals with the stored ones (empty here) and does not
    // recompute them.
    EXPECT_EQ(text("txtTotFattura"), ""); // shown as stored, nothing recomputed
}

TEST_F(QuoteEditorTest, PagesShowFiveLinesEachAndArrowsMoveTheFocus)
{
    const auto visible = [this] {
        int n = 0;
        // Counts the page frames not hidden; exactly one must be visible after each arrow.
        for (QFrame *p : w->grpPage)
            n += p->isHidden() ? 0 : 1;
        return n;
    };
    setText("txtQuant17", "4");
    for (int p = 1; p <= 5; ++p) {
        QTest::mouseClick(w->imgAvanti[std::size_t(p - 1)], Qt::LeftButton);
        EXPECT_EQ(w->paginaVisibile(), p + 1);
        EXPECT_EQ(visible(), 1);
        // The focus lands on the quantity box nomeRiga names for index p * 5, e.g. index 5 after
        // the first arrow on page 1.
        EXPECT_EQ(focusName(), nomeRiga("txtQuant", p * 5));
    }
    // The forward arrow of page 6 does nothing, as the backward arrow of page 1 does below.
    QTest::mouseClick(w->imgAvanti[5], Qt::LeftButton); // inert
    EXPECT_EQ(w->paginaVisibile(), 6);
    for (int p = 6; p >= 2; --p) {
        QTest::mouseClick(w->imgIndietro[std::size_t(p - 1)], Qt::LeftButton);
        EXPECT_EQ(w->paginaVisibile(), p - 1);
        EXPECT_EQ(visible(), 1);
        EXPECT_EQ(focusName(), nomeRiga("txtQuant", (p - 2) * 5));
    }
    QTest::mouseClick(w->imgIndietro[0], Qt::LeftButton); // inert
    EXPECT_EQ(w->paginaVisibile(), 1);
    EXPECT_EQ(text("txtQuant17"), "4");
    EXPECT_TRUE(ctl("grpPage04")->isAncestorOf(ctl("txtQuant17")));
}

// A date typed short ("1/2/25", "1/2") is written out in full in its box
// before the quote is stored, also when Salva is pressed from the box.
TEST_F(QuoteEditorTest, AShortDateIsStoredInFull)
{
    struct Case
    {
        const char *typed, *stored;
    };
    // "7/3" takes the year 2026; a two-digit year "25" becomes 2025; outer blanks are dropped.
    const Case cases[] = {{"1/2/25", "01/02/2025"}, {"7/3", "07/03/2026"}, {" 15/11/2024 ", "15/11/2024"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        setText("txtCliente", "Rossi Mario");
        setText("txtNumFatt", "7");
        setText("txtData", "");
        // The date keeps the focus while Salva runs, so the completion must happen without the box
        // being left.
        ctl("txtData")->setFocus(Qt::OtherFocusReason);
        // type() sends real key events, so the date box's own key handling sees each character.
        type(QString::fromUtf8(c.typed));
        w->cmdSalvaClick();
        EXPECT_EQ(text("txtData"), c.stored);
        EXPECT_EQ(stored(1).Data.get(), c.stored);
    }
}
