/*
 * Drives the summary launcher TfrmMenuRiepCosti through its widgets. Each test stores contracts in
 * the 2024 archive, fills the year and period boxes and presses Visualizza. The summary dialog
 * TfrmRiepCosti is then checked inside a callback queued in modalScript, which receives the dialog
 * once it is shown and returns its result. Prints are captured in `stampati` by a list print
 * handler rather than sent anywhere. Other tests cover the layout at laptop size, the lookups
 * handing a filter back, and the main menu's twelfth button opening the launcher.
 */
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "contracts/ContrattoRecord.h"
#include "contracts/frmMenuRiepCosti.h"
#include "contracts/frmRiepCosti.h"
#include "customers/frmTrovaClienti.h"
#include "contracts/GuidaIncassi.h"
#include "dialogs/frmGuida.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWindow>

namespace {

// Each test gets a fresh, shown launcher that is published through the global frmMenuRiepCosti and
// whose prints are recorded.
class RiepCostiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frm = new TfrmMenuRiepCosti();
        // The lookup hand-back in LookupsHandTheirFilterBack writes into the launcher through this
        // global, so it has to point at this instance.
        frmMenuRiepCosti = frm;
        frm->show();
        // Lets the show and the layout settle before tests measure widgets or click them.
        testsupport::processEvents();
        // Records the title and lines of each print request, so an empty `stampati` means nothing
        // was printed.
        lists::setListPrintHandler([this](QWidget *, const QString &title, const QStringList &lines) {
            stampati.push_back({title, lines});
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the fixture goes away.
        lists::setListPrintHandler(nullptr);
        delete frm;
        // Cleared after the delete so the global does not point at a destroyed form.
        frmMenuRiepCosti = nullptr;
        RotalisTest::TearDown();
    }
    // Appends one contract to the 2024 archive. The ASSERT ends only this helper on failure, and
    // the returned key is not used.
    void aggiungi(const QString &num, const QString &data, const QString &cf, const QString &totale,
                  const QString &targa = QString())
    {
        ContrattoRecord r{};
        r.NumContratto.set(num);
        r.Data.set(data);
        r.CodFisc.set(cf);
        r.Targa.set(targa);
        r.Totale.set(totale);
        qint64 k = 0;
        ASSERT_TRUE(contratti::aggiungi(contratti::archivePath("2024"), r, k));
    }
    // The year is always 2024. Month names are set as free edit text, so their case can vary, as
    // in "Marzo" against "marzo".
    void periodo(const QString &gi, const QString &mi, const QString &gf, const QString &mf)
    {
        frm->txtAnno->setText("2024");
        frm->txtGiornoInizio->setEditText(gi);
        frm->txtMeseInizio->setEditText(mi);
        frm->txtGiornoFine->setEditText(gf);
        frm->txtMeseFine->setEditText(mf);
    }
    TfrmMenuRiepCosti *frm = nullptr;
    std::vector<std::pair<QString, QStringList>> stampati;
};

} // namespace

// Before any edit, both the year box and its label read 2026. Of the four contracts, 1 and 2 fall
// in March and give 0,1 + 0,2 = 0,30. Contract 3 is in April and is left out of the period.
// Contract 4 has an unreadable day, so it raises the "1 contratto non è stato incluso" warning.
TEST_F(RiepCostiTest, TheSummaryListsThePeriodAndPrintsItsTotal)
{
    EXPECT_EQ(frm->txtAnno->text(), "2026");
    EXPECT_EQ(frm->lblAnnoInizio->text(), "2026");
    aggiungi("1", "01/03/2024", "RSS", "0,1");
    aggiungi("2", "31/03/2024", "BNC", "0,2");
    aggiungi("3", "01/04/2024", "RSS", "5,00");
    aggiungi("4", "xx/03/2024", "RSS", "5,00");
    periodo("01", "Marzo", "31", "marzo");
    int shown = 0;
    modalScript.push_back([&](QDialog *d) {
        auto *dlg = qobject_cast<TfrmRiepCosti *>(d);
        EXPECT_NE(dlg, nullptr);
        ++shown;
        EXPECT_EQ(dlg->lblFile->text(), file("2024.rvd"));
        EXPECT_EQ(dlg->lineCount(), 2);
        EXPECT_EQ(dlg->lblTotCosti->text(), "0,30");
        EXPECT_EQ(dlg->lblIntervallo->text(), "Dal   01/03/2024   al   31/03/2024");
        EXPECT_EQ(dlg->titTipologia->text(), "- - -");
        EXPECT_TRUE(lastMessage().startsWith("Attenzione: 1 contratto non è stato incluso"));
        // The first print click meets this No and prints nothing. The second click has no queued
        // answer and prints. Its 5 lines are the 2 contract lines plus the separator, interval and
        // total lines.
        answers.push_back(platform::MsgAnswer::No);
        dlg->stampaClick();
        EXPECT_TRUE(stampati.empty());
        dlg->stampaClick();
        EXPECT_EQ(stampati.size(), 1u);
        EXPECT_EQ(stampati[0].first, "Riepilogo incassi");
        EXPECT_EQ(stampati[0].second.size(), 5);
        EXPECT_EQ(stampati[0].second.last(), "TOTALE IMPORTI INCASSATI:  € 0,30");
        return 0;
    });
    frm->btnVisualizzaClick();
    EXPECT_EQ(shown, 1);
    // After the dialog closes, the launcher shows the checked start date, and the waiting label is
    // hidden again.
    EXPECT_EQ(frm->lblDataInizio->text(), "01/03/2024");
    EXPECT_TRUE(frm->lblAttendere->isHidden());
}

// 31 April does not exist, so no dialog opens and focus goes back to the start day. A one-day May
// period with no contracts then opens an empty summary whose title shows the plate filter "ZZ".
// Printing that summary is refused with a message.
TEST_F(RiepCostiTest, RefusalsOpenNothingAndAnEmptySummaryIsNotPrinted)
{
    periodo("31", "Aprile", "01", "Maggio");
    frm->btnVisualizzaClick();
    EXPECT_TRUE(dialogsShown.empty());
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: la data 31/04/2024 di inizio intervallo non esiste."));
    EXPECT_EQ(QApplication::focusWidget(), frm->txtGiornoInizio);

    periodo("01", "Maggio", "01", "Maggio");
    frm->txtCCP->setText("ZZ");
    modalScript.push_back([this](QDialog *d) {
        auto *dlg = qobject_cast<TfrmRiepCosti *>(d);
        EXPECT_EQ(dlg->lblTotCosti->text(), "0,00");
        EXPECT_EQ(dlg->titTipologia->text(), "ZZ");
        dlg->stampaClick();
        EXPECT_EQ(lastMessage(), "Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce.");
        return 0;
    });
    frm->btnVisualizzaClick();
    EXPECT_EQ(dialogsShown.size(), 1u);
    EXPECT_TRUE(stampati.empty());
}

// At the size of a 1366x768 screen each label stands right beside its box,
// each lookup arrow beside its box, the two buttons apart, and the waiting
// label moves neither of them when it shows.
TEST_F(RiepCostiTest, LaidOutLikeTheOtherLaunchers)
{
    frm->resize(1366, 740);
    testsupport::processEvents();
    // Gives a widget's rectangle in the form's own coordinates, so widgets under different parents
    // can be compared.
    const auto rect = [&](QWidget *w) { return QRect(w->mapTo(frm, QPoint(0, 0)), w->size()); };
    const auto label = [&](const QString &t) -> QWidget * {
        for (QLabel *l : frm->findChildren<QLabel *>())
            if (l->text() == t && l->isVisible())
                return l;
        return nullptr;
    };
    struct Coppia
    {
        QWidget *sinistra, *destra;
        const char *nome;
    } coppie[] = {
        {label("Anno:"), frm->txtAnno, "Anno"},
        {label("Codice Fiscale Cliente:"), frm->txtEsecutore, "Codice fiscale"},
        {label("Targa veicolo noleggiato:"), frm->txtCCP, "Targa"},
        {frm->txtEsecutore, frm->impCodFisc, "freccia cliente"},
        {frm->txtCCP, frm->Image1, "freccia veicolo"},
    };
    for (const Coppia &c : coppie) {
        SCOPED_TRACE(c.nome);
        ASSERT_NE(c.sinistra, nullptr);
        QRect a = rect(c.sinistra);
        if (auto *l = qobject_cast<QLabel *>(c.sinistra)) // where its text ends
            a.setWidth(l->fontMetrics().horizontalAdvance(l->text()));
        const QRect b = rect(c.destra);
        // Centres must be within 6 pixels vertically, and the gap between the pair must be 1 to 20
        // pixels.
        EXPECT_LE(std::abs(a.center().y() - b.center().y()), 6);
        EXPECT_GE(b.left() - a.right(), 1);
        EXPECT_LE(b.left() - a.right(), 20);
    }
    const QRect visualizza = rect(frm->btnVisualizza), esci = rect(frm->btnEsci);
    EXPECT_GE(esci.left() - visualizza.right(), 8);
    EXPECT_EQ(esci.top(), visualizza.top());
    // Showing the waiting label must not shift either button.
    frm->lblAttendere->show();
    testsupport::processEvents();
    EXPECT_EQ(rect(frm->btnVisualizza), visualizza);
    EXPECT_EQ(rect(frm->btnEsci), esci);
    // The form's minimum size must still fit the 1366x740 area.
    const QSize minimo = frm->minimumSizeHint();
    EXPECT_LE(minimo.width(), 1366);
    EXPECT_LE(minimo.height(), 740);
}

// The same contract matches every filter pair, so the list always has one line. lblConta counts
// the filters in use: none gives 0, a fiscal code or a plate alone gives 1, and both give 2. Each
// case also checks the Esci button, the help page and closing.
TEST_F(RiepCostiTest, TheListCountsItsFiltersHasItsHelpAndExitAndKeepsOpenOnADoubleClick)
{
    aggiungi("1", "05/03/2024", "RSSMRA80A01H501U", "10,00", "AB123CD");
    periodo("01", "Marzo", "31", "Marzo");
    struct Caso
    {
        const char *cf, *targa, *conta;
    } casi[] = {{"", "", "0"}, {"RSS", "", "1"}, {"", "AB1", "1"}, {"RSS", "AB1", "2"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.conta);
        frm->txtEsecutore->setText(c.cf);
        frm->txtCCP->setText(c.targa);
        bool mostrato = false;
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = qobject_cast<TfrmRiepCosti *>(d);
            mostrato = true;
            EXPECT_EQ(dlg->lblConta->text(), c.conta);
            EXPECT_EQ(dlg->lineCount(), 1);
            EXPECT_EQ(dlg->findChild<QPushButton *>("btnChiudi"), nullptr);
            EXPECT_EQ(dlg->findChild<QPushButton *>("btnEsci"), dlg->btnEsci);
            EXPECT_EQ(dlg->btnEsci->text(), "Esci");

            // A double-click on the line hands nothing back and leaves the list open.
            testsupport::processEvents();
            const QRect riga = dlg->lstRecords->visualRect(dlg->lstRecords->model()->index(0, 0));
            testsupport::doubleClick(dlg->lstRecords->viewport(), QPoint(10, riga.center().y()));
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(dlg->lineCount(), 1);

            QString titolo, testo;
            // Queued while the summary is still open, so it is taken by the next modal dialog, the
            // help page.
            modalScript.push_back([&](QDialog *g) {
                auto *guida = qobject_cast<TfrmGuida *>(g);
                EXPECT_NE(guida, nullptr);
                if (guida) {
                    titolo = guida->lblTitolo->text();
                    testo = guida->txtGuida->toPlainText();
                }
                return 0;
            });
            QTest::mouseClick(dlg->findChild<QToolButton *>("imgGuida"), Qt::LeftButton);
            EXPECT_EQ(titolo, "App Riepilogo Incassi");
            // The help text holds 4 paragraphs separated by blank lines.
            const QStringList paragrafi = testo.split("\n\n");
            EXPECT_EQ(paragrafi.size(), 4);
            EXPECT_TRUE(testo.contains("Visualizza riepilogo"));
            EXPECT_TRUE(testo.contains("Stampa riepilogo"));
            // The same page is the summary's section of the user guide.
            QString pagina = contratti::testoGuidaIncassi();
            // The carriage returns are stripped from the guide text before it is compared with
            // what the help widget shows.
            EXPECT_EQ(testo, pagina.remove(u'\r'));

            dlg->btnEsci->click();
            EXPECT_FALSE(dlg->isVisible());
            // Esci has already closed the dialog, so its result is handed back as the callback's
            // return value.
            return dlg->result();
        });
        frm->btnVisualizzaClick();
        EXPECT_TRUE(mostrato);
        EXPECT_TRUE(frm->lblAttendere->isHidden());
    }
}

// A real press and release on Visualizza must open the summary on the first try. The press alone
// already shows the waiting text, and the button must not move under the pointer, or the release
// would miss it. The waiting text stays up while the list is open and is hidden afterwards.
TEST_F(RiepCostiTest, TheFirstPressAndReleaseOnVisualizzaOpensTheSummary)
{
    aggiungi("1", "05/03/2024", "RSS", "10,00");
    periodo("01", "Marzo", "31", "Marzo");
    testsupport::processEvents();
    bool aperto = false, attesa = false;
    modalScript.push_back([&](QDialog *d) {
        aperto = qobject_cast<TfrmRiepCosti *>(d) != nullptr;
        attesa = !frm->lblAttendere->isHidden(); // the waiting text while the list is open
        return 0;
    });
    const auto centro = [this] { return frm->btnVisualizza->mapTo(frm, frm->btnVisualizza->rect().center()); };
    const QPoint punto = centro();
    // The point is in the form's coordinates, which the press uses directly on the form's
    // top-level window.
    QTest::mousePress(frm->windowHandle(), Qt::LeftButton, {}, punto);
    testsupport::processEvents();
    EXPECT_FALSE(frm->lblAttendere->isHidden());
    EXPECT_EQ(centro(), punto); // nothing moved under the pointer
    QTest::mouseRelease(frm->windowHandle(), Qt::LeftButton, {}, punto);
    EXPECT_TRUE(aperto);
    EXPECT_TRUE(attesa);
    EXPECT_TRUE(frm->lblAttendere->isHidden());
}

// The callbacks registered under "menuriepcosti" by the customer and vehicle lookups copy the
// chosen fiscal code into txtEsecutore and the chosen plate into txtCCP.
TEST_F(RiepCostiTest, LookupsHandTheirFilterBack)
{
    ClienteRecord c{};
    c.CodFisc.set("RSSMRA80A01H501U");
    clienti::consegne().find("menuriepcosti")(c, 1);
    EXPECT_EQ(frm->txtEsecutore->text(), "RSSMRA80A01H501U");
    AutomezzoRecord a{};
    a.Targa.set("AB123CD");
    autoparco::consegne().find("menuriepcosti")(a, 1);
    EXPECT_EQ(frm->txtCCP->text(), "AB123CD");
}

// Uses the full set of screens instead of a lone launcher, and destroys them after each test.
class RiepCostiMenuTest : public testsupport::RotalisTest
{
protected:
    void TearDown() override
    {
        destroyScreens();
        RotalisTest::TearDown();
    }
};

TEST_F(RiepCostiMenuTest, TwelfthButtonOpensTheLauncherAndClosingReturnsToTheMenu)
{
    createScreens();
    ASSERT_NE(frmMenuRiepCosti, nullptr);
    showMainMenu();
    // Button 12 hides the start menu and shows the launcher, and the launcher's Esci reverses
    // both.
    frmAvvio->imgAppClick(12);
    EXPECT_FALSE(frmMenuRiepCosti->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    frmMenuRiepCosti->btnEsci->click();
    EXPECT_TRUE(frmMenuRiepCosti->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}
