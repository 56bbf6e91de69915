#include "PlannerFixture.h"

#include "common/ArchiveNavigator.h"
#include "planner/ElencoVeicoli.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include <cerrno>
#include <map>

using namespace plannertest;
using testsupport::readFile;
using testsupport::writeFile;

TEST(PlannerVehicleLine, ColumnsPaddedAndCut)
{
    struct Case
    {
        AutomezzoRecord r;
        const char *line;
    };
    const Case cases[] = {
        {veicolo("Autovettura", "Fiat", "Panda", "AB123CD", "5", "Benzina"),
         "Autovettura           Fiat Panda                      Targa: AB123CD         Posti: 5             Alim. Benzina"},
        // Empty make: the blank before the model stays.
        {veicolo("Furgone", "", "Ducato", "XY999ZZ", "3", ""),
         "Furgone                Ducato                         Targa: XY999ZZ         Posti: 3             Alim. "},
        // Long type, make and model, seats: cut; the fuel is whole.
        {veicolo("Autocaravan mansardato", "Mercedes-Benz", "Sprinter 319 CDI Maxi", "ZZ000AA", "4 + 2 in cabina",
                 "Gasolio e GPL insieme"),
         "Autocaravan mansarda  Mercedes-Benz Sprinter 319 CDI  Targa: ZZ000AA         Posti: 4 + 2 in cab  Alim. Gasolio e GPL insieme"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(planner::lineaVeicolo(c.r), QString::fromUtf8(c.line));
}

TEST_F(PlannerScreens, ChooserListsVehiclesWithAPlateSorted)
{
    flotta({veicolo("furgone", "Iveco", "Daily", "FF111FF"), veicolo("Autovettura", "Fiat", "Panda", "BB222BB"),
            veicolo("Auto", "Zeta", "Uno", "CC333CC"), veicolo("Camper", "Laika", "X", "   "),
            veicolo("autovettura", "Alfa", "Giulia", "AA000AA"), veicolo("Èlite", "A", "B", "EE555EE")});
    apriScelta();
    ASSERT_FALSE(frmMenuCamere->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    QStringList targhe;
    for (int i = 0; i < frmMenuCamere->lstRecords->count(); ++i)
        targhe << frmMenuCamere->lstRecords->item(i)->text().mid(61, 7);
    // a-z folded only; a type that is the prefix of another first; "È" after Z.
    EXPECT_EQ(targhe, QStringList({"CC333CC", "AA000AA", "BB222BB", "FF111FF", "EE555EE"}));
    EXPECT_EQ(frmMenuCamere->lblMemory->text(), "avvio");
    EXPECT_EQ(frmMenuCamere->txtAnnoFatture->text(), "2026");
    EXPECT_TRUE(frmMenuCamere->lstRecords->selectedItems().isEmpty());
    EXPECT_TRUE(frmMenuCamere->lblTarga->text().isEmpty());
    EXPECT_TRUE(frmMenuCamere->icoMano->isHidden());

    // The labels follow the current line, by mouse or keyboard, with the whole fields.
    auto *l = frmMenuCamere->lstRecords;
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(2)).center());
    EXPECT_EQ(frmMenuCamere->lblTarga->text(), "BB222BB");
    EXPECT_EQ(frmMenuCamere->lblVeicolo->text(), "Autovettura");
    EXPECT_FALSE(frmMenuCamere->icoMano->isHidden());
    l->setFocus();
    QTest::keyClick(l, Qt::Key_Down);
    EXPECT_EQ(frmMenuCamere->lblTarga->text(), "FF111FF");
    EXPECT_EQ(frmMenuCamere->lblMarca->text(), "Iveco");
    EXPECT_EQ(frmMenuCamere->lblModello->text(), "Daily");

    // The archive changed behind the list: nothing is taken from the old line.
    TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
    ASSERT_TRUE(f.open());
    ASSERT_TRUE(f.overwrite(4, veicolo("Camper", "Laika", "X", "NEW000")));
    f.close();
    l->setCurrentRow(0); // the "Auto" line, record 3, unchanged
    EXPECT_EQ(frmMenuCamere->lblTarga->text(), "CC333CC");
    ASSERT_TRUE(f.open());
    ASSERT_TRUE(f.overwrite(1, veicolo("furgone", "Iveco", "Daily", "GG999GG")));
    f.close();
    messages.clear();
    l->setCurrentRow(3);
    EXPECT_TRUE(frmMenuCamere->lblTarga->text().isEmpty());
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
}

TEST_F(PlannerScreens, ApriChecksInOrder)
{
    const QString anni = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    const QString vuoto = QStringLiteral(
        "Attenzione: l'elenco dei veicoli non contiene nessuna voce.\n\r\n\rPer poter utilizzare il planner delle "
        "prenotazioni è necessario registrare almeno un veicolo nel parco automezzi.");
    const QString scegli = QStringLiteral("Attenzione: selezionare un veicolo dall'elenco prima di premere il pulsante Apri.");
    struct Case
    {
        const char *anno;
        bool veicoli;
        int riga; // -1: none selected
        QString atteso;
    };
    const Case cases[] = {
        {"25", false, -1, anni},   {"", true, 0, anni},       {"2025 ", true, 0, anni}, {"20a5", true, 0, anni},
        {"2025", false, -1, vuoto}, {"2025", true, -1, scegli},
        {"2025", true, 1, QStringLiteral("Attenzione: la targa \"AB/12\"")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.anno) + " " + std::to_string(c.riga));
        QFile::remove(autoparco::archivePath());
        if (c.veicoli)
            flotta({veicolo("Auto", "Fiat", "Uno", "AA111AA"), veicolo("Furgone", "Fiat", "Ducato", "AB/12")});
        apriScelta();
        frmMenuCamere->lstRecords->setCurrentRow(c.riga);
        frmMenuCamere->txtAnnoFatture->setText(QString::fromUtf8(c.anno));
        frmMenuCamere->lblFile->setText("lblFile");
        messages.clear();
        frmMenuCamere->btnApriFattureClick();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith(c.atteso)) << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
        EXPECT_FALSE(frmMenuCamere->isHidden());
        EXPECT_EQ(frmMenuCamere->lblMemory->text(), "avvio");
        EXPECT_EQ(frmMenuCamere->lblFile->text(), "lblFile");
        EXPECT_TRUE(frmPlanning->isHidden());
        frmMenuCamere->close();
        EXPECT_FALSE(frmAvvio->isHidden());
    }
    // Typed letters never reach the year box; Enter moves to "Apri".
    apriScelta();
    auto *anno = frmMenuCamere->txtAnnoFatture;
    anno->clear();
    anno->setFocus();
    QTest::keyClicks(anno, "2a0-2 77");
    EXPECT_EQ(anno->text(), "2027");
    QTest::keyClick(anno, Qt::Key_Return);
    EXPECT_EQ(frmMenuCamere->focusWidget(), frmMenuCamere->btnApriFatture);
    EXPECT_FALSE(frmMenuCamere->isHidden());
}

TEST_F(PlannerScreens, YearBoxPassesOnlyDigitsAndTheEditingKeys)
{
    // Each case: "202" typed after a click at the end of the box, then one
    // key (with its modifiers), then "1".
    struct Case
    {
        Qt::Key key;
        Qt::KeyboardModifiers mod;
        const char *atteso;
    };
    const Case cases[] = {
        {Qt::Key_Home, Qt::NoModifier, "2021"},      {Qt::Key_End, Qt::NoModifier, "2021"},
        {Qt::Key_Up, Qt::NoModifier, "2021"},        {Qt::Key_Down, Qt::NoModifier, "2021"},
        {Qt::Key_Home, Qt::ShiftModifier, "2021"},   {Qt::Key_A, Qt::ControlModifier, "2021"}, // select all
        {Qt::Key_Z, Qt::ControlModifier, "2021"},    {Qt::Key_Left, Qt::NoModifier, "2012"},
        {Qt::Key_Backspace, Qt::NoModifier, "201"},
    };
    apriScelta();
    QLineEdit *anno = frmMenuCamere->txtAnnoFatture;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.atteso + std::to_string(int(c.key)));
        anno->clear();
        QTest::mouseClick(anno, Qt::LeftButton, {}, anno->rect().center());
        QTest::keyClicks(anno, "202");
        QTest::keyClick(anno, c.key, c.mod);
        QTest::keyClicks(anno, "1");
        EXPECT_EQ(anno->text(), QLatin1String(c.atteso));
    }
    // The End, Home case of the new user: "202", End, Home, "1".
    anno->clear();
    QTest::keyClicks(anno, "202");
    QTest::keyClick(anno, Qt::Key_End);
    QTest::keyClick(anno, Qt::Key_Home);
    QTest::keyClicks(anno, "1");
    EXPECT_EQ(anno->text(), "2021");
}

TEST_F(PlannerScreens, ChooserOpensThePlannerAndClosingSavesAndReturnsToTheMenu)
{
    flotta({veicolo(" Autovettura ", "Fiat", "Panda", "AB123CD"), veicolo("Furgone", "Iveco", "Daily", "ZZ999ZZ")});
    apriPlanner("AB123CD", "2024");
    EXPECT_TRUE(frmMenuCamere->isHidden());
    ASSERT_FALSE(frmPlanning->isHidden());
    EXPECT_EQ(frmMenuCamere->lblMemory->text(), "planning");
    EXPECT_EQ(frmMenuCamere->lblFile->text(), planFile("AB123CD", "2024"));
    EXPECT_EQ(frmPlanning->windowTitle(), " Rotalis R.V.D. 5.0 - Planner noleggi anno 2024");
    EXPECT_EQ(frmPlanning->txtAnno->text(), "2024");
    EXPECT_EQ(frmPlanning->txtVeicolo->text(), "Autovettura");
    EXPECT_EQ(frmPlanning->txtTarga->text(), "AB123CD");
    EXPECT_EQ(frmPlanning->lblPosizione->text(), "1");
    EXPECT_FALSE(QFile::exists(planFile("AB123CD", "2024"))); // the opening only reads
    for (int i = 0; i < planner::kGiorni; ++i)
        ASSERT_FALSE(frmPlanning->prenotato(i));
    EXPECT_TRUE(giorno("libFeb_29")->isVisible());
    EXPECT_FALSE(giorno("occFeb_29")->isVisible());

    frmPlanning->scriviGiorno(59, "  Rossi  ");
    frmPlanning->scriviGiorno(60, "   ");
    EXPECT_FALSE(giorno("libFeb_29")->isVisible());
    EXPECT_TRUE(giorno("occFeb_29")->isVisible());
    EXPECT_EQ(giorno("memFeb_29")->text(), "Rossi");
    EXPECT_TRUE(giorno("libMar_01")->isVisible());
    frmPlanning->cmdEsci->click();
    EXPECT_TRUE(frmPlanning->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
    const QByteArray bytes = readFile(planFile("AB123CD", "2024"));
    ASSERT_EQ(bytes.size(), 18850);
    EXPECT_EQ(bytes.mid(0, 12), QByteArray("\x0b" "Autovettura"));
    EXPECT_EQ(bytes.mid(3193, 6), QByteArray("\x05" "Rossi"));

    // Another vehicle: nothing of the first remains; back to the first: loaded.
    apriPlanner("ZZ999ZZ", "2024");
    EXPECT_FALSE(frmPlanning->prenotato(59));
    EXPECT_EQ(frmPlanning->txtMarca->text(), "Iveco");
    frmPlanning->close();
    apriPlanner("AB123CD", "2024");
    EXPECT_EQ(frmPlanning->testoGiorno(59), "Rossi");
    EXPECT_TRUE(frmPlanning->prenotato(59));
    frmPlanning->close();
    // Shown again, the chooser starts afresh but keeps the last path.
    apriScelta();
    EXPECT_TRUE(frmMenuCamere->lblTarga->text().isEmpty());
    EXPECT_EQ(frmMenuCamere->lblMemory->text(), "avvio");
    EXPECT_EQ(frmMenuCamere->lblFile->text(), planFile("AB123CD", "2024"));
    frmMenuCamere->imgEsci->click();
    EXPECT_FALSE(frmAvvio->isHidden());
    EXPECT_TRUE(frmPlanning->isHidden());
}

TEST_F(PlannerScreens, FailedSaveKeepsThePlannerOpenAndUnreadFileIsNotOverwritten)
{
    flotta({veicolo("Auto", "Fiat", "Uno", "AA111AA")});
    apriPlanner("AA111AA", "2025");
    frmPlanning->scriviGiorno(0, "Bianchi");
    // The file's place is taken by a folder: the save cannot write.
    ASSERT_TRUE(QDir().mkdir(planFile("AA111AA", "2025")));
    messages.clear();
    frmPlanning->close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    EXPECT_FALSE(frmPlanning->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    EXPECT_EQ(frmPlanning->testoGiorno(0), "Bianchi");
    ASSERT_TRUE(QDir().rmdir(planFile("AA111AA", "2025")));
    frmPlanning->close();
    EXPECT_TRUE(frmPlanning->isHidden());
    EXPECT_EQ(readFile(planFile("AA111AA", "2025")).mid(184, 8), QByteArray("\x07" "Bianchi"));

    // A file that cannot be read whole: said at the opening, never replaced
    // by the empty grid.
    ASSERT_TRUE(writeFile(planFile("AA111AA", "2026"), QByteArray(100, 'x')));
    messages.clear();
    apriPlanner("AA111AA", "2026");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(
        "Attenzione: il file \"Prenotazioni veicolo targa AA111AA anno 2026.pln\" è incompleto (100 byte"));
    EXPECT_TRUE(frmPlanning->caricamentoFallito());
    frmPlanning->close();
    EXPECT_TRUE(frmPlanning->isHidden());
    EXPECT_EQ(readFile(planFile("AA111AA", "2026")), QByteArray(100, 'x'));
}

TEST_F(PlannerScreens, CloseWhoseWriteFailsPartWayLeavesNoFileAndStaysOpen)
{
    flotta({veicolo("Auto", "Fiat", "Uno", "AA111AA")});
    apriPlanner("AA111AA", "2025");
    frmPlanning->scriviGiorno(0, "Bianchi");
    // The year's file is new; the disk fails after part of it is written.
    recordfile::prova::interrompiScrittura(5000, true);
    messages.clear();
    frmPlanning->close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("Attenzione: il sistema non permette di accedere all'archivio."));
    EXPECT_FALSE(frmPlanning->isHidden());
    EXPECT_EQ(frmPlanning->testoGiorno(0), "Bianchi");
    EXPECT_FALSE(QFile::exists(planFile("AA111AA", "2025"))); // neither half a year nor an empty file
    // The disk works again: the close writes the year whole.
    recordfile::prova::ripristina();
    frmPlanning->close();
    EXPECT_TRUE(frmPlanning->isHidden());
    const QByteArray bytes = readFile(planFile("AA111AA", "2025"));
    ASSERT_EQ(bytes.size(), 18850);
    EXPECT_EQ(bytes.mid(184, 8), QByteArray("\x07" "Bianchi"));
}

TEST_F(PlannerScreens, PlannerOnAFileNotReadWholeIsReadOnly)
{
    // A year of 64 bookings whose file was cut to 10 000 bytes: every booking
    // still lies whole inside it.
    planner::Anno anno;
    for (int i = 0; i < 64; ++i)
        anno.testi[std::size_t(i)] = QStringLiteral("Cliente %1").arg(i + 1);
    const planner::PlannerRecord r = planner::toRecord(anno);
    const QByteArray tagliato = QByteArray(reinterpret_cast<const char *>(&r), sizeof r).left(10000);
    flotta({veicolo("Auto", "Fiat", "Uno", "AA111AA")});
    const QString path = planFile("AA111AA", "2025");
    ASSERT_TRUE(writeFile(path, tagliato));

    apriPlanner("AA111AA", "2025");
    ASSERT_FALSE(frmPlanning->isHidden());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.contains("sola lettura")) << messages[0].text.toStdString();
    // A click on a day and the interval command say why and open nothing.
    const QString perche = planner::avvisoSolaLettura(path);
    messages.clear();
    dialogsShown.clear();
    QTest::mouseClick(frmPlanning->grid, Qt::LeftButton, {}, PlannerGrid::cellRect(planner::slotDi(3, 10)).center());
    giorno("libGen_05")->click();
    frmPlanning->cmdIntervallo->click();
    EXPECT_TRUE(dialogsShown.empty());
    ASSERT_EQ(messages.size(), 3u);
    for (const auto &m : messages) {
        EXPECT_EQ(m.kind, platform::MsgKind::Warning);
        EXPECT_EQ(m.text, perche);
    }
    EXPECT_TRUE(perche.startsWith("Attenzione: "));
    frmPlanning->scriviGiorno(100, "Rossi"); // nothing reaches the grid either
    EXPECT_FALSE(frmPlanning->prenotato(100));
    // Closing writes nothing: the 64 bookings stay in the file.
    frmPlanning->close();
    EXPECT_TRUE(frmPlanning->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
    EXPECT_EQ(readFile(path), tagliato);

    // The same vehicle in a year read whole books as before.
    apriPlanner("AA111AA", "2024");
    EXPECT_FALSE(frmPlanning->caricamentoFallito());
    frmPlanning->scriviGiorno(100, "Rossi");
    EXPECT_TRUE(frmPlanning->prenotato(100));
    frmPlanning->close();
    EXPECT_EQ(readFile(planFile("AA111AA", "2024")).size(), 18850);
}

TEST_F(PlannerScreens, PlannerShownWithoutAFileStillCloses)
{
    frmMenuCamere->lblFile->clear();
    showScreen(frmPlanning);
    frmPlanning->scriviGiorno(0, "Rossi");
    frmPlanning->close();
    EXPECT_TRUE(frmPlanning->isHidden());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PlannerScreens, HintsAndHelp)
{
    flotta({veicolo("Auto", "Fiat", "Uno", "AA111AA")});
    apriPlanner("AA111AA", "2025");
    auto *g = frmPlanning->grid;
    EXPECT_EQ(frmPlanning->panInfo->text(), "Pronto per archiviare una nuova scheda...");
    QTest::mouseMove(g, PlannerGrid::cellRect(0).center());
    EXPECT_EQ(frmPlanning->panInfo->text(), "Fai clic sul numero del giorno per inserire o cancellare una prenotazione.");
    QTest::mouseMove(g, PlannerGrid::cellRect(0).topRight() + QPoint(2, 0)); // the gap between two days
    EXPECT_TRUE(frmPlanning->panInfo->text().isEmpty());
    QTest::mouseMove(g, PlannerGrid::titleRect(3).center());
    EXPECT_TRUE(frmPlanning->panInfo->text().isEmpty());
    // The grid's places: no cell after 29 February or 30 April.
    EXPECT_EQ(g->slotAt(PlannerGrid::cellRect(59).center()), 59);
    EXPECT_EQ(g->slotAt(PlannerGrid::cellRect(59).center() + QPoint(26, 0)), -1);
    EXPECT_EQ(g->slotAt(PlannerGrid::cellRect(120).center() + QPoint(26, 0)), -1);
    EXPECT_EQ(PlannerGrid::cellRect(365).topLeft() - PlannerGrid::cellRect(0).topLeft(), QPoint(780, 440));

    QString titolo, testo;
    modalScript.push_back([&](QDialog *d) {
        titolo = d->findChild<QLabel *>("lblTitolo")->text();
        testo = d->findChild<QPlainTextEdit *>("txtGuida")->toPlainText();
        return 0;
    });
    frmPlanning->cmdGuida->click();
    EXPECT_EQ(titolo, "App Planner Noleggi");
    EXPECT_TRUE(testo.startsWith("L'app Planner Noleggi mette a disposizione"));
    EXPECT_EQ(planner::testoGuida().count("\r\n\r\n"), 6);
    frmPlanning->close();
}

// Opening a year from "Apri" to the grid drawn with its bookings, and closing
// it with the save: measured, and reported.
TEST_F(PlannerScreens, OpeningAndClosingAreInstant)
{
    std::vector<AutomezzoRecord> flotta200;
    for (int i = 0; i < 200; ++i)
        flotta200.push_back(veicolo("Auto", "Marca", QString::number(i), QStringLiteral("AA%1BB").arg(i, 3, 10, QChar('0'))));
    flotta(flotta200);
    planner::Anno pieno;
    for (auto &t : pieno.testi)
        t = QString(50, u'c');
    ASSERT_TRUE(planner::save(planFile("AA100BB", "2025"), pieno));
    apriScelta();
    auto *l = frmMenuCamere->lstRecords;
    l->setCurrentItem(l->findItems("Targa: AA100BB", Qt::MatchContains).value(0));
    ASSERT_EQ(frmMenuCamere->lblTarga->text(), "AA100BB");
    frmMenuCamere->txtAnnoFatture->setText("2025");
    QElapsedTimer t;
    t.start();
    frmMenuCamere->btnApriFattureClick();
    frmPlanning->grab(); // drawn
    const double apertura = t.nsecsElapsed() / 1e6;
    ASSERT_TRUE(frmPlanning->prenotato(200));
    t.restart();
    frmPlanning->close();
    const double chiusura = t.nsecsElapsed() / 1e6;
    ASSERT_TRUE(frmPlanning->isHidden());
    std::printf("[ timing ] planner open %.1f ms, close %.1f ms\n", apertura, chiusura);
    RecordProperty("open_ms", int(apertura));
    RecordProperty("close_ms", int(chiusura));
    EXPECT_LT(apertura, 1000.0);
    EXPECT_LT(chiusura, 1000.0);
}

// Two work stations on one program folder, each with the same vehicle's year
// open: the one that closes last writes only the days it changed over what
// the other stored, and asks about a day both changed.
TEST_F(PlannerScreens, ClosingKeepsTheDaysAnotherStationBookedMeanwhile)
{
    flotta({veicolo("Autovettura", "Fiat", "Panda", "AB123CD")});
    const QString path = planFile("AB123CD", "2026");
    for (const platform::MsgAnswer answer : {platform::MsgAnswer::Yes, platform::MsgAnswer::No}) {
        SCOPED_TRACE(int(answer));
        planner::Anno iniziale;
        iniziale.testi[2] = "Verdi";   // 3 January
        iniziale.testi[9] = "Gialli";  // 10 January
        iniziale.testi[30] = "Marrone"; // 31 January
        ASSERT_TRUE(planner::save(path, iniziale));
        apriPlanner("AB123CD", "2026");
        ASSERT_FALSE(frmPlanning->isHidden());
        ASSERT_EQ(frmPlanning->testoGiorno(2), "Verdi");

        // The other station, on its own handle: books 2 January, frees
        // 3 January, changes 10 January and 31 January.
        planner::Anno altra;
        ASSERT_EQ(planner::load(path, altra), planner::Caricamento::Letto);
        altra.testi[1] = "Bianchi";
        altra.testi[2].clear();
        altra.testi[9] = "Blu";
        altra.testi[30] = "Viola";
        ASSERT_TRUE(planner::save(path, altra));

        // Here: 5 January booked, 10 January changed too, 31 January changed
        // to what the other station wrote.
        frmPlanning->scriviGiorno(4, "Rossi");
        frmPlanning->scriviGiorno(9, "Arancio");
        frmPlanning->scriviGiorno(30, "Viola");
        messages.clear();
        answers.push_back(answer);
        QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
        EXPECT_TRUE(frmPlanning->isHidden());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, platform::MsgKind::Confirmation);
        EXPECT_EQ(messages[0].text,
                  "Attenzione: la prenotazione del giorno 10 gennaio 2026 è stata modificata e salvata da un'altra "
                  "postazione dopo che questo planner è stato aperto.\n\r\n\r10 gennaio 2026: «Blu» salvata "
                  "dall'altra postazione, «Arancio» registrata qui.\n\r\n\rPremere Sì per sovrascriverla con "
                  "quella registrata qui, oppure No per mantenere quella salvata dall'altra postazione.");
        // Enter keeps the other station's booking.
        EXPECT_EQ(messages[0].defaultButton, platform::MsgAnswer::No);

        planner::Anno scritto;
        ASSERT_EQ(planner::load(path, scritto), planner::Caricamento::Letto);
        EXPECT_EQ(scritto.testi[1], "Bianchi");
        EXPECT_EQ(scritto.testi[2], "");
        EXPECT_EQ(scritto.testi[4], "Rossi");
        EXPECT_EQ(scritto.testi[9], answer == platform::MsgAnswer::Yes ? "Arancio" : "Blu");
        EXPECT_EQ(scritto.testi[30], "Viola");
        EXPECT_EQ(readFile(path).mid(1, 11), "Autovettura");
        ASSERT_TRUE(QFile::remove(path));
    }

    // One station alone: no question, its days written as they are.
    apriPlanner("AB123CD", "2026");
    frmPlanning->scriviGiorno(1, "Bianchi");
    messages.clear();
    QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    planner::Anno solo;
    ASSERT_EQ(planner::load(path, solo), planner::Caricamento::Letto);
    EXPECT_EQ(solo.testi[1], "Bianchi");
}

TEST(PlannerSharedFile, DaysChangedOnBothSidesToOneTextAreNoQuestion)
{
    planner::Anno caricato, qui, suDisco;
    caricato.testi[0] = "A";
    qui = caricato;
    suDisco = caricato;
    qui.testi[0] = QString(60, u'x');       // cut to 50 when stored
    suDisco.testi[0] = QString(50, u'x');   // what the other station stored of the same text
    qui.testi[5] = "Qui";
    suDisco.testi[6] = "Altrove";
    EXPECT_TRUE(planner::giorniContesi(caricato, qui, suDisco).empty());
    const planner::Anno u = planner::unisci(caricato, qui, suDisco, false);
    EXPECT_EQ(u.testi[5], "Qui");
    EXPECT_EQ(u.testi[6], "Altrove");
    suDisco.testi[5] = "Altro";
    EXPECT_EQ(planner::giorniContesi(caricato, qui, suDisco), std::vector<int>{5});
}

// The closing question gives each contested day with both texts, an empty
// one read as no booking; past six days it says how many more there are.
TEST(PlannerSharedFile, TheQuestionGivesEachContestedDayWithBothTexts)
{
    planner::Anno qui, suDisco;
    qui.testi[5] = "  Rossi  ";
    suDisco.testi[5] = "Bianchi";
    suDisco.testi[40] = "Verdi";  // freed here
    qui.testi[59] = QString(60, u'x'); // stored cut to 50
    const QString inizio = QStringLiteral("Attenzione: le prenotazioni di 3 giorni del 2026 sono state modificate e "
                                          "salvate da un'altra postazione dopo che questo planner è stato aperto.\n\r\n\r");
    const QString fine = QStringLiteral("\n\r\n\rPremere Sì per sovrascriverle con quelle registrate qui, oppure No "
                                        "per mantenere quelle salvate dall'altra postazione.");
    EXPECT_EQ(planner::domandaGiorniContesi({5, 40, 59}, " 2026 ", qui, suDisco),
              inizio +
                  "6 gennaio 2026: «Bianchi» salvata dall'altra postazione, «Rossi» registrata qui;\n\r"
                  "10 febbraio 2026: «Verdi» salvata dall'altra postazione, nessuna prenotazione registrata qui;\n\r"
                  "29 febbraio 2026: nessuna prenotazione salvata dall'altra postazione, «" +
                  QString(50, u'x') + "» registrata qui." + fine);

    // Nine days: six shown, then the three more.
    std::vector<int> giorni;
    for (int i = 0; i < 9; ++i) {
        giorni.push_back(i);
        suDisco.testi[std::size_t(i)] = QStringLiteral("Altrove %1").arg(i);
        qui.testi[std::size_t(i)] = QStringLiteral("Qui %1").arg(i);
    }
    const QString nove = planner::domandaGiorniContesi(giorni, "2026", qui, suDisco);
    EXPECT_TRUE(nove.startsWith("Attenzione: le prenotazioni di 9 giorni del 2026 sono state modificate"));
    EXPECT_TRUE(nove.contains("6 gennaio 2026: «Altrove 5» salvata dall'altra postazione, «Qui 5» registrata qui;\n\r"
                              "… e altri 3 giorni.\n\r\n\rPremere Sì"));
    EXPECT_FALSE(nove.contains("7 gennaio"));
}

namespace {

// A station other than the planner window: it loads the year, changes days
// and closes, as its own planner would.
planner::Chiusura altraChiusura(const QString &path, const std::map<int, QString> &giorni)
{
    planner::Anno caricato;
    EXPECT_NE(planner::load(path, caricato), planner::Caricamento::NonLetto);
    planner::Anno qui = caricato;
    for (const auto &[g, testo] : giorni)
        qui.testi[std::size_t(g)] = testo;
    planner::Anno scritto;
    return planner::chiudi(path, caricato, qui, {}, scritto);
}

} // namespace

// Station A and B book 2 January; B closes. A closes and, while its question
// is open, a third station closes with a change of its own: A's answer is
// applied to the file as it is when it is given.
TEST_F(PlannerScreens, TheClosingAnswerIsAppliedToTheFileAsItIsWhenGiven)
{
    flotta({veicolo("Autovettura", "Fiat", "Panda", "AB123CD")});
    const QString path = planFile("AB123CD", "2026");
    const QString domanda2Gennaio =
        "Attenzione: la prenotazione del giorno 2 gennaio 2026 è stata modificata e salvata da un'altra "
        "postazione dopo che questo planner è stato aperto.\n\r\n\r2 gennaio 2026: «%1» salvata "
        "dall'altra postazione, «Rossi» registrata qui.\n\r\n\rPremere Sì per sovrascriverla con "
        "quella registrata qui, oppure No per mantenere quella salvata dall'altra postazione.";
    struct Caso
    {
        const char *nome;
        std::map<int, QString> terza;     // what the third station changes meanwhile
        std::vector<platform::MsgAnswer> risposte;
        std::vector<QString> domande;     // the stored text each question names for 2 January
        QString gennaio2, gennaio9;       // the file afterwards
    } casi[] = {
        {"9 January booked meanwhile, No", {{8, "Neri"}}, {platform::MsgAnswer::No}, {"Bianchi"}, "Bianchi", "Neri"},
        {"9 January booked meanwhile, Sì", {{8, "Neri"}}, {platform::MsgAnswer::Yes}, {"Bianchi"}, "Rossi", "Neri"},
        {"2 January changed again meanwhile: asked again", {{1, "Verdi"}},
         {platform::MsgAnswer::Yes, platform::MsgAnswer::Yes}, {"Bianchi", "Verdi"}, "Rossi", ""},
        {"2 January changed again meanwhile, then kept", {{1, "Verdi"}},
         {platform::MsgAnswer::Yes, platform::MsgAnswer::No}, {"Bianchi", "Verdi"}, "Verdi", ""},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(path);
        apriPlanner("AB123CD", "2026");
        ASSERT_FALSE(frmPlanning->isHidden());
        ASSERT_EQ(altraChiusura(path, {{1, "Bianchi"}}), planner::Chiusura::Scritto);
        frmPlanning->scriviGiorno(1, "Rossi");
        bool terzaChiusa = false;
        whileShown = [&](const testsupport::Message &) {
            if (!terzaChiusa) {
                terzaChiusa = true;
                EXPECT_EQ(altraChiusura(path, c.terza), planner::Chiusura::Scritto);
            }
        };
        messages.clear();
        answers.assign(c.risposte.begin(), c.risposte.end());
        QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
        whileShown = {};
        EXPECT_TRUE(frmPlanning->isHidden());
        ASSERT_EQ(messages.size(), c.domande.size());
        for (std::size_t i = 0; i < c.domande.size(); ++i)
            EXPECT_EQ(messages[i].text, domanda2Gennaio.arg(c.domande[i]));
        planner::Anno scritto;
        ASSERT_EQ(planner::load(path, scritto), planner::Caricamento::Letto);
        EXPECT_EQ(scritto.testi[1], c.gennaio2);
        EXPECT_EQ(scritto.testi[8], c.gennaio9);
    }
}

// Two stations close the same year at once: the second one's close comes
// while the first holds its turn between its read and its write. It waits
// for the turn (here, in the first station's own thread, it gives up: the
// archive is busy and the planner stays open); closed again, it keeps the
// first one's days and writes its own.
TEST_F(PlannerScreens, TwoClosesAtOnceLoseNoDay)
{
    flotta({veicolo("Autovettura", "Fiat", "Panda", "AB123CD")});
    const QString path = planFile("AB123CD", "2026");
    ASSERT_TRUE(planner::save(path, planner::Anno{}));
    apriPlanner("AB123CD", "2026");
    frmPlanning->scriviGiorno(4, "Rossi");
    recordfile::prova::attesaTurno(30);
    planner::Anno caricatoB;
    ASSERT_EQ(planner::load(path, caricatoB), planner::Caricamento::Letto);
    planner::Anno quiB = caricatoB;
    quiB.testi[5] = "Bianchi";
    planner::Anno scrittoB;
    planner::Chiusura primaB = planner::Chiusura::Scritto;
    recordfile::prova::primaDellaProssimaScrittura(
        [&] { primaB = planner::chiudi(path, caricatoB, quiB, {}, scrittoB); });
    messages.clear();
    QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
    EXPECT_TRUE(frmPlanning->isHidden());
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(primaB, planner::Chiusura::Occupato);
    EXPECT_EQ(planner::chiudi(path, caricatoB, quiB, {}, scrittoB), planner::Chiusura::Scritto);
    planner::Anno scritto;
    ASSERT_EQ(planner::load(path, scritto), planner::Caricamento::Letto);
    EXPECT_EQ(scritto.testi[4], "Rossi");
    EXPECT_EQ(scritto.testi[5], "Bianchi");
}

// Another station keeps its turn on the year's file (a process of its own,
// as a station on another machine): a close that comes meanwhile waits a
// little and goes through when the turn is short; when it lasts past the
// wait, the planner says the archive is in use, writes nothing and stays
// open, and Esci once it has ended writes the year.
TEST_F(PlannerScreens, ACloseWhileAnotherStationKeepsTheFileSaysTheArchiveIsInUse)
{
    flotta({veicolo("Autovettura", "Fiat", "Panda", "AB123CD")});
    const QString path = planFile("AB123CD", "2026");
    ASSERT_TRUE(planner::save(path, planner::Anno{}));
    auto tieni = [&path](QProcess &p, int ms) {
        p.start(QStringLiteral(ROTALIS_POSTAZIONE), {QStringLiteral("tieni"), path, QString::number(ms)});
        return p.waitForReadyRead(10000) && p.readLine().trimmed() == "preso";
    };
    {
        apriPlanner("AB123CD", "2026");
        frmPlanning->scriviGiorno(4, "Rossi");
        QProcess altra;
        ASSERT_TRUE(tieni(altra, 300));
        messages.clear();
        QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(frmPlanning->isHidden());
        altra.waitForFinished();
    }
    apriPlanner("AB123CD", "2026");
    frmPlanning->scriviGiorno(5, "Bianchi");
    recordfile::prova::attesaTurno(300);
    QProcess altra;
    ASSERT_TRUE(tieni(altra, 20000));
    const QByteArray prima = readFile(path);
    messages.clear();
    QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione. Nessun dato "
                                               "è stato salvato: riprovare tra qualche istante."));
    EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
    EXPECT_FALSE(frmPlanning->isHidden());
    EXPECT_EQ(readFile(path), prima);
    altra.kill();
    altra.waitForFinished();
    messages.clear();
    QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(frmPlanning->isHidden());
    planner::Anno scritto;
    ASSERT_EQ(planner::load(path, scritto), planner::Caricamento::Letto);
    EXPECT_EQ(scritto.testi[4], "Rossi");
    EXPECT_EQ(scritto.testi[5], "Bianchi");
}

// On a folder that keeps no locks (the lock call refused as unsupported) a
// close writes the year without a turn and says, the first time in the run
// that a close stores the year, that such a folder is for one station at a
// time; the planner then closes as after any close. A close whose write
// fails says only that, and leaves the warning for the close that stores.
TEST_F(PlannerScreens, ACloseOnAFolderThatKeepsNoLocksIsWrittenAndSaidOnce)
{
    flotta({veicolo("Autovettura", "Fiat", "Panda", "AB123CD")});
    const QString path = planFile("AB123CD", "2026");
    ASSERT_TRUE(planner::save(path, planner::Anno{}));
    const QByteArray prima = readFile(path);
    recordfile::prova::erroreDelTurno(ENOLCK);
    apriPlanner("AB123CD", "2026");
    // Failing once on its own, and once after a write that stored the year
    // without a turn and was not said yet (planner::save, outside a window).
    for (const bool altroScritto : {false, true}) {
        SCOPED_TRACE(altroScritto);
        if (altroScritto)
            ASSERT_TRUE(planner::save(path, planner::Anno{}));
        recordfile::prova::interrompiScrittura(100);
        messages.clear();
        QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, archive::EditorTexts::accessErrorText());
        EXPECT_FALSE(frmPlanning->isHidden());
        EXPECT_EQ(readFile(path), prima);
    }
    for (const int giro : {0, 1}) {
        SCOPED_TRACE(giro);
        if (giro > 0)
            apriPlanner("AB123CD", "2026");
        frmPlanning->scriviGiorno(4 + giro, "Rossi");
        messages.clear();
        QTest::mouseClick(frmPlanning->cmdEsci, Qt::LeftButton);
        EXPECT_TRUE(frmPlanning->isHidden());
        if (giro == 0) {
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].kind, platform::MsgKind::Warning);
            EXPECT_EQ(messages[0].text, archive::EditorTexts::noTurnsText());
        } else {
            EXPECT_TRUE(messages.empty());
        }
        planner::Anno scritto;
        ASSERT_EQ(planner::load(path, scritto), planner::Caricamento::Letto);
        EXPECT_EQ(scritto.testi[std::size_t(4 + giro)], "Rossi");
    }
}

// A close whose write fails and whose put-back fails too leaves the year
// half written: the planner says the file may be incomplete and stays open;
// the next close writes the whole year, with no question about the mixed
// days it left.
TEST_F(PlannerScreens, ACloseThatLeavesTheFileHalfWrittenSaysSoAndTheNextWritesTheYearWhole)
{
    flotta({veicolo("Autovettura", "Fiat", "Panda", "AB123CD")});
    const QString path = planFile("AB123CD", "2026");
    planner::Anno iniziale;
    for (int i = 0; i < planner::kGiorni; ++i)
        iniziale.testi[std::size_t(i)] = QStringLiteral("Prima %1").arg(i);
    ASSERT_TRUE(planner::save(path, iniziale));
    apriPlanner("AB123CD", "2026");
    for (int i = 0; i < planner::kGiorni; i += 50)
        frmPlanning->scriviGiorno(i, QStringLiteral("Dopo %1").arg(i));
    recordfile::prova::interrompiScritture({9000, 100});
    messages.clear();
    frmPlanning->close();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, planner::avvisoIncompleto(path));
    EXPECT_TRUE(messages[0].text.startsWith("Attenzione: "));
    EXPECT_FALSE(frmPlanning->isHidden());
    planner::Anno letto;
    ASSERT_EQ(planner::load(path, letto), planner::Caricamento::Letto);
    EXPECT_NE(letto.testi[300], "Dopo 300"); // the write stopped before it
    // A day booked meanwhile here is written too.
    frmPlanning->scriviGiorno(1, "Ancora");
    messages.clear();
    frmPlanning->close();
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(frmPlanning->isHidden());
    ASSERT_EQ(planner::load(path, letto), planner::Caricamento::Letto);
    for (int i = 0; i < planner::kGiorni; ++i)
        EXPECT_EQ(letto.testi[std::size_t(i)],
                  i == 1 ? QStringLiteral("Ancora") : QString::fromLatin1(i % 50 == 0 ? "Dopo %1" : "Prima %1").arg(i));
}
