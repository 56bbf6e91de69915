/*
 * Tests the checked whole-file write. Success replaces the whole file, and any failure, whether a
 * disk that fills up, contents that cannot be produced or a missing folder, leaves the old bytes
 * and no temporary file in the folder. The last test runs each program part that writes a whole
 * file under FullDiskForTests to show each reports the failure and keeps the old file, then
 * succeeds once there is room.
 */
#include "common/ExcelExport.h"
#include "dialogs/Allegati.h"
#include "dialogs/ui/LogoDitta.h"
#include "fleet/AutomezzoRecord.h"
#include "platform/CheckedWrite.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "platform/report/Renderer.h"
#include "platform/report/Report.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QIODevice>

#include <functional>
#include <optional>

using testsupport::readFile;
using testsupport::RotalisTest;
using testsupport::writeFile;

class CheckedWriteTest : public RotalisTest
{
protected:
    // Only the file itself is in the folder: no temporary left behind.
    void expectOnly(const QString &name)
    {
        // Lists hidden files too, so a temporary left with a hidden name would also fail the
        // check.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden), QStringList{name});
    }
};

TEST_F(CheckedWriteTest, WritesCreatesAndReplacesWholeFiles)
{
    ASSERT_TRUE(platform::writeWholeFile(file("a.txt"), QByteArray("primo")));
    EXPECT_EQ(readFile(file("a.txt")), "primo");
    // The callback form fills the file through the device and returns false if a write came up
    // short.
    ASSERT_TRUE(platform::writeWholeFile(file("a.txt"), [](QIODevice &out) { return out.write("sec") == 3 && out.write("ondo") == 4; }));
    EXPECT_EQ(readFile(file("a.txt")), "secondo");
    // Empty contents give an empty file, not a write failure.
    ASSERT_TRUE(platform::writeWholeFile(file("a.txt"), QByteArray()));
    EXPECT_EQ(readFile(file("a.txt")), "");
    expectOnly("a.txt");
}

TEST_F(CheckedWriteTest, AnyFailureKeepsTheOldBytes)
{
    struct Case
    {
        const char *what;
        QString name;
        std::function<bool(QIODevice &)> fill;
        bool fullDisk;
    };
    const auto writesMuch = [](QIODevice &out) { return out.write(QByteArray(300000, 'x')) == 300000; };
    const std::vector<Case> cases = {
        {"last flush fails after a large write", "a.txt", writesMuch, true},
        {"last flush fails after a small write", "a.txt", [](QIODevice &out) { return out.write("x") == 1; }, true},
        {"the contents cannot be produced", "a.txt",
         [](QIODevice &out) {
             // Some bytes reach the temporary before the callback fails, and still none may reach
             // a.txt.
             out.write("mezzo");
             return false;
         },
         false},
        {"the folder does not exist", "Manca/a.txt", writesMuch, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(writeFile(file("a.txt"), "contenuto precedente"));
        // The full disk lasts while the optional holds it, that is, until the end of this loop
        // pass.
        std::optional<platform::FullDiskForTests> full;
        if (c.fullDisk)
            full.emplace();
        EXPECT_FALSE(platform::writeWholeFile(file(c.name), c.fill));
        EXPECT_EQ(readFile(file("a.txt")), "contenuto precedente");
        expectOnly("a.txt");
    }
}

// Every writer of a whole file goes through the checked write: on a full disk
// each reports the failure and the file it would have replaced stays.
TEST_F(CheckedWriteTest, EveryWholeFileWriterKeepsTheOldFileOnAFullDisk)
{
    // Inputs for the image, report and attachment writers below.
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    report::Report rep(QStringLiteral("Scheda"));
    rep.addPage(report::Orientation::Portrait).addText(QStringLiteral("txtA"), QRectF(10, 10, 50, 10), "A");
    ASSERT_TRUE(writeFile(file("origine.doc"), "allegato nuovo"));

    struct Case
    {
        QString path;
        std::function<bool()> write;
    };
    const std::vector<Case> cases = {
        {file("Rotalis.ini"),
         [] { return platform::IniFile(platform::programFile("Rotalis.ini")).writeString("S", "K", "nuovo"); }},
        {file("Clienti.xls"),
         [this] { return excel::writeFile(file("Clienti.xls"), "Foglio", {{"A", 100}}, {{"00184"}}); }},
        {file("Cliente.pdf"), [&] { return report::exportPdf(rep, file("Cliente.pdf")); }},
        {logo::percorso(), [&] { return logo::salva(img); }},
        {file("Foto.jpg"), [&] { return autoparco::savePicture(file("Foto.jpg"), img); }},
        {allegati::percorso("a.doc"), [this] { return allegati::copia(file("origine.doc"), "a.doc") == allegati::Esito::Copiato; }},
    };
    // The attachments folder must exist before "vecchio" can be placed at its path.
    ASSERT_TRUE(allegati::creaCartella());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_TRUE(writeFile(c.path, "vecchio"));
        {
            // Makes writes fail only inside this block.
            platform::FullDiskForTests full;
            EXPECT_FALSE(c.write());
        }
        EXPECT_EQ(readFile(c.path), "vecchio");
        EXPECT_TRUE(c.write()); // and with room on the disk the same write succeeds
        EXPECT_NE(readFile(c.path), "vecchio");
    }
}
