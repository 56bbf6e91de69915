// The user guide "Guida.pdf": its sections are the help pages the windows
// show, and the PDF holds a contents page and one section per screen.
#include "app/ui/GuidaProgramma.h"
#include "app/ui/Screens.h"
#include "common/HelpTitles.h"
#include "dialogs/frmGuida.h"
#include "platform/report/Guide.h"
#include "platform/report/Renderer.h"
#include "platform/ui/Modal.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <set>

namespace {

struct Shown
{
    QString window; // class of the window that opened the help ("TfrmClienti")
    QString title;
    QString text;
};

bool isGuideCommand(const QString &name)
{
    return name.endsWith(QLatin1String("Guida")) && name.size() <= 8; // cmdGuida, imgGuida, icoGuida, btnGuida
}

std::vector<QPointer<QAbstractButton>> commandsOf(QWidget *window)
{
    std::vector<QPointer<QAbstractButton>> list;
    for (QAbstractButton *b : window->findChildren<QAbstractButton *>())
        if (b->window() == window && b->isVisibleTo(window))
            list.emplace_back(b);
    return list;
}

class GuidaProgramma : public testsupport::ScreensTest
{
protected:
    // Every help page a window shows: each screen (each editor with its year
    // open) presses its commands, and each dialog they open its guide.
    std::vector<Shown> everyHelpShown()
    {
        std::vector<Shown> shown;
        platform::setModalHandler([&shown](QDialog *d) {
            if (auto *g = qobject_cast<TfrmGuida *>(d)) {
                QWidget *owner = g->parentWidget() ? g->parentWidget()->window() : nullptr;
                // The window's class bears its object name ("frmClienti" -> "TfrmClienti").
                shown.push_back({owner ? u'T' + owner->objectName() : QString(),
                                 g->lblTitolo->text(), g->txtGuida->toPlainText()});
                return int(QDialog::Rejected);
            }
            for (const QPointer<QAbstractButton> &b : commandsOf(d))
                if (b && b->isEnabled() && isGuideCommand(b->objectName()))
                    b->click();
            return int(QDialog::Rejected);
        });
        for (QWidget *screen : allScreens()) {
            for (QWidget *s : allScreens())
                s->hide();
            showScreen(screen);
            testsupport::openYear(screen);
            for (QWidget *s : allScreens()) {
                if (s->isHidden())
                    continue;
                for (const QPointer<QAbstractButton> &b : commandsOf(s)) {
                    if (!b || !b->isEnabled() || b->objectName().contains(QLatin1String("Esci")))
                        continue;
                    b->click();
                    testsupport::processEvents();
                }
            }
        }
        for (QWidget *s : allScreens())
            s->hide();
        resetApplicationTerminated();
        return shown;
    }
};

QString withoutCr(QString s)
{
    s.remove(u'\r');
    return s;
}

// The text of the PDF's pages, as pdftotext reads them (pages from 1).
QString pdfText(const QString &pdf, int page = 0)
{
    QStringList args;
    if (page > 0)
        args << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l") << QString::number(page);
    args << pdf << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Blanks and line breaks folded, so wrapped lines compare with the text.
QString folded(const QString &s)
{
    return s.simplified();
}

} // namespace

TEST_F(GuidaProgramma, EverySectionIsTheHelpPageItsWindowsShow)
{
    const std::vector<PaginaGuida> pages = pagineGuida();
    const std::vector<Shown> shown = everyHelpShown();
    ASSERT_FALSE(shown.empty());

    std::set<QString> seenWindows;
    std::set<std::size_t> seenPages;
    for (const Shown &s : shown) {
        SCOPED_TRACE((s.window + u' ' + s.title).toStdString());
        bool found = false;
        for (std::size_t i = 0; i < pages.size(); ++i) {
            if (!pages[i].finestre.contains(s.window))
                continue;
            found = true;
            seenPages.insert(i);
            EXPECT_EQ(s.title, pages[i].sezione.title);
            EXPECT_EQ(s.text, withoutCr(pages[i].sezione.text));
        }
        EXPECT_TRUE(found) << "a help page that is not in the guide";
        seenWindows.insert(s.window);
    }
    // Every section was seen in a window: the guide tells nothing no window says.
    // The income summary list opens only once a period is given: its help
    // page is checked against its window in the contracts tests.
    for (std::size_t i = 0; i < pages.size(); ++i)
        EXPECT_TRUE(seenPages.count(i) || pages[i].finestre.contains(QStringLiteral("TfrmRiepCosti")))
            << pages[i].sezione.title.toStdString();
    // Every window with a help title has its section.
    for (const QString &w : helpWindows()) {
        bool listed = false;
        for (const PaginaGuida &p : pages)
            listed = listed || p.finestre.contains(w);
        EXPECT_TRUE(listed) << w.toStdString();
    }
}

TEST(GuidaPdf, AContentsPageThenOneSectionPerScreen)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    const std::vector<report::GuideSection> sections = sezioniGuida();
    ASSERT_GE(sections.size(), 20u);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("Guida.pdf"));
    ASSERT_TRUE(report::exportPdf(report::guideReport(sections), pdf));

    const QString contents = folded(pdfText(pdf, 1));
    EXPECT_TRUE(contents.contains(QStringLiteral("Rotalis R.V.D. 5.0")));
    EXPECT_TRUE(contents.contains(report::guideTitle()));
    EXPECT_TRUE(contents.contains(QStringLiteral("Indice")));
    int previous = 1;
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(sections[i].title.toStdString());
        // The contents names the page; that page opens with the section's
        // title and holds its paragraphs.
        const QRegularExpression line(QRegularExpression::escape(QStringLiteral("%1. %2 - pagina ").arg(i + 1).arg(sections[i].title))
                                      + QStringLiteral("(\\d+)"));
        const auto m = line.match(contents);
        ASSERT_TRUE(m.hasMatch()) << contents.toStdString();
        const int page = m.captured(1).toInt();
        EXPECT_GT(page, previous);
        previous = page;
        const QString text = folded(pdfText(pdf, page));
        EXPECT_TRUE(text.startsWith(QStringLiteral("%1. %2").arg(i + 1).arg(sections[i].title))) << text.toStdString();
        const QStringList paragraphs = sections[i].text.split(QStringLiteral("\r\n\r\n"));
        EXPECT_TRUE(text.contains(folded(paragraphs.front().left(60)))) << text.toStdString();
    }
    // The last section's last paragraph ends the guide.
    const QString all = folded(pdfText(pdf));
    EXPECT_TRUE(all.contains(folded(sections.back().text.split(QStringLiteral("\r\n\r\n")).back().right(40))));
}
