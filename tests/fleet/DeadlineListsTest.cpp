/*
 * Tests the lists of vehicles whose tax, inspection, service or insurance deadline is near or
 * past. The menu opens one dialog per list, and the test scripts each modal run to capture the
 * dialog's lines and title. SetUp pins the clock, so a vehicle is listed when its date minus seven
 * days is not after that day. Other tests check the date check against the lenient conversion,
 * sorting, rescanning on each opening, printing an empty list, creating a missing archive, and the
 * menu's guide and exit.
 */
#include "FleetTestUtil.h"
#include "support/TestSupport.h"

#include "fleet/ListeAutomezzi.h"
#include "fleet/frmScadenze.h"
#include "platform/ui/ReportPrint.h"

#include <QApplication>

using namespace fleettest;
using autoparco::Scadenza;

namespace {
// Only the tax deadline is set; the plate is "T" plus the model's first three letters, e.g. "Oggi"
// gives "TOgg", and the mileage is fixed so whole lines can be compared.
AutomezzoRecord conBollo(const QString &modello, const QString &scadenza, const QString &tipo = "Auto")
{
    AutomezzoRecord r = veicolo(tipo, "Fiat", modello, "T" + modello.left(3), "Rossi");
    r.ScadBollo.set(scadenza);
    r.Chilometri.set("12000");
    return r;
}
} // namespace

class DeadlineListsTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // Pins the day the lists compare against, so results do not depend on when the test runs.
        setNow(QDateTime(QDate(2026, 3, 10), QTime(9, 0)));
        menu = new TfrmMenuScadenze();
    }
    void TearDown() override
    {
        delete menu;
        RotalisTest::TearDown();
    }
    // Opens a list from the menu and returns its lines.
    QStringList apri(QPushButton *button, QString *title = nullptr)
    {
        QStringList lines;
        // Runs in place of the dialog's modal loop: it captures the lines and title, then closes
        // as Rejected.
        modalScript.push_back([&](QDialog *d) {
            d->show();
            auto *dlg = static_cast<TfrmScadenzeBase *>(d);
            lines = dlg->lines();
            if (title)
                *title = d->windowTitle();
            return int(QDialog::Rejected);
        });
        // click returns only after the scripted modal run, so lines is filled by then.
        button->click();
        return lines;
    }
    TfrmMenuScadenze *menu = nullptr;
};

TEST_F(DeadlineListsTest, ListsWhatIsDueWithinSevenDaysAndSkipsABadDate)
{
    scrivi({
        conBollo("Oggi", "10/03/2026"),      // due today
        conBollo("Sette", "17/03/2026"),     // in seven days
        conBollo("Bad", "17-03-2026x"),      // not a date: skipped, the scan goes on
        conBollo("Otto", "18/03/2026"),      // in eight days: not listed
        conBollo("Scaduto", "01/01/2020"),   // overdue
        conBollo("Vuoto", ""),               // no deadline
        conBollo("Dopo", "12/03/2026"),      // after the bad record: still examined
    });
    QString title;
    const QStringList lines = apri(menu->btnBollo, &title);
    EXPECT_EQ(title, " Veicoli con bollo in scadenza o scaduto");
    QStringList models;
    for (const QString &l : lines)
        models << text::trim(l.mid(22, 30));
    // All are "Auto" and "Fiat", so the order shown falls to the model names; the bad date and the
    // empty one are absent.
    EXPECT_EQ(models, QStringList({"Fiat Dopo", "Fiat Oggi", "Fiat Scaduto", "Fiat Sette"}));
    // lines[1] is "Fiat Oggi"; the whole line fixes the column widths and labels of a listed
    // vehicle.
    EXPECT_EQ(lines[1], "Auto                  Fiat Oggi                       Targa: TOgg          Scad. 10/03/2026"
                        "  Km: 12000       Titolare: Rossi");
    // The unreadable date raised no message.
    EXPECT_TRUE(messages.empty());
}

// The deadline test reads the usual "dd/mm/yyyy" straight from the bytes:
// it decides as the lenient reading of the text does, for dates that are not
// dates and for the other forms too.
TEST(DeadlineTest, TheUsualFormDecidesAsTheLenientReading)
{
    // Blanks around a date are trimmed; short forms without a full year take today's year. An
    // impossible day or month, a zero year, a letter O for zero, dashes or trailing text are not
    // dates and are never due.
    const QDate today(2026, 3, 10);
    struct Case
    {
        const char *stored;
        bool due;
    } cases[] = {
        {"17/03/2026", true},  {"18/03/2026", false}, {"10/03/2026", true},  {" 03/03/2026 ", true},
        {"31/02/2026", false}, {"00/03/2026", false}, {"10/13/2026", false}, {"10/03/0000", false},
        {"1/3/26", true},      {"10/03/26", true},    {"10/3", true},        {"1O/03/2026", false},
        {"10-03-2026", false}, {"1/03/2026x", false}, {"", false},           {"99/99/9999", false},
    };
    for (const Case &c : cases) {
        AutomezzoRecord r{};
        r.ScadRevisione.set(QString::fromLatin1(c.stored));
        QDate d;
        // The verdict from the lenient conversion is due when the date minus seven days is on or
        // before today: 17/03 gives 10/03, due; 18/03 gives 11/03, not due; inScadenza must agree
        // in every case.
        const bool lenient = conv::strToDate(text::trim(QString::fromLatin1(c.stored)), d, today.year())
                             && d.addDays(-7) <= today;
        EXPECT_EQ(lenient, c.due) << c.stored;
        EXPECT_EQ(autoparco::inScadenza(r, Scadenza::Revisione, today), c.due) << c.stored;
    }
}

TEST_F(DeadlineListsTest, EachListReadsOnlyItsOwnFieldAndSortsByTypeThenMake)
{
    AutomezzoRecord a = veicolo("Furgone", "Iveco", "Daily", "A1");
    a.ScadRevisione.set("01/03/2026");
    a.ScadTagliando.set("01/03/2026");
    AutomezzoRecord b = veicolo("Auto", "Lancia", "Ypsilon", "A2");
    b.ScadRevisione.set("15/03/2026");
    AutomezzoRecord c = veicolo("Auto", "Alfa", "Giulia", "A3");
    c.ScadRevisione.set("01/01/2026");
    c.ScadAssicurazione.set("11/03/2026");
    scrivi({a, b, c});
    // c is overdue, b is five days ahead and a is overdue; the lines come out Auto Alfa, Auto
    // Lancia, Furgone, so type comes first, then make.
    const QStringList rev = apri(menu->btnRevisione);
    ASSERT_EQ(rev.size(), 3);
    EXPECT_TRUE(rev[0].contains("Alfa Giulia"));
    EXPECT_TRUE(rev[1].contains("Lancia Ypsilon"));
    EXPECT_TRUE(rev[2].startsWith("Furgone"));
    // Only a has a service date and only c an insurance date; no vehicle has a tax date, so that
    // list is empty.
    const QStringList tag = apri(menu->btnTagliando);
    ASSERT_EQ(tag.size(), 1);
    EXPECT_TRUE(tag[0].contains("Iveco Daily"));
    const QStringList ass = apri(menu->btnAssicurazione);
    ASSERT_EQ(ass.size(), 1);
    EXPECT_TRUE(ass[0].contains("Alfa Giulia"));
    EXPECT_TRUE(apri(menu->btnBollo).isEmpty());
    // The icons open the same lists.
    EXPECT_EQ(apri(menu->icoRevisione->parentWidget()->findChild<QPushButton *>("btnRevisione")), rev);
    // The service icon opens the dialog recorded as frmScadTagliando.
    menu->icoTagliando->click();
    EXPECT_EQ(dialogsShown.back(), "frmScadTagliando");
}

TEST_F(DeadlineListsTest, EveryOpeningScansAgainAgainstThatDay)
{
    scrivi({conBollo("Panda", "20/03/2026")});
    // The date is ten days ahead, so it is not listed; three days later only seven remain, and the
    // next opening lists it because each opening scans again.
    EXPECT_TRUE(apri(menu->btnBollo).isEmpty());
    setNow(QDateTime(QDate(2026, 3, 13), QTime(9, 0)));
    EXPECT_EQ(apri(menu->btnBollo).size(), 1);
}

TEST_F(DeadlineListsTest, AMissingArchiveIsCreatedAndTheEmptyListPrintsItsTitle)
{
    std::vector<QString> titles;
    std::vector<QStringList> printed;
    // Captures each printed report's title and summary lines instead of printing; the handler is
    // cleared with an empty one once the click returns.
    report::setPrintHandler([&](report::PrintAction, const report::Report &rep) {
        titles.push_back(rep.text("txtTitolo") ? rep.text("txtTitolo")->text() : QString());
        printed.push_back(rep.memo("txtRiepilogo") ? rep.memo("txtRiepilogo")->lines() : QStringList());
        return report::PrintOutcome::Done;
    });
    modalScript.push_back([](QDialog *d) {
        d->show();
        // Stampa is pressed inside the scripted modal run, so printing happens while the list is
        // shown.
        static_cast<TfrmScadenzeBase *>(d)->btnStampa->click();
        return int(QDialog::Rejected);
    });
    menu->btnAssicurazione->click();
    report::setPrintHandler({});
    // No archive was written before, so opening the list created it.
    EXPECT_TRUE(QFile::exists(autoparco::archivePath()));
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "Veicoli con assicurazione in scadenza o scadute");
    // The empty list still prints its title, with no summary lines.
    EXPECT_TRUE(printed[0].isEmpty());
}

TEST_F(DeadlineListsTest, TheMenuClosesBackToTheMainMenuAndHasItsGuide)
{
    EXPECT_EQ(menu->windowTitle(), " Rotalis R.V.D. 5.0 - Scadenze Imminenti");
    menu->imgGuida->click();
    EXPECT_EQ(dialogsShown.back(), "frmGuida");
    // Shown first, so that Esci hiding it can be seen.
    menu->show();
    menu->imgEsci->click();
    EXPECT_TRUE(menu->isHidden());
}
