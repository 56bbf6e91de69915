/*
 * Drives the fleet editor window through its buttons, keys and modal dialogs, and checks what it
 * shows and what it writes to the vehicle archive and the photo folder. SetUp builds a fresh
 * editor, shows it and makes it the active window, and points the shared frmAutoparco at it so
 * code that reaches the form through that global finds the same window; TearDown deletes it and
 * clears the pointer. Scripted input comes from the test support: fileAnswers feeds file dialogs,
 * answers feeds message boxes, and each modalScript lambda runs when a modal dialog opens, gets
 * that dialog and returns its result code. Messages the editor raises are gathered in messages,
 * and the archive is seeded with scrivi and read back with leggi.
 */
#include "FleetTestUtil.h"
#include "support/DatePicker.h"
#include "support/TestSupport.h"

#include "common/ui/FocusHighlight.h"
#include "fleet/frmAutoparco.h"
#include "fleet/ui/PhotoFrame.h"
#include "dialogs/frmAllegaCartella.h"
#include "dialogs/frmCalendario.h"

#include <QCalendarWidget>
#include <QLabel>

#include <QApplication>
#include <QClipboard>
#include <QCryptographicHash>
#include <QFile>
#include <QTest>

#include <iterator>

using namespace fleettest;
using platform::MsgKind;

namespace {
// Types any characters, accented and symbols included.
void digita(QWidget *w, const QString &text)
{
    // Each character is sent as a press and release with key code 0 and the character only as the
    // event text, so the box judges it by its text alone; sendEvent delivers at once, so the box's
    // contents are final when the loop ends.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}
// Returns an empty array when the file cannot be opened; the tests use it to compare a photo
// file's bytes before and after a save.
QByteArray contenuto(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class FleetEditorTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // The chained assignment also sets the global form pointer, which TearDown must clear
        // after deleting the window.
        frmAutoparco = w = new TfrmAutoparco();
        w->show();
        w->activateWindow();
        // Without an active window, setFocus in the tests would not move keyboard focus and
        // QApplication::focusWidget would not report the editor's boxes.
        QApplication::setActiveWindow(w);
        // Lets the show and activation events finish before any test step runs.
        testsupport::processEvents();
    }
    void TearDown() override
    {
        // The window is deleted before the global is cleared and before the base teardown, so
        // nothing later reaches a deleted form through frmAutoparco.
        delete w;
        frmAutoparco = nullptr;
        RotalisTest::TearDown();
    }
    // setText bypasses the boxes' key and paste filters, so values that typing would reject, such
    // as the bad plates below, can be placed directly.
    void compila(const QString &tipo, const QString &marca, const QString &modello, const QString &targa)
    {
        w->txtTipo->setText(tipo);
        w->txtMarca->setText(marca);
        w->txtModello->setText(modello);
        w->txtTarga->setText(targa);
    }
    // The file name comes from the colour's hex name without its '#', e.g. Qt::red gives
    // "scelta_ff0000.png". The path is queued as the next file dialog answer before the click. An
    // ASSERT failure here returns from this helper only, not from the test.
    void caricaFoto(QColor c)
    {
        const QString path = file(QStringLiteral("scelta_%1.png").arg(c.name().mid(1)));
        ASSERT_TRUE(tinta(c).save(path));
        fileAnswers.push_back(path);
        w->btnCaricaFoto->click();
    }
    // The frame shows the placeholder exactly when its picture equals the editor's imgBianco
    // image.
    bool placeholderInFrame() const { return w->imgFoto->picture() == w->imgBianco; }

    TfrmAutoparco *w = nullptr;
};

TEST_F(FleetEditorTest, SaveNamesTheFirstMissingRequiredFieldAndFocusesIt)
{
    struct Case
    {
        const char *tipo, *marca, *modello, *targa;
        const char *box;
        const char *message;
    };
    // Each case leaves empty only the field that should be reported, and every earlier field is
    // filled, so the check order is tipo, marca, modello, targa. The two spaces in the second case
    // show that blank text counts as missing.
    const Case cases[] = {
        {"", "", "", "", "txtTipo", "Attenzione: per salvare la scheda è necessario indicare il tipo di veicolo."},
        {"Auto", "  ", "Panda", "AB123CD", "txtMarca",
         "Attenzione: per salvare la scheda è necessario indicare la marca del veicolo."},
        {"Auto", "Fiat", "", "AB123CD", "txtModello",
         "Attenzione: per salvare la scheda è necessario indicare il modello del veicolo."},
        {"Auto", "Fiat", "Panda", "", "txtTarga",
         "Attenzione: per salvare la scheda è necessario indicare la targa del veicolo."},
    };
    for (const Case &c : cases) {
        messages.clear();
        compila(c.tipo, c.marca, c.modello, c.targa);
        w->cmdSalva->click();
        // The box name labels a failure so that the failing case can be identified.
        ASSERT_EQ(messages.size(), 1u) << c.box;
        EXPECT_EQ(messages[0].kind, MsgKind::Warning);
        EXPECT_EQ(messages[0].text, QString::fromUtf8(c.message));
        // Besides naming the field, the refused save moves the keyboard focus into that field.
        EXPECT_EQ(QApplication::focusWidget()->objectName(), c.box);
    }
    // None of the four refused saves creates the archive file.
    EXPECT_FALSE(QFile::exists(autoparco::archivePath()));
}

TEST_F(FleetEditorTest, SaveAppendsNewVehiclesAndRewritesAStoredOne)
{
    // The surrounding spaces in the type are there to check the trimming asserted below.
    compila(" Auto ", "Fiat", "Panda", "AB123CD");
    w->txtTelaio->setText("ZFA312000001234"); // 15 characters show whole
    w->cmdSalva->click();
    // A first save into an empty archive appends, and the position label shows the new record's
    // number.
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(lastMessage(), QStringLiteral("La scheda corrente è stata inserita in archivio."));
    EXPECT_EQ(w->txtTipo->text(), "Auto"); // the hidden focus button trims the type
    EXPECT_EQ(w->txtTelaio->text(), "ZFA312000001234");

    w->cmdNuovo->click();
    // Nuovo blanks both the position and the fields, so the next save appends.
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_TRUE(w->txtMarca->text().isEmpty());
    compila("Furgone", "Iveco", "Daily", "CD456EF");
    w->cmdSalva->click();
    EXPECT_EQ(w->lblPosizione->text(), "2");
    // Saving again while the position is 2 rewrites that record in place, so the position stays 2
    // and the message changes from the insert text to the modified text.
    compila("Furgone", "Iveco", "Daily", "CD456EF");
    w->cmdSalva->click();
    EXPECT_EQ(w->lblPosizione->text(), "2");
    EXPECT_EQ(lastMessage(), QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    ASSERT_EQ(leggi().size(), 2u);
    // A third record appended by the rewrite would change this byte count.
    EXPECT_EQ(QFileInfo(autoparco::archivePath()).size(), 6740);

    w->cmdPrimo->click();
    // The box showed all 15 characters before the save, but reloading the record gives back only
    // the 10 it stores.
    EXPECT_EQ(w->txtTelaio->text(), "ZFA3120000"); // the record keeps 10
    EXPECT_EQ(leggi()[0].Targa.get(), "AB123CD");
}

TEST_F(FleetEditorTest, NavigationOnAnEmptyArchiveAndAtTheEnds)
{
    const QString vuoto = QStringLiteral("L'archivio non contiene nessuna scheda.");
    // Each navigation button on an empty archive gives the same single message and leaves the
    // position label empty.
    for (QToolButton *b : {w->cmdPrimo, w->cmdUltimo, w->cmdAvanti, w->cmdIndietro}) {
        messages.clear();
        b->click();
        ASSERT_EQ(messages.size(), 1u) << b->objectName().toStdString();
        EXPECT_EQ(messages[0].text, vuoto);
        EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    }
    // Written straight to the archive behind the editor's back; the next navigation click reads
    // it.
    scrivi({veicolo("Auto", "Fiat", "Panda", "A1"), veicolo("Auto", "Fiat", "Punto", "A2"),
            veicolo("Auto", "Lancia", "Ypsilon", "A3")});
    messages.clear();
    w->cmdAvanti->click(); // blank editor: record 1
    EXPECT_EQ(w->lblPosizione->text(), "1");
    w->cmdIndietro->click(); // at record 1: nothing
    EXPECT_EQ(w->lblPosizione->text(), "1");
    w->cmdUltimo->click();
    EXPECT_EQ(w->txtTarga->text(), "A3");
    w->cmdAvanti->click(); // at the last: nothing
    EXPECT_EQ(w->lblPosizione->text(), "3");
    w->cmdIndietro->click();
    EXPECT_EQ(w->txtModello->text(), "Punto");
    // Clicks at either end of the archive do nothing and raise no message.
    EXPECT_TRUE(messages.empty());
    w->cmdNuovo->click();
    w->cmdIndietro->click(); // blank editor: record 1
    EXPECT_EQ(w->lblPosizione->text(), "1");
}

TEST_F(FleetEditorTest, APhotoFollowsItsRecordThroughNavigationAndDuplicate)
{
    // A new vehicle saved without a photo gets the placeholder as its photo file.
    compila("Auto", "Fiat", "Panda", "A1");
    // A new sheet starts with the placeholder in the frame.
    EXPECT_TRUE(placeholderInFrame());
    w->cmdSalva->click();
    QImage stored;
    ASSERT_TRUE(autoparco::loadPhoto("1", stored));
    // The placeholder saved for vehicle 1 is 308 by 173 pixels, which the later checks use to
    // recognise it.
    EXPECT_EQ(stored.size(), QSize(308, 173));

    w->cmdNuovo->click();
    compila("Auto", "Fiat", "Punto", "A2");
    caricaFoto(Qt::red);
    // Colours are compared loosely at the centre pixel with simile, not exactly.
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::red));
    w->cmdSalva->click();
    w->cmdNuovo->click();
    compila("Auto", "Lancia", "Ypsilon", "A3");
    caricaFoto(Qt::blue);
    w->cmdSalva->click();

    // Each navigation step loads the record's own photo file: the placeholder for 1, red for 2 and
    // blue for 3, and red again after going back.
    w->cmdPrimo->click();
    EXPECT_EQ(w->imgFoto->picture().size(), QSize(308, 173));
    w->cmdAvanti->click();
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::red));
    w->cmdAvanti->click();
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::blue));
    w->cmdIndietro->click();
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::red));

    // Duplicate vehicle 2: data kept, position, attachments and photo blanked.
    w->lblFile01->setText("libretto.pdf");
    messages.clear();
    w->cmdDuplica->click();
    EXPECT_EQ(lastMessage(), QStringLiteral("E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
                                            "Al termine premere Salva per inserire la scheda in archivio."));
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_TRUE(w->lblFile01->text().isEmpty());
    EXPECT_EQ(w->txtModello->text(), "Punto");
    EXPECT_TRUE(placeholderInFrame());
    // Vehicle 2's photo bytes are taken before saving the copy, to show the copy's save leaves the
    // original's file as it was.
    const QByteArray photo2 = contenuto(autoparco::photoPath("2"));
    w->cmdSalva->click();
    // The duplicate is appended after the three stored vehicles, so it becomes record 4 and gets
    // the placeholder as its photo.
    EXPECT_EQ(w->lblPosizione->text(), "4");
    EXPECT_EQ(contenuto(autoparco::photoPath("2")), photo2);
    ASSERT_TRUE(autoparco::loadPhoto("4", stored));
    EXPECT_EQ(stored.size(), QSize(308, 173));
    // Both the copy and the original hold the same model.
    EXPECT_EQ(leggi()[3].Modello.get(), "Punto");
    EXPECT_EQ(leggi()[1].Modello.get(), "Punto");
}

TEST_F(FleetEditorTest, DuplicateOfANewVehicleIsRefused)
{
    compila("Auto", "Fiat", "Panda", "A1");
    w->cmdDuplica->click();
    // Duplica on a sheet that has never been saved only warns and leaves the fields as they were.
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(lastMessage(), QStringLiteral("Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che "
                                            "questa è stata inserita in archivio."));
    EXPECT_EQ(w->txtMarca->text(), "Fiat");
}

TEST_F(FleetEditorTest, APhotoThatFailedToLoadKeepsItsFileThroughASave)
{
    scrivi({veicolo("Auto", "Fiat", "Panda", "A1"), veicolo("Auto", "Fiat", "Punto", "A2")});
    ASSERT_TRUE(QDir().mkpath(autoparco::photoFolder()));
    // Vehicle 1's photo is damaged (not a picture the loader reads).
    QFile damaged(autoparco::photoPath("1"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // These bytes are not an image the loader can read.
    damaged.write("\xFF\xD8\xFF truncated camera file");
    damaged.close();
    const QByteArray before = contenuto(autoparco::photoPath("1"));
    ASSERT_TRUE(autoparco::savePhoto("2", tinta(Qt::green)));
    const QByteArray photo2 = contenuto(autoparco::photoPath("2"));

    w->cmdPrimo->click();
    // An unreadable photo shows the placeholder without any message.
    EXPECT_TRUE(placeholderInFrame());
    EXPECT_TRUE(messages.empty());
    w->txtColore->setText("Rosso");
    w->cmdSalva->click();
    EXPECT_EQ(leggi()[0].Colore.get(), "Rosso");
    // Saving other data leaves the unreadable file byte for byte as before.
    EXPECT_EQ(contenuto(autoparco::photoPath("1")), before); // never replaced by the placeholder

    // An unchanged photo is not written again.
    w->cmdAvanti->click();
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::green));
    w->cmdSalva->click();
    // Saving without touching the photo leaves its file bytes unchanged.
    EXPECT_EQ(contenuto(autoparco::photoPath("2")), photo2);

    // Clearing the photo on purpose does replace it.
    w->btnCancFoto->click();
    w->cmdSalva->click();
    QImage now;
    ASSERT_TRUE(autoparco::loadPhoto("2", now));
    EXPECT_EQ(now.size(), QSize(308, 173));
}

TEST_F(FleetEditorTest, APhotoThatCannotBeStoredGivesAWarningAndStaysInTheFrame)
{
    // An empty file named Autoparco is created in the test folder, so the photo folder of that
    // name cannot be made there.
    QFile blocker(file("Autoparco"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    compila("Auto", "Fiat", "Panda", "A1");
    caricaFoto(Qt::red);
    w->cmdSalva->click();
    // The record is saved even though its photo is not: a warning comes first, then the usual
    // insert message.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_TRUE(messages[0].text.startsWith("Attenzione: la scheda è stata salvata ma non è stato possibile salvare la foto"));
    EXPECT_EQ(messages[1].text, QStringLiteral("La scheda corrente è stata inserita in archivio."));
    // The picture stays in the frame, so it can still be stored later.
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::red));
    EXPECT_EQ(leggi().size(), 1u);

    // Once the folder can be made, the next save stores the picture.
    QFile::remove(file("Autoparco"));
    // This second click rewrites record 1 and, with the folder now possible, writes the picture
    // that stayed pending.
    w->cmdSalva->click();
    QImage img;
    ASSERT_TRUE(autoparco::loadPhoto("1", img));
    EXPECT_TRUE(simile(centro(img), Qt::red));
}

TEST_F(FleetEditorTest, LoadingAFileThatIsNoPictureShowsThePlaceholderWithoutAMessage)
{
    caricaFoto(Qt::red);
    QFile junk(file("foto.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("hello");
    junk.close();
    // A file with a .jpg name but text content is queued as the next file dialog answer.
    fileAnswers.push_back(file("foto.jpg"));
    w->btnCaricaFoto->click();
    // A file that does not load as a picture replaces the red one with the placeholder and raises
    // no message.
    EXPECT_TRUE(placeholderInFrame());
    EXPECT_TRUE(messages.empty());
    // Cancelling the dialog changes nothing.
    caricaFoto(Qt::blue);
    // No answer is queued for this click, so the dialog acts as cancelled and the blue picture
    // stays.
    w->btnCaricaFoto->click();
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::blue));
    // The frame's picture can be written to a file of the user's choice.
    fileAnswers.push_back(file("copia.jpg"));
    w->btnSalvaFoto->click();
    QImage copy(file("copia.jpg"));
    EXPECT_TRUE(simile(centro(copy), Qt::blue));
}

TEST_F(FleetEditorTest, ThePlateIsUpperCasedTrimmedAndFiltered)
{
    w->txtTarga->setFocus();
    QTest::keyClicks(w->txtTarga, "ab-12cd");
    // Lower case is raised to upper case and the dash is kept.
    EXPECT_EQ(w->txtTarga->text(), "AB-12CD");
    // A space is rejected.
    QTest::keyClicks(w->txtTarga, " ");
    EXPECT_EQ(w->txtTarga->text(), "AB-12CD");
    w->txtTarga->clear();
    // Of "x/y\z€&è<£°1" only X, Y, Z and 1 survive: slashes, the backslash, accented letters and
    // the other symbols are dropped.
    digita(w->txtTarga, QStringLiteral("x/y\\z€&è<£°1"));
    EXPECT_EQ(w->txtTarga->text(), "XYZ1");
    // Pasted text goes through the same filter, control characters included.
    w->txtTarga->clear();
    // The tab inside the pasted text is dropped along with the slash and the backslash.
    QApplication::clipboard()->setText(QStringLiteral("ab/c\\d\te"));
    w->txtTarga->paste();
    EXPECT_EQ(w->txtTarga->text(), "ABCDE");
    // Typing stops at the plate's capacity.
    w->txtTarga->clear();
    // Sixteen letters are typed and only the first twelve are kept.
    QTest::keyClicks(w->txtTarga, "abcdefghijklmnop");
    EXPECT_EQ(w->txtTarga->text(), "ABCDEFGHIJKL");
}

TEST_F(FleetEditorTest, APlateThatWouldBreakAFileNameIsNotStored)
{
    // The last entry is two adjacent literals so that B is not read as part of the \x01 hex
    // escape.
    for (const char *bad : {"AB/12", "AB\\12", "..", "A\x01" "B"}) {
        messages.clear();
        // compila bypasses the typing filter, so these plates reach the save check as written.
        compila("Auto", "Fiat", "Panda", QString::fromLatin1(bad)); // as a hand-back could place it
        w->cmdSalva->click();
        ASSERT_EQ(messages.size(), 1u) << bad;
        EXPECT_EQ(messages[0].kind, MsgKind::Warning);
        // Each bad plate is refused with a single warning that names the plate field.
        EXPECT_TRUE(messages[0].text.contains("targa")) << bad;
    }
    // None of the bad plates reaches the archive.
    EXPECT_TRUE(leggi().empty());
}

TEST_F(FleetEditorTest, ALetterInADateBoxOpensThePickerWhichWritesTheDate)
{
    const std::pair<QLineEdit *, const char *> boxes[] = {
        {w->txtLettura, "autoparco_lettura"},
        {w->txtScadRevisione, "autoparco_scadrevisione"},
        {w->txtScadTagliando, "autoparco_scadtagliando"},
        {w->txtScadAssicurazione, "autoparco_scadassicurazione"},
        {w->txtScadBollo, "autoparco_scadbollo"},
    };
    // Each box gets a different day in January 2027, so a date written into the wrong box would
    // fail the check.
    int day = 1;
    for (const auto &[box, tag] : boxes) {
        QString seenTag;
        const QDate chosen(2027, 1, day++);
        // seenTag is captured by reference; this is sound because the key click below runs the
        // picker and the script before the loop goes on.
        modalScript.push_back([&seenTag, chosen](QDialog *d) {
            auto *cal = static_cast<TfrmCalendario *>(d);
            // lblMemory carries the tag that tells the picker which box opened it.
            seenTag = cal->lblMemory->text();
            cal->calAppuntamenti->setSelectedDate(chosen);
            // btnImportaDataClick is the step that hands the chosen date back to the box that
            // opened the picker.
            cal->btnImportaDataClick();
            return int(QDialog::Accepted);
        });
        box->setFocus();
        // A letter key does not type into a date box; it opens the picker.
        QTest::keyClick(box, Qt::Key_A);
        EXPECT_EQ(seenTag, QString::fromLatin1(tag));
        EXPECT_EQ(box->text(), chosen.toString("dd/MM/yyyy"));
    }
    EXPECT_EQ(dialogsShown.size(), 5u);
}

TEST_F(FleetEditorTest, ADeadlineTypedIsTheDeadlineStored)
{
    using testsupport::PickerFinish;
    // A new vehicle, then each deadline in turn: a click into its box, the
    // date typed as clerks write it (the first key opens the picker), Enter
    // or "Importa", Salva; every deadline stored before stays.
    struct Caso
    {
        const char *what;
        // Pointers to members let one table name both the editor box and the record field of each
        // deadline.
        QLineEdit *TfrmAutoparco::*box;
        FixedText<10> AutomezzoRecord::*field;
        // This key, pressed in the box, opens the picker; the remaining text is then typed inside
        // the picker.
        char first;
        const char *rest;
        PickerFinish finish;
        const char *shown; // as the picker shows it
        const char *stored;
    };
    const Caso casi[] = {
        {"revisione, dots, as clerks often write it", &TfrmAutoparco::txtScadRevisione,
         &AutomezzoRecord::ScadRevisione, '1', "8.12.2026", PickerFinish::Enter, "18/12/2026", "18/12/2026"},
        {"tagliando, typed and Importa clicked at once", &TfrmAutoparco::txtScadTagliando,
         &AutomezzoRecord::ScadTagliando, '0', "5/03/2027", PickerFinish::ClickImporta, "05/03/2027", "05/03/2027"},
        {"assicurazione, dashes and a two-digit year", &TfrmAutoparco::txtScadAssicurazione,
         &AutomezzoRecord::ScadAssicurazione, '5', "-3-27", PickerFinish::ClickImporta, "5/3/27", "05/03/2027"},
        {"bollo, on the keypad, whose decimal key types commas", &TfrmAutoparco::txtScadBollo,
         &AutomezzoRecord::ScadBollo, '1', "8,12,2026", PickerFinish::Enter, "18/12/2026", "18/12/2026"},
    };
    // Mouse clicks are used here, as a user would make them, instead of click().
    QTest::mouseClick(w->cmdNuovo, Qt::LeftButton);
    compila("Auto", "Fiat", "Panda", "AB123CD");
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const Caso &c = casi[i];
        SCOPED_TRACE(c.what);
        QLineEdit *box = w->*c.box;
        QTest::mouseClick(box, Qt::LeftButton);
        messages.clear();
        testsupport::PickerSeen seen;
        // typeInPicker builds the modal script that types the text, finishes with Enter or a click
        // on Importa, and records what the picker showed in seen.
        modalScript.push_back(testsupport::typeInPicker(QString::fromLatin1(c.rest), c.finish, &seen));
        QTest::keyClick(box, c.first);
        EXPECT_EQ(seen.typedText, c.shown);
        EXPECT_TRUE(messages.empty()) << lastMessage().toStdString();
        EXPECT_EQ(box->text(), c.stored);
        QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
        // Each Salva after the first rewrites the same record, so the archive keeps one record.
        ASSERT_EQ(leggi().size(), 1u);
        // Every deadline saved in an earlier round is checked again, so a later save that blanked
        // an earlier date would fail here.
        for (std::size_t j = 0; j <= i; ++j)
            EXPECT_EQ((leggi()[0].*casi[j].field).get(), casi[j].stored) << casi[j].what;
    }
}

TEST_F(FleetEditorTest, AttachmentsArePreFilledAndWrittenBackIntoTheHiddenLabels)
{
    // The spaces around the file name check that the dialog is pre-filled with the trimmed name.
    w->lblFile01->setText(" libretto.pdf ");
    w->lblDesc01->setText("Libretto");
    QString tag, file1;
    modalScript.push_back([&](QDialog *d) {
        auto *a = static_cast<TfrmAllegaCartella *>(d);
        // The attachments dialog is tagged "autoparco".
        tag = a->lblMemory->text();
        file1 = a->txtFile01->text();
        a->txtFile02->setText("polizza.pdf");
        a->txtDesc02->setText("Polizza");
        // btnApplicaClick writes the dialog's boxes back into the editor's hidden labels, which
        // are what Salva stores.
        a->btnApplicaClick();
        return int(QDialog::Accepted);
    });
    w->cmdFile->click();
    EXPECT_EQ(tag, "autoparco");
    EXPECT_EQ(file1, "libretto.pdf");
    EXPECT_EQ(w->lblFile02->text(), "polizza.pdf");
    EXPECT_EQ(w->lblDesc02->text(), "Polizza");
    compila("Auto", "Fiat", "Panda", "A1");
    w->cmdSalva->click();
    EXPECT_EQ(leggi()[0].File02.get(), "polizza.pdf");
    EXPECT_EQ(leggi()[0].Desc01.get(), "Libretto");
}

TEST_F(FleetEditorTest, DateBoxesAcceptNoTypingAndEmptyWithBackspace)
{
    w->txtScadBollo->setText("31/12/2026");
    w->txtScadBollo->setFocus();
    // Digits typed into a date box are ignored.
    QTest::keyClicks(w->txtScadBollo, "12");
    EXPECT_EQ(w->txtScadBollo->text(), "31/12/2026");
    // One Backspace empties the whole date box.
    QTest::keyClick(w->txtScadBollo, Qt::Key_Backspace);
    EXPECT_TRUE(w->txtScadBollo->text().isEmpty());
    // Return leaves the date box for the notes box, and Enter in the notes box goes on to the type
    // box.
    QTest::keyClick(w->txtScadBollo, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), w->txtNote);
    QTest::keyClick(w->txtNote, Qt::Key_Enter);
    EXPECT_EQ(QApplication::focusWidget(), w->txtTipo);
}

TEST_F(FleetEditorTest, TabbingShowsOneYellowBoxAtATime)
{
    w->txtTipo->setFocus();
    // The editor has 32 boxes in tab order, reached by index through w->box.
    for (int step = 0; step < 32; ++step) {
        QWidget *f = QApplication::focusWidget();
        ASSERT_EQ(f, w->box(step)) << step;
        for (int i = 0; i < 32; ++i) {
            // Boxes 0 to 22 rest in AliceBlue and boxes 23 to 31 in white; only the focused box is
            // yellow.
            const QColor resting = i >= 23 ? focus::Bianco : focus::AliceBlue;
            EXPECT_EQ(focus::coloreCampo(w->box(i)), i == step ? focus::Giallo : resting) << step << " " << i;
        }
        QTest::keyClick(f, Qt::Key_Tab);
    }
    // After 32 tabs focus is back on the first box, so the tab order is a cycle of exactly those
    // boxes.
    EXPECT_EQ(QApplication::focusWidget(), w->txtTipo);
}

TEST_F(FleetEditorTest, HintsAndTheIdleMessage)
{
    // A separate, newly built window shows the texts the constructor sets before any user action.
    TfrmAutoparco fresh;
    EXPECT_EQ(fresh.panInfo->text(), "Pronto per registrare una nuova scheda...");
    EXPECT_EQ(fresh.windowTitle(), " Rotalis R.V.D. 5.0 - Parco Veicoli");
    QEvent enter(QEvent::Enter);
    // An Enter event on a button shows its hint in panInfo; entering the photo frame, which has no
    // hint, clears it.
    QApplication::sendEvent(w->cmdSlideshow, &enter);
    EXPECT_EQ(w->panInfo->text(), "Esegui lo slide show del parco automezzi.");
    QApplication::sendEvent(w->imgFoto, &enter);
    EXPECT_TRUE(w->panInfo->text().isEmpty());
}

// The user changed the photo, but another station stored the vehicle in the
// meantime: "No" shows the stored vehicle with its own photo, and the photo
// chosen here is not written by a later save.
TEST_F(FleetEditorTest, ShowingTheVersionStoredElsewhereShowsItsPhotoToo)
{
    // Record 1 is saved with a red photo, then blue is loaded into the frame without saving.
    compila("Auto", "Fiat", "Punto", "A2");
    caricaFoto(Qt::red);
    w->cmdSalva->click();
    ASSERT_EQ(w->lblPosizione->text(), "1");
    caricaFoto(Qt::blue);
    {
        // The block closes the file before the editor saves, so the editor finds the Colore change
        // made on disk.
        TypedRecordFile<AutomezzoRecord> altra(autoparco::archivePath());
        AutomezzoRecord r{};
        ASSERT_TRUE(altra.open());
        ASSERT_TRUE(altra.read(1, r));
        r.Colore.set(QStringLiteral("Bianco"));
        ASSERT_TRUE(altra.overwrite(1, r));
    }
    // The single message asks how to handle the change made elsewhere, and the queued No answers
    // it.
    answers.push_back(platform::MsgAnswer::No);
    messages.clear();
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, archive::EditorTexts::changedElsewhereText(1, {"Colore"}));
    // The frame goes back to the stored red photo, so the blue one chosen here is dropped.
    EXPECT_TRUE(simile(centro(w->imgFoto->picture()), Qt::red));
    // The later save keeps red on disk and the Colore value written elsewhere.
    QTest::mouseClick(w->cmdSalva, Qt::LeftButton);
    QImage stored;
    ASSERT_TRUE(autoparco::loadPhoto("1", stored));
    EXPECT_TRUE(simile(centro(stored), Qt::red));
    EXPECT_EQ(leggi()[0].Colore.get(), "Bianco");
}
