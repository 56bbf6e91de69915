/*
 * Tests the window that exports the customer archive Clienti.pro to Clienti.xls. Opening the
 * window reads the archive into a 26-column grid: an "N." column followed by the 25 exported
 * columns. cmdEsporta asks for confirmation, writes an HTML table in windows-1252, and then asks
 * whether to open the file. The fixture's answers list supplies the reply to each question in
 * turn, messages records the texts shown, and opened records the files handed to the system.
 * Expected files are built here byte by byte, apart from the window's writer.
 */
#include "common/RecordFile.h"
#include "customers/ClienteRecord.h"
#include "customers/frmExpClienti.h"
#include "platform/CheckedWrite.h"
#include "platform/ui/Modal.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTableView>
#include <QToolButton>

#include <memory>

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// Returns an empty array when the file cannot be opened, so a missing file simply fails the
// comparison.
QByteArray readBytes(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// Caption and width of each exported column, in file order; the grid's extra "N." column is not
// exported.
const char *const kHeaders[25][2] = {
    {"Cliente", "250"}, {"Denominazione Ditta", "250"}, {"Sesso", "150"}, {"Telefono preferenziale", "250"},
    {"Indirizzo di residenza", "300"}, {"Comune di residenza", "250"}, {"CAP", "180"}, {"Tel. casa", "250"},
    {"Tel. ufficio", "250"}, {"Tel. cellulare", "250"}, {"Indirizzo PEC", "250"}, {"E-mail", "250"},
    {"Codice fiscale", "250"}, {"Partita IVA", "250"}, {"Carta di credito n.", "300"}, {"IBAN", "300"},
    {"Tipo patente", "200"}, {"Numero patente", "200"}, {"Ente rilascio", "250"}, {"Data rilascio", "200"},
    {"Data scadenza", "200"}, {"Conducente supplementare", "300"}, {"Questioni in sospeso", "300"}, {"Note", "300"},
    {"Codice Destinatario", "200"}};

// The whole file as it must be, written out here independently of the writer.
QByteArray expectedFile(const std::vector<std::vector<QByteArray>> &rows)
{
    // Fixed preamble that declares windows-1252 and an Excel worksheet named "Riepilogo Clienti",
    // then opens the table and its header row.
    QByteArray b =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Riepilogo Clienti</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
        "<body><table x:str><tr>";
    for (const auto &h : kHeaders)
        b += QByteArray("<td style=\"text-align: left; font-weight: bold;\" width=") + h[1] + " sdnum=\"1040;0;@\"><b>" + h[0] + "</b></td>";
    b += "</tr>";
    for (const auto &row : rows) {
        b += "<tr>";
        // Missing cells are written empty, so an empty row vector yields 25 empty cells; the
        // ten-row export of an empty archive relies on this.
        for (int c = 0; c < 25; ++c)
            b += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + (c < int(row.size()) ? row[std::size_t(c)] : QByteArray()) + "</td>";
        b += "</tr>";
    }
    b += "</table></body></html>";
    return b;
}

// A customer with every exported field set, including accented letters, HTML-special characters,
// an empty province and the call-back flag switched on.
ClienteRecord cliente()
{
    ClienteRecord r{};
    r.Cognome.set("De Santis");
    r.Nome.set(QStringLiteral("Niccolò"));
    r.Ditta.set("Rossi & Figli <srl>");
    r.Sesso.set("M");
    r.Recapito.set("333 1234567");
    r.IndirizzoRes.set("Via Roma 1");
    r.ComuneRes.set(QStringLiteral("Forlì"));
    r.ProvRes.set("");
    r.CapRes.set("47121");
    r.DataNasc.set("01/01/1980"); // not exported
    r.TelCasa.set("0543 1");
    r.TelUff.set("0543 2");
    r.TelCel.set("3331234567");
    r.Pec.set("a@pec.it");
    r.Email.set("a@b.it");
    r.CodFisc.set("DSNNCC80A01D704X");
    r.Carta.set("4111111111111111");
    r.ScadeCarta.set("12/30"); // not exported
    r.PartitaIva.set("01234567890");
    r.Iban.set("IT60X0542811101000000123456");
    r.TipoPat.set("B");
    r.NumPat.set("FO123");
    r.EnteRil.set("MCTC");
    r.DataRil.set("01/01/2000");
    r.DataSca.set("01/01/2030");
    r.Conducente.set("nessuno");
    r.Questioni.set("");
    r.Note.set(QStringLiteral("perché sì"));
    r.CodiceDest.set("ABC1234");
    flag::store(r.Ricontatta, true);
    return r;
}

// The file's cells for cliente(): Cognome and Nome are joined by a space, accented letters become
// single windows-1252 bytes, and &, < and > become entities. The province has no column of its
// own, and Questioni stays empty.
const std::vector<QByteArray> kClienteCells = {
    "De Santis Niccol\xF2", "Rossi &amp; Figli &lt;srl&gt;", "M", "333 1234567", "Via Roma 1",
    "Forl\xEC", "47121", "0543 1", "0543 2", "3331234567", "a@pec.it", "a@b.it", "DSNNCC80A01D704X", "01234567890",
    "4111111111111111", "IT60X0542811101000000123456", "B", "FO123", "MCTC", "01/01/2000", "01/01/2030", "nessuno",
    "", "perch\xE9 s\xEC", "ABC1234"};

class ExpClientiTest : public testsupport::RotalisTest
{
protected:
    // Appends one record to the test folder's archive; a failed ASSERT returns only from this
    // helper, not from the test.
    void append(const ClienteRecord &r)
    {
        TypedRecordFile<ClienteRecord> f(file("Clienti.pro"));
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(r));
    }
    // The window is shown without a parent and is destroyed when the returned pointer goes out of
    // scope.
    std::unique_ptr<TfrmExpClienti> open()
    {
        auto d = std::make_unique<TfrmExpClienti>(nullptr);
        d->show();
        return d;
    }
};

} // namespace

// With no records the grid shows ten blank rows and the export writes ten empty rows. Answering No
// to the second question keeps the file from being opened.
TEST_F(ExpClientiTest, EmptyArchiveExportsTenEmptyRows)
{
    auto d = open();
    EXPECT_TRUE(QFile::exists(file("Clienti.pro"))); // the missing archive is created empty
    EXPECT_EQ(d->grid()->rowCount(), 10);
    EXPECT_EQ(d->grid()->columnCount(), 26);
    EXPECT_EQ(d->grid()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "N.");
    EXPECT_EQ(d->grid()->cell(0, 0), "");
    answers = {MsgAnswer::Yes, MsgAnswer::No};
    d->cmdEsporta->click();
    const std::vector<std::vector<QByteArray>> empty(10);
    EXPECT_EQ(readBytes(file("Clienti.xls")), expectedFile(empty));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].kind, MsgKind::Confirmation);
    EXPECT_EQ(messages[0].text, QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a "
                                               "seconda del numero di schede presenti in archivio.\r\n\r\nSi vuole "
                                               "esportare i dati adesso?"));
    EXPECT_EQ(messages[1].kind, MsgKind::Confirmation);
    EXPECT_EQ(messages[1].text, QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi "
                                               "vuole aprire il file di Excel?"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExpClientiTest, OneRecordExportByteForByteAndOpened)
{
    append(cliente());
    auto d = open();
    EXPECT_EQ(d->grid()->rowCount(), 1);
    EXPECT_EQ(d->grid()->cell(0, 0), "1");
    EXPECT_EQ(d->grid()->cell(0, 1), QStringLiteral("De Santis Niccolò"));
    EXPECT_EQ(d->grid()->cell(0, 6), QStringLiteral("Forlì ")); // town and empty province in the grid
    answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    d->cmdEsporta->click();
    // The file's town column holds only the town, unlike the grid cell checked above.
    EXPECT_EQ(readBytes(file("Clienti.xls")), expectedFile({kClienteCells}));
    ASSERT_EQ(opened.size(), 1u);
    // The second Yes hands the exported file to the system as a local-file URL.
    EXPECT_EQ(opened[0], QUrl::fromLocalFile(file("Clienti.xls")));
    // Exporting again rewrites the same bytes.
    answers = {MsgAnswer::Yes, MsgAnswer::No};
    d->cmdEsporta->click();
    EXPECT_EQ(readBytes(file("Clienti.xls")), expectedFile({kClienteCells}));
}

// LibreOffice Calc opens the file as users on Linux do: postal codes and
// phone numbers keep their leading zeros.
TEST_F(ExpClientiTest, LibreOfficeKeepsLeadingZeros)
{
    // LibreOffice runs headless with a throwaway profile folder passed as a file URL. It converts
    // the file to CSV in a csv subfolder and is allowed up to 180 seconds.
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice is not installed";
    ClienteRecord r = cliente();
    r.CapRes.set("00184");
    r.TelCasa.set("0612345678");
    r.PartitaIva.set("00743110157");
    append(r);
    auto d = open();
    answers = {MsgAnswer::Yes, MsgAnswer::No};
    d->cmdEsporta->click();
    ASSERT_EQ(lastMessage(), excel::successText());

    QTemporaryDir profile;
    QProcess lo;
    lo.setWorkingDirectory(folder());
    lo.start(soffice, {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                       "--convert-to", "csv", "--outdir", file("csv"), file("Clienti.xls")});
    ASSERT_TRUE(lo.waitForFinished(180000)) << "LibreOffice did not finish";
    const QList<QByteArray> lines = readBytes(file("csv/Clienti.csv")).split('\n');
    ASSERT_GE(lines.size(), 2) << lo.readAllStandardError().toStdString();
    const QList<QByteArray> cells = lines[1].trimmed().split(',');
    ASSERT_EQ(cells.size(), 25) << lines[1].toStdString();
    EXPECT_EQ(cells[6], "00184");      // CAP
    EXPECT_EQ(cells[7], "0612345678"); // Tel. casa
    EXPECT_EQ(cells[13], "00743110157"); // Partita IVA
}

TEST_F(ExpClientiTest, NoToTheFirstQuestionWritesNothing)
{
    {
        QFile f(file("Clienti.xls"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    auto d = open();
    answers = {MsgAnswer::No};
    d->cmdEsporta->click();
    // Answering No leaves the existing file intact byte for byte and asks nothing more.
    EXPECT_EQ(readBytes(file("Clienti.xls")), "vecchio");
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ExpClientiTest, EditableColumnsChangeOnlyTheGrid)
{
    append(cliente());
    const QByteArray archive = readBytes(file("Clienti.pro"));
    auto d = open();
    excel::GridModel *g = d->grid();
    // "Note" (24) accepts typing, "Cliente" (1) and "N." (0) do not.
    EXPECT_TRUE(g->setData(g->index(0, 24), "nuova nota", Qt::EditRole));
    EXPECT_FALSE(g->setData(g->index(0, 1), "Altro Nome", Qt::EditRole));
    EXPECT_FALSE(g->setData(g->index(0, 0), "9", Qt::EditRole));
    // Grid columns that accept typing, counted with "N." as column 0.
    const int editable[] = {6, 14, 16, 17, 18, 20, 23, 24, 25};
    for (int c = 0; c <= 25; ++c) {
        const bool expected = std::find(std::begin(editable), std::end(editable), c) != std::end(editable);
        EXPECT_EQ(bool(g->flags(g->index(0, c)) & Qt::ItemIsEditable), expected) << c;
    }
    answers = {MsgAnswer::Yes, MsgAnswer::No};
    d->cmdEsporta->click();
    auto cells = kClienteCells;
    // Grid column 24 is file cell 23 because the file has no "N." column; the archive bytes must
    // stay unchanged.
    cells[23] = "nuova nota";
    EXPECT_EQ(readBytes(file("Clienti.xls")), expectedFile({cells}));
    EXPECT_EQ(readBytes(file("Clienti.pro")), archive);
}

TEST_F(ExpClientiTest, FileThatCannotBeWrittenShowsTheFailureAndNoSuccess)
{
    // A folder named Clienti.xls makes the write fail. Only the first question is answered, and
    // the failure message takes the place of the success question.
    ASSERT_TRUE(QDir(folder()).mkdir("Clienti.xls")); // in the way of the file
    auto d = open();
    answers = {MsgAnswer::Yes};
    d->cmdEsporta->click();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].kind, MsgKind::Plain);
    EXPECT_EQ(messages[1].text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                               "Accertarsi che il file di Excel non sia già aperto."));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExpClientiTest, ExportOnAFullDiskKeepsTheOldFileAndShowsNoSuccess)
{
    append(cliente());
    ASSERT_TRUE(testsupport::writeFile(file("Clienti.xls"), "vecchio"));
    auto d = open();
    answers = {MsgAnswer::Yes, MsgAnswer::Yes};
    {
        // Writes fail only while this object lives, and the test requires the old content of the
        // file to survive the failed export.
        platform::FullDiskForTests full;
        d->cmdEsporta->click();
    }
    EXPECT_EQ(readBytes(file("Clienti.xls")), "vecchio");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].kind, MsgKind::Plain);
    EXPECT_EQ(messages[1].text, QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                                               "Accertarsi che il file di Excel non sia già aperto."));
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExpClientiTest, FailedExportLeavesTheOldFileIntact)
{
    {
        QFile f(file("Clienti.xls"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio");
    }
    auto d = open();
    // Make the folder refuse new files: permissions, or (as root) the immutable flag.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Probes by creating and removing a file, since the permission bits alone do not show whether
    // this process can write.
    const auto writable = [&] {
        QFile probe(file("probe"));
        const bool ok = probe.open(QIODevice::WriteOnly);
        if (ok)
            probe.remove();
        return ok;
    };
    bool immutable = false;
    // chattr succeeds only with enough rights, and immutable records that the flag must be removed
    // again.
    if (writable())
        immutable = QProcess::execute("chattr", {"+i", folder()}) == 0;
    // The export runs here only if the folder really refuses new files; otherwise it runs below
    // under a simulated full disk.
    const bool locked = !writable();
    if (locked) {
        answers = {MsgAnswer::Yes};
        d->cmdEsporta->click();
    }
    if (immutable)
        QProcess::execute("chattr", {"-i", folder()});
    // Write rights come back before any assertion, so the folder is writable again whatever the
    // outcome.
    QFile::setPermissions(folder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!locked) {
        // Rights that ignore the folder's permissions: the write fails the way
        // a full disk makes it fail instead.
        answers = {MsgAnswer::Yes};
        platform::FullDiskForTests pieno;
        d->cmdEsporta->click();
    }
    EXPECT_EQ(readBytes(file("Clienti.xls")), "vecchio");
    // Whichever way the write failed, exactly two messages appear: the confirmation and the plain
    // failure.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].kind, MsgKind::Plain);
    EXPECT_TRUE(opened.empty());
}

TEST_F(ExpClientiTest, DamagedArchiveFillsWithoutReadingBeyondAField)
{
    // A fixed seed makes every run damage the archive in the same way.
    QRandomGenerator rng(4242);
    for (int round = 0; round < 12; ++round) {
        // The upper bound is exclusive, so the file holds at most five whole 3151-byte records
        // plus up to 99 trailing bytes.
        const int size = int(rng.bounded(0, 5 * 3151 + 100));
        QByteArray bytes(size, Qt::Uninitialized);
        // Odd rounds fill every byte with 255, making each length byte as large as it can be; even
        // rounds use random bytes.
        for (char &c : bytes)
            c = char(round % 2 ? 255 : rng.bounded(256));
        {
            QFile f(file("Clienti.pro"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        auto d = std::make_unique<TfrmExpClienti>(nullptr);
        d->fillGrid();
        // Only whole records count: 7000 bytes give 2 rows and the last 698 bytes are ignored,
        // while fewer than 3151 bytes leave the ten blank rows.
        const int n = size / 3151;
        EXPECT_EQ(d->grid()->rowCount(), n ? n : 10);
        for (int r = 0; r < n; ++r) {
            // A length byte larger than its field must not pull in bytes from the next field, so
            // each cell stays within its field's capacity.
            EXPECT_LE(d->grid()->cell(r, 1).size(), 101);  // 50 + " " + 50
            EXPECT_LE(d->grid()->cell(r, 24).size(), 250); // Note
            EXPECT_LE(d->grid()->cell(r, 25).size(), 7);   // CodiceDest
        }
        // The damaged rows must also pass through the document writer and yield a complete file.
        const QByteArray doc = excel::document("x", TfrmExpClienti::impostazioni().columns, d->grid()->exportRows());
        EXPECT_TRUE(doc.endsWith("</html>"));
    }
}

TEST_F(ExpClientiTest, HintsAndGuide)
{
    auto d = open();
    EXPECT_EQ(d->windowTitle(), " Esporta archivio clienti in Excel");
    EXPECT_EQ(d->objectName(), "frmExpClienti");
    EXPECT_EQ(d->panInfo->text(), "Esportazione archivio in Microsoft Excel.");
    // Hovering is simulated with Enter events, and each button puts its own hint in panInfo.
    QEvent enter(QEvent::Enter);
    QCoreApplication::sendEvent(d->cmdEsporta, &enter);
    EXPECT_EQ(d->panInfo->text(), "Esporta l'archivio in formato Microsoft Excel.");
    QCoreApplication::sendEvent(d->cmdEsci, &enter);
    EXPECT_EQ(d->panInfo->text(), "Esci da questo ambiente di lavoro.");
    // The guide button's dialog is recorded by name in dialogsShown.
    d->cmdGuida->click();
    ASSERT_FALSE(dialogsShown.empty());
    EXPECT_EQ(dialogsShown.back(), "frmGuida");
}
