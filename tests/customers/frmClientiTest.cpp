/*
 * Drives the customer editor form `f` through real clicks, typed keys and synthesised events, then
 * checks three things: the recorded messages, the widget state, and the `Clienti.pro` archive read
 * back through the fixture helpers. The fixture supplies `f`, `messages` (each message the form
 * raises, with text, kind and default button), `answers` (queued replies to confirmations) and
 * `opened` (URLs handed to the platform). It also supplies the helpers `digita`, `edit`,
 * `cliente`, `scrivi`, `archivio` and `file`. Several tests expect to start with an empty screen
 * and no archive file, and they compare message texts exactly, including their `\n\r` separators.
 */
#include "ClientiFixture.h"

#include "common/CaratteriVietati.h"
#include "customers/Clienti.h"
#include "customers/frmTrovaClienti.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QToolButton>

using platform::MsgKind;

namespace {
// Expected error when the archive cannot be opened or written; the three failure tests below
// compare against it exactly.
const QString kAccesso = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");
// Raised after a save that appends a new record, as opposed to `kModificata`, which follows an
// overwrite of the shown record.
const QString kInserita = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kModificata = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Raised when navigation finds no records; a missing archive counts as empty.
const QString kVuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
} // namespace

TEST_F(ClientiTest, TypedCustomerIsSavedThenOverwritten)
{
    // At start the surname box has the focus and the position label is blank, which is how the
    // form marks a record not yet in the archive.
    EXPECT_TRUE(f->txtCognome->hasFocus());
    EXPECT_EQ(f->lblPosizione->text(), "");
    digita(f->txtCognome, "Rossi");
    digita(f->txtNome, "Mario");
    digita(f->txtRecapito, "06 5551234");
    // Lower-case input here and for the tax code; the stored values checked below come back
    // upper-cased.
    digita(f->txtProvRes, "rm");
    digita(f->txtCodFisc, "rssmra80a01h501u");
    digita(f->txtNote, "Cliente storico");
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);

    // Saving a record with a blank position appends it, raises a single Information message, and
    // shows the new record number, 1.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastMessage(), kInserita);
    EXPECT_EQ(lastKind(), MsgKind::Information);
    EXPECT_EQ(f->lblPosizione->text(), "1");
    auto v = archivio();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Cognome.get(), "Rossi");
    EXPECT_EQ(v[0].ProvRes.get(), "RM");
    EXPECT_EQ(v[0].CodFisc.get(), "RSSMRA80A01H501U");
    EXPECT_EQ(v[0].Note.get(), "Cliente storico");
    // The call-back box was never touched, yet the record stores the text "No" for it rather than
    // an empty field.
    EXPECT_EQ(v[0].Ricontatta.get(), QStringLiteral("No"));

    // A second save overwrites record 1.
    f->txtNome->setText("Maria");
    // With position 1 shown, Salva overwrites that record instead of appending, so the archive
    // still holds one record.
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), kModificata);
    v = archivio();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Nome.get(), "Maria");
    EXPECT_EQ(f->lblPosizione->text(), "1");
}

TEST_F(ClientiTest, SaveChecksRunInOrderAndFocusTheField)
{
    // Each case names the one field left blank and the warning the save must raise for it.
    struct Caso
    {
        const char *vuoto;
        const char *messaggio;
    };
    const Caso casi[] = {
        {"txtCognome", "Attenzione: per salvare la scheda è necessario indicare il cognome del cliente."},
        {"txtNome", "Attenzione: per salvare la scheda è necessario indicare il nome del cliente."},
        {"txtRecapito", "Attenzione: per salvare la scheda è necessario indicare il recapito telefonico "
                        "preferenziale del cliente."},
        {"txtCodFisc", "Attenzione: per salvare la scheda è necessario indicare il codice fiscale del cliente."},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.vuoto);
        messages.clear();
        // Load a complete record, then clear the position so the save would be an insert; only the
        // blanked field can fail.
        f->caricaScheda(cliente("Rossi"), 1);
        f->lblPosizione->clear();
        edit(c.vuoto)->setText("   "); // blanks only count as empty
        // Move the focus away so that the check after the click proves the save itself put the
        // focus on the blank field.
        f->txtSesso->setFocus();
        QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.messaggio));
        EXPECT_TRUE(edit(c.vuoto)->hasFocus());
    }
    // Nothing was opened: the archive does not even exist.
    EXPECT_FALSE(QFile::exists(file("Clienti.pro")));

    // Surname and name both empty: only the surname is reported.
    messages.clear();
    // Both fields are blank; the checks run in list order, so the surname warning comes first and
    // the name is never reported.
    f->txtCognome->clear();
    f->txtNome->clear();
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("cognome"));
    EXPECT_TRUE(f->txtCognome->hasFocus());
}

TEST_F(ClientiTest, NavigatesTheArchive)
{
    // Empty (missing) archive: a message, and the file is created empty.
    QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
    // Navigating with no archive raises the empty message, and the check below shows the file has
    // been created by that attempt.
    EXPECT_EQ(lastMessage(), kVuoto);
    EXPECT_TRUE(QFile::exists(file("Clienti.pro")));

    // Three records written straight to the file, bypassing the form.
    scrivi({cliente("Alfa"), cliente("Beta"), cliente("Gamma")});
    messages.clear();
    // From a new record both Next and Previous show record 1.
    QTest::mouseClick(f->cmdAvanti, Qt::LeftButton);
    // Next from a blank position loads record 1 rather than record 2.
    EXPECT_EQ(f->txtCognome->text(), "Alfa");
    EXPECT_EQ(f->lblPosizione->text(), "1");
    QTest::mouseClick(f->cmdAvanti, Qt::LeftButton);
    EXPECT_EQ(f->txtCognome->text(), "Beta");
    QTest::mouseClick(f->cmdUltimo, Qt::LeftButton);
    EXPECT_EQ(f->txtCognome->text(), "Gamma");
    EXPECT_EQ(f->lblPosizione->text(), "3");
    QTest::mouseClick(f->cmdAvanti, Qt::LeftButton); // at the last: nothing
    EXPECT_EQ(f->lblPosizione->text(), "3");
    // Previous steps from 3 back to 2.
    QTest::mouseClick(f->cmdIndietro, Qt::LeftButton);
    EXPECT_EQ(f->txtCognome->text(), "Beta");
    QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
    EXPECT_EQ(f->txtCognome->text(), "Alfa");
    QTest::mouseClick(f->cmdIndietro, Qt::LeftButton); // at the first: nothing
    EXPECT_EQ(f->lblPosizione->text(), "1");
    // Hitting either end of the archive is silent: no message was raised during the whole walk.
    EXPECT_TRUE(messages.empty());
    // The values below come from the defaults that `cliente` gives every record, upper-case as
    // loaded.
    EXPECT_EQ(f->txtProvRes->currentText(), "RM");
    EXPECT_EQ(f->txtCodFisc->text(), "RSSMRA80A01H501U");

    // New clears the screen.
    QTest::mouseClick(f->cmdNuovo, Qt::LeftButton);
    // New blanks every box, including the province combo's edit text, and returns the focus to the
    // surname.
    EXPECT_EQ(f->txtCognome->text(), "");
    EXPECT_EQ(f->txtProvRes->currentText(), "");
    EXPECT_EQ(f->lblPosizione->text(), "");
    EXPECT_TRUE(f->txtCognome->hasFocus());
}

TEST_F(ClientiTest, DuplicateKeepsTheDataAndAppendsACopy)
{
    // No record loaded yet (blank position), so duplication is refused with a warning.
    QTest::mouseClick(f->cmdDuplica, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo "
                                            "che questa è stata inserita in archivio."));
    EXPECT_EQ(lastKind(), MsgKind::Warning);

    ClienteRecord r = cliente("Bianchi", "Anna");
    r.File01.set("patente.pdf");
    r.Desc01.set("Patente");
    // `flag::store` writes the call-back flag in the record's own text form, so the load below
    // must tick the box.
    flag::store(r.Ricontatta, true);
    scrivi({r});
    QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
    // Loading copies the attachment name into a hidden label on the form.
    EXPECT_EQ(f->lblFile01->text(), "patente.pdf");
    EXPECT_TRUE(f->chkRicontatta->isChecked());

    // Duplicating keeps the data on screen but blanks the position and the attachment labels, so
    // the next save appends. The archive is not touched until then.
    QTest::mouseClick(f->cmdDuplica, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente."
                                            "\n\r\n\rAl termine premere Salva per inserire la scheda in archivio."));
    EXPECT_EQ(f->lblPosizione->text(), "");
    EXPECT_EQ(f->lblFile01->text(), "");
    EXPECT_EQ(f->lblDesc01->text(), "");
    EXPECT_EQ(f->txtCognome->text(), "Bianchi");
    EXPECT_TRUE(f->chkRicontatta->isChecked());
    EXPECT_TRUE(f->txtCognome->hasFocus());
    EXPECT_EQ(archivio().size(), 1u);

    f->txtNome->setText("Luca");
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), kInserita);
    // The copy is appended as record 2; record 1 keeps its attachment while the copy has none but
    // keeps the ticked flag.
    EXPECT_EQ(f->lblPosizione->text(), "2");
    auto v = archivio();
    ASSERT_EQ(v.size(), 2u);
    EXPECT_EQ(v[0].Nome.get(), "Anna");
    EXPECT_EQ(v[0].File01.get(), "patente.pdf");
    EXPECT_EQ(v[1].Nome.get(), "Luca");
    EXPECT_EQ(v[1].File01.get(), "");
    EXPECT_EQ(v[1].Ricontatta.get(), QStringLiteral("Sì"));
}

TEST_F(ClientiTest, CallBackFlagRoundTrip)
{
    // A complete record on screen with a blank position, so Salva appends it as record 1.
    f->caricaScheda(cliente("Verdi"), 1);
    f->lblPosizione->clear();
    f->chkRicontatta->setChecked(true);
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    QFile raw(file("Clienti.pro"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    raw.close();
    // Three raw bytes at a fixed offset of the saved file are pinned. A change in how the record
    // is laid out or encoded fails here even if reading back through the record type still works.
    EXPECT_EQ(bytes.mid(1642, 3), QByteArray("\x02\x53\xEC", 3));

    // New unticks the box; loading record 1 again ticks it, so the stored flag is read back, not
    // left over from the screen.
    QTest::mouseClick(f->cmdNuovo, Qt::LeftButton);
    EXPECT_FALSE(f->chkRicontatta->isChecked());
    QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
    EXPECT_TRUE(f->chkRicontatta->isChecked());
    f->chkRicontatta->setChecked(false);
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(archivio()[0].Ricontatta.get(), "No");

    // A flag holding neither value leaves the box as it was.
    ClienteRecord strano = cliente("Neri");
    strano.Ricontatta.set("");
    scrivi({strano});
    f->chkRicontatta->setChecked(true);
    QTest::mouseClick(f->cmdUltimo, Qt::LeftButton);
    EXPECT_EQ(f->txtCognome->text(), "Neri");
    EXPECT_TRUE(f->chkRicontatta->isChecked());
}

TEST_F(ClientiTest, KeyFiltersApplyToTypingAndPaste)
{
    // When `incollato` is left null, pasting is expected to give the same text as typing.
    struct Caso
    {
        const char *campo;
        QString digitato;
        QString atteso;
        QString incollato = QString(); // when pasting gives another text
    };
    const Caso casi[] = {
        {"txtCognome", QStringLiteral("D'Angelò"), QStringLiteral("D'Angel")},
        {"txtNome", QStringLiteral("A&B<C>/D"), QStringLiteral("ABCD")},
        {"txtDitta", QStringLiteral("Rossi & Figli"), QStringLiteral("Rossi & Figli")},
        {"txtDitta", QStringLiteral("Caffè €5 £ 3°"), QStringLiteral("Caff 5  3")},
        {"txtRecapito", QStringLiteral("€ 333"), QStringLiteral(" 333")},
        {"txtCapRes", QStringLiteral("00-1a 84"), QStringLiteral("00184")},
        {"txtCarta", QStringLiteral("4111 1111-1111"), QStringLiteral("411111111111")},
        {"txtPartitaIva", QStringLiteral("IT0123456789"), QStringLiteral("0123456789")},
        {"txtTelCel", QStringLiteral("+39 333.1"), QStringLiteral("393331")},
        {"txtSesso", QStringLiteral("f"), QStringLiteral("F")},
        // A blank typed at either end is dropped at once; a pasted one inside stays.
        {"txtCodFisc", QStringLiteral(" rss mra "), QStringLiteral("RSSMRA"), QStringLiteral("RSS MRA")},
        {"txtIban", QStringLiteral("it60x0542811101000000123456"), QStringLiteral("IT60X0542811101000000123456")},
        {"txtCodiceDest", QStringLiteral("abc1234xyz"), QStringLiteral("ABC1234")},
        {"txtEmail", QStringLiteral(" a.b@c.it "), QStringLiteral("a.b@c.it")},
        {"txtPec", QStringLiteral(" pec@c.it "), QStringLiteral("pec@c.it")},
        {"txtNote", QStringLiteral("è & <ok> €"), QStringLiteral("è & <ok> €")},
    };
    // Each field is filled twice: key by key through `digita`, then by one paste from the
    // clipboard. Both paths must give the same text unless the case says otherwise.
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.campo);
        // Example: the tax-code case types " rss mra ", and each blank typed at an end is dropped
        // at once, giving "RSSMRA". The paste keeps the inner blank, giving "RSS MRA".
        QLineEdit *e = edit(c.campo);
        e->clear();
        digita(e, c.digitato);
        EXPECT_EQ(e->text(), c.atteso);
        // Pasted text obeys the same rules.
        e->clear();
        QApplication::clipboard()->setText(c.digitato);
        e->paste();
        EXPECT_EQ(e->text(), c.incollato.isNull() ? c.atteso : c.incollato);
    }
    // Backspace and arrows work in a digits-only field.
    f->txtCapRes->setText("0018");
    f->txtCapRes->setFocus();
    f->txtCapRes->end(false);
    QTest::keyClick(f->txtCapRes, Qt::Key_Left);
    QTest::keyClick(f->txtCapRes, Qt::Key_Backspace);
    EXPECT_EQ(f->txtCapRes->text(), "008");
    // Every character of the set is refused in the surname.
    f->txtCognome->clear();
    // The whole forbidden set is typed ahead of "Ok", so any accepted character would show up
    // before it.
    digita(f->txtCognome, caratteri::CaratteriVietati() + "Ok");
    EXPECT_EQ(f->txtCognome->text(), "Ok");
    // Program text is never filtered (a loaded record arrives whole).
    f->txtCognome->setText(QStringLiteral("Müller & Cò"));
    EXPECT_EQ(f->txtCognome->text(), QStringLiteral("Müller & Cò"));
}

TEST_F(ClientiTest, ProvincesTurnToUpperCaseAndKeepTheirText)
{
    digita(f->txtProvRes, "rm");
    EXPECT_EQ(f->txtProvRes->currentText(), "RM");
    // The leading blank is dropped while typing, giving "NA".
    digita(f->txtProvNasc, " na");
    EXPECT_EQ(f->txtProvNasc->currentText(), "NA");
    // A code outside the list stays as typed.
    f->txtProvRes->setEditText(QString());
    digita(f->txtProvRes, "xx");
    EXPECT_EQ(f->txtProvRes->currentText(), "XX");
    // Leaving trims and upper-cases a text the program placed.
    f->txtProvNasc->setEditText(" mi");
    f->txtProvNasc->setFocus();
    f->txtNote->setFocus();
    EXPECT_EQ(f->txtProvNasc->currentText(), "MI");
    // Taking the focus resets the list selection, not the text.
    f->txtProvRes->setCurrentIndex(3);
    const QString t = f->txtProvRes->currentText();
    f->txtProvRes->setFocus();
    EXPECT_EQ(f->txtProvRes->currentIndex(), -1);
    EXPECT_EQ(f->txtProvRes->currentText(), t);
    EXPECT_EQ(f->txtProvRes->count(), 112);
}

TEST_F(ClientiTest, EnterFollowsTheChainAndWraps)
{
    // The last entry repeats the first, so the final Return must wrap back to the surname; 32
    // entries give 31 presses.
    const char *catena[] = {"txtCognome", "txtNome", "txtDitta", "txtSesso", "txtRecapito", "txtIndirizzoRes",
                            "txtProvRes", "txtComuneRes", "txtCapRes", "txtDataNasc", "txtComuneNasc",
                            "txtProvNasc", "txtTelCasa", "txtTelUff", "txtTelCel", "txtPec", "txtEmail",
                            "txtCodFisc", "txtCarta", "txtScadeCarta", "txtPartitaIva", "txtIban", "txtTipoPat",
                            "txtNumPat", "txtEnteRil", "txtDataRil", "txtDataSca", "txtConducente",
                            "txtQuestioni", "txtNote", "txtCodiceDest", "txtCognome"};
    f->txtCognome->setFocus();
    for (std::size_t i = 0; i + 1 < std::size(catena); ++i) {
        QWidget *w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        // The province boxes have the focus through their combo.
        const QString nome = w->objectName().remove("_edit");
        ASSERT_EQ(nome, QString::fromLatin1(catena[i]));
        // Its focus rectangle, and only its, is shown.
        const QString eff = "eff" + nome.mid(3);
        for (QFrame *r : f->findChildren<QFrame *>(QRegularExpression("^eff")))
            EXPECT_EQ(!r->isHidden(), r->objectName() == eff) << r->objectName().toStdString();
        QTest::keyClick(w, Qt::Key_Return);
    }
    EXPECT_TRUE(f->txtCognome->hasFocus());
    // One frame for each of the 31 distinct fields in the chain.
    EXPECT_EQ(f->findChildren<QFrame *>(QRegularExpression("^eff")).size(), 31);
    // No command was pressed by Enter.
    EXPECT_TRUE(messages.empty());
    // Return never reached Salva: no message and no archive file.
    EXPECT_FALSE(QFile::exists(file("Clienti.pro")));
}

TEST_F(ClientiTest, HintsFollowTheMouse)
{
    // A synthesised Enter event stands in for the mouse arriving over a widget. Widgets without a
    // hint, and the form itself, blank `panInfo`.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(f->cmdSalva, &enter);
    EXPECT_EQ(f->panInfo->text(), "Salva la scheda corrente in archivio.");
    QApplication::sendEvent(f->chkRicontatta, &enter);
    EXPECT_EQ(f->panInfo->text(), QStringLiteral("Annota che il cliente è da ricontattare per questioni in sospeso."));
    QApplication::sendEvent(f->lblPosizione, &enter);
    EXPECT_EQ(f->panInfo->text(), "");
    QApplication::sendEvent(f->btnIban, &enter);
    EXPECT_EQ(f->panInfo->text(), "Controlla l'IBAN.");
    QApplication::sendEvent(f, &enter);
    EXPECT_EQ(f->panInfo->text(), "");
}

TEST_F(ClientiTest, OddCharactersSurviveSaveAndLoad)
{
    // Quotes, apostrophes, angle brackets and ampersands go through save and reload unchanged.
    ClienteRecord r = cliente(QStringLiteral("D'Alò"), QStringLiteral("\"Gianni\""));
    r.Ditta.set(QStringLiteral("<Rossi & Figli>"));
    r.Note.set(QStringLiteral("[nota] è \"citata\" & <b>non grassetto</b>"));
    f->caricaScheda(r, 1);
    f->lblPosizione->clear();
    f->txtConducente->setText(QStringLiteral("Łukasz Żak Žižek")); // outside Windows-1252
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    QTest::mouseClick(f->cmdNuovo, Qt::LeftButton);
    QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
    EXPECT_EQ(f->txtCognome->text(), QStringLiteral("D'Alò"));
    EXPECT_EQ(f->txtNome->text(), QStringLiteral("\"Gianni\""));
    EXPECT_EQ(f->txtDitta->text(), QStringLiteral("<Rossi & Figli>"));
    EXPECT_EQ(f->txtNote->text(), QStringLiteral("[nota] è \"citata\" & <b>non grassetto</b>"));
    // The two letters outside Windows-1252 come back as "?", while Ž and ž, which that code page
    // holds, survive.
    EXPECT_EQ(f->txtConducente->text(), QStringLiteral("?ukasz ?ak Žižek"));
}

TEST_F(ClientiTest, LongValuesAreCutOnlyInTheStoredCopy)
{
    f->caricaScheda(cliente("Rossi"), 1);
    f->lblPosizione->clear();
    // Sixty characters plus blanks are placed by the program, so the typing limit does not apply.
    const QString lungo = QString(60, u'x');
    f->txtCognome->setText(lungo + "   "); // as a hand-back could place it
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(f->txtCognome->text(), lungo + "   ");
    // The screen keeps the full text; only the stored copy is cut, to 50 characters.
    EXPECT_EQ(archivio()[0].Cognome.get(), QString(50, u'x'));
    // Typing stops at the capacity.
    f->txtCapRes->clear();
    // Typing stops after five characters in the postcode box.
    digita(f->txtCapRes, "0012345");
    EXPECT_EQ(f->txtCapRes->text(), "00123");
}

TEST_F(ClientiTest, ArchiveFailureShowsTheAccessMessageAndKeepsTheScreen)
{
    // A folder where the archive should be: it exists and cannot be opened.
    ASSERT_TRUE(QDir(folder()).mkdir("Clienti.pro"));
    f->caricaScheda(cliente("Rossi"), 2);
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), kAccesso);
    EXPECT_EQ(lastKind(), MsgKind::Error);
    // The failed save leaves the screen and its position, 2, as they were.
    EXPECT_EQ(f->lblPosizione->text(), "2");
    messages.clear();
    // Navigation fails the same way and does not replace the loaded record.
    QTest::mouseClick(f->cmdAvanti, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), kAccesso);
    EXPECT_EQ(f->txtCognome->text(), "Rossi");
}

TEST_F(ClientiTest, StoredRecordSurvivesAFailedOverwrite)
{
    scrivi({cliente("Alfa")});
    QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
    // The file shrank behind the editor: record 1 is gone.
    QFile::resize(file("Clienti.pro"), 0);
    f->txtNome->setText("Nuovo");
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), kAccesso);
    // The failed save does not write the record anyway: the file stays empty and the edit stays on
    // screen.
    EXPECT_EQ(QFileInfo(file("Clienti.pro")).size(), 0);
    EXPECT_EQ(f->txtNome->text(), "Nuovo");
}

TEST_F(ClientiTest, ShowingStartsBlankAndClosingShowsTheMenu)
{
    // A loaded record with position 4; after close and show the form starts blank with the focus
    // on the surname.
    f->caricaScheda(cliente("Rossi"), 4);
    f->close();
    EXPECT_TRUE(f->isHidden());
    f->show();
    QApplication::setActiveWindow(f);
    EXPECT_EQ(f->txtCognome->text(), "");
    EXPECT_EQ(f->lblPosizione->text(), "");
    EXPECT_TRUE(f->txtCognome->hasFocus());
}

TEST_F(ClientiTest, EmailLinkIsPercentEncoded)
{
    // The blanks around the address are trimmed before it becomes the `mailto` path.
    f->txtEmail->setText(QStringLiteral("  mario.rossi+noleggi@esempio.it "));
    QTest::mouseClick(f->btnEmail, Qt::LeftButton);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].scheme(), "mailto");
    EXPECT_EQ(opened[0].path(), "mario.rossi+noleggi@esempio.it");

    // A hostile address stays one recipient: no query, no fragment.
    f->txtEmail->setText(QStringLiteral("a@b.it?subject=x&body=<y>#z è"));
    QTest::mouseClick(f->btnEmail, Qt::LeftButton);
    const QUrl u = opened.back();
    EXPECT_FALSE(u.hasQuery());
    EXPECT_FALSE(u.hasFragment());
    EXPECT_EQ(u.path(), QStringLiteral("a@b.it?subject=x&body=<y>#z è"));
    const QByteArray enc = u.toEncoded();
    EXPECT_FALSE(enc.contains('?'));
    EXPECT_FALSE(enc.contains('#'));
    EXPECT_FALSE(enc.contains(' '));
    EXPECT_FALSE(enc.contains('<'));

    // An empty address still opens the mail program.
    f->txtEmail->clear();
    QTest::mouseClick(f->btnEmail, Qt::LeftButton);
    EXPECT_EQ(opened.back().toString(), "mailto:");
}

// Two work stations share the program folder. The other station is its own
// file handle that rewrites record 1 as its editor's save would.
TEST_F(ClientiTest, ASaveAsksBeforeUndoingWhatAnotherStationStored)
{
    scrivi({cliente("Rossi")});
    // Opens its own `TypedRecordFile` on the same archive path, reads record 1, applies `cambia`,
    // and writes it back, while the form keeps its loaded copy.
    auto altraPostazione = [this](const std::function<void(ClienteRecord &)> &cambia) {
        TypedRecordFile<ClienteRecord> a(clienti::archivePath());
        ClienteRecord r{};
        ASSERT_TRUE(a.open());
        ASSERT_TRUE(a.read(1, r));
        cambia(r);
        ASSERT_TRUE(a.overwrite(1, r));
    };
    // The question names the boxes the other station changed, as captioned.
    auto domanda = [](const char *caselle) {
        return QStringLiteral("Attenzione: la scheda n. 1 è stata modificata e salvata da un'altra postazione dopo "
                              "che è stata aperta qui.\n\r\n\rDati modificati dall'altra postazione: %1.\n\r\n\r"
                              "Premere Sì per sovrascrivere la versione salvata dall'altra postazione con le "
                              "modifiche apportate qui, oppure No per visualizzare la versione salvata al posto "
                              "delle modifiche apportate qui.")
            .arg(QString::fromUtf8(caselle));
    };

    // Loaded by the arrow, then by the customer search's hand-back.
    for (const bool daLista : {false, true}) {
        SCOPED_TRACE(daLista);
        if (daLista) {
            f->cmdNuovo->click();
            clienti::consegne().find(QStringLiteral("clienti"))(archivio()[0], 1);
        } else {
            QTest::mouseClick(f->cmdPrimo, Qt::LeftButton);
        }
        ASSERT_EQ(f->lblPosizione->text(), "1");
        const QString notaAltrove = daLista ? "Preferisce il furgone" : "Chiamare dopo le 18";
        // The other station changes the note after this form loaded record 1. The bytes are then
        // kept, so the check after "No" can prove nothing was written.
        altraPostazione([&](ClienteRecord &r) { r.Note.set(notaAltrove); });
        const QByteArray scrittoAltrove = testsupport::readFile(clienti::archivePath());

        // "No": nothing written, the stored version shown, no success message.
        messages.clear();
        // Clicking and typing count as a user edit, unlike `setText`.
        QTest::mouseClick(f->txtTelUff, Qt::LeftButton);
        QTest::keyClicks(f->txtTelUff, "06 5551234");
        // The queued "No" answers the confirmation below, whose default button is also No.
        answers.push_back(platform::MsgAnswer::No);
        QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MsgKind::Confirmation);
        EXPECT_EQ(messages[0].text, domanda("Note"));
        EXPECT_EQ(messages[0].defaultButton, platform::MsgAnswer::No);
        EXPECT_EQ(testsupport::readFile(clienti::archivePath()), scrittoAltrove);
        // After "No" the screen shows the stored version: the other station's note, and the typed
        // phone number discarded.
        EXPECT_EQ(f->txtNote->text(), notaAltrove);
        EXPECT_EQ(f->txtTelUff->text(), "");

        // Now it is the stored version: the change made again is saved with
        // no question, over the other station's note.
        QTest::mouseClick(f->txtTelUff, Qt::LeftButton);
        QTest::keyClicks(f->txtTelUff, "06 5551234");
        // The shown version now matches the stored one, so the save goes through with no question
        // and only `kModificata` is added.
        QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
        EXPECT_EQ(messages.size(), 2u);
        EXPECT_EQ(lastMessage(), kModificata);
        EXPECT_EQ(archivio()[0].Note.get(), notaAltrove);
        EXPECT_EQ(archivio()[0].TelUff.get(), "06 5551234");

        // "Sì": the changes made here replace the other station's.
        altraPostazione([](ClienteRecord &r) {
            r.Nome.set(QStringLiteral("Marco"));
            r.ProvNasc.set(QStringLiteral("RM"));
        });
        QTest::mouseClick(f->txtTelUff, Qt::LeftButton);
        // Selecting all first makes the typed number replace the old one instead of being
        // appended.
        f->txtTelUff->selectAll();
        QTest::keyClicks(f->txtTelUff, "06 7654321");
        answers.push_back(platform::MsgAnswer::Yes);
        messages.clear();
        QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].text, domanda("Nome, Prov. (nascita)"));
        EXPECT_EQ(messages[1].text, kModificata);
        ASSERT_EQ(archivio().size(), 1u);
        // After "Sì" the screen's record is written whole, so the name reverts to the value held
        // here.
        EXPECT_EQ(archivio()[0].Nome.get(), "Mario");
        EXPECT_EQ(archivio()[0].TelUff.get(), "06 7654321");
        // Blank the fields this pass set, so the next pass starts from the same stored state.
        altraPostazione([](ClienteRecord &r) {
            r.Note.set(QString());
            r.TelUff.set(QString());
            r.ProvNasc.set(QString());
        });
    }
}
