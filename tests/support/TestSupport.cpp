/*
 * Implements the test fixtures and helpers. initApplication installs the program's
 * application-wide behaviour. RotalisTest sends message boxes, modal dialogs, file choices, shell
 * opens and prints into its recorded vectors and scripted queues, and clears those hooks at
 * TearDown. The other functions type, click, size and compare widgets as a user on a 1366x768
 * display would, or have LibreOffice convert a document to read it as another program does.
 * ScreensTest wraps the base setup and teardown around building and destroying every screen.
 */
#include "support/TestSupport.h"

#include "common/RecordFile.h"
#include "dialogs/ui/DialoghiComuni.h"
#include <QUrl>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QProcess>

#include "platform/Clock.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/TextStart.h"
#include "common/ui/WindowKit.h"
#include "platform/Fonts.h"
#include "platform/ui/Modal.h"
#include "common/ui/WaitCursor.h"
#include "platform/ui/WindowFrame.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "app/ui/Screens.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QEventLoop>
#include <QFont>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

void initApplication()
{
    // With this left true, closing the last visible window in a test would make the event loop
    // quit.
    QApplication::setQuitOnLastWindowClosed(false);
    kit::typingRulesForEveryBox(QCoreApplication::instance());
    kit::enterPressesFocusedButton(QCoreApplication::instance());
    installFontSubstitutes();
    dialoghi::installa();
    pictures::useTheme();
    kit::showProgramTextFromStart();
    platform::windowsComeBackTogether(qApp);
    kit::waitCursorWhileStationsTakeTurns(qApp);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

void processEvents()
{
    // processEvents alone does not deliver DeferredDelete events, so objects released with
    // deleteLater are destroyed here first. Other events then run for up to 50 ms.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void RotalisTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    platform::setProgramFolder(m_dir.path());
    // Every test starts at the same instant, so the dates the program writes are predictable.
    setNow(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0)));
    platform::setMessageHandler([this](platform::MsgKind kind, const QString &text, platform::MsgAnswer byDefault) {
        messages.push_back({kind, text, byDefault});
        if (whileShown) {
            // The message is copied before the call because whileShown may show boxes of its own.
            // Those push onto messages, which can reallocate the vector and leave a reference to
            // back() dangling.
            const Message shown = messages.back(); // whileShown may show boxes of its own
            whileShown(shown);
        }
        if (!answers.empty()) {
            const auto a = answers.front();
            answers.pop_front();
            return a;
        }
        // With no scripted answer left, a Confirmation gets Yes and any other kind gets Ok.
        return kind == platform::MsgKind::Confirmation ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
    });
    platform::setModalHandler([this](QDialog *dlg) {
        dialogsShown.push_back(dlg->objectName());
        // The name is recorded before the script is checked, so dialogsShown also lists dialogs
        // rejected for lack of a step.
        if (modalScript.empty())
            return int(QDialog::Rejected);
        // The step is taken out of the queue before it runs, so a step that opens another modal
        // dialog hands that dialog the next step.
        auto step = std::move(modalScript.front());
        modalScript.pop_front();
        return step(dlg);
    });
    platform::setFileHandler([this](bool, const QString &, const QString &) {
        // An empty string stands for a cancelled file dialog.
        if (fileAnswers.empty())
            return QString();
        QString a = fileAnswers.front();
        fileAnswers.pop_front();
        return a;
    });
    platform::setShellHandler([this](const QUrl &url) { opened.push_back(url); });
    report::setPrintHandler([this](report::PrintAction action, const report::Report &rep) {
        printed.push_back({action, rep});
        if (printOutcomes.empty())
            return report::PrintOutcome::Done;
        const auto outcome = printOutcomes.front();
        printOutcomes.pop_front();
        return outcome;
    });
}

void RotalisTest::TearDown()
{
    // Every hook set in SetUp is replaced by an empty one, so no handler that captured this
    // fixture can run after the fixture is gone. The clock and the program folder return to unset
    // values.
    recordfile::prova::ripristina();
    platform::setMessageHandler({});
    platform::setModalHandler({});
    platform::setFileHandler({});
    platform::setShellHandler({});
    platform::setShellAnswer(true);
    report::setPrintHandler({});
    platform::setFixedNow(QDateTime());
    platform::setProgramFolder(QString());
}

QString RotalisTest::file(const QString &name) const
{
    return QDir(m_dir.path()).filePath(name);
}

void RotalisTest::setNow(const QDateTime &dt)
{
    platform::setFixedNow(dt);
}

void typeKeys(QWidget *box, const char *keys)
{
    // For example, "ab<<c" types a and b, moves left twice to the start, then types c, leaving
    // "cab" in the box.
    for (const char *k = keys; *k; ++k) {
        if (*k == '<')
            QTest::keyClick(box, Qt::Key_Left);
        else if (*k == '^')
            QTest::keyClick(box, Qt::Key_Home);
        else
            QTest::keyClicks(box, QString(QChar(*k)));
    }
}

void fitToDisplay(QWidget *w)
{
    // A window with the rotalisFixedSize property set keeps its size. Any other window leaves the
    // maximised or minimised state and is placed at the origin at 1366x698.
    if (!w->property("rotalisFixedSize").toBool()) {
        w->setWindowState(Qt::WindowNoState);
        w->setGeometry(QRect(QPoint(0, 0), kDisplay));
    }
    // Activating the layout places the children at once, before the queued events run.
    if (w->layout())
        w->layout()->activate();
    processEvents();
}

bool paintsItsStart(QLineEdit *box)
{
    const QString text = box->text();
    const QFontMetrics fm = box->fontMetrics();
    // The first characters, as far as past the middle of the box: what the
    // left third of the box shows comes from them alone.
    qsizetype n = 1;
    // The prefix grows one character at a time until it reaches half the box width. In a 200-pixel
    // box with 10-pixel characters this stops at n = 10 (100 pixels), beyond the 66-pixel left
    // third compared below.
    while (n < text.size() && fm.horizontalAdvance(text.left(n)) < box->width() / 2)
        ++n;
    // The twin has the same parent so that inherited styles resolve as they do for the box. It is
    // destroyed when the function returns.
    QLineEdit twin(box->parentWidget());
    twin.setStyleSheet(box->styleSheet());
    twin.setFont(box->font());
    twin.setPalette(box->palette());
    twin.setReadOnly(box->isReadOnly());
    twin.setFrame(box->hasFrame());
    twin.setTextMargins(box->textMargins());
    // Left alignment with the cursor at 0 makes the twin show its text from the first character,
    // unscrolled.
    twin.setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    twin.setText(text.left(n));
    twin.setCursorPosition(0);
    twin.resize(box->size());
    const QRect left(0, 0, box->width() / 3, box->height());
    // A box scrolled toward the end of its text, or aligned otherwise, paints different pixels in
    // this strip.
    return box->grab(left).toImage() == twin.grab(left).toImage();
}

void doubleClick(QWidget *w, QPoint pos)
{
    QWidget *top = w->window();
    // The double-click is sent to the top-level window handle, with the point mapped into that
    // window, so Qt turns the second press into the double-click itself.
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, pos));
}

namespace {

// Converts a document with headless LibreOffice (a profile of its own, in a
// temporary folder) and returns the converted file's bytes.
QByteArray convertedByLibreOffice(const QByteArray &document, const QString &name, const QString &filter,
                                  const QString &outputName, QString *why)
{
    // why must not be null, because each failure writes its reason through it. An empty path means
    // soffice was not found on PATH.
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        *why = QStringLiteral("LibreOffice is not installed");
        return {};
    }
    QTemporaryDir dir;
    const QString doc = dir.filePath(name);
    if (!writeFile(doc, document)) {
        *why = QStringLiteral("the document could not be written");
        return {};
    }
    QProcess p;
    // The -env:UserInstallation option gives this run a profile inside the temporary folder
    // instead of the user's own.
    p.start(soffice, {QStringLiteral("--headless"),
                      QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("profilo")).toString(),
                      QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), dir.path(), doc});
    // The wait is up to 180 seconds. Success is judged only by whether the output file exists, so
    // a timeout and a failed conversion both report LibreOffice's error output.
    p.waitForFinished(180000);
    const QString out = dir.filePath(outputName);
    if (!QFile::exists(out)) {
        *why = QStringLiteral("LibreOffice did not convert: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    return readFile(out);
}

} // namespace

QString rtfReadByWordProcessor(const QByteArray &rtf, QString *why)
{
    // The text filter writes UTF-8, which fromUtf8 reads back.
    return QString::fromUtf8(convertedByLibreOffice(rtf, QStringLiteral("documento.rtf"),
                                                    QStringLiteral("txt:Text (encoded):UTF8"),
                                                    QStringLiteral("documento.txt"), why));
}

QString spreadsheetReadByCalc(const QByteArray &xls, QString *why)
{
    return QString::fromUtf8(
        convertedByLibreOffice(xls, QStringLiteral("foglio.xls"), QStringLiteral("fods"), QStringLiteral("foglio.fods"), why));
}

bool openYear(QWidget *window)
{
    QLineEdit *year = nullptr;
    QPushButton *open = nullptr;
    // If several boxes or buttons match, the last visible one found is used.
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->objectName().startsWith(QLatin1String("txtAnno")) && e->isVisibleTo(window))
            year = e;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->objectName().startsWith(QLatin1String("btnApri")) && b->isVisibleTo(window))
            open = b;
    if (!year || !open)
        return false;
    // The year is set directly rather than typed; Apri is then clicked and the queued events run.
    year->setText(QStringLiteral("2026"));
    QTest::mouseClick(open, Qt::LeftButton);
    processEvents();
    return true;
}

void ScreensTest::SetUp()
{
    // Screens are built after the base setup, so they see the test's program folder and clock.
    // TearDown destroys them before the base teardown clears the hooks.
    RotalisTest::SetUp();
    createScreens();
}

void ScreensTest::TearDown()
{
    destroyScreens();
    RotalisTest::TearDown();
}

} // namespace testsupport
