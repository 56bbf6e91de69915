/*
 * Tests for the booking lists: the search dialog, the annual, monthly and daily summaries, the
 * export to an .xls file written as HTML, the import dialog and the values handed to a contract.
 * Most tests first write a fixed year of five records to 2026.car with TypedRecordFile, in a known
 * order. They then drive a dialog either by calling its slots directly or through modalScript
 * while the editor w opens it. Checks read the dialog's lines, its grid cells and labels, the
 * editor's fields, the messages shown and the bytes of the exported file.
 */
#include "BookingEditorFixture.h"

#include "bookings/frmExpPrenotazioni.h"
#include "bookings/frmImpPrenotazioni.h"
#include "bookings/frmRiepAnnualePren.h"
#include "bookings/frmRiepGiornalieroPren.h"
#include "bookings/frmRiepMensilePren.h"
#include "bookings/frmTrovaPrenotazioni.h"
#include "common/RecordFile.h"
#include "support/ListClicks.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QShowEvent>
#include <QTest>

using namespace prenotazioni;

namespace {

// Only the texts that differ between test bookings; anno defaults to "2026", so an entry that
// gives a ninth value sets another year.
struct B
{
    const char *giorno, *mese, *ore, *minuti, *giornoRic, *meseRic, *marca, *cliente;
    const char *anno = "2026";
};

// Fills every other text with fixed values, including a return time of 18:00, and builds the
// joined time and date texts from their parts before toRecord. For example,
// {"05","Marzo","09","30",…} yields a departure date of "05/03/2026", as the search test reads
// back from lblDataRit.
PrenotazioneRecord booking(const B &b)
{
    BookingTexts t;
    t.GiornoRit = b.giorno;
    t.MeseRit = b.mese;
    // Departure and return share the same year, so a booking whose return crosses into another
    // year can't be built here.
    t.AnnoRit = t.AnnoRic = b.anno;
    t.OreRit = b.ore;
    t.MinutiRit = b.minuti;
    t.GiornoRic = b.giornoRic;
    t.MeseRic = b.meseRic;
    t.OreRic = "18";
    t.MinutiRic = "00";
    t.Veicolo = "Autovettura";
    t.Marca = b.marca;
    t.Modello = "Base";
    t.Targa = "AA000AA";
    t.Cliente = b.cliente;
    t.OraRit = buildTime(t.OreRit, t.MinutiRit);
    t.OraRic = buildTime(t.OreRic, t.MinutiRic);
    t.DataRit = buildDate(t.GiornoRit, t.MeseRit, t.AnnoRit);
    t.DataRic = buildDate(t.GiornoRic, t.MeseRic, t.AnnoRic);
    return toRecord(t);
}

} // namespace

class BookingListsTest : public BookingEditorTest
{
protected:
    void SetUp() override
    {
        BookingEditorTest::SetUp();
        // Every test in this class works with the 2026 archive.
        openYear("2026");
    }
    // A small fixed year, in this file order.
    void writeYear()
    {
        // The fifth entry uses an upper-case month and the year 2025. Searches still list it (five
        // lines), while the summaries leave it out (four clients). File positions follow this
        // order, so Rossi is record 1 and Bianchi is record 2.
        const B year[] = {
            {"05", "Marzo", "09", "30", "07", "Marzo", "Fiat", "Rossi"},        // 1
            {"05", "Marzo", "08", "15", "06", "Marzo", "Opel", "Bianchi"},      // 2
            {"30", "Giugno", "10", "00", "02", "Luglio", "Ford", "Verdi & C."}, // 3
            {"10", "Gennaio", "12", "00", "11", "Gennaio", "Audi", "Neri"},     // 4
            {"05", "MARZO", "07", "00", "05", "Marzo", "Kia", "Gialli", "2025"}, // 5: another year
        };
        TypedRecordFile<PrenotazioneRecord> f(file("2026.car"));
        ASSERT_TRUE(f.open());
        for (const B &b : year)
            ASSERT_TRUE(f.append(booking(b)));
    }
    // The clients of the grid's rows, top to bottom.
    static QStringList clients(excel::GridModel *g)
    {
        QStringList l;
        for (int r = 0; r < g->rowCount(); ++r)
            l << g->cell(r, 11);
        return l;
    }
};

TEST_F(BookingListsTest, SearchListsSortedFiltersAndLoadsTheChosenBooking)
{
    writeYear();
    {
        TfrmTrovaPrenotazioni dlg(w);
        // The tag in lblMemory picks where a double-clicked booking goes; "prenotazioni" loads it
        // into the booking editor w.
        dlg.lblMemory->setText("prenotazioni");
        dlg.show();
        dlg.btnCercaClick();
        // The search takes in all five records, the 2025 one included. Lines are sorted by make:
        // Audi, Fiat, Ford, Kia, Opel.
        ASSERT_EQ(dlg.lines().size(), 5);
        EXPECT_TRUE(dlg.lines()[0].startsWith("Audi Base"));
        EXPECT_TRUE(dlg.lines()[4].startsWith("Opel Base"));
        EXPECT_EQ(dlg.lblTrovate->text(), "Il presente riepilogo contiene 5 schede");
    }
    {
        // The month between slashes finds the departures of that month; a
        // second filter must match too.
        TfrmTrovaPrenotazioni dlg(w);
        dlg.lblMemory->setText("prenotazioni");
        dlg.show();
        // This matches Rossi, Bianchi and the 2025 Kia, whose upper-case "MARZO" still counts as
        // March.
        dlg.txtDataRit->setText(" /03/ ");
        dlg.btnCercaClick();
        EXPECT_EQ(dlg.lines().size(), 3);
    }
    {
        TfrmTrovaPrenotazioni dlg(w);
        dlg.lblMemory->setText("prenotazioni");
        dlg.show();
        dlg.txtDataRit->setText("/03/2026");
        // The client filter "ross" matches "Rossi" despite the case, and both filters must hold,
        // leaving a single line.
        dlg.txtCliente->setText("ross");
        dlg.btnCercaClick();
        ASSERT_EQ(dlg.lines().size(), 1);
        dlg.selectRow(0);
        dlg.lstRecordsDblClick();
    }
    // The loaded record is the first in the file, and the editor shows both the stored fields and
    // the derived date and time labels.
    EXPECT_EQ(w->lblPosizione->text(), "1");
    EXPECT_EQ(w->txtCliente->text(), "Rossi");
    EXPECT_EQ(w->txtMeseRit->currentText(), "Marzo");
    EXPECT_EQ(w->lblDataRit->text(), "05/03/2026");
    EXPECT_EQ(w->lblOraRic->text(), "18:00");

    // Another tag writes nothing.
    w->cmdNuovoClick();
    {
        TfrmTrovaPrenotazioni dlg(w);
        dlg.lblMemory->setText("contrattirvd");
        dlg.show();
        dlg.btnCercaClick();
        dlg.selectRow(0);
        dlg.lstRecordsDblClick();
    }
    EXPECT_TRUE(w->lblPosizione->text().isEmpty());
    EXPECT_TRUE(w->txtCliente->text().isEmpty());
}

// Opened with the editor's "Trova", a double-click on a line loads that
// booking into the editor.
TEST_F(BookingListsTest, SearchOpenedFromTheEditorLoadsTheDoubleClickedBooking)
{
    writeYear();
    modalScript.push_back(testsupport::doubleClickLine(4, true, [](lists::ListDialog &dlg) {
        ASSERT_EQ(dlg.lineCount(), 5);
        EXPECT_TRUE(dlg.lines()[4].startsWith("Opel Base"));
    }));
    QTest::mouseClick(w->cmdTrova, Qt::LeftButton);
    ASSERT_EQ(dialogsShown, std::vector<QString>{"frmTrovaPrenotazioni"});
    EXPECT_EQ(w->lblPosizione->text(), "2");
    EXPECT_EQ(w->txtCliente->text(), "Bianchi");
    EXPECT_EQ(w->txtMarca->text(), "Opel");
}

TEST_F(BookingListsTest, EqualLinesLoadEachItsOwnBooking)
{
    {
        // Records 1 and 3 differ only in Email, which is not part of a line, so their lines come
        // out identical and sort together ahead of the Opel.
        TypedRecordFile<PrenotazioneRecord> f(file("2026.car"));
        ASSERT_TRUE(f.open());
        PrenotazioneRecord a = booking({"05", "Marzo", "09", "30", "07", "Marzo", "Fiat", "Rossi"});
        a.Email.set("prima@example.it"); // not in the line
        ASSERT_TRUE(f.append(a));
        ASSERT_TRUE(f.append(booking({"05", "Marzo", "09", "30", "07", "Marzo", "Opel", "Verdi"})));
        a.Email.set("seconda@example.it");
        ASSERT_TRUE(f.append(a));
    }
    const struct
    {
        int row;
        const char *posizione, *email;
    } cases[] = {{0, "1", "prima@example.it"}, {1, "3", "seconda@example.it"}};
    for (const auto &c : cases) {
        // The lambda captures c by reference; this holds because it runs inside cmdTrovaClick
        // within the same iteration.
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = static_cast<TfrmTrovaPrenotazioni *>(d);
            dlg->btnCercaClick();
            EXPECT_EQ(dlg->lines()[0], dlg->lines()[1]);
            dlg->selectRow(c.row);
            dlg->lstRecordsDblClick();
            return int(QDialog::Accepted);
        });
        w->cmdTrovaClick();
        EXPECT_EQ(dialogsShown.back(), "frmTrovaPrenotazioni");
        EXPECT_EQ(w->lblPosizione->text(), c.posizione);
        EXPECT_EQ(w->txtEmail->text(), c.email);
    }
}

TEST_F(BookingListsTest, SearchOfAYearWithoutFileCreatesItEmpty)
{
    // No year is written and no tag is set; the search alone creates the missing 2026.car.
    TfrmTrovaPrenotazioni dlg(w);
    dlg.show();
    dlg.btnCercaClick();
    EXPECT_TRUE(QFile::exists(file("2026.car")));
    EXPECT_EQ(dlg.lblTrovate->text(), "Il presente riepilogo contiene 0 schede");
}

TEST_F(BookingListsTest, SummariesListTheirPeriodInDepartureOrder)
{
    writeYear();
    {
        TfrmRiepAnnualePren dlg(w);
        dlg.show();
        // Sorted by departure date and then time: Neri (10 January), Bianchi (5 March 08:15),
        // Rossi (5 March 09:30), Verdi (30 June). The 2025 record is left out.
        EXPECT_EQ(clients(dlg.grid()), QStringList({"Neri", "Bianchi", "Rossi", "Verdi & C."}));
        // Column 19 holds the sort key as month, day, hours and minutes, so 10 January at 12:00
        // reads "01101200".
        EXPECT_EQ(dlg.grid()->cell(0, 19), "01101200");
        EXPECT_EQ(dlg.grid()->cell(1, 19), "03050815");
        // The count in file order moves with its row.
        EXPECT_EQ(dlg.grid()->cell(0, 0), "4");
        EXPECT_EQ(dlg.grid()->cell(1, 0), "2");
        EXPECT_EQ(dlg.grid()->cell(2, 0), "1");
    }
    struct Case
    {
        // cboSelezione index from 0, so 2 is March.
        int month; // index
        // cboGiorno index from 0, so 29 is the 30th.
        int day;   // index, -1: monthly
        QStringList expected;
    } cases[] = {
        {2, -1, {"Bianchi", "Rossi"}},
        {5, -1, {"Verdi & C."}},
        {6, -1, {}}, // 30 June to 2 July is not in July
        {5, 29, {"Verdi & C."}},
        {6, 0, {}},
        {2, 4, {"Bianchi", "Rossi"}},
        {1, 30, {}}, // 31 February
    };
    for (const Case &c : cases) {
        std::unique_ptr<RiepilogoPrenotazioni> dlg;
        if (c.day < 0)
            dlg = std::make_unique<TfrmRiepMensilePren>(w);
        else
            dlg = std::make_unique<TfrmRiepGiornalieroPren>(w);
        dlg->lblAnno->setText("2026");
        dlg->show();
        // Before Visualizza both dialogs show ten blank rows.
        EXPECT_EQ(dlg->grid()->rowCount(), 10) << "nothing listed before Visualizza";
        dlg->cboSelezione->setCurrentIndex(c.month);
        // Only the daily dialog has a day chooser; in the monthly one cboGiorno is null.
        if (dlg->cboGiorno)
            dlg->cboGiorno->setCurrentIndex(c.day);
        dlg->btnVisualizzaClick();
        // After Visualizza the grid page replaces the year chooser, even when the period lists
        // nothing.
        EXPECT_TRUE(dlg->panAnno->isHidden());
        EXPECT_EQ(clients(dlg->grid()), c.expected) << c.month << " " << c.day;
    }
    // With the year holding bookings, the empty periods above produced no message at all.
    EXPECT_TRUE(messages.empty());
}

TEST_F(BookingListsTest, SummariesOfAnEmptyYear)
{
    TfrmRiepMensilePren month(w);
    month.lblAnno->setText("2026");
    month.show();
    // The monthly chooser starts on January.
    EXPECT_EQ(month.cboSelezione->currentText(), "GENNAIO");
    month.btnVisualizzaClick();
    // On an empty year, Visualizza reports it as information and stays on the chooser page.
    EXPECT_EQ(lastMessage(), "Nessuna prenotazione trovata.");
    EXPECT_EQ(lastKind(), platform::MsgKind::Information);
    EXPECT_FALSE(month.panAnno->isHidden());

    TfrmRiepAnnualePren year(w);
    year.show();
    EXPECT_EQ(year.grid()->rowCount(), 10);
    year.cmdEsportaClick();
    QFile f(file("Prenotazioni_Veicoli.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray doc = f.readAll();
    // The export of an empty year still writes the ten blank grid rows as empty cells, along with
    // the full header.
    EXPECT_EQ(doc.count("<td style=\"text-align: left;\" sdnum=\"1040;0;@\"></td>"), 190);
    EXPECT_TRUE(doc.contains("width=150 sdnum=\"1040;0;@\"><b>Codice Univoco</b></td></tr>"));
}

TEST_F(BookingListsTest, ExportWritesTheYearByteForByte)
{
    {
        TypedRecordFile<PrenotazioneRecord> f(file("2026.car"));
        ASSERT_TRUE(f.open());
        // The accented make and the client's "&", "<" and ">" check how the export encodes and
        // escapes text.
        PrenotazioneRecord r = booking({"05", "Marzo", "09", "30", "07", "Marzo", "Citroën", "Rossi & Figli <srl>"});
        r.SedeRit.set("Roma");
        r.Email.set("a@b.it");
        ASSERT_TRUE(f.append(r));
    }
    TfrmExpPrenotazioni dlg(w);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), " Esporta archivio prenotazioni veicoli in Excel");
    EXPECT_EQ(dlg.grid()->rowCount(), 1);
    // The two queued answers go to the questions the export asks; opened staying empty shows no
    // file was launched.
    answers = {platform::MsgAnswer::Yes, platform::MsgAnswer::No};
    dlg.cmdEsportaClick();
    EXPECT_TRUE(opened.empty());

    QByteArray expected =
        "<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
        "xmlns=\"http://www.w3.org/TR/REC-html40\"><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
        "charset=windows-1252\"><!--[if gte mso 9]><xml><x:ExcelWorkbook><x:ExcelWorksheets><x:ExcelWorksheet>"
        "<x:Name>Prenotazioni Veicoli</x:Name><x:WorksheetOptions><x:Selected/><x:Panes><x:Pane><x:Number>1</x:Number>"
        "<x:ActiveRow>3</x:ActiveRow></x:Pane></x:Panes><x:ProtectContents>False</x:ProtectContents>"
        "<x:ProtectObjects>False</x:ProtectObjects><x:ProtectScenarios>False</x:ProtectScenarios>"
        "</x:WorksheetOptions></x:ExcelWorksheet></x:ExcelWorksheets></x:ExcelWorkbook></xml><![endif]--></head>"
        "<body><table x:str><tr>";
    const std::pair<const char *, int> headers[] = {
        {"Data partenza", 150}, {"Ora partenza", 150}, {"Sede partenza", 250}, {"Tipo veicolo", 250},
        {"Marca", 250}, {"Modello", 250}, {"Colore", 250}, {"Alimentazione", 250}, {"Targa", 200}, {"Posti", 200},
        {"Cliente", 250}, {"Codice fiscale", 200}, {"Tel. preferenziale", 200}, {"Tel. cellulare", 200},
        {"E-mail", 250}, {"Data rientro", 150}, {"Ora rientro", 150}, {"Sede rientro", 250}};
    for (const auto &[h, width] : headers)
        expected += "<td style=\"text-align: left; font-weight: bold;\" width=" + QByteArray::number(width) + " sdnum=\"1040;0;@\"><b>" + h + "</b></td>";
    expected += "</tr><tr>";
    // The make is written as the single windows-1252 byte for "ë", matching the charset in the
    // header. The client is HTML-escaped, and fields left unset are empty cells.
    const QByteArray cells[] = {"05/03/2026", "09:30", "Roma", "Autovettura", "Citro\xEBn", "Base", "", "", "AA000AA",
                                "", "Rossi &amp; Figli &lt;srl&gt;", "", "", "", "a@b.it", "07/03/2026", "18:00", ""};
    for (const QByteArray &c : cells)
        expected += "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">" + c + "</td>";
    expected += "</tr></table></body></html>";

    QFile f(file("Prenotazioni_Veicoli.xls"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), expected);
}

TEST_F(BookingListsTest, ImportAsksItsOwnYearAndHandsNothingBackUntilTheContractEditorExists)
{
    writeYear();
    TfrmImpPrenotazioni dlg(w);
    dlg.lblMemory->setText("contrattirvd");
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), " Importa dati da archivio annuale prenotazioni");
    // With the "contrattirvd" tag, the dialog opens on the year page, prefilled with 2026.
    EXPECT_FALSE(dlg.panAnno->isHidden());
    EXPECT_TRUE(dlg.panAvvio->isHidden());
    EXPECT_EQ(dlg.txtAnno->text(), "2026");
    EXPECT_FALSE(dlg.btnNoCerca->isEnabled());

    dlg.txtAnno->setText("202");
    dlg.btnApriClick();
    // A year of fewer than four digits is refused with a warning, and the dialog stays on the year
    // page.
    EXPECT_EQ(lastMessage(), "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    EXPECT_FALSE(dlg.panAnno->isHidden());

    dlg.txtAnno->setText("2027");
    dlg.btnApriClick();
    // Apri only points the dialog at 2027.car without creating it; the search then creates it
    // empty.
    EXPECT_EQ(dlg.lblFile->text(), file("2027.car"));
    EXPECT_FALSE(QFile::exists(file("2027.car")));
    EXPECT_TRUE(dlg.panAnno->isHidden());
    EXPECT_FALSE(dlg.panAvvio->isHidden());
    dlg.btnCercaClick();
    EXPECT_TRUE(QFile::exists(file("2027.car")));
    EXPECT_EQ(dlg.lblTrovate->text(), "Il presente riepilogo contiene 0 schede");
    // No return target is registered for the "contrattirvd" tag.
    EXPECT_EQ(TfrmImpPrenotazioni::ritornoPer("contrattirvd"), nullptr);
}

// The clerk goes on with Enter: the year typed, Enter to "Apri", Enter again
// opens the year's filters.
TEST_F(BookingListsTest, ImportOpensTheYearWithTwoEnters)
{
    writeYear();
    TfrmImpPrenotazioni dlg(w);
    dlg.show();
    // The dialog must be the active window for focus and the simulated key presses to reach its
    // widgets.
    QApplication::setActiveWindow(&dlg);
    QTest::mouseClick(dlg.txtAnno, Qt::LeftButton);
    dlg.txtAnno->selectAll();
    QTest::keyClicks(dlg.txtAnno, "2026");
    QTest::keyClick(dlg.txtAnno, Qt::Key_Return);
    // The first Enter only moves focus to Apri; the year page is still shown.
    ASSERT_TRUE(dlg.btnApri->hasFocus());
    EXPECT_FALSE(dlg.panAnno->isHidden());
    QTest::keyClick(dlg.btnApri, Qt::Key_Return);
    EXPECT_TRUE(dlg.panAnno->isHidden());
    EXPECT_FALSE(dlg.panAvvio->isHidden());
    EXPECT_EQ(dlg.lblFile->text(), file("2026.car"));
}

TEST_F(BookingListsTest, ImportSearchesTheChosenYear)
{
    writeYear();
    TfrmImpPrenotazioni dlg(w);
    dlg.show();
    // Opens the prefilled 2026, and the make filter "FORD" then matches "Ford" despite the case.
    dlg.btnApriClick();
    dlg.txtMarca->setText("FORD");
    dlg.btnCercaClick();
    ASSERT_EQ(dlg.lines().size(), 1);
    EXPECT_TRUE(dlg.lines()[0].startsWith("Ford Base"));
    dlg.selectRow(0);
    dlg.lstRecordsDblClick();
    // A double-click on a line closes the dialog.
    EXPECT_FALSE(dlg.isVisible());
}

TEST(BookingImport, ContractValuesInOrder)
{
    PrenotazioneRecord r = booking({"05", "Marzo", "09", "30", "07", "Marzo", "Fiat", "Rossi"});
    r.Modello.set("");
    r.SedeRit.set("Roma");
    const auto v = valoriContratto(r);
    // Fifteen pairs of a contract field name and its value, in a fixed order.
    ASSERT_EQ(v.size(), 15u);
    EXPECT_EQ(v[0], std::make_pair(QString("txtDataInizio"), QString("05/03/2026")));
    EXPECT_EQ(v[1].second, "09:30");
    EXPECT_EQ(v[3].second, "18:00");
    // The make and the emptied model are joined with a space, which is kept at the end: "Fiat ".
    EXPECT_EQ(v[5], std::make_pair(QString("txtMarca"), QString("Fiat ")));
    EXPECT_EQ(v[13], std::make_pair(QString("txtSedeRit"), QString("Roma")));
}

// The monthly and daily summaries keep "Esci" (and the guide beside it) in
// one place from the chooser to the grid: at the top right.
TEST_F(BookingListsTest, SummariesKeepTheirCloseCommandInOnePlaceOnBothPages)
{
    writeYear();
    // Both dialogs are checked the same way, one after the other.
    for (bool giornaliero : {false, true}) {
        SCOPED_TRACE(giornaliero ? "daily" : "monthly");
        std::unique_ptr<RiepilogoPrenotazioni> dlg;
        if (giornaliero)
            dlg = std::make_unique<TfrmRiepGiornalieroPren>(w);
        else
            dlg = std::make_unique<TfrmRiepMensilePren>(w);
        dlg->lblAnno->setText("2026");
        dlg->resize(1000, 600);
        dlg->show();
        // Lets the layout settle at 1000×600 before any position is measured.
        QCoreApplication::processEvents();
        // Maps a widget's rectangle into dialog coordinates, so that widgets on different pages
        // can be compared.
        const auto posto = [&](QWidget *c) { return QRect(c->mapTo(dlg.get(), QPoint(0, 0)), c->size()); };
        const QRect esci = posto(dlg->icoEsci), guida = posto(dlg->icoGuida);
        // On the chooser page, the Esci icon sits in the right third and the top sixth of the
        // dialog.
        EXPECT_GT(esci.center().x(), dlg->width() * 2 / 3);
        EXPECT_LT(esci.center().y(), dlg->height() / 6);
        if (giornaliero)
            dlg->cboGiorno->setCurrentIndex(9);
        QTest::mouseClick(dlg->btnVisualizza, Qt::LeftButton);
        QCoreApplication::processEvents();
        ASSERT_TRUE(dlg->panAnno->isHidden());
        const QRect dopo = posto(dlg->cmdEsci), guidaDopo = posto(dlg->cmdGuida);
        // The grid page's Esci and guide commands stay within 24 pixels (Manhattan distance) of
        // where the chooser page's icons were.
        EXPECT_LE((dopo.center() - esci.center()).manhattanLength(), 24);
        EXPECT_LE((guidaDopo.center() - guida.center()).manhattanLength(), 24);
    }
}
