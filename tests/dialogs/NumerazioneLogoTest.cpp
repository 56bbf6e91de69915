// The two settings dialogs: the numbering start in its Rotalis.ini section,
// and the company logo kept as Logo.bmp.
#include "dialogs/Numerazione.h"
#include "dialogs/frmLogo.h"
#include "dialogs/frmNumerazione.h"
#include "dialogs/ui/LogoDitta.h"
#include "platform/IniFile.h"
#include "support/TestSupport.h"
#include "Printers.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

using platform::MsgKind;

// Each case is traced through NormalizzaInizio. Decimals use a comma and round half away from
// zero, so "12,5" gives 13 and "-2,5" gives -3, while "-0,4" comes out as "0", not "-0". Blank
// text, a lone comma, trailing letters or "1.000" all give the default "1", so a dot is not read
// as a thousands separator.
TEST(NormalizzaInizio, WholeNumbers)
{
    // One row of the table: the text typed into the box and the exact string expected back.
    struct Caso
    {
        const char *testo;
        const char *atteso;
    };
    const Caso casi[] = {
        {"007", "7"}, {"", "1"}, {"   ", "1"}, {"0", "0"}, {"00000", "0"}, {"99999", "99999"},
        {" 42 ", "42"}, {"12,5", "13"}, {"12,4", "12"}, {"-2,5", "-3"}, {"-0,4", "0"},
        {"abc", "1"}, {",", "1"}, {"1.000", "1"}, {"12a", "1"},
    };
    for (const Caso &c : casi)
        EXPECT_EQ(numerazione::NormalizzaInizio(c.testo), c.atteso) << c.testo;
}

// Each test drives the dialog through modalScript and checks Rotalis.ini, located with file(), and
// the messages the code collected.
class NumerazioneTest : public testsupport::RotalisTest
{
protected:
    // Parent widget handed to numerazione::apri in place of a real main window.
    QWidget owner;

    // The "<assente>" default tells a missing key apart from an empty or "1" value, which several
    // tests must distinguish.
    QString letto(const QString &sezione)
    {
        return platform::IniFile(file("Rotalis.ini")).readString(sezione, "Inizio", "<assente>");
    }

    // Opens the dialog for `tag`, hands it to drive; returns whether it was
    // still open afterwards.
    bool apri(const QString &tag, const QString &caption, std::function<void(TfrmNumerazione *)> drive)
    {
        bool open = false;
        // The script is queued before numerazione::apri runs, so it is waiting when the dialog
        // goes modal. It captures `open` by reference, so it must finish before apri returns.
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmNumerazione *>(d);
            EXPECT_NE(dlg, nullptr);
            if (dlg)
                drive(dlg);
            // Applica or Annulla hide the dialog when they close it. Reading visibility after
            // drive shows whether the dialog closed itself.
            open = d->isVisible();
            return d->result();
        });
        numerazione::apri(&owner, tag, caption);
        return open;
    }
};

// With no section present, the box starts at "1" and has focus. Applying writes only the section
// this tag maps to, and numerazione::inizio then reads it back as a number.
TEST_F(NumerazioneTest, WithoutTheSectionShowsOneAndApplyingCreatesIt)
{
    EXPECT_FALSE(apri("contrattirvd", " Impostazione inizio numerazione contratti", [](TfrmNumerazione *d) {
        EXPECT_EQ(d->windowTitle(), " Impostazione inizio numerazione contratti");
        EXPECT_EQ(d->txtInizio->text(), "1");
        EXPECT_EQ(d->focusWidget(), d->txtInizio);
        d->btnApplica->click();
    }));
    EXPECT_EQ(letto("Numerazione Contratti RVD"), "1");
    EXPECT_EQ(letto("Numerazione Preventivi"), "<assente>");
    EXPECT_EQ(numerazione::inizio("contrattirvd"), 1);
}

// The file uses CRLF line ends and holds an unrelated section, which must survive both writes. A
// blank Inizio shows as "1". The padded tag " contrattirvd " still reaches its own section, and 0
// is stored as a valid start.
TEST_F(NumerazioneTest, EachTagReadsAndWritesItsOwnSection)
{
    {
        QFile f(file("Rotalis.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Contratti RVD]\r\nDitta=Rotalis\r\n[Numerazione Preventivi]\r\nInizio=250\r\n"
                "[Numerazione Contratti RVD]\r\nInizio=  \r\n");
    }
    apri("preventivi", " Impostazione inizio numerazione preventivi", [](TfrmNumerazione *d) {
        EXPECT_EQ(d->txtInizio->text(), "250");
        d->txtInizio->setText("300");
        d->btnApplica->click();
    });
    apri(" contrattirvd ", " Impostazione inizio numerazione contratti", [](TfrmNumerazione *d) {
        EXPECT_EQ(d->txtInizio->text(), "1");
        d->txtInizio->setText("0");
        d->btnApplica->click();
    });
    EXPECT_EQ(letto("Numerazione Preventivi"), "300");
    EXPECT_EQ(letto("Numerazione Contratti RVD"), "0");
    EXPECT_EQ(platform::IniFile(file("Rotalis.ini")).readString("Contratti RVD", "Ditta"), "Rotalis");
    EXPECT_EQ(numerazione::inizio("preventivi"), 300);
    EXPECT_EQ(numerazione::inizio("contrattirvd"), 0);
}

// The box filters keystrokes: of "0a0-7," only the digits "007" get in, even though
// NormalizzaInizio itself would accept a minus and a comma. Normalising to "7" and hiding
// effInizio happen only when focus leaves the box.
TEST_F(NumerazioneTest, TypingLeavingAndEnter)
{
    apri("preventivi", "x", [](TfrmNumerazione *d) {
        // The dialog must be the active window for key clicks to move focus the way they do for a
        // user.
        QApplication::setActiveWindow(d);
        testsupport::processEvents();
        d->txtInizio->selectAll();
        QTest::keyClicks(d->txtInizio, "0a0-7,");
        EXPECT_EQ(d->txtInizio->text(), "007");
        EXPECT_FALSE(d->effInizio->isHidden());
        // Tab is dropped; Enter moves on, and leaving normalises.
        QTest::keyClick(d->txtInizio, Qt::Key_Tab);
        EXPECT_EQ(d->focusWidget(), d->txtInizio);
        QTest::keyClick(d->txtInizio, Qt::Key_Return);
        EXPECT_EQ(d->focusWidget(), d->btnApplica);
        EXPECT_EQ(d->txtInizio->text(), "7");
        EXPECT_TRUE(d->effInizio->isHidden());
        QTest::keyClick(d->btnApplica, Qt::Key_Return);
    });
    EXPECT_EQ(letto("Numerazione Preventivi"), "7");
}

// A pasted " 12a3-4567 " keeps only its digits, giving "12345". Clicking Applica while still in
// the box saves the normalised "42" rather than "00042", and an emptied box saves "1".
TEST_F(NumerazioneTest, PastedTextIsFilteredAndAppliedValuesAreNormalised)
{
    apri("contrattirvd", "x", [](TfrmNumerazione *d) {
        d->txtInizio->clear();
        QApplication::clipboard()->setText(" 12a3-4567 ");
        d->txtInizio->paste();
        EXPECT_EQ(d->txtInizio->text(), "12345");
        d->txtInizio->setText("00042");
        d->btnApplica->click(); // without leaving the box first
    });
    EXPECT_EQ(letto("Numerazione Contratti RVD"), "42");
    apri("contrattirvd", "x", [](TfrmNumerazione *d) {
        d->txtInizio->clear();
        d->btnApplica->click();
    });
    EXPECT_EQ(letto("Numerazione Contratti RVD"), "1");
}

// The unknown tag "clienti" still shows "1" and closes on Applica, but writes nothing and raises
// no message. Annulla discards the typed "5".
TEST_F(NumerazioneTest, UnknownTagAndAnnullaWriteNothing)
{
    EXPECT_FALSE(apri("clienti", "x", [](TfrmNumerazione *d) {
        EXPECT_EQ(d->txtInizio->text(), "1");
        d->txtInizio->setText("5");
        d->btnApplica->click();
    }));
    EXPECT_FALSE(apri("preventivi", "x", [](TfrmNumerazione *d) {
        d->txtInizio->setText("5");
        d->btnAnnulla->click();
    }));
    EXPECT_FALSE(QFile::exists(file("Rotalis.ini")));
    EXPECT_TRUE(messages.empty());
}

TEST_F(NumerazioneTest, SettingsFileThatCannotBeWrittenKeepsTheDialogOpen)
{
    // A folder at the file's path makes the write fail without any change to permissions.
    ASSERT_TRUE(QDir().mkpath(file("Rotalis.ini"))); // a folder stands in the file's place
    // A failed write leaves the dialog open, so the user can retry or cancel, and shows exactly
    // one warning.
    EXPECT_TRUE(apri("preventivi", "x", [](TfrmNumerazione *d) {
        d->txtInizio->setText("10");
        d->btnApplica->click();
    }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Attenzione: non è stato possibile scrivere il file delle impostazioni "
                                                  "Rotalis.ini.\r\n\r\nL'inizio della numerazione non è stato salvato."));
}

// --- Logo ---------------------------------------------------------------

class LogoTest : public testsupport::RotalisTest
{
protected:
    QWidget owner;

    // Works like NumerazioneTest::apri, but opens the logo dialog through logo::apriImpostazione.
    bool apri(std::function<void(TfrmLogo *)> drive)
    {
        bool open = false;
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmLogo *>(d);
            EXPECT_NE(dlg, nullptr);
            if (dlg)
                drive(dlg);
            open = d->isVisible();
            return d->result();
        });
        logo::apriImpostazione(&owner);
        return open;
    }

    // Logo.bmp as written: its format and picture.
    QImage salvato(QByteArray *formato = nullptr)
    {
        // QImageReader detects the format from the file's content, so the check proves a real
        // bitmap was written whatever the extension says. Converting to RGB32 lets images be
        // compared pixel by pixel regardless of how they were stored.
        QImageReader r(file("Logo.bmp"));
        if (formato)
            *formato = r.format();
        return r.read().convertToFormat(QImage::Format_RGB32);
    }

    QString immagine(const QString &nome, QSize size, QColor colore, const char *formato)
    {
        // Writes a solid-colour picture in the requested format and returns its path, ready to be
        // offered as a file-dialog answer.
        QImage img(size, QImage::Format_RGB32);
        img.fill(colore);
        const QString p = file(nome);
        EXPECT_TRUE(img.save(p, formato));
        return p;
    }
};

// With no Logo.bmp, the built-in logo is shown scaled to fit within 297×184, and applying writes
// it out as a BMP without any message.
TEST_F(LogoTest, WithoutLogoBmpShowsAndStoresTheBuiltInLogo)
{
    EXPECT_FALSE(apri([](TfrmLogo *d) {
        EXPECT_EQ(d->logo(), logo::incorporato());
        EXPECT_FALSE(d->imgLogo->pixmap().isNull());
        EXPECT_LE(d->imgLogo->pixmap().width(), 297);
        EXPECT_LE(d->imgLogo->pixmap().height(), 184);
        d->btnApplica->click();
    }));
    QByteArray formato;
    EXPECT_EQ(salvato(&formato), logo::incorporato().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(formato, "bmp");
    EXPECT_TRUE(messages.empty());
}

// The 600×200 picture is scaled by 297/600 = 0.495, which gives 297×99 on screen. The stored file
// keeps the full 600×200 size. The ±6 tolerance allows for JPEG loss, and no "marchio.bmp" appears
// beside the fixed name.
TEST_F(LogoTest, JpegChosenIsStoredAsBitmapUnderTheFixedName)
{
    fileAnswers.push_back(immagine("marchio.jpg", QSize(600, 200), QColor(200, 20, 20), "JPG"));
    apri([](TfrmLogo *d) {
        d->btnSfoglia->click();
        EXPECT_EQ(d->logo().size(), QSize(600, 200));
        // Shown fitted into the frame, stored at its own size.
        EXPECT_EQ(d->imgLogo->pixmap().size(), QSize(297, 99));
        d->btnApplica->click();
    });
    QByteArray formato;
    const QImage img = salvato(&formato);
    EXPECT_EQ(formato, "bmp");
    ASSERT_EQ(img.size(), QSize(600, 200));
    const QColor c = img.pixelColor(300, 100);
    EXPECT_NEAR(c.red(), 200, 6);
    EXPECT_NEAR(c.green(), 20, 6);
    EXPECT_FALSE(QFile::exists(file("marchio.bmp")));
}

// A stored logo survives being loaded, applied and reloaded, both through the dialog and through
// caricaLogoDitta.
TEST_F(LogoTest, RoundTripOfAStoredLogo)
{
    immagine("Logo.bmp", QSize(40, 30), QColor(10, 120, 30), "BMP");
    const QImage prima = salvato();
    apri([&](TfrmLogo *d) {
        EXPECT_EQ(d->logo().convertToFormat(QImage::Format_RGB32), prima);
        d->btnApplica->click();
    });
    EXPECT_EQ(salvato(), prima);
    EXPECT_EQ(logo::caricaLogoDitta().convertToFormat(QImage::Format_RGB32), prima);
}

// Removing the logo leaves a 2×2 image that is stored as all white.
TEST_F(LogoTest, NoLogoStoresABlankTwoByTwoBitmap)
{
    apri([](TfrmLogo *d) {
        d->btnCancLogo->click();
        EXPECT_EQ(d->logo().size(), QSize(2, 2));
        d->btnApplica->click();
    });
    const QImage img = salvato();
    ASSERT_EQ(img.size(), QSize(2, 2));
    EXPECT_EQ(img.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(img.pixelColor(1, 1), QColor(Qt::white));
}

TEST_F(LogoTest, BuiltInUnreadableCancelAndAnnulla)
{
    immagine("Logo.bmp", QSize(40, 30), QColor(10, 120, 30), "BMP");
    const QImage prima = salvato();
    {
        QFile f(file("rotto.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("not a picture");
    }
    fileAnswers.push_back(QString());       // cancelled
    fileAnswers.push_back(file("rotto.jpg")); // not a picture
    EXPECT_FALSE(apri([&](TfrmLogo *d) {
        d->btnSfoglia->click();
        EXPECT_EQ(d->logo().convertToFormat(QImage::Format_RGB32), prima);
        d->btnSfoglia->click();
        EXPECT_EQ(d->logo(), logo::incorporato());
        d->btnCancLogo->click();
        d->imgEuro->click();
        EXPECT_EQ(d->logo(), logo::incorporato());
        d->btnAnnulla->click();
    }));
    EXPECT_EQ(salvato(), prima);
    EXPECT_TRUE(messages.empty());
}

// A file starting with "BM" but holding no readable image falls back to the built-in logo, both in
// the dialog and in caricaLogoDitta.
TEST_F(LogoTest, UnreadableLogoBmpFallsBackToTheBuiltInLogo)
{
    {
        QFile f(file("Logo.bmp"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM garbage");
    }
    apri([](TfrmLogo *d) { EXPECT_EQ(d->logo(), logo::incorporato()); });
    EXPECT_EQ(logo::caricaLogoDitta(), logo::incorporato());
}

// Unlike the numbering dialog, a failed save warns once and still closes the dialog.
TEST_F(LogoTest, LogoThatCannotBeSavedIsToldAndTheDialogCloses)
{
    ASSERT_TRUE(QDir().mkpath(file("Logo.bmp")));
    EXPECT_FALSE(apri([](TfrmLogo *d) { d->btnApplica->click(); }));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Warning);
    EXPECT_EQ(messages[0].text, QString::fromUtf8("Attenzione: non è stato possibile salvare il logo della Ditta nel file "
                                                  "Logo.bmp.\r\n\r\nIl logo precedente non è stato modificato."));
}

} // namespace
