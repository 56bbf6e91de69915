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
