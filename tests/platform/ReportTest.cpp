// The report layer: named objects, the renderer, PDF export, pagination of the
// list report, and print/preview through their seams and through Qt's dialogs.
#include "platform/CheckedWrite.h"
#include "support/TestSupport.h"

#include "common/ui/PrintList.h"
#include "platform/report/ListReport.h"
#include "platform/report/Renderer.h"
#include "platform/report/Report.h"
#include "platform/report/SheetReport.h"
#include "platform/ui/ReportPrint.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QMap>
#include <QRegularExpression>
#include <QToolBar>
#include <QWindow>

using namespace report;

namespace {

// The text of a PDF file (one page, or all with page 0), as pdftotext gives it.
QString pdfText(const QString &path, int page = 0)
{
    // -layout keeps the text's horizontal placement, so a caption and its value on one row come
    // out on one output line, which the row regexes below rely on.
    QStringList args{QStringLiteral("-layout")};
    // Page 0 means the whole file; otherwise -f and -l both name the same page, so only that page
    // is extracted.
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    // The trailing "-" sends the text to standard output, which is read back below instead of a
    // file.
    args << path << QStringLiteral("-");
    QProcess proc;
    proc.start(QStringLiteral("pdftotext"), args);
    // A timeout or a non-zero exit gives a marker string that holds none of the words the tests
    // look for.
    if (!proc.waitForFinished(20000) || proc.exitCode() != 0)
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(proc.readAllStandardOutput());
}

// Reads the "Pages:" line of pdfinfo's output; a timeout or a missing line gives -1, which never
// equals a real page count.
int pdfPageCount(const QString &path)
{
    QProcess proc;
    proc.start(QStringLiteral("pdfinfo"), {path});
    if (!proc.waitForFinished(20000))
        return -1;
    // For example "Pages:          3" captures "3".
    const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(proc.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// The document information pdfinfo reads, by name ("Title", "Author", ...).
QMap<QString, QString> pdfInfo(const QString &path)
{
    QProcess proc;
    // -enc UTF-8 makes pdfinfo print metadata as UTF-8, so an accented subject compares equal
    // after fromUtf8.
    proc.start(QStringLiteral("pdfinfo"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path});
    QMap<QString, QString> info;
    if (!proc.waitForFinished(20000))
        return info;
    // Each "Key:   value" line becomes one entry. The key is everything before the first colon,
    // and the blanks after it are dropped: "Title:  Scheda informativa" maps Title to "Scheda
    // informativa".
    for (const QString &line : QString::fromUtf8(proc.readAllStandardOutput()).split(u'\n')) {
        const auto m = QRegularExpression(QStringLiteral("^([^:]+):\\s+(.*)$")).match(line);
        if (m.hasMatch())
            info.insert(m.captured(1), m.captured(2));
    }
    return info;
}

// With ROTALIS_SHOTS set, keeps a copy of a written file there to look at.
void keep(const QString &path)
{
    // An unset or empty variable copies nothing, so tests can call keep() every time.
    const QString dir = qEnvironmentVariable("ROTALIS_SHOTS");
    if (!dir.isEmpty()) {
        const QString target = QDir(dir).filePath(QFileInfo(path).fileName());
        // QFile::copy does not overwrite an existing target, so a copy left from an earlier run is
        // removed first.
        QFile::remove(target);
        QFile::copy(path, target);
    }
}

// Left edges (points) of every occurrence of a word on the PDF's first page.
std::vector<double> wordLefts(const QString &path, const QString &word)
{
    QProcess proc;
    // -bbox writes each word as a <word> element carrying its box, and -f 1 -l 1 limits the output
    // to the first page.
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                             QStringLiteral("-l"), QStringLiteral("1"), path, QStringLiteral("-")});
    std::vector<double> xs;
    if (!proc.waitForFinished(20000))
        return xs;
    // Captures xMin and the word's text; [^>]* skips the other box attributes. Only exact matches
    // of the whole word are kept below.
    const QRegularExpression re(QStringLiteral("<word xMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    auto it = re.globalMatch(QString::fromUtf8(proc.readAllStandardOutput()));
    while (it.hasNext()) {
        const auto m = it.next();
        if (m.captured(2) == word)
            xs.push_back(m.captured(1).toDouble());
    }
    return xs;
}

// The whole content of a file, or an empty array when it cannot be opened (missing, or a folder),
// so a comparison with the expected bytes simply fails.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A small document like the customer sheet: heading, caption/value rows,
// a picture, lines, a shape and the footer.
Report sheet()
{
    Report rep(QStringLiteral("Scheda informativa"));
    Page &page = rep.addPage(Orientation::Portrait);
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    // Positions are in millimetres, as the renderer test's 25.4 conversions show: the logo spans x
    // 10 to 50 and y 10 to 30.
    page.addPicture(QStringLiteral("imgLogo"), QRectF(10, 10, 40, 20), logo);
    auto *titolo = page.addText(QStringLiteral("txtTitolo"), QRectF(55, 10, 145, 20));
    titolo->font = font(QStringLiteral("Arial"), 16);
    titolo->color = Qt::white;
    titolo->fill = QColor(0xFF, 0x8C, 0x00);
    titolo->alignment = Qt::AlignCenter;
    page.addLine(QStringLiteral("linSepara01"), QPointF(10, 33), QPointF(200, 33));
    for (int i = 1; i <= 3; ++i) {
        // Two-digit suffix: 1 becomes "01", which gives names such as titCampo01 that the tests
        // look up.
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // Rows step down by 8 mm from 38 mm, so the third row spans 54 to 61 mm, below the
        // separator at 33 mm.
        auto *cap = page.addText(QStringLiteral("titCampo") + n, QRectF(10, 30 + 8 * i, 55, 7));
        cap->font = font(QStringLiteral("Arial"), 9);
        cap->color = Qt::white;
        cap->fill = QColor(0x00, 0x80, 0x80);
        page.addText(QStringLiteral("txtCampo") + n, QRectF(67, 30 + 8 * i, 133, 7));
    }
    page.addShape(QStringLiteral("shpRiquadro"), QRectF(10, 100, 190, 30), ShapeObject::Shape::RoundRect);
    auto *calce = page.addText(QStringLiteral("txtCalce"), QRectF(10, 280, 190, 7));
    calce->color = Qt::white;
    calce->fill = QColor(0xFF, 0x8C, 0x00);
    calce->alignment = Qt::AlignCenter;
    return rep;
}

QStringList numberedLines(int count)
{
    QStringList lines;
    for (int i = 1; i <= count; ++i)
        lines << QStringLiteral("ROSSI MARIO%1  Tel. 0123456789  Riga %2").arg(QString(19, u' ')).arg(i, 3, 10, QLatin1Char('0'));
    return lines;
}

// A pixel counts as white when each channel exceeds 240, so faint shading still reads as
// background.
bool isWhite(QRgb c) { return qRed(c) > 240 && qGreen(c) > 240 && qBlue(c) > 240; }

} // namespace

class ReportTest : public testsupport::RotalisTest
{
};

TEST_F(ReportTest, ObjectsAreFoundByNameAndKind)
{
    Report rep = sheet();
    // A second, landscape page holds the memo, so the lookups below must search every page and not
    // just the first.
    Page &second = rep.addPage(Orientation::Landscape);
    second.addMemo(QStringLiteral("txtRiepilogo"), QRectF(10, 20, 277, 100));

    // ASSERT stops the test here, so the dereferences below never meet a null pointer.
    ASSERT_NE(rep.text(QStringLiteral("txtCampo02")), nullptr);
    rep.text(QStringLiteral("txtCampo02"))->setText(QStringLiteral("12/05/1970"));
    EXPECT_EQ(rep.text(QStringLiteral("txtCampo02"))->text(), QStringLiteral("12/05/1970"));

    // A memo is a text too, on whatever page it lies; the other kinds only by their own lookup.
    EXPECT_NE(rep.text(QStringLiteral("txtRiepilogo")), nullptr);
    EXPECT_NE(rep.memo(QStringLiteral("txtRiepilogo")), nullptr);
    EXPECT_EQ(rep.memo(QStringLiteral("txtCampo01")), nullptr);
    EXPECT_NE(rep.picture(QStringLiteral("imgLogo")), nullptr);
    EXPECT_EQ(rep.text(QStringLiteral("imgLogo")), nullptr);
    EXPECT_NE(rep.line(QStringLiteral("linSepara01")), nullptr);
    EXPECT_NE(rep.shape(QStringLiteral("shpRiquadro")), nullptr);
    EXPECT_EQ(rep.object(QStringLiteral("txtNonEsiste")), nullptr);
    EXPECT_EQ(rep.object(QStringLiteral("txtcampo01")), nullptr); // names are exact

    // setText reports whether a text object of that name exists: it is false for an unknown name
    // and also for a picture's name.
    EXPECT_TRUE(rep.setText(QStringLiteral("txtCalce"), QStringLiteral("piede")));
    EXPECT_FALSE(rep.setText(QStringLiteral("txtNonEsiste"), QStringLiteral("x")));
    EXPECT_FALSE(rep.setText(QStringLiteral("imgLogo"), QStringLiteral("x")));
    // setImage mirrors setText: a null image is accepted for a picture, and a text object's name
    // is refused.
    EXPECT_TRUE(rep.setImage(QStringLiteral("imgLogo"), QImage()));
    EXPECT_FALSE(rep.setImage(QStringLiteral("txtCalce"), QImage()));

    // A copy owns its own objects: filling it leaves the layout it came from alone.
    Report copy = rep;
    copy.setText(QStringLiteral("txtCampo02"), QStringLiteral("altro"));
    // rep still holds the date set earlier, so the change made through the copy stayed in the
    // copy.
    EXPECT_EQ(rep.text(QStringLiteral("txtCampo02"))->text(), QStringLiteral("12/05/1970"));

    // Memo lines: an empty text is no line; setText splits at "\n".
    MemoObject *memo = rep.memo(QStringLiteral("txtRiepilogo"));
    // A memo that was never given text has no lines at all, not one empty line.
    EXPECT_TRUE(memo->lines().isEmpty());
    memo->setText(QStringLiteral("uno\n\ntre"));
    // The empty middle segment stays as an empty line, so "uno\n\ntre" gives three lines.
    EXPECT_EQ(memo->lines(), QStringList({QStringLiteral("uno"), QString(), QStringLiteral("tre")}));
    memo->addLine(QStringLiteral("quattro"));
    // text() joins the lines back with "\n", so the line added with addLine comes after "tre".
    EXPECT_EQ(memo->text(), QStringLiteral("uno\n\ntre\nquattro"));
    memo->setText(QStringLiteral("a\r\nb\rc"));
    // "\r\n" and a lone "\r" each count as one break, so the mixed endings still give three lines.
    EXPECT_EQ(memo->lines(), QStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}));
}

TEST_F(ReportTest, CaptionValueSheetHasItsNamedRowsAndPrintsThem)
{
    // sheetReport builds the caption/value layout with 24 rows, named titCampoNN and txtCampoNN
    // from 01 to 24.
    Report rep = sheetReport(QStringLiteral("Scheda informativa"), 24);
    for (int row = 1; row <= 24; ++row) {
        const QString nn = QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0'));
        ASSERT_TRUE(rep.setText(QStringLiteral("titCampo") + nn, QStringLiteral("Voce %1:").arg(row))) << row;
        ASSERT_TRUE(rep.setText(QStringLiteral("txtCampo") + nn, QStringLiteral("Valore %1").arg(row))) << row;
    }
    // A 24-row sheet has no row 25, so setText finds no object and returns false.
    EXPECT_FALSE(rep.setText(QStringLiteral("txtCampo25"), QStringLiteral("x")));
    // The bottom of the 24th row lies no lower than the footer's top, so a full sheet never
    // overlaps the footer.
    EXPECT_LE(sheetRowsBottom(24), sheetFooterTop());
    ASSERT_TRUE(rep.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
    // printedAtText builds the footer sentence from the test clock, the same text the checks below
    // expect.
    ASSERT_TRUE(rep.setText(QStringLiteral("txtCalce"), printedAtText()));
    // A multi-line value shows its lines inside the cell, no "\r" printed.
    rep.setText(QStringLiteral("txtCampo24"), QStringLiteral("prima\r\nseconda"));
    // Besides the rows, sheetReport supplies a logo that already holds an image, and two separator
    // lines.
    EXPECT_FALSE(rep.picture(QStringLiteral("imgLogo"))->image.isNull());
    EXPECT_NE(rep.line(QStringLiteral("linSepara01")), nullptr);
    EXPECT_NE(rep.line(QStringLiteral("linSepara02")), nullptr);

    const QString path = file(QStringLiteral("Scheda.pdf"));
    ASSERT_TRUE(exportPdf(rep, path));
    keep(path);
    ASSERT_EQ(pdfPageCount(path), 1);
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE")));
    // Only rows 1 to 23 are checked with the regex: row 24 holds two lines, so its value is
    // checked through "seconda" instead.
    for (int row = 1; row <= 23; ++row) {
        // \s+ allows any run of blanks between caption and value, and \b stops "Valore 1" from
        // matching inside "Valore 12".
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("Voce %1:\\s+Valore %1\\b").arg(row)))) << row;
    }
    EXPECT_TRUE(text.contains(QStringLiteral("seconda")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));
}

TEST_F(ReportTest, FooterCarriesDateAndLongTimeFromTheClock)
{
    // The chosen clock has single-digit day, month, hour, minute and second, so the expected text
    // shows that each is zero-padded.
    setNow(QDateTime(QDate(2026, 3, 5), QTime(9, 7, 4)));
    EXPECT_EQ(printedAtText(), QStringLiteral("Stampa eseguita in data 05/03/2026 alle ore 09:07:04"));
}

TEST_F(ReportTest, PdfHoldsTheFilledValues)
{
    Report rep = sheet();
    rep.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"));
    rep.setText(QStringLiteral("titCampo01"), QStringLiteral("Cognome e nome:"));
    rep.setText(QStringLiteral("txtCampo01"), QStringLiteral("ROSSI MARIO"));
    rep.setText(QStringLiteral("titCampo02"), QStringLiteral("Note:"));
    // Brackets, angle brackets and an accented letter check that a value is not read as markup.
    rep.setText(QStringLiteral("txtCampo02"), QStringLiteral("[Cliente] <abituale> è puntuale"));
    rep.setText(QStringLiteral("txtCalce"), printedAtText());

    const QString path = file(QStringLiteral("Cliente.pdf"));
    ASSERT_TRUE(exportPdf(rep, path));
    keep(path);
    const QByteArray bytes = fileBytes(path);
    // More than 1000 bytes, so an empty or cut-short file is not taken for a PDF.
    ASSERT_GT(bytes.size(), 1000);
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_EQ(pdfPageCount(path), 1);

    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("SCHEDA ANAGRAFICA CLIENTE"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Cognome e nome:")));
    EXPECT_TRUE(text.contains(QStringLiteral("ROSSI MARIO")));
    EXPECT_TRUE(text.contains(QStringLiteral("[Cliente] <abituale> è puntuale"))); // printed literally
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));
    EXPECT_FALSE(text.contains(QStringLiteral("titCampo03"))); // an unfilled object prints nothing

    // A second export replaces the first.
    rep.setText(QStringLiteral("txtCampo01"), QStringLiteral("BIANCHI LUCA"));
    // The same path again: the new export must replace the earlier file's content, not add to it.
    ASSERT_TRUE(exportPdf(rep, path));
    const QString second = pdfText(path);
    EXPECT_TRUE(second.contains(QStringLiteral("BIANCHI LUCA")));
    EXPECT_FALSE(second.contains(QStringLiteral("ROSSI MARIO")));
    EXPECT_TRUE(QDir(folder()).entryList(QDir::Files).contains(QStringLiteral("Cliente.pdf")));
    EXPECT_EQ(QDir(folder()).entryList(QDir::Files).size(), 1); // no temporary left behind
}

TEST_F(ReportTest, PdfCarriesTitleSubjectAuthorAndCreator)
{
    Report rep = sheet();
    rep.setText(QStringLiteral("txtTitolo"), QStringLiteral("SCHEDA"));
    const QString path = file(QStringLiteral("Cliente.pdf"));
    const struct
    {
        QString subject; // set on the report; empty: none set
        QString shown;
    } cases[] = {
        {QString(), QStringLiteral("Scheda informativa")}, // the title unless another is given
        {QStringLiteral("Città di Forlì, € 10"), QStringLiteral("Città di Forlì, € 10")},
    };
    // Each case reuses the same report and path and changes only the subject, so every export
    // overwrites the one before.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        rep.setSubject(c.subject);
        ASSERT_TRUE(exportPdf(rep, path));
        const QMap<QString, QString> info = pdfInfo(path);
        // The Title is the report's name in both cases, while the Subject falls back to it only
        // when none is set.
        EXPECT_EQ(info.value("Title"), "Scheda informativa");
        EXPECT_EQ(info.value("Subject"), c.shown);
        // Author and Creator are the same fixed string in both cases, whatever the subject.
        EXPECT_EQ(info.value("Author"), "Rotalis R.V.D. 5.0");
        EXPECT_EQ(info.value("Creator"), "Rotalis R.V.D. 5.0");
        EXPECT_EQ(info.value("Pages"), "1");
        EXPECT_EQ(info.value("Suspects"), "no");
        EXPECT_TRUE(pdfText(path).contains(QStringLiteral("SCHEDA")));
    }
}

TEST_F(ReportTest, PdfFailureReturnsFalseAndKeepsTheOldFile)
{
    Report rep = sheet();
    rep.setText(QStringLiteral("txtCampo01"), QStringLiteral("NUOVO"));

    // Folder that does not exist.
    EXPECT_FALSE(exportPdf(rep, file(QStringLiteral("Manca/Cliente.pdf"))));
    // A failed export must not create the missing folder either.
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("Manca"))));

    // A folder stands where the file should go: it stays, with what it holds.
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Cliente.pdf")));
    // A file inside that folder proves that the export neither deletes the folder nor empties it.
    const QString inside = file(QStringLiteral("Cliente.pdf/dentro.txt"));
    {
        QFile f(inside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("dati");
    }
    // Exporting onto a path that is a directory must fail.
    EXPECT_FALSE(exportPdf(rep, file(QStringLiteral("Cliente.pdf"))));
    EXPECT_TRUE(QFileInfo(file(QStringLiteral("Cliente.pdf"))).isDir());
    EXPECT_EQ(fileBytes(inside), QByteArray("dati"));

    // A report with no page writes nothing and leaves an existing file as it was.
    const QString old = file(QStringLiteral("Vecchio.pdf"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vecchio contenuto");
    }
    // A report with no page makes exportPdf return false before it touches the existing file.
    EXPECT_FALSE(exportPdf(Report(QStringLiteral("vuoto")), old));
    EXPECT_EQ(fileBytes(old), QByteArray("vecchio contenuto"));

}

TEST_F(ReportTest, PdfIntoAFolderThatCannotBeWrittenKeepsTheOldFile)
{
    Report rep = sheet();
    const QString locked = file(QStringLiteral("Bloccata"));
    ASSERT_TRUE(QDir(folder()).mkdir(QStringLiteral("Bloccata")));
    const QString lockedFile = QDir(locked).filePath(QStringLiteral("Cliente.pdf"));
    {
        QFile f(lockedFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precedente");
    }
    // The owner may read and enter the folder but not write to it, so no new file can be created
    // there.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    if (QFileInfo(locked).isWritable()) {
        // Rights that ignore folder permissions (root): the write fails the
        // way a full disk makes it fail instead.
        platform::FullDiskForTests pieno;
        EXPECT_FALSE(exportPdf(rep, lockedFile));
    } else {
        EXPECT_FALSE(exportPdf(rep, lockedFile));
    }
    // Write permission is restored before the bytes are checked, whichever branch ran above.
    QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The old content is intact: the failed export neither truncated nor replaced the existing
    // file.
    EXPECT_EQ(fileBytes(lockedFile), QByteArray("precedente"));
}

TEST_F(ReportTest, LongListRunsOverPagesWithTheFooterOnEach)
{
    const QStringList lines = numberedLines(200);
    const Report rep = listReport(QStringLiteral("Clienti in archivio"), lines);
    // A list report is laid out on a landscape page.
    EXPECT_EQ(rep.page(0).orientation, Orientation::Landscape);
    EXPECT_EQ(rep.text(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Clienti in archivio"));
    EXPECT_EQ(rep.text(QStringLiteral("txtPagina"))->text(),
              QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    // The memo is as tall as all its lines: 200 lines of 12.822 px at 96 dpi, times 25.4/96, make
    // about 678.5 mm. That is far more than one page, which is what forces pagination.
    EXPECT_NEAR(rep.memo(QStringLiteral("txtRiepilogo"))->rect.height(), 200 * 12.822 * 25.4 / 96, 1e-9);

    // paginate splits the tall memo into paper pages. Each page records the 0-based index of its
    // first memo line and how many lines it shows.
    const std::vector<PaperPage> pages = paginate(rep);
    ASSERT_GE(pages.size(), 3u);
    int shown = 0;
    for (const PaperPage &pp : pages) {
        EXPECT_EQ(pp.memoFirstLine, shown); // no line lost or repeated
        EXPECT_GT(pp.memoLineCount, 0);
        shown += pp.memoLineCount;
    }
    EXPECT_EQ(shown, 200);

    const QString path = file(QStringLiteral("Elenco.pdf"));
    ASSERT_TRUE(exportPdf(rep, path));
    keep(path);
    // The exported PDF has exactly as many pages as paginate computed, so export and pagination
    // agree.
    ASSERT_EQ(pdfPageCount(path), int(pages.size()));
    QString all;
    for (int p = 1; p <= int(pages.size()); ++p) {
        const QString text = pdfText(path, p);
        EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")))
            << "page " << p;
        // The title is on page 1 only, while the footer checked just above is on every page.
        EXPECT_EQ(text.contains(QStringLiteral("Clienti in archivio")), p == 1) << "page " << p;
        // The lines on this page are the ones paginate put there.
        const PaperPage &pp = pages[size_t(p - 1)];
        // Line labels are 1-based, so a page whose memoFirstLine is 40 and that shows 45 lines
        // must contain "Riga 041" and "Riga 085".
        EXPECT_TRUE(text.contains(QStringLiteral("Riga %1").arg(pp.memoFirstLine + 1, 3, 10, QLatin1Char('0'))));
        EXPECT_TRUE(text.contains(
            QStringLiteral("Riga %1").arg(pp.memoFirstLine + pp.memoLineCount, 3, 10, QLatin1Char('0'))));
        all += text;
    }
    // Zero-padded three-digit labels are never substrings of one another, so a count of exactly 1
    // means no line is missing or printed twice across pages.
    for (int i = 1; i <= 200; ++i)
        EXPECT_EQ(all.count(QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0'))), 1) << i;
}

TEST_F(ReportTest, ListReportEdges)
{
    // Empty list: one page with the title and the footer.
    const Report empty = listReport(QStringLiteral("Veicoli con bollo in scadenza o scaduto"), {});
    // Even with no lines at all, the report makes one page.
    ASSERT_EQ(paperPageCount(empty), 1);
    const QString path = file(QStringLiteral("Vuoto.pdf"));
    ASSERT_TRUE(exportPdf(empty, path));
    const QString text = pdfText(path);
    EXPECT_TRUE(text.contains(QStringLiteral("Veicoli con bollo in scadenza o scaduto")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00")));

    // Lines are printed as given, blanks included, in a fixed-pitch face: the
    // columns of the list stay aligned whatever the length of the names.
    const QString padded = file(QStringLiteral("Colonne.pdf"));
    ASSERT_TRUE(exportPdf(listReport(QStringLiteral("Clienti in archivio"),
                                     {QStringLiteral("BO EVA") + QString(24, u' ') + QStringLiteral("  Tel. 1"),
                                      QStringLiteral("ABBONDANZIERI MASSIMILIANO") + QString(4, u' ') + QStringLiteral("  Tel. 2")}),
                          padded));
    // Both prefixes are 30 characters wide (6 + 24 and 26 + 4), so in a fixed-pitch face the two
    // "Tel." words must start at the same x, within 0.01 point.
    const std::vector<double> tel = wordLefts(padded, QStringLiteral("Tel."));
    ASSERT_EQ(tel.size(), 2u);
    EXPECT_NEAR(tel[0], tel[1], 0.01);
    // "Clienti" occurs once, in the title; no list line contains it.
    EXPECT_EQ(wordLefts(padded, QStringLiteral("Clienti")).size(), 1u);

    // A page holds as many lines as fit exactly; one line more opens a page.
    const Report probe = listReport(QStringLiteral("t"), numberedLines(1));
    // The capacity is measured from a list far longer than one page, so the first page is full.
    const int perFirstPage = [&] {
        Report r = listReport(QStringLiteral("t"), numberedLines(500));
        return paginate(r).front().memoLineCount;
    }();
    // More than 10 lines must fit, so the edge checks below test a real page.
    ASSERT_GT(perFirstPage, 10);
    EXPECT_EQ(paperPageCount(probe), 1);
    // Exactly the first page's capacity still fits on one page; one line more opens a second page.
    EXPECT_EQ(paperPageCount(listReport(QStringLiteral("t"), numberedLines(perFirstPage))), 1);
    EXPECT_EQ(paperPageCount(listReport(QStringLiteral("t"), numberedLines(perFirstPage + 1))), 2);
}

TEST_F(ReportTest, WrappingMemoFlowsBetweenPageHeadingAndFooter)
{
    Report rep(QStringLiteral("Memo"));
    Page &page = rep.addPage(Orientation::Portrait);
    auto *head = page.addText(QStringLiteral("txtTesta"), QRectF(10, 10, 190, 10), QStringLiteral("INTESTAZIONE"));
    // EveryPage makes the heading and the footer appear on each paper page; txtSoloPrima has no
    // repeat set and is expected on page 1 only.
    head->repeat = Repeat::EveryPage;
    auto *foot = page.addText(QStringLiteral("txtPiede"), QRectF(10, 277, 190, 10), QStringLiteral("PIEDE"));
    foot->repeat = Repeat::EveryPage;
    page.addText(QStringLiteral("txtSoloPrima"), QRectF(10, 22, 190, 10), QStringLiteral("SOLO PRIMA"));
    auto *memo = page.addMemo(QStringLiteral("txtNote"), QRectF(10, 40, 60, 10));
    // With flow, the memo's lines continue onto later pages (at least two pages are expected
    // below), and wordWrap breaks the text to fit the 60 mm width.
    memo->flow = true;
    memo->wordWrap = true;
    QString longText;
    for (int i = 1; i <= 400; ++i)
        longText += QStringLiteral("parola%1 ").arg(i);
    memo->setText(longText.trimmed());

    const QStringList visual = memoLines(*memo);
    ASSERT_GT(visual.size(), 60);
    // Joining the visual lines with single blanks rebuilds the text exactly, so every break fell
    // at a blank and no word was split or dropped.
    EXPECT_EQ(visual.join(u' '), longText.trimmed()); // wrapped at blanks, nothing lost
    const std::vector<PaperPage> pages = paginate(rep);
    ASSERT_GE(pages.size(), 2u);
    // The height of one memo line in mm, used to find where each page's last line ends.
    const double pitch = memoLineHeight(*memo);
    for (const PaperPage &pp : pages) {
        // On the first page the memo starts at its own top, 40 mm; on later pages it starts no
        // higher than 20 mm, the bottom of the heading that spans 10 to 20 mm.
        EXPECT_GE(pp.memoTop, pp.first ? 40.0 : 20.0);
        // The bottom of the last line stays above the footer's top at 277 mm, with 1e-6 allowed
        // for rounding.
        EXPECT_LE(pp.memoTop + pp.memoLineCount * pitch, 277.0 + 1e-6); // above the footer
    }

    const QString path = file(QStringLiteral("Memo.pdf"));
    ASSERT_TRUE(exportPdf(rep, path));
    keep(path);
    // Page 2 must show the repeating heading and footer but not the text meant for the first page
    // only.
    const QString second = pdfText(path, 2);
    EXPECT_TRUE(second.contains(QStringLiteral("INTESTAZIONE")));
    EXPECT_TRUE(second.contains(QStringLiteral("PIEDE")));
    EXPECT_FALSE(second.contains(QStringLiteral("SOLO PRIMA")));
    EXPECT_TRUE(pdfText(path, 1).contains(QStringLiteral("SOLO PRIMA")));
}

TEST_F(ReportTest, RendererPaintsBoxesPicturesAndShapesWhereTheyBelong)
{
    Report rep(QStringLiteral("Disegno"));
    Page &page = rep.addPage(Orientation::Portrait);
    QImage wide(200, 100, QImage::Format_RGB32);
    wide.fill(Qt::red);
    page.addPicture(QStringLiteral("imgFoto"), QRectF(10, 10, 100, 100), wide); // keeps 2:1, centred
    auto *ellipse = page.addShape(QStringLiteral("shpCerchio"), QRectF(120, 10, 60, 60), ShapeObject::Shape::Ellipse);
    ellipse->fill = Qt::green;
    auto *value = page.addText(QStringLiteral("txtValore"), QRectF(10, 150, 30, 8),
                               QStringLiteral("MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM"));
    value->font = font(QStringLiteral("Arial"), 14, true);
    auto *hidden = page.addShape(QStringLiteral("shpNascosto"), QRectF(10, 200, 50, 50));
    hidden->fill = Qt::black;
    // The shape spans x 10 to 60 and y 200 to 250; since it is hidden, that area must stay white.
    hidden->visible = false;

    // At 100 dpi a position x mm maps to pixel int(x * 100 / 25.4), so 60 mm becomes pixel 236.
    const double dpi = 100;
    const QImage img = renderPage(rep, 0, dpi);
    ASSERT_FALSE(img.isNull());
    auto at = [&](double xMm, double yMm) { return img.pixel(int(xMm * dpi / 25.4), int(yMm * dpi / 25.4)); };
    // The 200x100 image keeps its 2:1 ratio inside the 100 mm square, so it is 100 mm wide and 50
    // mm high, centred at y 35 to 85: point (60, 60) is red and point (60, 20) is white.
    EXPECT_EQ(at(60, 60), qRgb(255, 0, 0));     // picture centre
    EXPECT_TRUE(isWhite(at(60, 20)));           // above the kept-aspect picture
    EXPECT_EQ(QColor(at(150, 40)).green(), 255); // ellipse centre
    // The circle's box spans 120 to 180 mm both ways; point (121, 11) lies in the box's corner,
    // outside the circle.
    EXPECT_TRUE(isWhite(at(121, 11)));          // ellipse's corner stays empty
    EXPECT_TRUE(isWhite(at(30, 225)));          // hidden object not painted
    // A value longer than its box is cut at the box's edge.
    bool inked = false;
    // Scans y 154 mm, the middle of the 150 to 158 mm box, between x 11 and 39 mm: some ink must
    // appear inside the box.
    for (double x = 11; x < 39; x += 0.5)
        inked = inked || !isWhite(at(x, 154));
    EXPECT_TRUE(inked);
    // From 41 mm, just past the box's right edge at 40 mm, to 120 mm, every pixel must stay white,
    // so the long bold string stops at its box.
    for (double x = 41; x < 120; x += 0.5)
        ASSERT_TRUE(isWhite(at(x, 154))) << x;

    // The report has only page 0, so asking for page 1 gives a null image.
    EXPECT_TRUE(renderPage(rep, 1).isNull());
}

TEST_F(ReportTest, PrintAndPreviewHandTheReportToTheSeam)
{
    Report rep = sheet();
    rep.setText(QStringLiteral("txtCampo01"), QStringLiteral("ROSSI MARIO"));
    // With the test's print seam, print() records the request and returns Done; an outcome pushed
    // onto printOutcomes is what the next call returns.
    EXPECT_EQ(print(rep), PrintOutcome::Done);
    printOutcomes.push_back(PrintOutcome::Cancelled);
    EXPECT_EQ(preview(rep), PrintOutcome::Cancelled);
    ASSERT_EQ(printed.size(), 2u);
    EXPECT_EQ(printed[0].action, PrintAction::Print);
    EXPECT_EQ(printed[1].action, PrintAction::Preview);
    // The recorded report carries the value filled in above, so the seam receives the filled
    // report and not the bare layout.
    EXPECT_EQ(printed[1].report.text(QStringLiteral("txtCampo01"))->text(), QStringLiteral("ROSSI MARIO"));
    // No Qt dialog was opened on this path.
    EXPECT_TRUE(dialogsShown.empty());
}

TEST_F(ReportTest, PrintListPrintsTheListUnderItsTitle)
{
    QListWidget list;
    list.addItems({QStringLiteral("BIANCHI LUCA    Tel. 1"), QStringLiteral("ROSSI MARIO     Tel. 2")});
    // PrintList builds a list report from the widget's items under the given title and hands it to
    // print.
    EXPECT_EQ(PrintList(nullptr, QStringLiteral("Clienti in archivio"), &list), PrintOutcome::Done);
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_EQ(printed[0].action, PrintAction::Print);
    const Report &rep = printed[0].report;
    EXPECT_EQ(rep.text(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Clienti in archivio"));
    // The memo holds exactly the lines listLines takes from the widget.
    EXPECT_EQ(rep.memo(QStringLiteral("txtRiepilogo"))->lines(), listLines(&list));
    EXPECT_EQ(rep.text(QStringLiteral("txtPagina"))->text(),
              QStringLiteral("Stampa eseguita in data 12/12/2026 alle ore 10:30:00"));
    // A successful print shows no message.
    EXPECT_TRUE(messages.empty());

    // Cancelled: nothing said. Failed: the user is told.
    printOutcomes = {PrintOutcome::Cancelled, PrintOutcome::Failed};
    EXPECT_EQ(PrintList(nullptr, QStringLiteral("t"), QStringList()), PrintOutcome::Cancelled);
    EXPECT_TRUE(messages.empty());
    // Only a failure tells the user, with one warning whose text starts with "Attenzione: ".
    EXPECT_EQ(PrintList(nullptr, QStringLiteral("t"), QStringList()), PrintOutcome::Failed);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Attenzione: ")));
}

TEST_F(ReportTest, PrintGoesThroughQtPrintDialogAndTheSameRenderer)
{
    // An empty handler makes print() open the real QPrintDialog; each function pushed onto
    // modalScript answers one dialog in turn with the result code it returns.
    report::setPrintHandler({}); // the real dialogs, driven by the modal script
    const Report rep = listReport(QStringLiteral("Listino tariffario"), numberedLines(120));
    const QString path = file(QStringLiteral("Stampa.pdf"));

    // A rejected dialog gives Cancelled and writes no file.
    modalScript.push_back([](QDialog *) { return int(QDialog::Rejected); });
    EXPECT_EQ(print(rep), PrintOutcome::Cancelled);
    EXPECT_FALSE(QFileInfo::exists(path));

    // Pointing the dialog's printer at a PDF file before accepting makes that file the print
    // output, so pdfinfo and pdftotext can inspect it. Any other kind of dialog is rejected, which
    // turns the outcome into Cancelled.
    modalScript.push_back([&](QDialog *dlg) {
        auto *pd = qobject_cast<QPrintDialog *>(dlg);
        if (!pd)
            return int(QDialog::Rejected);
        pd->printer()->setOutputFormat(QPrinter::PdfFormat);
        pd->printer()->setOutputFileName(path);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(print(rep), PrintOutcome::Done);
    keep(path);
    // Both runs showed the print dialog, named dlgStampa.
    EXPECT_EQ(dialogsShown, std::vector<QString>({QStringLiteral("dlgStampa"), QStringLiteral("dlgStampa")}));
    // Printing follows the same pagination as export: the page count equals paperPageCount.
    EXPECT_EQ(pdfPageCount(path), paperPageCount(rep));
    EXPECT_TRUE(pdfText(path, 1).contains(QStringLiteral("Listino tariffario")));
    EXPECT_TRUE(pdfText(path).contains(QStringLiteral("Riga 120")));

    // A page range chosen in the dialog prints those pages only.
    const QString part = file(QStringLiteral("Parte.pdf"));
    modalScript.push_back([&](QDialog *dlg) {
        auto *pd = qobject_cast<QPrintDialog *>(dlg);
        if (!pd)
            return int(QDialog::Rejected);
        pd->printer()->setOutputFormat(QPrinter::PdfFormat);
        pd->printer()->setOutputFileName(part);
        // Range 2 to 2 prints only the second paper page.
        pd->printer()->setPrintRange(QPrinter::PageRange);
        pd->printer()->setFromTo(2, 2);
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(print(rep), PrintOutcome::Done);
    EXPECT_EQ(pdfPageCount(part), 1);
    const QString second = pdfText(part);
    EXPECT_FALSE(second.contains(QStringLiteral("Listino tariffario")));
    // That page's first line, taken from paginate, proves it is the real second page: the
    // first-page-only title is missing and the footer is present.
    EXPECT_TRUE(second.contains(QStringLiteral("Riga %1").arg(paginate(rep)[1].memoFirstLine + 1, 3, 10, QLatin1Char('0'))));
    EXPECT_TRUE(second.contains(QStringLiteral("Stampa eseguita in data")));
}

TEST_F(ReportTest, PreviewShowsThePagesInQtPreviewDialog)
{
    report::setPrintHandler({});
    const Report rep = listReport(QStringLiteral("Riepilogo prenotazioni veicoli"), numberedLines(80));
    bool seen = false;
    modalScript.push_back([&](QDialog *dlg) {
        dlg->show();
        testsupport::processEvents();
        // The window title is compared exactly, leading blank included.
        seen = dlg->windowTitle() == QStringLiteral(" Anteprima di stampa");
        // With ROTALIS_SHOTS set, a picture of the dialog is saved there as well.
        if (!qEnvironmentVariableIsEmpty("ROTALIS_SHOTS"))
            dlg->grab().save(QDir(qEnvironmentVariable("ROTALIS_SHOTS")).filePath(QStringLiteral("anteprima.png")));
        dlg->hide();
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(preview(rep), PrintOutcome::Done);
    EXPECT_TRUE(seen);
    EXPECT_EQ(dialogsShown, std::vector<QString>({QStringLiteral("dlgAnteprima")}));
}

// A preview takes the application's fonts, whatever the window it is opened
// from: an editor's style sheet with bold boxes (the return report's) or a
// bold font of its own leaves the page box, the zoom box and the rest of the
// toolbar as in a preview opened from no window, and the preview stays that
// window's dialog.
TEST_F(ReportTest, APreviewTakesTheApplicationsFontsNotItsWindows)
{
    report::setPrintHandler({});
    const Report rep = listReport(QStringLiteral("Verbale di riconsegna"), numberedLines(10));
    QWidget grassetto;
    // The style sheet makes line edits and combo boxes bold Verdana 12px, and the widget's own
    // font is made bold as well, so a preview could pick up bold in either way.
    grassetto.setStyleSheet(QStringLiteral("QLineEdit, QComboBox { font: bold 12px 'Verdana'; }"));
    QFont f = grassetto.font();
    f.setBold(true);
    grassetto.setFont(f);
    // The widget is shown and events are processed, so it has a window handle for the
    // transient-parent check.
    grassetto.show();
    testsupport::processEvents();

    // The fonts of the toolbar's controls, by kind, in their order.
    const auto fontsOfToolbar = [this, &rep](QWidget *owner, bool *ownedBy) {
        struct Control
        {
            QString kind;
            bool box; // the page box, the zoom box or the zoom box's edit line
            QFont font;
        };
        std::vector<Control> fonts;
        modalScript.push_back([&](QDialog *dlg) {
            // Events are processed first, so the dialog's fonts have been applied before they are
            // read.
            testsupport::processEvents();
            if (auto *bar = dlg->findChild<QToolBar *>())
                for (QWidget *w : bar->findChildren<QWidget *>())
                    fonts.push_back({QString::fromLatin1(w->metaObject()->className()),
                                     w->inherits("QLineEdit") || w->inherits("QComboBox"), w->font()});
            *ownedBy = owner && dlg->windowHandle() && dlg->windowHandle()->transientParent() == owner->windowHandle();
            return int(QDialog::Accepted);
        });
        EXPECT_EQ(preview(rep, owner), PrintOutcome::Done);
        return fonts;
    };
    bool owned = false;
    // The first run gives the baseline from no window. owned is overwritten by the second call, so
    // only that call's result is checked.
    const auto alone = fontsOfToolbar(nullptr, &owned);
    const auto fromBold = fontsOfToolbar(&grassetto, &owned);
    EXPECT_TRUE(owned);
    // Both runs have the same number of controls, so index i refers to the same control in each.
    ASSERT_EQ(fromBold.size(), alone.size());
    int boxes = 0;
    for (std::size_t i = 0; i < fromBold.size(); ++i) {
        SCOPED_TRACE(fromBold[i].kind.toStdString());
        EXPECT_EQ(fromBold[i].kind, alone[i].kind);
        EXPECT_FALSE(fromBold[i].font.bold());
        // Fonts are compared through toString, so a mismatch prints both descriptions.
        EXPECT_EQ(fromBold[i].font.toString().toStdString(), alone[i].font.toString().toStdString());
        boxes += fromBold[i].box ? 1 : 0;
    }
    EXPECT_GE(boxes, 3); // the page box, the zoom box and its edit line
}
