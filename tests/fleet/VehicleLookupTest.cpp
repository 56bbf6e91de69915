/*
 * Drives the vehicle lookup dialog through the fleet editor and checks what it lists, counts,
 * selects and hands back. Each test seeds the archive with scrivi. trova then queues a script that
 * plays the user inside the dialog opened by the editor's find command, and the script's return
 * value becomes that dialog's result. SetUp creates and shows a fresh editor and points the shared
 * frmAutoparco at it, so a chosen vehicle is written into this instance. Checks made after trova
 * returns read what the dialog left in the editor.
 */
#include "FleetTestUtil.h"
#include "support/TestSupport.h"

#include "fleet/ListeAutomezzi.h"
#include "fleet/frmAutoparco.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "fleet/ui/PhotoFrame.h"
#include <QListView>

#include <QApplication>
#include <QFrame>
#include <QTest>

using namespace fleettest;

class VehicleLookupTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frmAutoparco = editor = new TfrmAutoparco();
        editor->show();
    }
    void TearDown() override
    {
        delete editor;
        // The shared pointer is cleared right after the delete, so nothing reached later through
        // it finds a freed editor.
        frmAutoparco = nullptr;
        RotalisTest::TearDown();
    }
    // Opens the lookup from the editor's find command; `drive` plays the user.
    void trova(std::function<void(TfrmTrovaAutomezzi *)> drive, const QString &tag = QString())
    {
        // The tag goes into lblMemory before the dialog is shown. A null tag leaves the dialog's
        // own label. As the tests below show, "autoparco" makes a double-click load the record
        // into the editor, while an unknown tag makes it write nothing.
        modalScript.push_back([drive, tag](QDialog *d) {
            auto *dlg = static_cast<TfrmTrovaAutomezzi *>(d);
            if (!tag.isNull())
                dlg->lblMemory->setText(tag);
            dlg->show();
            // Activation is forced so that focus checks, such as the one on txtTrova, see this
            // dialog as the active window.
            dlg->activateWindow();
            QApplication::setActiveWindow(dlg);
            drive(dlg);
            return dlg->result();
        });
        editor->cmdTrova->click();
    }
    TfrmAutoparco *editor = nullptr;
};

TEST_F(VehicleLookupTest, TheLineLayoutPadsAndCutsItsColumns)
{
    // Traced here: the type is padded to 22 columns. Brand and model, joined by a blank, are cut
    // to 30 ("Mercedes-Benz Classe E 220 d S"). Two blanks follow, and "Targa: " then puts the
    // plate at column 22 + 30 + 2 + 7 = 61.
    AutomezzoRecord r = veicolo("Autovettura", "Mercedes-Benz", "Classe E 220 d Station Wagon Sport", "AB123CD", "Rossi");
    r.Anno.set("2019");
    r.Chilometri.set("125000");
    EXPECT_EQ(autoparco::lineaVeicolo(r),
              "Autovettura           Mercedes-Benz Classe E 220 d S  Targa: AB123CD       Titolare: Rossi"
              "                           Anno: 2019        Km: 125000");
}

TEST_F(VehicleLookupTest, FiltersAreTrimmedCaseFoldedSubstringsAllInForce)
{
    // Two owners share "oss" and two vehicles share Fiat, so each case below selects a known
    // subset of plates.
    scrivi({veicolo("Furgone", "IVECO", "Daily", "CD456EF", "Rossini"), veicolo("Auto", "Fiat", "Panda", "AB123CD", "Rossi"),
            veicolo("Auto", "Fiat", "Punto", "EF789GH", QStringLiteral("Èrcole"))});
    struct Case
    {
        const char *box;
        const char *text;
        QStringList plates;
    };
    const Case cases[] = {
        {"txtMarca", "iveco", {"CD456EF"}},                          // lower case finds capitals
        {"txtAutista", " oss ", {"AB123CD", "CD456EF"}},             // blanks around the word are dropped
        {"txtAutista", "   ", {"AB123CD", "CD456EF", "EF789GH"}},    // blanks only: not in force
        {"txtAutista", "èrc", {}},                                   // an accented capital matches only itself
        {"txtAutista", "Èrc", {"EF789GH"}},
        {"txtModello", "an", {"AB123CD"}},
    };
    for (const Case &k : cases) {
        QStringList plates;
        // Each case opens a fresh dialog, so only one box is filled at a time.
        trova([&](TfrmTrovaAutomezzi *d) {
            d->findChild<QLineEdit *>(k.box)->setText(QString::fromUtf8(k.text));
            d->btnCerca->click();
            for (const QString &l : d->lines())
                plates << text::trim(l.mid(61, 12));
        });
        // The plates are sorted because list order is not what this test checks.
        plates.sort();
        EXPECT_EQ(plates, k.plates) << k.text;
    }
    QStringList both;
    QString conta;
    // Both boxes must match: "fiat" keeps Panda and Punto, and "pun" then keeps Punto only.
    // lblConta counts the filled boxes, not the lines: two here, one in the missing-archive test,
    // zero with none filled.
    trova([&](TfrmTrovaAutomezzi *d) {
        d->txtMarca->setText("fiat");
        d->txtModello->setText("pun");
        d->btnCerca->click();
        both = d->lines();
        conta = d->lblConta->text();
    });
    EXPECT_EQ(conta, "2");
    ASSERT_EQ(both.size(), 1);
    EXPECT_TRUE(both[0].contains("EF789GH"));
}

TEST_F(VehicleLookupTest, SearchListsSortedLinesAndCountsThem)
{
    scrivi({veicolo("Furgone", "Iveco", "Daily", "CD456EF"), veicolo("auto", "Lancia", "Ypsilon", "A3"),
            veicolo("Auto", "Fiat", "Panda", "AB123CD")});
    QStringList lines;
    QString count;
    trova([&](TfrmTrovaAutomezzi *d) {
        EXPECT_EQ(d->windowTitle(), " Trova veicoli in archivio");
        EXPECT_FALSE(d->panAvvio->isHidden());
        EXPECT_TRUE(d->panContainer->isHidden());
        d->btnCerca->click();
        lines = d->lines();
        count = d->lblTrovate->text();
        EXPECT_EQ(d->lblConta->text(), "0");
        EXPECT_TRUE(d->panAvvio->isHidden());
        // After a search, focus lands on the find box so the user can type at once.
        EXPECT_EQ(QApplication::focusWidget(), d->txtTrova);
        d->btnChiudi->click();
    });
    // Folded, "Auto" and "auto" tie on the type, so the brand decides: Fiat before Lancia, then
    // Furgone.
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Auto  ")); // a-z folded: "Auto" and "auto" sort together
    EXPECT_TRUE(lines[0].contains("Fiat Panda"));
    EXPECT_TRUE(lines[1].startsWith("auto  "));
    EXPECT_TRUE(lines[2].startsWith("Furgone"));
    EXPECT_EQ(count, "Il presente riepilogo contiene 3 schede");
    EXPECT_TRUE(editor->lblPosizione->text().isEmpty()); // Chiudi hands nothing back
}

TEST_F(VehicleLookupTest, AnEmptyOrMissingArchiveGivesAnEmptyList)
{
    QString count;
    trova([&](TfrmTrovaAutomezzi *d) {
        d->txtMarca->setText("fiat");
        d->btnCerca->click();
        count = d->lblTrovate->text();
        EXPECT_EQ(d->lblConta->text(), "1");
    });
    EXPECT_EQ(count, "Il presente riepilogo contiene 0 schede");
    // No archive was written beforehand, yet the search succeeds with zero lines and leaves an
    // archive file behind.
    EXPECT_TRUE(QFile::exists(autoparco::archivePath()));
}

TEST_F(VehicleLookupTest, DoubleClickLoadsTheVehicleAndItsPhotoIntoTheEditor)
{
    AutomezzoRecord a = veicolo("Auto", "Fiat", "Panda", "AB123CD", "Rossi");
    a.Note.set("prima");
    AutomezzoRecord b = veicolo("Furgone", "Iveco", "Daily", "CD456EF");
    AutomezzoRecord c = a; // same visible columns, different notes
    c.Note.set("seconda");
    c.File02.set("polizza.pdf");
    c.Centraline.set("GPS");
    scrivi({a, b, c});
    // The photo is keyed by record position as text, so "3" belongs to c, the third record
    // written.
    ASSERT_TRUE(autoparco::savePhoto("3", tinta(Qt::red)));

    trova([&](TfrmTrovaAutomezzi *d) {
        d->txtTarga->setText("ab1");
        d->btnCerca->click();
        // "ab1" matches only a and c, case folded. Emitting the view's signal checks the
        // connection, while the later steps call the handler directly.
        ASSERT_EQ(d->lines().size(), 2);
        d->selectRow(1);
        emit d->lstRecords->doubleClicked(d->lstRecords->model()->index(1, 0));
    }, "autoparco");
    // Equal lines keep file order: the second line is vehicle 3, and only it loads.
    EXPECT_EQ(editor->lblPosizione->text(), "3");
    EXPECT_EQ(editor->txtNote->text(), "seconda");
    EXPECT_EQ(editor->txtProprietario->text(), "GPS"); // the control-unit field
    EXPECT_EQ(editor->txtAutista->text(), "Rossi");    // the owner field
    EXPECT_EQ(editor->lblFile02->text(), "polizza.pdf");
    EXPECT_TRUE(simile(centro(editor->imgFoto->picture()), Qt::red));

    // The first of the two equal lines is vehicle 1.
    trova([&](TfrmTrovaAutomezzi *d) {
        d->txtTarga->setText("ab1");
        d->btnCerca->click();
        d->selectRow(0);
        d->lstRecordsDblClick();
    }, "autoparco");
    EXPECT_EQ(editor->lblPosizione->text(), "1");
    EXPECT_EQ(editor->txtNote->text(), "prima");

    // Vehicle 2 has no photo file: the editor shows its placeholder.
    trova([&](TfrmTrovaAutomezzi *d) {
        d->txtTipo->setText("furg");
        d->btnCerca->click();
        d->selectRow(0);
        d->lstRecordsDblClick();
    }, "autoparco");
    EXPECT_EQ(editor->lblPosizione->text(), "2");
    EXPECT_EQ(editor->txtMarca->text(), "Iveco");
    EXPECT_TRUE(editor->imgFoto->picture() == editor->imgBianco);
    // And the editor then saves over record 2, not appending.
    editor->cmdSalva->click();
    EXPECT_EQ(leggi().size(), 3u);
}

TEST_F(VehicleLookupTest, AnUnknownTagOrNoSelectionWritesNothing)
{
    // With no filter filled, the single vehicle is listed, so row 0 exists to select.
    scrivi({veicolo("Auto", "Fiat", "Panda", "AB123CD")});
    int result = -1;
    trova([&](TfrmTrovaAutomezzi *d) {
        d->btnCerca->click();
        d->selectRow(0);
        d->lstRecordsDblClick();
        result = d->result();
    }, "prenotazioni_x");
    EXPECT_EQ(result, QDialog::Accepted); // the dialog closes
    EXPECT_TRUE(editor->txtMarca->text().isEmpty());
    EXPECT_TRUE(editor->lblPosizione->text().isEmpty());
}

TEST_F(VehicleLookupTest, EnterWalksTheFiltersInACircleAndEachShowsItsFrame)
{
    trova([&](TfrmTrovaAutomezzi *d) {
        d->activateWindow();
        QApplication::setActiveWindow(d);
        d->txtTipo->setFocus();
        // The list repeats txtTipo at its end: ten presses walk the ten boxes once and land back
        // on the first.
        const char *order[] = {"txtTipo", "txtDestinazione", "txtMarca", "txtModello", "txtTarga", "txtStato",
                               "txtAutista", "txtMeccanico", "txtProprietario", "txtNote", "txtTipo"};
        for (int i = 0; i < 10; ++i) {
            ASSERT_EQ(QApplication::focusWidget()->objectName(), order[i]);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtTipo");
        // Only the focused box's frame is visible: effCampo01 while txtTipo has focus, effCampo04
        // once txtNote has it.
        EXPECT_FALSE(d->findChild<QFrame *>("effCampo01")->isHidden());
        EXPECT_TRUE(d->findChild<QFrame *>("effCampo04")->isHidden());
        d->txtNote->setFocus();
        EXPECT_FALSE(d->findChild<QFrame *>("effCampo04")->isHidden());
        EXPECT_TRUE(d->findChild<QFrame *>("effCampo01")->isHidden());
    });
}

TEST_F(VehicleLookupTest, FindMovesThroughMatchingLines)
{
    scrivi({veicolo("Auto", "Fiat", "Panda", "A1"), veicolo("Auto", "Fiat", "Punto", "A2"),
            veicolo("Furgone", "Iveco", "Daily", "A3")});
    trova([&](TfrmTrovaAutomezzi *d) {
        d->btnCerca->click();
        // Sorted, the lines are Fiat Panda, Fiat Punto, Iveco Daily, so "FIAT" matches rows 0 and
        // 1 regardless of case.
        d->txtTrova->setText("FIAT");
        d->btnTrova->click();
        EXPECT_EQ(d->selectedRow(), 0); // a new text tests the first line first
        d->btnTrova->click();
        EXPECT_EQ(d->selectedRow(), 1);
        d->btnTrova->click();
        EXPECT_EQ(d->selectedRow(), 0); // wraps
        // With no match, the selection stays where it was, and the check after trova shows that no
        // message is raised.
        d->txtTrova->setText("nessuno");
        d->btnTrova->click();
        EXPECT_EQ(d->selectedRow(), 0);
    });
    EXPECT_TRUE(messages.empty());
}
