#include "support/TestSupport.h"
#include "dialogs/ui/DialoghiComuni.h"
#include <QUrl>
#include <QTemporaryDir>
#include <QStandardPaths>
#include <QProcess>

#include "platform/Clock.h"
#include "common/ui/CommandPictures.h"
#include "platform/Fonts.h"
#include "platform/ui/Modal.h"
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
#include <QLineEdit>
#include <QPushButton>

namespace testsupport {

void initApplication()
{
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    dialoghi::installa();
    pictures::useTheme();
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void RotalisTest::SetUp()
{
    ASSERT_TRUE(m_dir.isValid());
    platform::setProgramFolder(m_dir.path());
    setNow(QDateTime(QDate(2026, 12, 12), QTime(10, 30, 0)));
    platform::setMessageHandler([this](platform::MsgKind kind, const QString &text) {
        messages.push_back({kind, text});
        if (!answers.empty()) {
            const auto a = answers.front();
            answers.pop_front();
            return a;
        }
        return kind == platform::MsgKind::Confirmation ? platform::MsgAnswer::Yes : platform::MsgAnswer::Ok;
    });
    platform::setModalHandler([this](QDialog *dlg) {
        dialogsShown.push_back(dlg->objectName());
        if (modalScript.empty())
            return int(QDialog::Rejected);
        auto step = std::move(modalScript.front());
        modalScript.pop_front();
        return step(dlg);
    });
    platform::setFileHandler([this](bool, const QString &, const QString &) {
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
    for (const char *k = keys; *k; ++k) {
        if (*k == '<')
            QTest::keyClick(box, Qt::Key_Left);
        else if (*k == '^')
            QTest::keyClick(box, Qt::Key_Home);
        else
            QTest::keyClicks(box, QString(QChar(*k)));
    }
}

void doubleClick(QWidget *w, QPoint pos)
{
    QWidget *top = w->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {}, w->mapTo(top, pos));
}

namespace {

// Converts a document with headless LibreOffice (a profile of its own, in a
// temporary folder) and returns the converted file's bytes.
QByteArray convertedByLibreOffice(const QByteArray &document, const QString &name, const QString &filter,
                                  const QString &outputName, QString *why)
{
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
    p.start(soffice, {QStringLiteral("--headless"),
                      QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(dir.filePath("profilo")).toString(),
                      QStringLiteral("--convert-to"), filter, QStringLiteral("--outdir"), dir.path(), doc});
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
    for (QLineEdit *e : window->findChildren<QLineEdit *>())
        if (e->objectName().startsWith(QLatin1String("txtAnno")) && e->isVisibleTo(window))
            year = e;
    for (QPushButton *b : window->findChildren<QPushButton *>())
        if (b->objectName().startsWith(QLatin1String("btnApri")) && b->isVisibleTo(window))
            open = b;
    if (!year || !open)
        return false;
    year->setText(QStringLiteral("2026"));
    QTest::mouseClick(open, Qt::LeftButton);
    processEvents();
    return true;
}

void ScreensTest::SetUp()
{
    RotalisTest::SetUp();
    createScreens();
}

void ScreensTest::TearDown()
{
    destroyScreens();
    RotalisTest::TearDown();
}

} // namespace testsupport
