/*
 * Tests the booking editor's own behaviour. This covers the year prompt, the checks Salva runs
 * with their messages and focus moves, and the 704-byte record written to the year's .car file. It
 * also covers navigation by the position label, the typing rules of the boxes and the Enter ring,
 * the "now" buttons, the WhatsApp and mail links, and the status hints. Messages shown are read
 * back through messages, lastMessage and lastKind, and links the editor opens through opened.
 * Apart from the prompt test, every test opens a year first with openYear.
 */
#include "BookingEditorFixture.h"

#include "common/RecordFile.h"

#include <QFile>
#include <QKeyEvent>
#include <QTest>
#include <QUrlQuery>

using namespace prenotazioni;
using platform::MsgKind;

TEST_F(BookingEditorTest, ShowsTheYearPromptAndOpensOnlyFourDigits)
{
    EXPECT_EQ(w->windowTitle(), " Rotalis R.V.D. 5.0 - Prenotazione Veicoli");
    EXPECT_FALSE(w->panAvvio->isHidden());
    EXPECT_TRUE(w->panContainer->isHidden());
    EXPECT_EQ(w->txtAnno->text(), "2026");
    EXPECT_TRUE(focused("txtAnno"));

    // Typing and pasting keep digits only, at most four.
    w->txtAnno->clear();
    // Letters are dropped as they are typed, leaving "202": three digits, which Apri refuses.
    QTest::keyClicks(w->txtAnno, "2a0b2");
    EXPECT_EQ(w->txtAnno->text(), "202");
    w->btnApriClick();
    EXPECT_EQ(lastMessage(), "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_TRUE(w->panContainer->isHidden());
    EXPECT_TRUE(focused("txtAnno"));

    // Text placed whole (as a paste that bypassed typing would be) is refused too.
    w->txtAnno->setText("20 6");
    w->btnApriClick();
    // A second warning: "20 6" has four characters but is still refused.
    EXPECT_EQ(messages.size(), 2u);

    // Enter in the year moves to Apri, it does not press it.
    w->txtAnno->setText("2025");
    w->txtAnno->setFocus();
    QTest::keyClick(w->txtAnno, Qt::Key_Return);
    EXPECT_TRUE(focused("btnApri"));
    EXPECT_TRUE(w->panContainer->isHidden());

    w->btnApriClick();
    // lblFile holds the path of the open year's file, and the year labels of both dates follow the
    // year typed.
    EXPECT_EQ(w->lblFile->text(), file("2025.car"));
    EXPECT_EQ(w->lblAnnoRit->text(), "2025");
    EXPECT_EQ(w->lblAnnoRic->text(), "2025");
    EXPECT_EQ(w->windowTitle(), " Rotalis R.V.D. 5.0 - Prenotazione veicoli anno 2025");
    EXPECT_TRUE(w->panAvvio->isHidden());
    EXPECT_FALSE(w->panContainer->isHidden());
    EXPECT_TRUE(focused("txtGiornoRit"));
    // The hour lists start at "00" in a newly opened year.
    EXPECT_EQ(w->txtOreRit->currentText(), "00");
    EXPECT_FALSE(QFile::exists(file("2025.car"))) << "opening a year creates nothing";

    // Shown again: back to the prompt, the path kept until the next Apri.
    w->hide();
    w->show();
    // Showing the window again resets the prompt to 2026, but lblFile keeps the 2025 path.
    EXPECT_FALSE(w->panAvvio->isHidden());
    EXPECT_EQ(w->txtAnno->text(), "2026");
    EXPECT_EQ(w->lblFile->text(), file("2025.car"));
}

TEST_F(BookingEditorTest, DateAndTimeChecksShowTheirMessagesAndMoveTheFocus)
{
    const QString pre = QStringLiteral("Attenzione: per salvare la scheda è necessario indicare ");
    // Each case starts from a valid booking and changes one combo. It expects a single message of
    // the given kind and the focus on the given control.
    struct Case
    {
        const char *control;
        QString value;
        QString year; // of the open file
        QString message;
        MsgKind kind;
        QString focus;
    } cases[] = {
        {"txtGiornoRit", "", "2026", pre + "il giorno del ritiro del veicolo.", MsgKind::Warning, "txtGiornoRit"},
        {"txtGiornoRit", "5", "2026", pre + "il giorno del ritiro del veicolo usando due cifre.", MsgKind::Warning, "txtGiornoRit"},
        {"txtMeseRit", "", "2026", pre + "il mese del ritiro del veicolo.", MsgKind::Warning, "txtMeseRit"},
        {"txtOreRit", "", "2026", pre + "l'ora del ritiro del veicolo.", MsgKind::Warning, "txtOreRit"},
        {"txtMinutiRit", "", "2026", pre + "i minuti dell'ora del ritiro del veicolo.", MsgKind::Warning, "txtMinutiRit"},
        {"txtOreRit", "9", "2026", pre + "l'ora del ritiro del veicolo usando due cifre.", MsgKind::Warning, "txtOreRit"},
        {"txtMinutiRit", "3", "2026", pre + "i minuti dell'ora del ritiro del veicolo usando due cifre.", MsgKind::Warning, "txtMinutiRit"},
        {"txtGiornoRic", "", "2026", pre + "il giorno della riconsegna del veicolo.", MsgKind::Warning, "txtGiornoRic"},
        {"txtGiornoRic", "7", "2026", pre + "il giorno della riconsegna del veicolo usando due cifre.", MsgKind::Warning, "txtGiornoRic"},
        {"txtMeseRic", "", "2026", pre + "il mese della riconsegna del veicolo.", MsgKind::Warning, "txtMeseRic"},
        {"txtOreRic", "", "2026", pre + "l'ora della riconsegna del veicolo.", MsgKind::Warning, "txtOreRic"},
        {"txtMinutiRic", "", "2026", pre + "i minuti dell'ora della riconsegna del veicolo.", MsgKind::Warning, "txtMinutiRic"},
        {"txtOreRic", "1", "2026", pre + "l'ora della riconsegna del veicolo usando due cifre.", MsgKind::Warning, "txtOreRic"},
        {"txtMinutiRic", "0", "2026", pre + "i minuti dell'ora della riconsegna del veicolo usando due cifre.", MsgKind::Warning, "txtMinutiRic"},
        {"txtMeseRit", "Marz", "2026",
         "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         MsgKind::Warning, "txtMeseRit"},
        {"txtMeseRit", "Febbraio", "2025" /* 5 February: fine; see the next case */, "", MsgKind::Plain, ""},
        {"txtMeseRic", "Aprile2", "2026",
         "Attenzione: selezionare il mese dal menu a cascata.\n\r\n\rPer poter salvare la scheda è necessario indicare una data valida.",
         MsgKind::Warning, "txtMeseRic"},
    };
    for (const Case &c : cases) {
        // The Febbraio case opens 2025, so its save goes to 2025.car. Departure on 5 February and
        // return on 7 March are in order there.
        openYear(c.year);
        fillValid();
        w->txtCliente->setFocus(); // leaving a list field would empty a value not in its list
        auto *target = w->findChild<QWidget *>(QString::fromLatin1(c.control));
        // Every control named in the cases is a combo, so the value goes in as edit text.
        if (auto *combo = qobject_cast<QComboBox *>(target))
            combo->setEditText(c.value);
        // Cleared so that each case counts only the messages of its own save.
        messages.clear();
        w->cmdSalvaClick();
        // An empty message in a case means the save must succeed.
        if (c.message.isEmpty()) {
            EXPECT_EQ(lastMessage(), "La scheda corrente è stata salvata in archivio.");
            continue;
        }
        ASSERT_EQ(messages.size(), 1u) << c.control;
        EXPECT_EQ(lastMessage(), c.message) << c.control;
        EXPECT_EQ(lastKind(), c.kind) << c.control;
        EXPECT_EQ(focusName(), c.focus) << c.control;
        // The position label stays empty: a failed check writes no record.
        EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    }
    // Only the Febbraio case saved, and it wrote to 2025.car, so 2026.car has no bytes.
    EXPECT_EQ(QFile(file("2026.car")).size(), 0) << "no failed check writes";
}

TEST_F(BookingEditorTest, DateValidityAndOrderChecksUseTheYearOfTheFile)
{
    // 29 February of a year that is not a leap year: plain box, departure day.
    openYear("2025");
    fillValid();
    w->txtGiornoRit->setEditText("29");
    w->txtMeseRit->setEditText("Febbraio");
    w->cmdSalvaClick();
    // A date that does not exist is reported as Plain, whereas a missing or one-digit value is a
    // Warning.
    EXPECT_EQ(lastMessage(), "Attenzione: la data 29/02/2025 non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                             "indicare una data valida.");
    EXPECT_EQ(lastKind(), MsgKind::Plain);
    EXPECT_EQ(focusName(), "txtGiornoRit");
    // lblDataRit shows the date built from the boxes even when the save is refused.
    EXPECT_EQ(w->lblDataRit->text(), "29/02/2025");

    // 31 April on return.
    fillValid();
    w->txtGiornoRic->setEditText("31");
    w->txtMeseRic->setEditText("Aprile");
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Attenzione: la data 31/04/2025 non esiste.\n\r\n\rPer poter salvare la scheda è necessario "
                             "indicare una data valida.");
    EXPECT_EQ(lastKind(), MsgKind::Plain);
    EXPECT_EQ(focusName(), "txtGiornoRic");

    // Return one day before departure: both dates named, the focus stays.
    fillValid();
    w->txtGiornoRic->setEditText("04");
    // The focus is placed on txtTarga to show that the order check leaves the focus where it was.
    w->txtTarga->setFocus();
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Attenzione: la data di rientro del veicolo (04/03/2025) non può essere anteriore a quella di "
                             "partenza (05/03/2025).\n\r\n\rPer poter salvare la prenotazione è necessario indicare un "
                             "intervallo di tempo valido.");
    EXPECT_EQ(lastKind(), MsgKind::Plain);
    EXPECT_EQ(focusName(), "txtTarga");

    // 30 December to 2 January cannot be stored.
    fillValid();
    w->txtGiornoRit->setEditText("30");
    w->txtMeseRit->setEditText("Dicembre");
    w->txtGiornoRic->setEditText("02");
    w->txtMeseRic->setEditText("Gennaio");
    w->cmdSalvaClick();
    // Both dates take the file's year, so the return date is 02/01/2025, which is before the
    // departure on 30/12/2025.
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: la data di rientro del veicolo (02/01/2025)"));

    // Same day, earlier return time: saved.
    fillValid();
    w->txtGiornoRic->setEditText("05");
    w->txtOreRic->setEditText("08");
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata salvata in archivio.");
    // The save passes although 08:00 is before 09:30, so the order check compares days only. The
    // first record of an empty file is at position 1.
    EXPECT_EQ(w->lblPosizione->text(), "1");
}

TEST_F(BookingEditorTest, ABookingIsStoredAndReadBackByteForByte)
{
    openYear("2026");
    fillValid();
    w->txtEmail->setText(QString(60, u'x') + "@example.it"); // 250 in the box, 50 in the record
    w->txtCliente->setText(QStringLiteral("Nicolò  D'Aragona & Figli"));
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata salvata in archivio.");
    EXPECT_EQ(lastKind(), MsgKind::Information);
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(w->lblDataRit->text(), "05/03/2026");
    EXPECT_EQ(w->lblOraRic->text(), "18:00");

    QFile f(file("2026.car"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // One booking takes 704 bytes.
    ASSERT_EQ(bytes.size(), 704);
    // Each field is a length byte followed by its text. For example, field(0) reads bytes[0],
    // which is 2, and returns bytes 1 and 2, "05". The next field starts at 3, so the day takes 3
    // bytes.
    auto field = [&](int offset) { return bytes.mid(offset + 1, quint8(bytes[offset])); };
    EXPECT_EQ(field(0), "05");
    EXPECT_EQ(field(3), "Marzo");
    EXPECT_EQ(field(14), "2026");
    EXPECT_EQ(field(19), "05/03/2026");
    EXPECT_EQ(field(30), "09");
    EXPECT_EQ(field(33), "30");
    EXPECT_EQ(field(36), "09:30");
    EXPECT_EQ(field(42), "07");
    EXPECT_EQ(field(45), "Marzo");
    EXPECT_EQ(field(56), "2026");
    EXPECT_EQ(field(61), "07/03/2026");
    EXPECT_EQ(field(78), "18:00");
    EXPECT_EQ(field(84), "Roma");
    EXPECT_EQ(field(135), "Milano");
    EXPECT_EQ(field(186), "Autovettura");
    EXPECT_EQ(field(421), "AB123CD");
    // The name is stored one byte per character, with ò as the Latin-1 byte 0xF2, and the double
    // space is kept.
    EXPECT_EQ(field(503), QByteArray("Nicol\xF2  D'Aragona & Figli"));
    EXPECT_EQ(field(554), "RSSMRA80A01H501U");
    EXPECT_EQ(field(622), "3331234567");
    // The 71-character address is cut to its first 50 characters, all of them 'x'.
    EXPECT_EQ(field(653), QByteArray(50, 'x'));

    // Read back into a cleared editor, saved again: the same bytes.
    w->cmdNuovoClick();
    EXPECT_TRUE(w->txtCliente->text().isEmpty());
    w->cmdPrimoClick();
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(w->txtCliente->text(), QStringLiteral("Nicolò  D'Aragona & Figli"));
    EXPECT_EQ(w->txtMeseRit->currentText(), "Marzo");
    EXPECT_EQ(w->lblOraRit->text(), "09:30");
    // The read-back shows the cut value, and saving it again writes the same 704 bytes.
    EXPECT_EQ(w->txtEmail->text(), QString(50, u'x'));
    w->cmdSalvaClick();
    // Saving a record that was loaded reports changes rather than a new booking.
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), bytes);
}

TEST_F(BookingEditorTest, SavingIntoAFileOfTwelveAppendsTheThirteenth)
{
    PrenotazioneRecord r{};
    r.Cliente.set("Altro");
    {
        TypedRecordFile<PrenotazioneRecord> f(file("2026.car"));
        ASSERT_TRUE(f.open());
        for (int i = 0; i < 12; ++i)
            ASSERT_TRUE(f.append(r));
    }
    openYear("2026");
    fillValid();
    w->cmdSalvaClick();
    // A file of twelve records gets the new booking at 13.
    EXPECT_EQ(w->lblPosizione->text(), "13");
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata salvata in archivio.");
    // Saving again overwrites record 13: the message changes and the file stays at 13 records.
    w->cmdSalvaClick();
    EXPECT_EQ(w->lblPosizione->text(), "13");
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(QFile(file("2026.car")).size(), 13 * 704);
}

TEST_F(BookingEditorTest, NavigationFollowsThePositionLabel)
{
    openYear("2026");
    w->cmdPrimoClick();
    EXPECT_EQ(lastMessage(), "L'archivio non contiene nessuna scheda.");
    EXPECT_EQ(lastKind(), MsgKind::Information);
    EXPECT_TRUE(QFile::exists(file("2026.car"))) << "the first command creates the file";

    // The records are appended after the year was opened, and the navigation commands still find
    // them.
    for (const char *name : {"Uno", "Due", "Tre"}) {
        PrenotazioneRecord r{};
        r.Cliente.set(QString::fromLatin1(name));
        TypedRecordFile<PrenotazioneRecord> f(file("2026.car"));
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(r));
    }
    messages.clear();
    w->cmdAvantiClick(); // from a new booking: record 1
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(w->txtCliente->text(), "Uno");
    w->cmdIndietroClick(); // at 1: nothing
    EXPECT_EQ(w->lblPosizione->text(), "1");
    w->cmdUltimoClick();
    EXPECT_EQ(w->txtCliente->text(), "Tre");
    w->cmdAvantiClick(); // at the last: nothing
    EXPECT_EQ(w->lblPosizione->text(), "3");
    w->cmdIndietroClick();
    EXPECT_EQ(w->txtCliente->text(), "Due");
    w->cmdNuovoClick();
    w->cmdIndietroClick(); // from a new booking: record 1
    EXPECT_EQ(w->txtCliente->text(), "Uno");
    // Navigating with records present shows no message, even where a command does nothing.
    EXPECT_TRUE(messages.empty());
}

TEST_F(BookingEditorTest, ListFieldsTakeNoTypingAndEmptyWhatIsNotInTheirList)
{
    openYear("2026");
    w->txtGiornoRit->setFocus();
    // For a combo this is the inner line edit, which receives the typed keys.
    QWidget *day = QApplication::focusWidget();
    QTest::keyClicks(day, "3");
    EXPECT_EQ(w->txtGiornoRit->currentText(), "");
    // A digit is refused whether it is sent to the focus widget or to the combo's own line edit.
    QTest::keyClicks(w->txtGiornoRit->lineEdit(), "3");
    EXPECT_EQ(w->txtGiornoRit->currentText(), "");
    w->txtGiornoRit->setEditText("12");
    // Backspace empties the whole value "12" instead of deleting one digit.
    QTest::keyClick(day, Qt::Key_Backspace);
    EXPECT_EQ(w->txtGiornoRit->currentText(), "");

    // Leaving a field whose text is not in its list empties it (case counts).
    w->txtMeseRit->setEditText("MARZO");
    w->txtMeseRit->setFocus();
    w->txtSedeRit->setFocus();
    EXPECT_EQ(w->txtMeseRit->currentText(), "");
    w->txtMeseRit->setEditText("Marzo");
    w->txtMeseRit->setFocus();
    w->txtSedeRit->setFocus();
    EXPECT_EQ(w->txtMeseRit->currentText(), "Marzo");

    // Choosing from the list works.
    w->txtOreRit->setCurrentIndex(w->txtOreRit->findText("14"));
    EXPECT_EQ(w->txtOreRit->currentText(), "14");
}

TEST_F(BookingEditorTest, EditsFollowTheirTypingRulesAndTheEnterRing)
{
    openYear("2026");
    w->txtTarga->setFocus();
    // "ab 123" becomes "AB123": letters are raised to capitals and spaces are dropped. The è, sent
    // with key code 0, passes through unchanged.
    QTest::keyClicks(w->txtTarga, "ab 123");
    QKeyEvent accent(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("è"));
    QApplication::sendEvent(w->txtTarga, &accent);
    EXPECT_EQ(w->txtTarga->text(), QStringLiteral("AB123è"));
    w->txtTelCel->setFocus();
    // Only digits are kept: "+39 333-12" becomes "3933312".
    QTest::keyClicks(w->txtTelCel, "+39 333-12");
    EXPECT_EQ(w->txtTelCel->text(), "3933312");
    w->txtEmail->setFocus();
    QTest::keyClicks(w->txtEmail, " a@b.it ");
    EXPECT_EQ(w->txtEmail->text(), "a@b.it");

    // Enter in the first control moves the focus to the second. The last pair closes the ring,
    // from txtSedeRic back to txtGiornoRit.
    const std::pair<const char *, const char *> ring[] = {
        {"txtGiornoRit", "txtMeseRit"}, {"txtMinutiRit", "txtSedeRit"}, {"txtColore", "txtPosti"},
        {"txtTarga", "txtAlimentazione"}, {"txtEmail", "txtGiornoRic"}, {"txtMinutiRic", "txtSedeRic"},
        {"txtSedeRic", "txtGiornoRit"}};
    for (const auto &[from, to] : ring) {
        QWidget *f = w->findChild<QWidget *>(QString::fromLatin1(from));
        f->setFocus();
        // The key goes to the focus widget, which for a combo is the inner edit.
        QWidget *keyTarget = QApplication::focusWidget();
        QTest::keyClick(keyTarget, Qt::Key_Return);
        EXPECT_EQ(focusName(), QString::fromLatin1(to)) << from;
    }
}

TEST_F(BookingEditorTest, NowPutsTodayInTheYearOfTheFile)
{
    openYear("2025");
    fillValid();
    // The departure is filled from the current date and time, which the expectations assume to be
    // 12 December at 10:30. The year label stays 2025, the file's year.
    w->impRitiroClick();
    EXPECT_EQ(w->txtGiornoRit->currentText(), "12");
    EXPECT_EQ(w->txtMeseRit->currentText(), "Dicembre");
    EXPECT_EQ(w->txtOreRit->currentText(), "10");
    EXPECT_EQ(w->txtMinutiRit->currentText(), "30");
    EXPECT_EQ(w->lblAnnoRit->text(), "2025");
    w->impRiconsegnaClick();
    // Return set to the same moment passes the order check, and the stored date uses the file's
    // year: 12/12/2025.
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata salvata in archivio.");
    EXPECT_EQ(w->lblDataRit->text(), "12/12/2025");
}

TEST_F(BookingEditorTest, ConfirmationLinksCarryTheScreen)
{
    openYear("2026");
    w->cmdEmailClick();
    ASSERT_EQ(opened.size(), 1u);
    // With the email box empty, the link is a bare "mailto:".
    EXPECT_EQ(opened.back().toString(), "mailto:");

    w->txtCliente->setText("Rossi & Figli #1");
    w->icoWhatsappClick();
    // With a client named but no mobile number, the editor warns, moves the focus to txtTelCel and
    // opens nothing.
    EXPECT_EQ(lastMessage(), "Attenzione: per inviare la conferma di prenotazione al cliente tramite WhatsApp è necessario "
                             "indicare il numero di cellulare.");
    EXPECT_EQ(focusName(), "txtTelCel");
    EXPECT_EQ(opened.size(), 1u);

    w->txtCliente->clear();
    w->icoWhatsappClick();
    // With both empty, the focus goes to txtCliente, so the client is checked before the phone.
    EXPECT_EQ(focusName(), "txtCliente");

    // Not saved, dates empty: the message carries what is on screen.
    fillValid();
    w->txtCliente->setText("Rossi & Figli #1 +100%");
    w->icoWhatsappClick();
    ASSERT_EQ(opened.size(), 2u);
    const QUrl url = opened.back();
    EXPECT_EQ(url.host(), "web.whatsapp.com");
    EXPECT_EQ(QUrlQuery(url).queryItemValue("phone", QUrl::FullyDecoded), "3331234567");
    const QString text = QUrlQuery(url).queryItemValue("text", QUrl::FullyDecoded);
    // The text sent equals whatsappMessage applied to what the screen holds.
    EXPECT_EQ(text, whatsappMessage(w->schermata()));
    EXPECT_TRUE(text.contains("a nome di Rossi & Figli #1 +100% relativa"));
    // No '+' is left in the encoded URL, so the '+' in the name cannot be read as a space.
    EXPECT_FALSE(url.toString(QUrl::FullyEncoded).contains('+'));

    w->cmdEmailClick();
    EXPECT_EQ(opened.back().toString(), "mailto:mario@example.it");
}

TEST_F(BookingEditorTest, StatusHintsAndClosingShowTheMainMenu)
{
    openYear("2026");
    QEvent enter(QEvent::Enter);
    // Entering a control shows its hint in panInfo, and entering the container clears the hint.
    QApplication::sendEvent(w->cmdSalva, &enter);
    EXPECT_EQ(w->panInfo->text(), "Salva la scheda corrente in archivio.");
    QApplication::sendEvent(w->icoWhatsapp, &enter);
    EXPECT_EQ(w->panInfo->text(), "Invia al cliente un messaggio WhatsApp di conferma prenotazione.");
    QApplication::sendEvent(w->panContainer, &enter);
    EXPECT_EQ(w->panInfo->text(), "");
    // Esci hides the editor.
    w->cmdEsci->click();
    EXPECT_TRUE(w->isHidden());
}
