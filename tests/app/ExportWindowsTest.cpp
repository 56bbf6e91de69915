// Every export window over an archive that cannot be read: the archive-access
// message, and no file written as if the archive were empty.
#include "bookings/frmExpPrenotazioni.h"
#include "bookings/frmPrenotazioni.h"
#include "bookings/frmRiepAnnualePren.h"
#include "bookings/frmRiepMensilePren.h"
#include "common/ArchiveNavigator.h"
#include "contracts/frmExpContratti.h"
#include "customers/frmExpClienti.h"
#include "fines/frmExpMulte.h"
#include "fleet/frmExpAutoparco.h"
#include "quotes/frmExpPreventivi.h"
#include "support/TestSupport.h"
#include "tariffs/frmExpTariffario.h"
#include "warehouse/frmListeMagazzino.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTableView>

#include <functional>
#include <memory>

using platform::MsgAnswer;
using platform::MsgKind;

namespace {

// Fixture shared by both tests. lblFile is a child of editor, so it is destroyed whenever editor
// is reset. The booking editor is created fresh in each SetUp, so every test starts with its own.
class ExportWindowsTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // The yearly archives' editors: the contract and quote exports read
        // their owner's lblFile, the booking ones the booking editor's.
        editor = std::make_unique<QWidget>();
        // The raw pointer owns nothing: the label belongs to editor, and editor.reset() in
        // TearDown frees it.
        lblFile = new QLabel(editor.get());
        lblFile->setObjectName("lblFile");
        frmPrenotazioni = new TfrmPrenotazioni();
    }
    void TearDown() override
    {
        // The booking editor is deleted and nulled before editor and before the base teardown, so
        // nothing later reaches a freed window through it.
        delete frmPrenotazioni;
        frmPrenotazioni = nullptr;
        editor.reset();
        RotalisTest::TearDown();
    }
    std::unique_ptr<QWidget> editor;
    QLabel *lblFile = nullptr;
};

// One export window under test: a trace name, the archive's bare file name, the sheet file the
// export writes, and a factory. The factory gets the editor widget; only the contract and quote
// exports use it as their owner.
struct Finestra
{
    const char *nome;
    QString archivio; // the archive's file name in the program's folder
    const char *foglio;
    std::function<excel::ExportDialog *(QWidget *editor)> crea;
};

} // namespace

TEST_F(ExportWindowsTest, AnUnreadableArchiveIsReportedAndNothingIsWrittenWhileAnEmptyOneExports)
{
    // Keeps the last path segment, e.g. "dir/x.dat" gives "x.dat". file() can then place each
    // archive in the test's folder.
    const auto nome = [](const QString &path) { return path.section(u'/', -1); };
    const Finestra finestre[] = {
        {"clienti", nome(clienti::archivePath()), "Clienti.xls", [](QWidget *) { return new TfrmExpClienti(nullptr); }},
        {"veicoli", nome(autoparco::archivePath()), "Parco_Automezzi.xls",
         [](QWidget *) { return new TfrmExpAutoparco(nullptr); }},
        {"tariffe", nome(tariffe::archivePath()), "Tariffario.xls", [](QWidget *) { return new TfrmExpTariffario(nullptr); }},
        {"prenotazioni", "2026.car", "Prenotazioni_Veicoli.xls",
         [](QWidget *) { return new TfrmExpPrenotazioni(nullptr); }},
        {"riepilogo annuale prenotazioni", "2026.car", "Prenotazioni_Veicoli.xls",
         [](QWidget *) { return new TfrmRiepAnnualePren(nullptr); }},
        {"contratti", "2026.rvd", "Contratti_RVD.xls", [](QWidget *e) { return new TfrmExpContratti(e); }},
        {"multe", nome(multe::archivePath()), "Multe.xls", [](QWidget *) { return new TfrmExpMulte(nullptr); }},
        {"preventivi", "2026.pre", "Preventivi.xls", [](QWidget *e) { return new TfrmExpPreventivi(e); }},
        {"magazzino", nome(magazzino::archivePath()), "Magazzino.xls", [](QWidget *) { return new TfrmExpMagazzino(nullptr); }},
    };
    for (const Finestra &f : finestre) {
        SCOPED_TRACE(f.nome);
        // Both labels get the same path, so whichever one a window reads, it names this archive.
        const QString archivio = file(f.archivio);
        lblFile->setText(archivio);
        frmPrenotazioni->lblFile->setText(archivio);

        // A folder in place of the archive.
        ASSERT_TRUE(QDir().mkpath(archivio));
        // Cleared so the counts below see only this dialog's messages.
        messages.clear();
        std::unique_ptr<excel::ExportDialog> dlg(f.crea(editor.get()));
        // Showing the dialog already reads the archive. With a folder in its place, exactly one
        // plain access-error message must appear.
        dlg->show();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].kind, MsgKind::Plain);
        EXPECT_EQ(messages[0].text, archive::EditorTexts::accessErrorText());
        // Yes is queued for every question the export could ask. Even then, the click must stop at
        // a second access-error message and write nothing.
        answers = {MsgAnswer::Yes, MsgAnswer::Yes};
        dlg->cmdEsportaClick();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1].text, archive::EditorTexts::accessErrorText());
        EXPECT_FALSE(QFile::exists(file(f.foglio)));
        EXPECT_TRUE(opened.empty());
        // The dialog is destroyed before its folder is removed and replaced by a file.
        dlg.reset();

        // The same archive empty: its ten design rows are exported.
        ASSERT_TRUE(QDir(archivio).removeRecursively());
        ASSERT_TRUE(testsupport::writeFile(archivio, QByteArray()));
        messages.clear();
        answers = {MsgAnswer::Yes, MsgAnswer::No};
        dlg.reset(f.crea(editor.get()));
        dlg->show();
        dlg->cmdEsportaClick();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[1].text, excel::successText());
        // An empty archive still fills the grid with ten rows.
        EXPECT_EQ(dlg->grid()->rowCount(), 10);
        EXPECT_TRUE(QFile::exists(file(f.foglio)));
        dlg.reset();
        // Several rows share "2026.car" and "Prenotazioni_Veicoli.xls". Leaving either behind
        // would let a later row's existence checks pass or fail on another window's file.
        QFile::remove(file(f.foglio));
        QFile::remove(archivio);
    }
}

TEST_F(ExportWindowsTest, AMonthlyBookingSummaryOverAnUnreadableYearSaysSoAndKeepsItsChooser)
{
    // The monthly summary takes its year's archive from the booking editor's label, here replaced
    // by a folder.
    frmPrenotazioni->lblFile->setText(file("2026.car"));
    ASSERT_TRUE(QDir().mkpath(file("2026.car")));
    TfrmRiepMensilePren dlg;
    dlg.show();
    EXPECT_TRUE(messages.empty()); // nothing is read before "Visualizza"
    // Reading happens only on this click. On failure, the year panel stays shown and the records
    // grid stays hidden.
    dlg.btnVisualizzaClick();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, MsgKind::Plain);
    EXPECT_EQ(messages[0].text, archive::EditorTexts::accessErrorText());
    EXPECT_FALSE(dlg.panAnno->isHidden());
    EXPECT_TRUE(dlg.grdRecords->isHidden());
}
