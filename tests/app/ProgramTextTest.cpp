// Long texts the windows fill in (a record loaded with the arrows, a contract
// imported into a fine, the vehicle chosen for the planner) show their start,
// with the window at the size a 1366x768 display gives it, so the clerk reads
// them from their first word before printing.
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "common/RecordFile.h"
#include "contracts/ContrattoRecord.h"
#include "customers/ClienteRecord.h"
#include "customers/frmTrovaClienti.h"
#include "fines/frmImpContrattiRVD.h"
#include "fleet/AutomezzoRecord.h"
#include "planner/frmMenuCamere.h"
#include "support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>

namespace {

// These texts are meant to overflow their boxes; the checks below compare each box's contents with
// them character for character.
const QString kMarca = QStringLiteral("Fiat Ducato Maxi 35 L4H3 2.3 MultiJet 140 CV");
const QString kColore = QStringLiteral("Bianco ghiaccio metallizzato perlato");
const QString kIndirizzo = QStringLiteral("Via di Sant'Agnese fuori le Mura 117B, scala C");
const QString kSede = QStringLiteral("Roma Tiburtina, Via Tiburtina 1020 (piazzale est)");
const QString kPolizze = QStringLiteral("RCA massimale 6.070.000 euro; Kasko con franchigia di 500 euro; "
                                        "furto e incendio con scoperto del 10%");
const QString kProprietario = QStringLiteral("Autonoleggi Riuniti D'Angelo & Figli S.r.l. Roma");
const QString kModello = QStringLiteral("Ducato Maxi 35 L4H3 2.3 MultiJet 140 CV");

// Contract 77, whose address, make, colour, branches and policies are the long texts above; both
// contract loaders append it to the 2026 archive before opening their window.
ContrattoRecord contratto()
{
    ContrattoRecord c{};
    c.NumContratto.set(QStringLiteral("77"));
    c.Cliente.set(QStringLiteral("Rossi Mario"));
    c.IndirizzoRes.set(kIndirizzo);
    c.Veicolo.set(QStringLiteral("Furgone"));
    c.Marca.set(kMarca);
    c.Colore.set(kColore);
    c.Targa.set(QStringLiteral("AB123CD"));
    c.SedeRit.set(kSede);
    c.SedeRic.set(kSede);
    c.Assicurazioni.set(kPolizze);
    return c;
}

class ProgramText : public testsupport::ScreensTest
{
public:
    // Shows a screen by object name, makes it the active window and fits it to the display, so the
    // boxes get the width the clerk sees before their painting is checked.
    QWidget *mostra(const char *name)
    {
        QWidget *screen = screenByName(QLatin1String(name));
        showScreen(screen);
        QApplication::setActiveWindow(screen);
        testsupport::fitToDisplay(screen);
        return screen;
    }
    // Runs pending events after the click so the button's handlers and repaints finish before the
    // caller checks. A missing button's ASSERT returns only from this helper, not from the test.
    static void clic(QWidget *window, const char *command)
    {
        auto *b = window->findChild<QAbstractButton *>(QLatin1String(command));
        ASSERT_NE(b, nullptr) << command;
        QTest::mouseClick(b, Qt::LeftButton);
        testsupport::processEvents();
    }

    // The contract editor or the return-report editor: the year opened, the
    // first contract loaded with its arrow.
    QWidget *contrattoCaricato(const char *screen)
    {
        // Only success is checked; the key aggiungi hands back is not used.
        qint64 k = 0;
        EXPECT_TRUE(contratti::aggiungi(contratti::archivePath(QStringLiteral("2026")), contratto(), k));
        QWidget *w = mostra(screen);
        EXPECT_TRUE(testsupport::openYear(w));
        clic(w, "cmdPrimo");
        return w;
    }
    // The fine editor: "Importa", the year's contracts searched, the
    // contract double-clicked.
    QWidget *contrattoImportato(const char *screen)
    {
        qint64 k = 0;
        EXPECT_TRUE(contratti::aggiungi(contratti::archivePath(QStringLiteral("2026")), contratto(), k));
        QWidget *w = mostra(screen);
        // The import command opens its dialog through the modal seam, and this script plays the
        // user. It opens the archive, searches, selects and double-clicks the first row, then
        // answers 1 so the editor takes the contract; a wrong dialog gets 0.
        modalScript.push_back([](QDialog *d) {
            auto *dlg = qobject_cast<TfrmImpContrattiRVD *>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg)
                return 0;
            dlg->btnApriClick();
            dlg->btnCercaClick();
            dlg->selectRow(0);
            dlg->lstRecordsDblClick();
            return 1;
        });
        clic(w, "cmdImporta");
        return w;
    }
    // Appends one van to the fleet archive. The owner defaults to the long text; the reload test
    // passes a short one and types the rest.
    static void scriviVeicolo(const QString &proprietario = kProprietario)
    {
        AutomezzoRecord r{};
        r.Tipo.set(QStringLiteral("Furgone"));
        r.Marca.set(QStringLiteral("Fiat"));
        r.Modello.set(kModello);
        r.Targa.set(QStringLiteral("AB123CD"));
        r.Proprietario.set(proprietario);
        TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(r));
    }
    // The fleet editor: the first vehicle loaded with its arrow.
    QWidget *veicoloCaricato(const char *screen)
    {
        scriviVeicolo();
        QWidget *w = mostra(screen);
        clic(w, "cmdPrimo");
        return w;
    }
    // The planner: the vehicle chosen from the main menu's planner chooser,
    // the year opened.
    QWidget *plannerAperto(const char *screen)
    {
        // The chooser gets the vehicle just written as its current row and 2026 as its year. Its
        // open command then brings up the planner, which is looked up by name because no helper
        // returns it.
        scriviVeicolo();
        frmAvvio->show();
        frmAvvio->imgAppClick(7);
        frmMenuCamere->lstRecords->setCurrentRow(0);
        frmMenuCamere->txtAnnoFatture->setText(QStringLiteral("2026"));
        frmMenuCamere->btnApriFattureClick();
        testsupport::processEvents();
        QWidget *w = screenByName(QLatin1String(screen));
        QApplication::setActiveWindow(w);
        testsupport::fitToDisplay(w);
        return w;
    }
};

// One box to check: its object name and the full text it must hold.
struct Valore
{
    const char *box;
    // A reference, so every row must name a text that outlives the table; the namespace-scope
    // constants do.
    const QString &text;
};

struct Finestra
{
    const char *screen;
    // Member pointer to the loader that fills the window, called on the fixture so each row opens
    // its window its own way.
    QWidget *(ProgramText::*carica)(const char *);
    std::vector<Valore> valori;
};

} // namespace

TEST_F(ProgramText, EveryLongTextAWindowFillsInShowsItsStart)
{
    // Each row: the window, how it gets filled, and the boxes whose text must match exactly and be
    // painted from its first character.
    const Finestra finestre[] = {
        {"frmVerbali_Riconsegna", &ProgramText::contrattoCaricato,
         {{"txtMarca", kMarca}, {"txtColore", kColore}, {"txtIndirizzoRes", kIndirizzo}}},
        {"frmContrattiRVD", &ProgramText::contrattoCaricato,
         {{"txtIndirizzoRes", kIndirizzo}, {"txtSedeRic", kSede}, {"txtAssicurazioni", kPolizze}}},
        {"frmMulte", &ProgramText::contrattoImportato, {{"txtMarca", kMarca}, {"txtModello", kColore}}},
        {"frmAutoparco", &ProgramText::veicoloCaricato, {{"txtAutista", kProprietario}}}, // "Proprietario:"
        {"frmPlanning", &ProgramText::plannerAperto, {{"txtModello", kModello}}},
    };
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.screen);
        QWidget *w = (this->*f.carica)(f.screen);
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(w->isHidden());
        for (const Valore &v : f.valori) {
            SCOPED_TRACE(v.box);
            auto *box = w->findChild<QLineEdit *>(QLatin1String(v.box));
            ASSERT_NE(box, nullptr);
            // The whole text must be there, so a missing beginning can only come from scrolling,
            // not from a truncated field.
            ASSERT_EQ(box->text(), v.text);
            // QLineEdit::setText moves the cursor to the end, and the box scrolls to keep the
            // cursor in view; a cursor at 0 keeps the start visible.
            EXPECT_EQ(box->cursorPosition(), 0);
            // Focus is dropped before the pixels are read, so the check sees the box as drawn
            // without focus.
            if (box->hasFocus())
                box->clearFocus();
            EXPECT_TRUE(testsupport::paintsItsStart(box));
        }
        // Hidden so the next row's window is the one shown and measured.
        w->hide();
    }
}

// A record loaded again after a save shows its start also in the box the
// user typed a long text into: the load writes back the very text the box
// holds, which Qt does not tell, and the box may still have the focus.
TEST_F(ProgramText, ARecordLoadedAgainShowsTheStartOfTheBoxTheUserTypedTo)
{
    // One customer, so both the first-record arrow and an unfiltered search land on it.
    const auto cliente = [] {
        ClienteRecord r{};
        r.Cognome.set(QStringLiteral("Rossi"));
        r.Nome.set(QStringLiteral("Mario"));
        r.Recapito.set(QStringLiteral("333 1234567"));
        r.CodFisc.set(QStringLiteral("RSSMRA80A01H501U"));
        r.ProvRes.set(QStringLiteral("RM"));
        TypedRecordFile<ClienteRecord> f(clienti::archivePath());
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(r));
    };
    // A short owner; the typed tail makes the box text long only after the user has typed it.
    const auto veicolo = [] { scriviVeicolo(QStringLiteral("Autonoleggi Riuniti")); };
    // "Trova", "Cerca" with no filter, the customer's line double-clicked.
    const auto trovaCliente = [this](QWidget *w) {
        // Search with no filter, then double-click 10 pixels in on the first row's vertical
        // middle. The dialog's own result is returned, so the editor loads what the double-click
        // chose.
        modalScript.push_back([](QDialog *d) {
            auto *dlg = qobject_cast<TfrmTrovaClienti *>(d);
            EXPECT_NE(dlg, nullptr);
            if (!dlg)
                return 0;
            QApplication::setActiveWindow(dlg);
            QTest::mouseClick(dlg->btnCerca, Qt::LeftButton);
            testsupport::processEvents();
            const QRect riga = dlg->lstRecords->visualRect(dlg->lstRecords->model()->index(0, 0));
            testsupport::doubleClick(dlg->lstRecords->viewport(), QPoint(10, riga.center().y()));
            return dlg->result();
        });
        clic(w, "cmdTrova");
        // Focus goes back to the editor after the modal dialog, as it does for the clerk.
        QApplication::setActiveWindow(w);
        testsupport::processEvents();
    };
    const auto primo = [](QWidget *w) { clic(w, "cmdPrimo"); };

    // One reload case: screen and box, the record writer, what is typed after End, the text the
    // box must then hold, how the record is reloaded, and a name for the trace.
    struct Caso
    {
        const char *screen;
        const char *box;
        std::function<void()> scrivi;
        QString typed; // after the text loaded
        QString expected;
        std::function<void(QWidget *)> ricarica;
        const char *how;
    };
    const QString nota = QStringLiteral("Cliente storico: preferisce i furgoni con cambio automatico, paga con "
                                        "bonifico anticipato e chiede sempre la fattura elettronica");
    // The leading space makes "Autonoleggi Riuniti" plus this equal the long owner used in the
    // first test.
    const QString ditta = QStringLiteral(" D'Angelo & Figli S.r.l. Roma");
    const Caso casi[] = {
        {"frmClienti", "txtNote", cliente, nota, nota, primo, "Primo"},
        {"frmClienti", "txtNote", cliente, nota, nota, trovaCliente, "Trova"},
        {"frmAutoparco", "txtAutista", veicolo, ditta, QStringLiteral("Autonoleggi Riuniti") + ditta, primo, "Primo"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(std::string(c.screen) + " " + c.how);
        c.scrivi();
        QWidget *w = mostra(c.screen);
        clic(w, "cmdPrimo");
        auto *box = w->findChild<QLineEdit *>(QLatin1String(c.box));
        ASSERT_NE(box, nullptr);
        // The click focuses the box and End puts the cursor after the loaded text, so typing
        // appends. The customer's note starts empty, which is why typed and expected are the same
        // text there.
        QTest::mouseClick(box, Qt::LeftButton);
        QTest::keyClick(box, Qt::Key_End);
        QTest::keyClicks(box, c.typed);
        testsupport::processEvents();
        ASSERT_EQ(box->text(), c.expected);
        messages.clear();
        // Exactly one information message is expected; any other count or kind means the save
        // failed or warned.
        clic(w, "cmdSalva"); // the message box answered "OK"
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(lastKind(), platform::MsgKind::Information) << lastMessage().toStdString();

        c.ricarica(w);
        // Position 1 shows the reload landed on the first record, the one just saved.
        EXPECT_EQ(w->findChild<QLabel *>(QStringLiteral("lblPosizione"))->text(), QStringLiteral("1"));
        ASSERT_EQ(box->text(), c.expected);
        EXPECT_EQ(box->cursorPosition(), 0);
        box->clearFocus();
        EXPECT_TRUE(testsupport::paintsItsStart(box));
        w->close();
        // Removing both archives leaves the next case's record as the only one, so record 1 and
        // the search's first row are that record.
        QFile::remove(clienti::archivePath());
        QFile::remove(autoparco::archivePath());
    }
}
