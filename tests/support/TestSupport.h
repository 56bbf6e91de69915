#pragma once
// Fixtures for the tests: a fresh program folder, recorded message boxes with
// scripted answers, scripted modal dialogs and file choices, recorded shell
// opens and a fixed clock.
#include "platform/ui/MessageBox.h"
#include "platform/ui/ReportPrint.h"

#include <QDateTime>
#include <QDialog>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <deque>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

class QLineEdit;
class QWidget;

namespace testsupport {

void initApplication();

struct PrintedReport
{
    report::PrintAction action;
    report::Report report; // a copy, as it was handed over
};

struct Message
{
    platform::MsgKind kind;
    QString text;
    platform::MsgAnswer defaultButton = platform::MsgAnswer::Ok; // the button Enter presses
};

class RotalisTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Full path of a file in the test's program folder.
    QString file(const QString &name) const;
    QString folder() const { return m_dir.path(); }

    // Messages shown so far; answers are taken from `answers` (default: OK
    // for boxes with OK, Yes for questions).
    std::vector<Message> messages;
    std::deque<platform::MsgAnswer> answers;
    // Runs while each box is open, before its answer is taken: what another
    // work station does while this one is asked something.
    std::function<void(const Message &)> whileShown;
    QString lastMessage() const { return messages.empty() ? QString() : messages.back().text; }
    platform::MsgKind lastKind() const { return messages.back().kind; }

    // Modal dialogs are handed in order to these functions; with none left the
    // dialog is rejected at once. Each dialog shown is named in `dialogsShown`.
    std::deque<std::function<int(QDialog *)>> modalScript;
    std::vector<QString> dialogsShown;

    // Answers of the open/save file dialogs, in order (empty: cancelled).
    std::deque<QString> fileAnswers;
    // URLs handed to the desktop; each open answers "opened" unless a test
    // calls platform::setShellAnswer(false).
    std::vector<QUrl> opened;

    // Reports handed to print or preview (no dialog opens); each answers the
    // next of `printOutcomes` (default: Done).
    std::vector<PrintedReport> printed;
    std::deque<report::PrintOutcome> printOutcomes;

    // Fixes the clock (default: 12/12/2026 10:30:00).
    void setNow(const QDateTime &dt);

private:
    QTemporaryDir m_dir;
};

// A test with every screen built, as at start-up (login, main menu and the
// application screens), destroyed at its end.
class ScreensTest : public RotalisTest
{
protected:
    void SetUp() override;
    void TearDown() override;
};

// Whole-file helpers for byte-exact checks.
QByteArray readFile(const QString &path);
bool writeFile(const QString &path, const QByteArray &bytes);

// Lets queued events run (deferred deletes, focus changes).
void processEvents();

// The year panel of a screen (a visible "txtAnno..." box and its
// "btnApri..."): types 2026 and presses "Apri". False when it has none.
bool openYear(QWidget *window);

// Types into a box key by key, as a user would: "<" is Left, "^" is Home,
// any other character is typed.
void typeKeys(QWidget *box, const char *keys);

// A maximised window on a 1366x768 display: the whole width, the height less
// a taskbar (40 pixels) and the window's own title bar (30).
inline const QSize kDisplay(1366, 768 - 40 - 30);
// The window as that display shows it: a fixed-size window keeps its size,
// any other window is offered the whole area.
void fitToDisplay(QWidget *w);

// Whether an edit box paints the start of its text: the left third of the
// box looks as it does in a twin box (same parent, size, font, style and
// colours) that holds only the text's first characters, unscrolled. For a
// text longer than the box and a box without the focus (no caret drawn).
bool paintsItsStart(QLineEdit *box);

// A double-click as the user makes it, at `pos` in `w`: press, release,
// press, release through the window, which turns the second press into
// the double-click (a widget then sees press, release, double-click,
// release, as on screen).
void doubleClick(QWidget *w, QPoint pos);

// The text a word processor reads in an RTF document: the document is
// converted by headless LibreOffice (a profile of its own, in a temporary
// folder). Empty, with the reason in `why`, when LibreOffice is not
// installed or produced nothing.
QString rtfReadByWordProcessor(const QByteArray &rtf, QString *why);

// The flat OpenDocument spreadsheet (XML) that LibreOffice Calc makes of a
// spreadsheet export, converted the same way; empty, with the reason in
// `why`, when LibreOffice is not installed or produced nothing.
QString spreadsheetReadByCalc(const QByteArray &xls, QString *why);

} // namespace testsupport
