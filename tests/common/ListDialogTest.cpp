/*
 * Tests the archive list dialog through a concrete search window over a three-field record type,
 * stored in a file that the fixture writes. The fixture writes records, builds the window with a
 * default print title, and captures what the list print handler receives and what the hand-back
 * callbacks push. Tests drive the dialog through its click handlers and widgets. A search fills
 * sorted or file-order lines, and find steps through them. A double click hands back the record
 * behind the chosen line under the tag held in lblMemory. Failed file access ends in the access
 * error message.
 */
#include "common/ui/ListDialog.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ReportPrint.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include <malloc.h>

#include <memory>

using namespace lists;
using platform::MsgKind;

namespace {
// Records hold three fixed-capacity texts; the large tests write whole objects raw, so record k
// sits at offset (k-1) * sizeof(Voce).
struct Voce
{
    FixedText<20> cognome;
    FixedText<20> nome;
    FixedText<30> note;
};

// Starts from a value-initialised record and sets each field; an empty note is set explicitly
// rather than left untouched.
Voce voce(const QString &c, const QString &n, const QString &note = QString())
{
    Voce v{};
    v.cognome.set(c);
    v.nome.set(n);
    v.note.set(note);
    return v;
}

// One call of a hand-back callback: the tag it was registered under, the record's surname and its
// record number k, which counts from 1 in the file.
struct Handed
{
    QString tag;
    QString cognome;
    qint64 k;
};

// A search window of the kind every archive has.
class TfrmTrovaVoci : public ArchiveListDialog<Voce>
{
public:
    // The window's last find text is kept in the class-wide s_ultimaRicerca, so every window of
    // this class shares it.
    TfrmTrovaVoci(QWidget *parent, ListSettings s, QString path, std::vector<Handed> *out)
        : ArchiveListDialog(parent, "frmTrovaVoci", " Trova voci", std::move(s), &s_ultimaRicerca)
    {
        archivePath = [path] { return path; };
        // The line is surname and name joined into 14 characters, two blanks, then the whole note.
        // "Rossi Mario" (11) is padded to 14, and with the two blanks and "vip" this gives "Rossi
        // Mario     vip".
        lineOf = [](const Voce &v) { return ListLine().joined(v.cognome, v.nome, 14).label("  ").rest(v.note).text(); };
        txtCognome = addFilter("txtCognome", "Cognome:", [](const Voce &v) { return stored(v.cognome); });
        txtNote = addFilter("txtNote", "Note:", [](const Voce &v) { return stored(v.note); });
        // Each tag is matched against the text of lblMemory when a line is double-clicked; the
        // push records the tag so tests can tell which callback ran.
        handBack("clienti", [out](const Voce &v, qint64 k) { out->push_back({"clienti", v.cognome.get(), k}); });
        handBack("preventivi", [out](const Voce &v, qint64 k) { out->push_back({"preventivi", v.cognome.get(), k}); });
    }
    QLineEdit *txtCognome;
    QLineEdit *txtNote;
    // Shared by every window of this class and across tests, so tests that depend on it clear it
    // first.
    static inline QString s_ultimaRicerca;
};

class ListDialogTest : public testsupport::RotalisTest
{
protected:
    // The print handler is replaced by a stub that stores the title and lines, so printing opens
    // nothing.
    void SetUp() override
    {
        RotalisTest::SetUp();
        path = file("Voci.pro");
        setListPrintHandler([this](QWidget *, const QString &t, const QStringList &l) {
            printedTitle = t;
            printedLines = l;
        });
    }
    void TearDown() override
    {
        // Cleared so the stored lambda, which captures this fixture, is not called after the
        // fixture is gone.
        setListPrintHandler({});
        RotalisTest::TearDown();
    }
    void write(const std::vector<Voce> &voci)
    {
        TypedRecordFile<Voce> f(path);
        ASSERT_TRUE(f.open());
        for (const Voce &v : voci)
            ASSERT_TRUE(f.append(v));
    }
    // A default print title is filled in only when the caller left it empty; hand-backs land in
    // the fixture's handed vector.
    std::unique_ptr<TfrmTrovaVoci> make(ListSettings s = ListSettings())
    {
        if (s.printTitle.isEmpty())
            s.printTitle = "Voci in archivio";
        auto d = std::make_unique<TfrmTrovaVoci>(nullptr, s, path, &handed);
        return d;
    }
    QString path;
    std::vector<Handed> handed;
    QString printedTitle;
    QStringList printedLines;
};
} // namespace

// " oss " is trimmed and case-folded, so it hits Rossi and ROSSINI. "vip" hits "vip" and "VIP
// cliente". Verdi fails the surname filter and bianchi fails both, which leaves 2 lines.
TEST_F(ListDialogTest, SearchListsSortedLinesAndSwitchesPanels)
{
    write({voce("Rossi", "Mario", "vip"), voce("bianchi", "Anna"), voce("ROSSINI", "Luca", "VIP cliente"),
           voce("Verdi", "Giò", "vip")});
    auto d = make();
    d->show();
    EXPECT_FALSE(d->panAvvio->isHidden());
    EXPECT_TRUE(d->panContainer->isHidden());
    d->txtCognome->setText(" oss ");
    d->txtNote->setText("vip");
    d->btnCercaClick();
    EXPECT_EQ(d->lblConta->text(), "2");
    EXPECT_TRUE(d->panAvvio->isHidden());
    EXPECT_FALSE(d->panContainer->isHidden());
    // Sorted folded: "rossi mario" and "rossini" differ at the sixth character, where the blank
    // (32) comes before 'n'.
    EXPECT_EQ(d->lines(), (QStringList{"Rossi Mario     vip", "ROSSINI Luca    VIP cliente"}));
    EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 2 schede");
    EXPECT_EQ(d->selectedRow(), -1);
    EXPECT_TRUE(messages.empty());
    // Print: the title and the lines as shown.
    d->btnStampaClick();
    EXPECT_EQ(printedTitle, "Voci in archivio");
    EXPECT_EQ(printedLines, d->lines());
}

TEST_F(ListDialogTest, OneLineKeepsThePluralAndNoFilterListsAll)
{
    write({voce("Rossi", "Mario")});
    auto d = make();
    d->show();
    // Neither filter has text, so every record is listed.
    d->btnCercaClick();
    EXPECT_EQ(d->lblConta->text(), "0");
    EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 1 schede");
}

TEST_F(ListDialogTest, WaitingLabelOnMousePressAndFailedSearchKeepsTheFilters)
{
    // A folder in place of the archive file makes opening fail, which produces the access error.
    ASSERT_TRUE(QDir(folder()).mkdir("Voci.pro"));
    auto d = make();
    d->show();
    EXPECT_TRUE(d->lblAttendere->isHidden());
    // The press alone shows the waiting label; the search itself runs only on the click completed
    // by the release.
    QTest::mousePress(d->btnCerca, Qt::LeftButton);
    EXPECT_FALSE(d->lblAttendere->isHidden()); // shown before the scan runs
    QTest::mouseRelease(d->btnCerca, Qt::LeftButton); // the click runs the search
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(messages[0].text, archive::EditorTexts::accessErrorText());
    EXPECT_FALSE(d->panAvvio->isHidden());
    EXPECT_TRUE(d->panContainer->isHidden());
    // After the failure the label stays shown until the dialog is rejected.
    EXPECT_FALSE(d->lblAttendere->isHidden());
    d->reject();
    EXPECT_TRUE(d->lblAttendere->isHidden());
}

TEST_F(ListDialogTest, KeyboardSearchShowsNoWaitingLabel)
{
    write({voce("Rossi", "Mario")});
    auto d = make();
    d->show();
    // click() presses no mouse, as with the keyboard, so the label tied to the mouse press never
    // appears.
    d->btnCerca->click();
    EXPECT_TRUE(d->lblAttendere->isHidden());
    EXPECT_EQ(d->lines().size(), 1);
}

TEST_F(ListDialogTest, DoubleClickLoadsExactlyTheRecordOfTheChosenLine)
{
    // Sorted, Bianchi is row 0 (record 2) and the two equal Rossi lines are rows 1 and 2 (records
    // 1 and 3).
    write({voce("Rossi", "Mario", "x"), voce("Bianchi", "Anna"), voce("Rossi", "Mario", "x")});
    // Equal lines keep file order: row 1 is record 1, row 2 is record 3.
    const struct
    {
        int row;
        qint64 k;
        const char *cognome;
    } cases[] = {{1, 1, "Rossi"}, {2, 3, "Rossi"}, {0, 2, "Bianchi"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        handed.clear();
        auto d = make();
        d->lblMemory->setText("  clienti ");
        // Runs inside execModal while the dialog is modal. The single click selects the row and
        // the double click then loads it and closes the dialog, whose result is returned.
        modalScript.push_back([&](QDialog *) -> int {
            d->btnCercaClick();
            EXPECT_EQ(d->lines()[1], d->lines()[2]);
            const QRect rect = d->lstRecords->visualRect(d->lstRecords->model()->index(c.row, 0));
            QTest::mouseClick(d->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
            QTest::mouseDClick(d->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
            return d->result();
        });
        EXPECT_EQ(platform::execModal(d.get()), int(QDialog::Accepted));
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].k, c.k);
        EXPECT_EQ(handed[0].cognome, c.cognome);
        EXPECT_EQ(handed[0].tag, "clienti");
        // The list is emptied on closing, so no lines are held once the dialog is gone.
        EXPECT_TRUE(d->lines().isEmpty()); // closing empties the list
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListDialogTest, ARecordChangedOrGoneBehindTheListLoadsNothing)
{
    const struct
    {
        const char *what;
        std::function<void(const QString &)> change;
    } cases[] = {
        {"its line changed", [](const QString &p) {
             TypedRecordFile<Voce> f(p);
             ASSERT_TRUE(f.open());
             // Record 3 now gives "... y" instead of "... x", so no record matches the selected
             // line any more.
             ASSERT_TRUE(f.overwrite(3, voce("Rossi", "Mario", "y")));
         }},
        {"the file shrank", [](const QString &p) { ASSERT_TRUE(QFile::resize(p, 2 * qint64(sizeof(Voce)))); }},
        {"the file is unreadable", [](const QString &p) {
             ASSERT_TRUE(QFile::remove(p));
             ASSERT_TRUE(QDir().mkdir(p));
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have left a folder at the archive path, so it is removed before
        // the file is rewritten.
        if (QFileInfo(path).isDir())
            QDir().rmdir(path);
        QFile::remove(path);
        write({voce("Rossi", "Mario", "x"), voce("Bianchi", "Anna"), voce("Rossi", "Mario", "x")});
        handed.clear();
        messages.clear();
        auto d = make();
        d->lblMemory->setText("clienti");
        d->show();
        d->btnCercaClick();
        // Row 2 after sorting is the second "Rossi Mario" line, which is record 3.
        d->selectRow(2); // record 3
        c.change(path);
        d->lstRecordsDblClick();
        EXPECT_TRUE(handed.empty());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MsgKind::Plain);
        EXPECT_EQ(messages[0].text, archive::EditorTexts::accessErrorText());
        EXPECT_FALSE(d->isVisible());
    }
}

TEST_F(ListDialogTest, UnknownTagOrNoSelectionWritesNothingAndCloses)
{
    write({voce("Rossi", "Mario")});
    auto d = make();
    // No callback is registered under this tag, so the double click closes as accepted and hands
    // nothing back.
    d->lblMemory->setText("sconosciuto");
    d->show();
    d->btnCercaClick();
    d->selectRow(0);
    d->lstRecordsDblClick();
    EXPECT_TRUE(handed.empty());
    EXPECT_EQ(d->result(), int(QDialog::Accepted));
    EXPECT_FALSE(d->isVisible());

    auto e = make();
    e->lblMemory->setText("clienti");
    e->show();
    e->btnCercaClick();
    // With no line selected the dialog still closes, without a message.
    e->lstRecordsDblClick(); // no line selected
    EXPECT_TRUE(handed.empty());
    EXPECT_FALSE(e->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ListDialogTest, FindOnTheListAndOnAnEmptyList)
{
    write({voce("Alfa", "a"), voce("Beta", "b"), voce("Gamma", "g")});
    auto d = make();
    d->show();
    d->btnCercaClick();
    // "a" occurs in all three lines ("Alfa a", "Beta b", "Gamma g"), so each find moves one row,
    // and the fourth wraps back to row 0.
    d->txtTrova->setText("a");
    d->btnTrovaClick();
    EXPECT_EQ(d->selectedRow(), 0); // "Alfa a" holds the text
    d->btnTrovaClick();
    EXPECT_EQ(d->selectedRow(), 1);
    d->btnTrovaClick();
    EXPECT_EQ(d->selectedRow(), 2);
    d->btnTrovaClick();
    EXPECT_EQ(d->selectedRow(), 0);
    EXPECT_EQ(d->ultimaRicerca(), "a");
    EXPECT_TRUE(messages.empty());

    ListSettings s;
    // The message kind for a find on an empty list comes from the settings.
    s.emptyFindKind = MsgKind::Information;
    // A zero-length archive gives an empty list.
    ASSERT_TRUE(QFile::resize(path, 0));
    auto f = make(s);
    f->show();
    f->btnCercaClick();
    f->btnTrovaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Information);
    EXPECT_EQ(messages[0].text, "Ricerca non applicabile: la lista non contiene nessuna voce.");
}

TEST_F(ListDialogTest, SettingsFileOrderFillOnShowAndFindTextKeptForTheRun)
{
    write({voce("Zeta", "z", "si"), voce("Alfa", "a", "no"), voce("Mu", "m", "si")});
    ListSettings s;
    // With no filters the start panel is skipped and the list fills when the window is shown.
    s.hasFilters = false;
    s.sorted = false;
    s.clearFindOnShow = false;
    s.countText = [](int n) { return QStringLiteral("Totale: %1").arg(n); };
    auto d = make(s);
    // Only records whose note is "si" become lines, so Alfa is dropped.
    d->accept = [](const Voce &v) { return v.note.get() == "si"; };
    // The shared find text is cleared so that earlier tests cannot affect the find.
    TfrmTrovaVoci::s_ultimaRicerca.clear();
    d->show();
    EXPECT_TRUE(d->panAvvio->isHidden());
    EXPECT_EQ(d->lines(), (QStringList{"Zeta z          si", "Mu m            si"})); // file order
    EXPECT_EQ(d->lblTrovate->text(), "Totale: 2");
    d->txtTrova->setText("m");
    // Only "Mu m" contains "m", so row 1 is selected.
    d->btnTrovaClick();
    EXPECT_EQ(d->selectedRow(), 1);
    d->reject();

    // A new opening keeps the last find text: "Trova" goes on after the selection.
    auto e = make(s);
    e->accept = d->accept;
    e->show();
    // clearFindOnShow is false, so the find text left by the first window is still there.
    EXPECT_EQ(e->ultimaRicerca(), "m");
    e->selectRow(1);
    e->txtTrova->setText("m");
    // The text equals the kept one, so the search goes on after row 1, wraps round and finds row 1
    // again as the only match.
    e->btnTrovaClick();
    EXPECT_EQ(e->selectedRow(), 1);

    // The usual setting empties it at every show.
    ListSettings u;
    // Default settings empty the find text at every show.
    auto g = make(u);
    g->show();
    EXPECT_EQ(g->ultimaRicerca(), "");
}

TEST_F(ListDialogTest, AHundredThousandLinesFillWithoutOneWidgetPerLine)
{
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray all;
        for (int i = 0; i < 100000; ++i) {
            // Surnames repeat over 977 values, so sorting meets many equal keys.
            Voce v = voce(QStringLiteral("Cognome%1").arg(i % 977), QStringLiteral("N%1").arg(i), "nota");
            all.append(reinterpret_cast<const char *>(&v), sizeof v);
        }
        f.write(all);
    }
    auto d = make();
    d->resize(800, 500);
    d->show();
    d->btnCercaClick();
    QCoreApplication::processEvents();
    EXPECT_EQ(d->lines().size(), 100000);
    // One model row per line, all of one size: the view lays out nothing per line
    // (the time it takes is measured by the benchmarks).
    EXPECT_TRUE(d->lstRecords->uniformItemSizes());
    // Few child widgets means the view draws rows from the model instead of creating a widget per
    // line.
    EXPECT_LT(d->lstRecords->findChildren<QWidget *>().size(), 20);
}

// The window of 100 000 lines keeps their bytes and one small entry per line,
// no text per line: what the heap grows by from the search to the list shown
// stays below the lines' bytes and 64 bytes a line (a text per line would
// need more than twice its bytes again).
TEST_F(ListDialogTest, AHundredThousandLinesHoldNoTextPerLine)
{
    constexpr int kLines = 100000;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        QByteArray all;
        for (int i = 0; i < kLines; ++i) {
            Voce v = voce(QStringLiteral("Cognome%1").arg(i % 977), QStringLiteral("N%1").arg(i),
                          QStringLiteral("Nota lunga della voce n. %1").arg(i));
            all.append(reinterpret_cast<const char *>(&v), sizeof v);
        }
        f.write(all);
    }
    auto d = make();
    d->resize(800, 500);
    d->show();
    // Showing first lets the window's own allocations settle before the baseline is taken.
    QCoreApplication::processEvents();
    // glibc's mallinfo2: uordblks is bytes in allocated chunks and hblkhd is bytes in mmapped
    // blocks; their sum is the heap in use.
    const auto inUse = [] {
        const struct mallinfo2 m = mallinfo2();
        return qint64(m.uordblks + m.hblkhd);
    };
    const qint64 before = inUse();
    d->btnCercaClick();
    QCoreApplication::processEvents();
    const qint64 grown = inUse() - before;
    ASSERT_EQ(d->lineCount(), kLines);
    // Characters are counted after the measurement, so any strings built by lines() here are not
    // counted in grown.
    qint64 chars = 0;
    for (const QString &l : d->lines())
        chars += l.size();
    EXPECT_LT(grown, chars + 64 * qint64(kLines)) << grown / kLines << " bytes a line, " << chars / kLines << " characters";
}

TEST_F(ListDialogTest, PrintGoesToTheListReport)
{
    // With no list print handler, printing goes through the report print handler.
    setListPrintHandler({});
    std::vector<QString> titles;
    report::setPrintHandler([&](report::PrintAction a, const report::Report &) {
        EXPECT_EQ(a, report::PrintAction::Print);
        titles.push_back("printed");
        // Reporting Done without printing lets the test count one print request and expect no
        // message.
        return report::PrintOutcome::Done;
    });
    write({voce("Rossi", "Mario")});
    auto d = make();
    d->show();
    d->btnCercaClick();
    d->btnStampa->click();
    report::setPrintHandler({});
    EXPECT_EQ(titles.size(), 1u);
    EXPECT_TRUE(messages.empty());
}

namespace {

// Presses and releases the mouse on one part of a scroll bar (its arrow, or
// the groove beside the thumb), where the style draws it.
void clickOn(QScrollBar *bar, QStyle::SubControl part)
{
    // The option is filled from the bar's current state so that subControlRect returns where the
    // style draws the part.
    QStyleOptionSlider opt;
    opt.initFrom(bar);
    opt.subControls = QStyle::SC_All;
    opt.orientation = bar->orientation();
    opt.minimum = bar->minimum();
    opt.maximum = bar->maximum();
    opt.sliderPosition = bar->sliderPosition();
    opt.sliderValue = bar->value();
    opt.singleStep = bar->singleStep();
    opt.pageStep = bar->pageStep();
    opt.upsideDown = false;
    const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &opt, part, bar);
    // A style that does not draw the asked-for part gives an invalid rectangle, and the click
    // would miss.
    ASSERT_TRUE(r.isValid());
    QTest::mouseClick(bar, Qt::LeftButton, {}, r.center());
}

} // namespace

// Lines wider than the view scroll sideways a few characters at an arrow
// click and a view's width beside the thumb: after the first fill, after a
// resize and after a new search, which shows the lines from their start.
TEST_F(ListDialogTest, TheSidewaysArrowMovesTheLinesAFewCharacters)
{
    std::vector<Voce> voci;
    for (int i = 0; i < 40; ++i)
        voci.push_back(voce(QStringLiteral("Cognome%1").arg(i), "Nome", QString(30, u'x')));
    write(voci);
    auto d = make();
    d->resize(700, 500);
    d->show();
    QTest::mouseClick(d->btnCerca, Qt::LeftButton);
    QScrollBar *bar = d->lstRecords->horizontalScrollBar();
    // The width of '0' serves as one character: an arrow step must be from 1 pixel up to 5
    // characters.
    const int zero = QFontMetrics(d->lstRecords->font()).horizontalAdvance(u'0');
    const auto prova = [&](const char *quando) {
        SCOPED_TRACE(quando);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), 0); // the lines from their start
        ASSERT_GT(bar->maximum(), 0);
        clickOn(bar, QStyle::SC_ScrollBarAddLine);
        EXPECT_GE(bar->value(), 1);
        EXPECT_LE(bar->value(), 5 * zero);
        const int dopoFreccia = bar->value();
        clickOn(bar, QStyle::SC_ScrollBarAddPage);
        EXPECT_NEAR(bar->pageStep(), d->lstRecords->viewport()->width(), zero);
        // A page click moves one page step, clamped at the bar's maximum.
        EXPECT_EQ(bar->value(), std::min(bar->maximum(), dopoFreccia + bar->pageStep()));
        const int dopoPagina = bar->value();
        clickOn(bar, QStyle::SC_ScrollBarSubLine);
        EXPECT_EQ(bar->value(), dopoPagina - bar->singleStep());
    };
    prova("first fill");
    d->resize(1300, 700);
    QCoreApplication::processEvents();
    // Scrolled back to 0 by hand, since the checks expect the start of the lines.
    bar->setValue(0);
    prova("resized");
    // A new search must itself bring the lines back to their start.
    d->btnCercaClick();
    prova("new search");
}
