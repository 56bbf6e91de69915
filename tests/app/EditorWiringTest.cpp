// What every archive editor gets from the editor frame, over a table of
// editors: the arrows over an empty and a filled archive, a duplicate refused
// on a blank position, the access error when a folder stands where the
// archive file should be, the hints, and the exit back to the main menu.
// A subsystem that builds an editor adds its row.
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "bookings/PrenotazioneRecord.h"
#include "bookings/frmPrenotazioni.h"
#include "common/ui/EditorFrame.h"
#include "customers/ClienteRecord.h"
#include "fleet/AutomezzoRecord.h"
#include "returns/frmVerbali_Riconsegna.h"
#include "common/ui/WindowKit.h"
#include "contracts/ContrattoRecord.h"
#include "fines/MultaRecord.h"
#include "quotes/SchedaPreventivo.h"
#include "support/TestSupport.h"
#include "tariffs/TariffaRecord.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

struct EditorRow
{
    const char *window;
    qint64 recordSize;
    // Brings the editor to its records (the booking editor opens a year) and
    // gives the archive's path.
    std::function<QString(QWidget *)> open;
};

const QString kEmpty = QStringLiteral("L'archivio non contiene nessuna scheda.");
const QString kDuplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");

const std::vector<EditorRow> &rows()
{
    static const std::vector<EditorRow> table = {
        {"frmClienti", qint64(sizeof(ClienteRecord)), [](QWidget *) { return clienti::archivePath(); }},
        {"frmAutoparco", qint64(sizeof(AutomezzoRecord)), [](QWidget *) { return autoparco::archivePath(); }},
        {"frmTariffario", qint64(sizeof(TariffaRecord)), [](QWidget *) { return tariffe::archivePath(); }},
        {"frmPrenotazioni", qint64(sizeof(PrenotazioneRecord)),
         [](QWidget *w) {
             auto *p = static_cast<TfrmPrenotazioni *>(w);
             p->txtAnno->setText(QStringLiteral("2026"));
             p->btnApriClick();
             return prenotazioni::archivePath(QStringLiteral("2026"));
         }},
        {"frmVerbali_Riconsegna", qint64(sizeof(ContrattoRecord)),
         [](QWidget *w) {
             auto *v = static_cast<TfrmVerbali_Riconsegna *>(w);
             v->txtAnno->setText(QStringLiteral("2026"));
             v->btnApriClick();
             return contratti::archivePath(QStringLiteral("2026"));
         }},
    };
    return table;
}

class EditorWiringTest : public testsupport::ScreensTest
{
protected:
    void click(editor::EditorFrame *f, const char *name)
    {
        QToolButton *b = f->command(QLatin1String(name));
        ASSERT_NE(b, nullptr) << name;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    static void enter(QWidget *w)
    {
        QEvent e(QEvent::Enter);
        QCoreApplication::sendEvent(w, &e);
    }
};

} // namespace

TEST_F(EditorWiringTest, EveryEditorNavigatesRefusesBlankDuplicatesReportsAccessErrorsAndExits)
{
    for (const EditorRow &row : rows()) {
        SCOPED_TRACE(row.window);
        auto *f = qobject_cast<editor::EditorFrame *>(screenByName(QLatin1String(row.window)));
        ASSERT_NE(f, nullptr);
        showMainMenu();
        frmAvvio->hide();
        showScreen(f);
        const QString archive = row.open(f);
        messages.clear();

        // An empty archive: the arrows say so and the card stays new.
        click(f, "cmdPrimo");
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(lastMessage(), kEmpty);
        EXPECT_EQ(lastKind(), platform::MsgKind::Information);
        EXPECT_EQ(f->lblPosizione->text(), "");

        // Three records: the arrows walk them and stop at the ends.
        ASSERT_TRUE(testsupport::writeFile(archive, QByteArray(3 * row.recordSize, ' ')));
        messages.clear();
        click(f, "cmdUltimo");
        EXPECT_EQ(f->lblPosizione->text(), "3");
        click(f, "cmdAvanti");
        EXPECT_EQ(f->lblPosizione->text(), "3");
        click(f, "cmdIndietro");
        EXPECT_EQ(f->lblPosizione->text(), "2");
        click(f, "cmdPrimo");
        EXPECT_EQ(f->lblPosizione->text(), "1");
        click(f, "cmdIndietro");
        EXPECT_EQ(f->lblPosizione->text(), "1");
        click(f, "cmdAvanti");
        EXPECT_EQ(f->lblPosizione->text(), "2");
        EXPECT_TRUE(messages.empty());

        // A duplicate needs a stored card.
        if (f->command(QStringLiteral("cmdDuplica"))) {
            f->lblPosizione->clear();
            click(f, "cmdDuplica");
            EXPECT_EQ(lastMessage(), kDuplicateRefused);
            EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
        }

        // A folder where the archive should be: the access error, the
        // position kept.
        f->lblPosizione->setText(QStringLiteral("2"));
        ASSERT_TRUE(QFile::remove(archive));
        ASSERT_TRUE(QDir().mkpath(archive));
        click(f, "cmdUltimo");
        EXPECT_EQ(lastMessage(), kAccess);
        EXPECT_EQ(lastKind(), platform::MsgKind::Error);
        EXPECT_EQ(f->lblPosizione->text(), "2");
        ASSERT_TRUE(QDir(archive).removeRecursively());

        // Hints: the arrows write theirs, the background empties the line.
        int a = 0;
        for (const char *arrow : {"cmdPrimo", "cmdIndietro", "cmdAvanti", "cmdUltimo"}) {
            enter(f->command(QLatin1String(arrow)));
            const QString own = f->frameSettings().navigationHints[std::size_t(a++)];
            EXPECT_EQ(f->panInfo->text(), own.isEmpty() ? editor::standardHint(QLatin1String(arrow)) : own);
        }
        enter(f->command(QStringLiteral("cmdSalva")));
        EXPECT_FALSE(f->panInfo->text().isEmpty());
        enter(f->body());
        EXPECT_EQ(f->panInfo->text(), "");

        // "Esci" goes back to the menu.
        click(f, "cmdEsci");
        EXPECT_TRUE(f->isHidden());
        EXPECT_FALSE(frmAvvio->isHidden());
    }
}

// No box of an editor lets the user type more characters than its record
// field keeps: what is seen typed is what is stored. Walks the editors whose
// records describe their fields with the control that shows each one.
TEST_F(EditorWiringTest, NoBoxTakesMoreTypingThanItsFieldKeeps)
{
    struct Box
    {
        QString control;
        int capacity;
    };
    std::vector<std::pair<const char *, std::vector<Box>>> editors;
    {
        std::vector<Box> b;
        for (int i = 0; i < 32; ++i)
            b.push_back({QLatin1String(autoparco::kControlli[i]), autoparco::kCapacita[i]});
        editors.emplace_back("frmAutoparco", b);
    }
    {
        std::vector<Box> b;
        for (int i = 0; i < multe::kCaselle; ++i)
            b.push_back({QLatin1String(multe::campo(i).controllo), multe::campo(i).capacita});
        editors.emplace_back("frmMulte", b);
    }
    {
        std::vector<Box> b;
        for (const auto &c : preventivi::campi())
            b.push_back({QLatin1String(c.controllo), c.capacita});
        for (const auto &c : preventivi::colonne())
            for (int riga : {0, 29})
                b.push_back({preventivi::nomeRiga(c.prefisso, riga), c.capacita});
        editors.emplace_back("frmPreventivi", b);
    }
    {
        std::vector<Box> b;
        for (const auto &c : contratti::campi())
            b.push_back({QLatin1String(c.controllo), c.capacita});
        editors.emplace_back("frmContrattiRVD", b);
        editors.emplace_back("frmVerbali_Riconsegna", b);
    }
    // The booking record's fields, as its header gives them.
    editors.emplace_back("frmPrenotazioni",
                         std::vector<Box>{{"txtSedeRit", 50}, {"txtSedeRic", 50}, {"txtVeicolo", 50},
                                          {"txtMarca", 50}, {"txtModello", 50}, {"txtColore", 50},
                                          {"txtPosti", 30}, {"txtTarga", 30}, {"txtAlimentazione", 50},
                                          {"txtCliente", 50}, {"txtCodFisc", 16}, {"txtRecapito", 50},
                                          {"txtTelCel", 30}, {"txtEmail", 50}});
    for (const auto &[window, boxes] : editors) {
        QWidget *w = screenByName(QLatin1String(window));
        ASSERT_NE(w, nullptr) << window;
        showScreen(w);
        int walked = 0;
        for (const Box &b : boxes) {
            QWidget *control = w->findChild<QWidget *>(b.control);
            QLineEdit *box = control ? kit::lineEditOf(control) : nullptr;
            if (!box || box->isReadOnly() || !box->isEnabled() || control->focusPolicy() == Qt::NoFocus)
                continue; // labels, check boxes, boxes filled by pickers, boxes the user never reaches
            SCOPED_TRACE(QStringLiteral("%1.%2").arg(QLatin1String(window), b.control).toStdString());
            ++walked;
            box->clear();
            box->setFocus(Qt::OtherFocusReason);
            QTest::keyClicks(box, QString(b.capacity + 5, u'1'));
            EXPECT_LE(box->text().size(), b.capacity);
            EXPECT_FALSE(box->text().isEmpty());
        }
        EXPECT_GT(walked, 5) << window;
        messages.clear();
        w->hide();
    }
}
