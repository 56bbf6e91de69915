// The four identifier checks as the user meets them: chosen from the editor's
// field, typed or pasted into, checked, closed or kept open.
#include "dialogs/Verifiche.h"
#include "dialogs/frmCarta.h"
#include "dialogs/frmCodFisc.h"
#include "dialogs/frmIban.h"
#include "dialogs/frmPartitaIva.h"
#include "dialogs/ui/VerificaCodice.h"
#include "support/TestSupport.h"
#include "Printers.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

using platform::MsgKind;

// Fixture for the four check dialogs. Each test queues one entry on the inherited modalScript to
// drive the dialog that a Verifica* call shows. It then reads the inherited messages list for the
// verdict the user would have seen.
class CheckDialogs : public testsupport::RotalisTest
{
protected:
    // Parent handed to every Verifica* call; the fixture never shows it.
    QWidget owner;

    // Runs `open` (which shows a dialog through execModal); the dialog is
    // handed to `drive`. Returns whether the dialog was still open when
    // `drive` ended.
    template <typename Dialog>
    bool withDialog(std::function<void()> open, std::function<void(Dialog *)> drive)
    {
        // The script entry captures this local and `drive` by reference, so it must be consumed
        // inside `open()`; the empty-script check below makes sure it was.
        bool stillOpen = false;
        modalScript.push_back([&](QDialog *d) {
            // A dialog of another class makes the cast null: the failure names the dialog's
            // objectName and `drive` is skipped, so the rest of the test still runs.
            auto *dlg = qobject_cast<Dialog *>(d);
            EXPECT_NE(dlg, nullptr) << d->objectName().toStdString();
            if (dlg)
                drive(dlg);
            // Read after `drive` has returned. A button that closes the dialog has already hidden
            // it, so false means a click closed it and true means a verdict kept it open for
            // retyping.
            stillOpen = d->isVisible();
            // The dialog's own result code becomes what the modal show returns to the code under
            // test.
            return d->result();
        });
        // `open` must cause exactly one modal show, which the entry queued above answers.
        open();
        EXPECT_TRUE(modalScript.empty());
        return stillOpen;
    }
};

// The field's text is trimmed, and only exactly eleven digits open the VAT number check. Empty or
// blank text, a letter, or a blank inside the digits ("00743 110157", twelve characters) opens the
// tax code check with the trimmed text.
TEST_F(CheckDialogs, TaxCodeFieldOpensTheCheckThatFitsItsText)
{
    struct Caso
    {
        const char *campo;
        const char *dialogo;
        const char *testo;
    };
    const Caso casi[] = {
        {"  CCCFBA85D03L219P ", "frmCodFisc", "CCCFBA85D03L219P"},
        {"00743110157", "frmPartitaIva", "00743110157"},
        {" 00743110157  ", "frmPartitaIva", "00743110157"},
        {"", "frmCodFisc", ""},
        {"   ", "frmCodFisc", ""},
        {"0074311015A", "frmCodFisc", "0074311015A"},
        {"00743 110157", "frmCodFisc", "00743 110157"},
    };
    for (const Caso &c : casi) {
        QString scritto;
        // Reads the first line edit of the dialog, the text the check wrote into its box, and
        // returns 0 so the dialog closes with no check run.
        modalScript.push_back([&](QDialog *d) {
            scritto = d->findChild<QLineEdit *>()->text();
            return 0;
        });
        VerificaCodiceFiscale(&owner, QString::fromUtf8(c.campo));
        EXPECT_EQ(dialogsShown.back(), c.dialogo) << c.campo;
        EXPECT_EQ(scritto, c.testo) << c.campo;
    }
    // The other three entry points open their own dialog whatever the text; "abc" is not rerouted
    // to the tax code check.
    VerificaPartitaIva(&owner, "abc");
    EXPECT_EQ(dialogsShown.back(), "frmPartitaIva");
    VerificaCarta(&owner, "4111");
    EXPECT_EQ(dialogsShown.back(), "frmCarta");
    VerificaIban(&owner, "IT");
    EXPECT_EQ(dialogsShown.back(), "frmIban");
    // Opening a dialog alone shows no message; verdicts come only from its check button.
    EXPECT_TRUE(messages.empty());
}

// A wrong length keeps the dialog open for retyping, while both VALID and WRONG close it. Lower
// case is accepted. A colon or a blank inside sixteen characters is judged WRONG rather than a
// length error.
TEST_F(CheckDialogs, TaxCodeVerdictsAndLength)
{
    struct Caso
    {
        const char *codice;
        MsgKind tipo;
        const char *messaggio;
        bool restaAperto;
    };
    const Caso casi[] = {
        {"CCCFBA85D03L219P", MsgKind::Information, "Il codice fiscale digitato è VALIDO.", false},
        {"cccfba85d03l219p", MsgKind::Information, "Il codice fiscale digitato è VALIDO.", false},
        {"CCCFBAURDLPLNMVU", MsgKind::Information, "Il codice fiscale digitato è VALIDO.", false},
        {"CCCFBA85D03L219B", MsgKind::Warning, "Attenzione: il codice fiscale digitato è ERRATO.", false},
        {"CCCFBA85D:3L219P", MsgKind::Warning, "Attenzione: il codice fiscale digitato è ERRATO.", false},
        {"CCC FBA85D03L219", MsgKind::Warning, "Attenzione: il codice fiscale digitato è ERRATO.", false},
        {"CCCFBA85D03L21", MsgKind::Warning,
         "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.", true},
        {"CCCFBA85D03L219PP", MsgKind::Warning,
         "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.", true},
        {"", MsgKind::Warning, "Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.", true},
    };
    for (const Caso &c : casi) {
        messages.clear();
        bool focusInBox = false;
        const bool open = withDialog<TfrmCodFisc>([&] { VerificaCodiceFiscale(&owner, QString::fromUtf8(c.codice)); },
                                                  [&](TfrmCodFisc *dlg) {
                                                      // The focus is moved away first, so the check after
                                                      // the click proves that a length warning puts the
                                                      // focus back in the code box.
                                                      dlg->btnChiudi->setFocus();
                                                      dlg->btnControlla->click();
                                                      focusInBox = dlg->focusWidget() == dlg->txtCodFisc;
                                                  });
        ASSERT_EQ(messages.size(), 1u) << c.codice;
        EXPECT_EQ(messages[0].kind, c.tipo) << c.codice;
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.messaggio)) << c.codice;
        EXPECT_EQ(open, c.restaAperto) << c.codice;
        // Focus matters only when the dialog stays open; a closed dialog has nothing to retype.
        if (c.restaAperto)
            EXPECT_TRUE(focusInBox) << c.codice;
    }
}

TEST_F(CheckDialogs, TaxCodeTypingTurnsToUpperCaseAndTrims)
{
    withDialog<TfrmCodFisc>([&] { VerificaCodiceFiscale(&owner, ""); }, [&](TfrmCodFisc *dlg) {
        EXPECT_EQ(dlg->focusWidget(), dlg->txtCodFisc);
        // A leading blank and lower case go in: the blank is dropped and every letter upper-cased,
        // leaving exactly sixteen characters.
        QTest::keyClicks(dlg->txtCodFisc, " cccfba85d03l219p");
        EXPECT_EQ(dlg->txtCodFisc->text(), "CCCFBA85D03L219P");
        // A 17th character is not taken.
        QTest::keyClicks(dlg->txtCodFisc, "x");
        EXPECT_EQ(dlg->txtCodFisc->text(), "CCCFBA85D03L219P");
        // Pasted text goes through the same rule.
        dlg->txtCodFisc->clear();
        // Blanks on both sides and lower case again, but pasted: the result is the same sixteen
        // upper-case characters, so pasting goes through the key filter's rule.
        QApplication::clipboard()->setText("  mrtmtt25d09f205z  ");
        dlg->txtCodFisc->paste();
        EXPECT_EQ(dlg->txtCodFisc->text(), "MRTMTT25D09F205Z");
        // Enter moves to "Controlla", Enter there checks.
        QTest::keyClick(dlg->txtCodFisc, Qt::Key_Return);
        // Enter in the box only moves the focus; no verdict yet, as the empty messages list shows.
        EXPECT_EQ(dlg->focusWidget(), dlg->btnControlla);
        EXPECT_TRUE(messages.empty());
        // This Enter, on the button, runs the check; its single VALID message is read after the
        // dialog has closed.
        QTest::keyClick(dlg->btnControlla, Qt::Key_Return);
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastMessage(), QString::fromUtf8("Il codice fiscale digitato è VALIDO."));
}

// The expected texts show "<" as one caret step left and "^" as a jump to the start. For "11^12":
// 11 is typed, the caret goes to the start, then 1 gives "111" and 2 gives "1211". Upper-casing
// must leave the caret where the user was typing, even beside an equal character or after a
// dropped leading blank.
TEST_F(CheckDialogs, UpperCasingKeepsTheCaretWhereTheUserTypes)
{
    struct Caso
    {
        const char *tasti;
        const char *testo;
    };
    const Caso casi[] = {
        {"rssmra80a01h501u", "RSSMRA80A01H501U"},
        {"aab", "AAB"},
        {"ab<bc", "ABCB"},   // typed in the middle
        {"11^12", "1211"},   // typed before an equal character
        {"  ab", "AB"},      // leading blanks go, the caret follows
        {"ab^ c", "CAB"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.tasti);
        // Each case closes with Chiudi, so no message is produced while the caret cases run.
        withDialog<TfrmCodFisc>([&] { VerificaCodiceFiscale(&owner, ""); }, [&](TfrmCodFisc *dlg) {
            testsupport::typeKeys(dlg->txtCodFisc, c.tasti);
            EXPECT_EQ(dlg->txtCodFisc->text(), c.testo);
            dlg->btnChiudi->click();
        });
        // The IBAN box follows the same upper-case and caret rules, so each key string is replayed
        // there with the same expected text.
        withDialog<TfrmIban>([&] { VerificaIban(&owner, ""); }, [&](TfrmIban *dlg) {
            testsupport::typeKeys(dlg->txtIban, c.tasti);
            EXPECT_EQ(dlg->txtIban->text(), c.testo);
            dlg->btnChiudi->click();
        });
    }
    messages.clear();
    // A code typed key by key through the same filter still passes the check.
    withDialog<TfrmCodFisc>([&] { VerificaCodiceFiscale(&owner, ""); }, [&](TfrmCodFisc *dlg) {
        testsupport::typeKeys(dlg->txtCodFisc, "rssmra80a01h501u");
        dlg->btnControlla->click();
    });
    EXPECT_EQ(lastMessage(), QString::fromUtf8("Il codice fiscale digitato è VALIDO."));
}

// Chiudi closes every dialog with no message, even with a one-character text that the check button
// would answer with a length warning.
TEST_F(CheckDialogs, CloseButtonsCloseWithoutVerdict)
{
    EXPECT_FALSE(withDialog<TfrmCodFisc>([&] { VerificaCodiceFiscale(&owner, "X"); },
                                         [](TfrmCodFisc *d) { d->btnChiudi->click(); }));
    EXPECT_FALSE(withDialog<TfrmPartitaIva>([&] { VerificaPartitaIva(&owner, "1"); },
                                            [](TfrmPartitaIva *d) { d->btnChiudi->click(); }));
    EXPECT_FALSE(withDialog<TfrmCarta>([&] { VerificaCarta(&owner, "1"); }, [](TfrmCarta *d) { d->btnChiudi->click(); }));
    EXPECT_FALSE(withDialog<TfrmIban>([&] { VerificaIban(&owner, "1"); }, [](TfrmIban *d) { d->btnChiudi->click(); }));
    EXPECT_TRUE(messages.empty());
}

// A valid VAT number whose office key is `chiave` (digits 8 to 10).
QString partitaConChiave(const QString &chiave)
{
    // "1234567", the three-digit key and one last digit make eleven characters. Each last digit
    // from 0 to 9 is tried, and the first that ControllaPartitaIva accepts is returned; if none
    // passes, the result is empty.
    for (int c = 0; c <= 9; ++c) {
        const QString n = QStringLiteral("1234567") + chiave + QString::number(c);
        if (ControllaPartitaIva(n))
            return n;
    }
    return QString();
}

// A valid number names the office after "Comune di ", chosen by its digits 8 to 10. Keys 103 and
// 000 name none, so the text ends in " .". A letter or a blank among eleven characters is WRONG
// and closes the dialog; any other length keeps it open.
TEST_F(CheckDialogs, VatNumberVerdictsNameTheOffice)
{
    const QString valido = QString::fromUtf8("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\n"
                                             "E' stato rilasciato dall'Ufficio IVA del Comune di ");
    const QString errato = QString::fromUtf8("Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\n"
                                             "Non è quindi possibile fornire informazioni relative all'Ufficio IVA che lo ha rilasciato.");
    const QString lunghezza = QString::fromUtf8("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
    struct Caso
    {
        QString numero;
        MsgKind tipo;
        QString messaggio;
        bool restaAperto;
    };
    const Caso casi[] = {
        {"00743110157", MsgKind::Information, valido + "Milano 1.", false},
        {"01636120634", MsgKind::Information, valido + "Napoli 1.", false},
        {partitaConChiave("040"), MsgKind::Information, valido + QString::fromUtf8("Forlì."), false},
        {partitaConChiave("120"), MsgKind::Information, valido + "Bologna 2.", false},
        {partitaConChiave("121"), MsgKind::Information, valido + "Napoli 2.", false},
        {partitaConChiave("103"), MsgKind::Information, valido + ".", false},
        {"00000000000", MsgKind::Information, valido + ".", false},
        {"00743110158", MsgKind::Warning, errato, false},
        // Written in by the caller: a letter or a blank among 11 characters.
        {"0074311015a", MsgKind::Warning, errato, false},
        {"00743 10157", MsgKind::Warning, errato, false},
        {"0074311015", MsgKind::Warning, lunghezza, true},
        {"007431101570", MsgKind::Warning, lunghezza, true},
    };
    for (const Caso &c : casi) {
        messages.clear();
        const bool open = withDialog<TfrmPartitaIva>([&] { VerificaPartitaIva(&owner, c.numero); },
                                                     [](TfrmPartitaIva *d) { d->btnControlla->click(); });
        ASSERT_EQ(messages.size(), 1u) << c.numero.toStdString();
        EXPECT_EQ(messages[0].kind, c.tipo) << c.numero.toStdString();
        EXPECT_EQ(messages[0].text, c.messaggio) << c.numero.toStdString();
        EXPECT_EQ(open, c.restaAperto) << c.numero.toStdString();
    }
}

TEST_F(CheckDialogs, VatNumberBoxTakesDigitsOnly)
{
    withDialog<TfrmPartitaIva>([&] { VerificaPartitaIva(&owner, ""); }, [&](TfrmPartitaIva *dlg) {
        QTest::keyClicks(dlg->txtPartitaIva, "0a0-7 43");
        // From "0a0-7 43" the letter, the dash and the blank are dropped, leaving 00743.
        EXPECT_EQ(dlg->txtPartitaIva->text(), "00743");
        // Tab is dropped: the focus stays in the box.
        QTest::keyClick(dlg->txtPartitaIva, Qt::Key_Tab);
        EXPECT_EQ(dlg->focusWidget(), dlg->txtPartitaIva);
        QTest::keyClick(dlg->txtPartitaIva, Qt::Key_Home);
        // After Home the 9 still lands at the end, giving 007439.
        QTest::keyClicks(dlg->txtPartitaIva, "9");
        EXPECT_EQ(dlg->txtPartitaIva->text(), "007439");
        QTest::keyClick(dlg->txtPartitaIva, Qt::Key_Left);
        // Left puts the caret between 3 and 9; Backspace then removes the 3, giving 00749.
        QTest::keyClick(dlg->txtPartitaIva, Qt::Key_Backspace);
        EXPECT_EQ(dlg->txtPartitaIva->text(), "00749");
        // Pasted text loses its non-digits and is cut at 11 digits.
        dlg->txtPartitaIva->clear();
        // The clipboard holds thirteen digits among letters, dashes and blanks; the non-digits go
        // and only the first eleven digits stay, 00743110157.
        QApplication::clipboard()->setText("IT 007-431-101-57 99");
        dlg->txtPartitaIva->paste();
        EXPECT_EQ(dlg->txtPartitaIva->text(), "00743110157");
        // Keypad Enter moves to Controlla like Return, and Enter there runs the check.
        QTest::keyClick(dlg->txtPartitaIva, Qt::Key_Enter);
        EXPECT_EQ(dlg->focusWidget(), dlg->btnControlla);
        QTest::keyClick(dlg->btnControlla, Qt::Key_Enter);
    });
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastKind(), MsgKind::Information);
}

// A Luhn-valid number made of `inizio` and one check digit.
QString cartaValida(const QString &inizio)
{
    // A number counts as valid when ControllaCarta returns zero or more; the first of the ten
    // check digits that gives that is returned, or an empty string if none does.
    for (int c = 0; c <= 9; ++c) {
        const QString n = inizio + QString::number(c);
        if (ControllaCarta(n) >= 0)
            return n;
    }
    return QString();
}

// Blanks inside a number are accepted and quoted as typed in the verdict. Wrong numbers, "0" and
// "----" all get the same WRONG warning. A valid number whose prefix names no family closes with
// no message. Every case here closes the dialog.
TEST_F(CheckDialogs, CardVerdicts)
{
    const QString errato = QString::fromUtf8("Attenzione: il numero digitato risulta ERRATO!\r\n\r\n"
                                             "Non è quindi possibile fornire informazioni relative al tipo di carta di credito.");
    auto valido = [](const QString &n, const char *tipo) {
        return QString::fromUtf8("Il numero di carta di credito ") + n + QString::fromUtf8(" risulta valido.\r\n\r\n")
               + QString::fromUtf8("La carta di credito è del tipo ") + QString::fromUtf8(tipo) + ".";
    };
    struct Caso
    {
        QString numero;
        int messaggi;
        MsgKind tipo;
        QString messaggio;
    };
    const Caso casi[] = {
        {"4111111111111111", 1, MsgKind::Information, valido("4111111111111111", "Visa")},
        {"4111 1111 1111 1111", 1, MsgKind::Information, valido("4111 1111 1111 1111", "Visa")},
        {"5555555555554444", 1, MsgKind::Information, valido("5555555555554444", "MasterCard")},
        {"378282246310005", 1, MsgKind::Information, valido("378282246310005", "American Express")},
        {"6011111111111117", 1, MsgKind::Information, valido("6011111111111117", "Discover")},
        {"30569309025904", 1, MsgKind::Information, valido("30569309025904", "Diner's Club / Carte Blanche")},
        {"3530111333300000", 1, MsgKind::Information, valido("3530111333300000", "JCB")},
        {"4111111111111112", 1, MsgKind::Warning, errato},
        {"2223003122003222", 1, MsgKind::Warning, errato},
        {"0", 1, MsgKind::Warning, errato},
        {"----", 1, MsgKind::Warning, errato},
        // Luhn-valid with a 3 that names no family: closes without a word.
        {cartaValida("320000000000000"), 0, MsgKind::Plain, ""},
        {cartaValida("390000000000000"), 0, MsgKind::Plain, ""},
    };
    for (const Caso &c : casi) {
        messages.clear();
        const bool open = withDialog<TfrmCarta>([&] { VerificaCarta(&owner, c.numero); },
                                                [](TfrmCarta *d) { d->btnControlla->click(); });
        EXPECT_FALSE(open) << c.numero.toStdString();
        ASSERT_EQ(int(messages.size()), c.messaggi) << c.numero.toStdString();
        if (c.messaggi) {
            EXPECT_EQ(messages[0].kind, c.tipo) << c.numero.toStdString();
            EXPECT_EQ(messages[0].text, c.messaggio) << c.numero.toStdString();
        }
    }
    // Empty: warning, the dialog stays open.
    messages.clear();
    // Blanks only count as empty: the warning asks for a number and the dialog stays open.
    EXPECT_TRUE(withDialog<TfrmCarta>([&] { VerificaCarta(&owner, "   "); }, [](TfrmCarta *d) { d->btnControlla->click(); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(lastMessage(), QString::fromUtf8("Attenzione: immettere il numero di carta di credito prima di premere il "
                                               "pulsante di controllo."));
}

TEST_F(CheckDialogs, CardBoxTakesDigitsOnly)
{
    withDialog<TfrmCarta>([&] { VerificaCarta(&owner, ""); }, [&](TfrmCarta *dlg) {
        // Blanks, the dash and the letter are dropped as typed, leaving the sixteen digits.
        QTest::keyClicks(dlg->txtNumero, "4111 1111-1111x1111");
        EXPECT_EQ(dlg->txtNumero->text(), "4111111111111111");
        dlg->txtNumero->clear();
        // Pasted text loses its blanks the same way.
        QApplication::clipboard()->setText(" 5555 5555 5555 4444 ");
        dlg->txtNumero->paste();
        EXPECT_EQ(dlg->txtNumero->text(), "5555555555554444");
        // Tab is dropped here too: the focus stays in the number box.
        QTest::keyClick(dlg->txtNumero, Qt::Key_Tab);
        EXPECT_EQ(dlg->focusWidget(), dlg->txtNumero);
    });
}

// Only 27 characters reach the checksum; any other count is a length warning that keeps the dialog
// open. The grouped form with blanks has 33 characters and is refused on length, not judged. Lower
// case passes, and a dash in place of a digit is WRONG.
TEST_F(CheckDialogs, IbanVerdictsAndLength)
{
    const QString lunghezza = QString::fromUtf8("Attenzione: l'IBAN deve essere composto da 27 caratteri alfanumerici.");
    const QString errato = QString::fromUtf8("Attenzione: l'IBAN digitato è ERRATO!");
    struct Caso
    {
        QString iban;
        MsgKind tipo;
        QString messaggio;
        bool restaAperto;
    };
    const Caso casi[] = {
        {"IT60X0542811101000000123456", MsgKind::Information, QString::fromUtf8("L'IBAN digitato è VALIDO."), false},
        {"it60x0542811101000000123456", MsgKind::Information, QString::fromUtf8("L'IBAN digitato è VALIDO."), false},
        {"IT60X0542811101000000123457", MsgKind::Warning, errato, false},
        {"IT60X05428111010000001234-6", MsgKind::Warning, errato, false},
        // One blank inside: judged on the 26 characters left.
        {"IT60X054281110100000 123456", MsgKind::Warning, errato, false},
        {"IT60 X054 2811 1010 0000 0123 456", MsgKind::Warning, lunghezza, true},
        {"IT60X054281110100000012345", MsgKind::Warning, lunghezza, true},
        {"IT6", MsgKind::Warning, lunghezza, true},
    };
    for (const Caso &c : casi) {
        messages.clear();
        const bool open = withDialog<TfrmIban>([&] { VerificaIban(&owner, c.iban); },
                                               [](TfrmIban *d) { d->btnControlla->click(); });
        ASSERT_EQ(messages.size(), 1u) << c.iban.toStdString();
        EXPECT_EQ(messages[0].kind, c.tipo) << c.iban.toStdString();
        EXPECT_EQ(messages[0].text, c.messaggio) << c.iban.toStdString();
        EXPECT_EQ(open, c.restaAperto) << c.iban.toStdString();
    }
}

TEST_F(CheckDialogs, IbanTypingTurnsToUpperCase)
{
    withDialog<TfrmIban>([&] { VerificaIban(&owner, ""); }, [&](TfrmIban *dlg) {
        EXPECT_EQ(dlg->focusWidget(), dlg->txtIban);
        // The leading blank is dropped and the rest upper-cased, leaving the 27 characters of a
        // valid IBAN.
        QTest::keyClicks(dlg->txtIban, " it60x0542811101000000123456");
        EXPECT_EQ(dlg->txtIban->text(), "IT60X0542811101000000123456");
        // Return moves the focus to Controlla, and Return there runs the check that gives the
        // VALID message.
        QTest::keyClick(dlg->txtIban, Qt::Key_Return);
        QTest::keyClick(dlg->btnControlla, Qt::Key_Return);
    });
    EXPECT_EQ(lastMessage(), QString::fromUtf8("L'IBAN digitato è VALIDO."));
}

} // namespace
