/*
 * Checks the printable vehicle sheet that the fleet editor builds for preview and print. SetUp
 * installs a print handler that records each action and report instead of printing, and answers
 * with the fixture's outcome field, so tests can make printing succeed, be cancelled or fail.
 * premiStampa queues a script that presses the sheet dialog's print button, and it must be queued
 * before each editor command that opens that dialog. pdfText turns an exported PDF back into text,
 * so the sheet can be read as a user would see it.
 */
#include "FleetTestUtil.h"
#include "support/TestSupport.h"

#include "fleet/SchedaVeicolo.h"
#include "fleet/frmAutoparco.h"
#include "fleet/frmSchedaAutomezzo.h"
#include "fleet/ui/PhotoFrame.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPrint.h"

#include <QProcess>

using namespace fleettest;

namespace {
QString pdfText(const QString &path)
{
    QProcess proc;
    // Runs pdftotext with -layout, writing to standard output ("-"). If it has not finished within
    // 20 seconds, a marker string is returned; it holds none of the expected words, so the
    // caller's checks fail.
    proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!proc.waitForFinished(20000))
        return QStringLiteral("<pdftotext failed>");
    return QString::fromUtf8(proc.readAllStandardOutput());
}
} // namespace

class VehicleSheetTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frmAutoparco = editor = new TfrmAutoparco();
        editor->show();
        report::setPrintHandler([this](report::PrintAction a, const report::Report &rep) {
            actions.push_back(a);
            reports.push_back(rep);
            return outcome;
        });
    }
    void TearDown() override
    {
        // The handler captures this fixture, so it is removed before the fixture's state goes
        // away.
        report::setPrintHandler({});
        delete editor;
        frmAutoparco = nullptr;
        RotalisTest::TearDown();
    }
    void premiStampa()
    {
        modalScript.push_back([](QDialog *d) {
            d->show();
            static_cast<TfrmSchedaAutomezzoBase *>(d)->btnStampa->click();
            return d->result();
        });
    }
    TfrmAutoparco *editor = nullptr;
    std::vector<report::PrintAction> actions;
    std::vector<report::Report> reports;
    report::PrintOutcome outcome = report::PrintOutcome::Done;
};

TEST_F(VehicleSheetTest, TheSheetCarriesTheEditorsValuesAndPhoto)
{
    // Every value is padded with blanks; the report is expected to hold it trimmed, so " V7 "
    // becomes "V7".
    for (int i = 0; i < 32; ++i)
        editor->box(i)->setText(QStringLiteral(" V%1 ").arg(i));
    // Brackets, the ampersand and angle brackets must reach the report unchanged.
    editor->txtNote->setText("Note [con parentesi] & <simboli>");
    editor->imgFoto->setPicture(tinta(Qt::red, 200, 100));
    premiStampa();
    editor->cmdAnteprima->click();
    premiStampa();
    editor->cmdStampa->click();
    ASSERT_EQ(actions.size(), 2u);
    EXPECT_EQ(actions[0], report::PrintAction::Preview);
    EXPECT_EQ(actions[1], report::PrintAction::Print);
    // Preview and print go through two separately named dialogs.
    EXPECT_EQ(dialogsShown, std::vector<QString>({"frmAnteprimaAutomezzo", "frmStampaAutomezzo"}));
    const report::Report &rep = reports[0];
    EXPECT_EQ(rep.name(), "Scheda Veicolo");
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(rep.text(autoparco::kControlli[i])->text(), QStringLiteral("V%1").arg(i)) << i;
    EXPECT_EQ(rep.text("txtNote")->text(), "Note [con parentesi] & <simboli>");
    EXPECT_TRUE(simile(centro(rep.picture("imgLogo")->image), Qt::red));
    // Preview and print get the same page.
    EXPECT_EQ(report::renderPage(reports[0], 0, 50), report::renderPage(reports[1], 0, 50));
}

TEST_F(VehicleSheetTest, ThePdfOfTheSheetHoldsTheVehicle)
{
    editor->txtTipo->setText("Autovettura");
    editor->txtMarca->setText("Fiat");
    editor->txtModello->setText("Panda 1.2");
    editor->txtTarga->setText("AB123CD");
    editor->txtAutista->setText("Rossi Mario");
    editor->txtProprietario->setText("GPS satellitare");
    editor->txtScadBollo->setText("31/12/2026");
    editor->txtNote->setText("Tagliando [fatto]");
    premiStampa();
    editor->cmdStampa->click();
    ASSERT_EQ(reports.size(), 1u);
    // The report captured at print time is exported on its own, so the PDF shows exactly what was
    // handed to print, fixed captions included.
    const QString pdf = file("Scheda.pdf");
    ASSERT_TRUE(report::exportPdf(reports[0], pdf));
    const QString text = pdfText(pdf);
    for (const char *v : {"SCHEDA VEICOLO", "TIPO VEICOLO", "Autovettura", "Fiat", "Panda 1.2", "AB123CD",
                          "PROPRIETARIO", "Rossi Mario", "CENTRALINE INSTALLATE", "GPS satellitare", "31/12/2026",
                          "Tagliando [fatto]"})
        EXPECT_TRUE(text.contains(QString::fromLatin1(v))) << v;
}

TEST_F(VehicleSheetTest, AFailedPrintWarnsACancelledOneDoesNot)
{
    // A cancelled print is the user's own choice and raises no warning.
    outcome = report::PrintOutcome::Cancelled;
    premiStampa();
    editor->cmdStampa->click();
    EXPECT_TRUE(messages.empty());
    outcome = report::PrintOutcome::Failed;
    premiStampa();
    editor->cmdStampa->click();
    premiStampa();
    editor->cmdAnteprima->click();
    // Both failures warn, with texts that differ between print and preview.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Attenzione: la stampa del documento non è andata a buon fine.\n\r\n\r"
                                               "Si consiglia di ridurre le dimensioni della foto."));
    EXPECT_EQ(messages[1].text, QStringLiteral("Attenzione: la visualizzazione dell'anteprima di stampa del documento "
                                               "non è andata a buon fine.\n\r\n\rSi consiglia di ridurre le dimensioni "
                                               "della foto."));
    // Annulla prints nothing.
    const size_t before = actions.size();
    // Annulla closes the dialog before the handler is reached, so no action is recorded.
    modalScript.push_back([](QDialog *d) {
        static_cast<TfrmSchedaAutomezzoBase *>(d)->btnAnnulla->click();
        return d->result();
    });
    editor->cmdStampa->click();
    EXPECT_EQ(actions.size(), before);
}

TEST_F(VehicleSheetTest, ACleredEditorPrintsThePlaceholderAndEmptyValues)
{
    premiStampa();
    editor->cmdStampa->click();
    ASSERT_EQ(reports.size(), 1u);
    // With no photo loaded, the sheet carries the editor's placeholder picture, and captions such
    // as titTipo print even when every value is empty.
    EXPECT_EQ(reports[0].picture("imgLogo")->image, editor->imgBianco);
    EXPECT_TRUE(reports[0].text("txtTipo")->text().isEmpty());
    EXPECT_EQ(reports[0].text("titTipo")->text(), "TIPO VEICOLO");
}
