#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "contracts/ContrattoRecord.h"
#include "contracts/frmMenuRiepCosti.h"
#include "contracts/frmRiepCosti.h"
#include "customers/frmTrovaClienti.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

class RiepCostiTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frm = new TfrmMenuRiepCosti();
        frmMenuRiepCosti = frm;
        frm->show();
        testsupport::processEvents();
        lists::setListPrintHandler([this](QWidget *, const QString &title, const QStringList &lines) {
            stampati.push_back({title, lines});
        });
    }
    void TearDown() override
    {
        lists::setListPrintHandler(nullptr);
        delete frm;
        frmMenuRiepCosti = nullptr;
        RotalisTest::TearDown();
    }
    void aggiungi(const QString &num, const QString &data, const QString &cf, const QString &totale)
    {
        ContrattoRecord r{};
        r.NumContratto.set(num);
        r.Data.set(data);
        r.CodFisc.set(cf);
        r.Totale.set(totale);
        qint64 k = 0;
        ASSERT_TRUE(contratti::aggiungi(contratti::archivePath("2024"), r, k));
    }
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
    EXPECT_EQ(frm->lblDataInizio->text(), "01/03/2024");
    EXPECT_TRUE(frm->lblAttendere->isHidden());
}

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
    frmAvvio->imgAppClick(12);
    EXPECT_FALSE(frmMenuRiepCosti->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    frmMenuRiepCosti->btnEsci->click();
    EXPECT_TRUE(frmMenuRiepCosti->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}
