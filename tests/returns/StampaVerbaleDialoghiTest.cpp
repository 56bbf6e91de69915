/*
 * Tests the eight print and preview windows of the return report. Each is built over a bare editor
 * widget whose named children hold a plate and a fuel level; pressing the window's button hands
 * the fixture one report, printed or previewed, with the body drawing of the window's type, the
 * editor's texts trimmed after their prefixes, and the built-in logo. Annulla prepares nothing and
 * rejects the window.
 */
#include "returns/frmStampaVerbale.h"

#include "dialogs/ui/LogoDitta.h"
#include "support/TestSupport.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

class StampaVerbaleDialoghiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        // The two children carry the names of the editor's controls, and the report shows their
        // texts under the same names.
        editor = new QWidget;
        auto *targa = new QLineEdit(" AB123CD ", editor);
        targa->setObjectName("txtTarga");
        auto *livello = new QComboBox(editor);
        livello->setObjectName("txtLivello");
        // setEditText only shows text in an editable combo, so the free level text needs this.
        livello->setEditable(true);
        livello->setEditText("1/3 serbatoio");
    }
    void TearDown() override
    {
        // The editor has no parent, so the fixture deletes it; the windows, held by the test body,
        // are gone by then.
        delete editor;
        RotalisTest::TearDown();
    }
    QWidget *editor = nullptr;
};

TEST_F(StampaVerbaleDialoghiTest, EachWindowPrintsOrPreviewsItsBodyTypeFromTheEditor)
{
    using carrozzeria::Tipo;
    struct Caso
    {
        std::unique_ptr<TfrmStampaVerbale> dlg;
        const char *nome;
        Tipo tipo;
        bool anteprima;
    };
    Caso casi[] = {
        {std::make_unique<TfrmStampa_Berlina>(editor), "frmStampa_Berlina", Tipo::Berlina, false},
        {std::make_unique<TfrmStampa_Monovolume>(editor), "frmStampa_Monovolume", Tipo::Monovolume, false},
        {std::make_unique<TfrmStampa_Furgone>(editor), "frmStampa_Furgone", Tipo::Furgone, false},
        {std::make_unique<TfrmStampa_SUV>(editor), "frmStampa_SUV", Tipo::SUV, false},
        {std::make_unique<TfrmAnteprima_Berlina>(editor), "frmAnteprima_Berlina", Tipo::Berlina, true},
        {std::make_unique<TfrmAnteprima_Monovolume>(editor), "frmAnteprima_Monovolume", Tipo::Monovolume, true},
        {std::make_unique<TfrmAnteprima_Furgone>(editor), "frmAnteprima_Furgone", Tipo::Furgone, true},
        {std::make_unique<TfrmAnteprima_SUV>(editor), "frmAnteprima_SUV", Tipo::SUV, true},
    };
    for (Caso &c : casi) {
        // Cleared per window so printed[0] is its own report.
        printed.clear();
        c.dlg->show();
        EXPECT_EQ(c.dlg->objectName(), c.nome);
        EXPECT_EQ(c.dlg->windowTitle(), c.anteprima ? " Visualizza anteprima di stampa" : " Stampa documento");
        EXPECT_EQ(c.dlg->btnSchedaVerifica->text(), c.anteprima ? "Mostra anteprima" : "Stampa");
        c.dlg->btnSchedaVerifica->click();
        ASSERT_EQ(printed.size(), 1u) << c.nome;
        const report::Report &rep = printed[0].report;
        EXPECT_EQ(printed[0].action, c.anteprima ? report::PrintAction::Preview : report::PrintAction::Print);
        EXPECT_EQ(rep.picture("Picture1")->image, carrozzeria::disegno(c.tipo));
        // The plate loses its surrounding blanks and follows the prefix's two blanks.
        EXPECT_EQ(rep.text("txtTarga")->text(), "Targa:  AB123CD");
        EXPECT_EQ(rep.text("txtLivello")->text(), "Livello carburante:  1/3 serbatoio");
        // No Logo.bmp: the built-in logo is printed.
        EXPECT_EQ(rep.picture("imgLogo")->image, logo::incorporato());
        EXPECT_EQ(c.dlg->result(), QDialog::Accepted);
    }
}

TEST_F(StampaVerbaleDialoghiTest, CancelPreparesNothing)
{
    TfrmStampa_SUV dlg(editor);
    dlg.show();
    dlg.btnAnnulla->click();
    EXPECT_TRUE(printed.empty());
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
}

} // namespace
