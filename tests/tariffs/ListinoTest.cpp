/*
 * Tests the lists opened from the tariff editor. These cover tariffe's matching and line layout,
 * and the TfrmListino view with its filter, deletions, print and maximised geometry. They also
 * cover TfrmTrovaTariffa handing a chosen record back to the editor. The fixture sets the global
 * frmTariffario to a shown editor and appends records in order, so record numbers follow the order
 * they were written.
 */
#include "common/RecordFile.h"
#include "support/TestSupport.h"
#include "tariffs/ListinoTariffe.h"
#include "tariffs/frmListino.h"
#include "tariffs/frmTariffario.h"
#include "tariffs/frmTrovaTariffa.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QScreen>

namespace {

// Apart from the code, list, list description and price, every field is fixed. The code also
// appears in the description, note and file name, so a record loaded into the editor can be
// recognised.
TariffaRecord tariffa(const QString &codice, const QString &listino, const QString &descList,
                      const QString &prezzo = "10,00")
{
    TariffaRecord r{};
    r.Tariffa.set("Giornaliera");
    r.Descrizione.set("Descrizione di " + codice);
    r.Codice.set(codice);
    r.Importo.set("12,50");
    r.Veicolo.set("Autovettura");
    r.Classe.set("Mini");
    r.Posti.set("4");
    r.Listino.set(listino);
    r.PrezzoList.set(prezzo);
    r.DescList.set(descList);
    r.Cauzione.set("300,00");
    r.Note.set("nota " + codice);
    r.File01.set("foto_" + codice + ".jpg");
    return r;
}

class ListeTariffeTest : public testsupport::RotalisTest
{
protected:
    void SetUp() override
    {
        RotalisTest::SetUp();
        frm = new TfrmTariffario();
        // frmTariffario points at this editor during the test; TearDown resets it to null after
        // deleting the editor.
        frmTariffario = frm;
        frm->show();
        QApplication::setActiveWindow(frm);
    }
    void TearDown() override
    {
        // The print handler is cleared first, so a handler that captured a test's locals cannot
        // run after that test.
        lists::setListPrintHandler(nullptr);
        delete frm;
        frmTariffario = nullptr;
        RotalisTest::TearDown();
    }
    void scrivi(const std::vector<TariffaRecord> &records)
    {
        TypedRecordFile<TariffaRecord> f(tariffe::archivePath());
        ASSERT_TRUE(f.open());
        for (const auto &r : records)
            ASSERT_TRUE(f.append(r));
    }
    void archivioDiProva()
    {
        // These are records 1 to 4. T03 ("Estate 2026") and T01 ("Tariffe ESTATE") match "estate"
        // in any case, T02 is in another list and T04 is in none.
        scrivi({tariffa("T03", "Estate 2026", "Utilitaria settimana"),
                tariffa("T01", "Tariffe ESTATE", "Furgone giorno", "95,50"),
                tariffa("T02", "Inverno", "Berlina giorno"),
                tariffa("T04", "", "Senza listino")});
    }
    TfrmTariffario *frm = nullptr;
};

} // namespace

TEST(Listino, NameMatchesAsSubstringOfTheListName)
{
    const TariffaRecord estate = tariffa("A", "Tariffe estate 2024", "x");
    const TariffaRecord vuoto = tariffa("B", "", "x");
    struct Case
    {
        QString nome;
        bool estate, vuoto;
    };
    // A name is trimmed and matched as a case-insensitive substring of the list name. An empty or
    // blank name matches every record, including one without a list.
    for (const Case &c : std::vector<Case>{{"Estate", true, false},
                                          {"  estate ", true, false},
                                          {"ESTATE 2024", true, false},
                                          {"inverno", false, false},
                                          {"", true, true},
                                          {"   ", true, true}}) {
        EXPECT_EQ(tariffe::inListino(estate, c.nome), c.estate) << c.nome.toStdString();
        EXPECT_EQ(tariffe::inListino(vuoto, c.nome), c.vuoto) << c.nome.toStdString();
    }
    // A blank name gives the all-lists title; any other name is returned trimmed.
    EXPECT_EQ(tariffe::titoloListino("  "), "Tutti i listini in archivio.");
    EXPECT_EQ(tariffe::titoloListino(" Estate "), "Estate");
}

TEST(Listino, LinesHaveTheirColumns)
{
    TariffaRecord r = tariffa("T01", "Estate", "Furgone giorno", "95,50");
    // Fields are padded to fixed widths. The 14-character "Furgone giorno" gets 41 spaces, filling
    // 55 characters before the tariff field.
    EXPECT_EQ(tariffe::lineaListino(r),
              "Furgone giorno" + QString(41, u' ') + "  Tariffa Giornaliera   " + "  Autovettura         "
                  + "  Cl. Mini        " + "  Posti: 4   " + QStringLiteral("  Prezzo: € 95,50"));
    r.Descrizione.set(QString(50, u'd'));
    const QString linea = tariffe::lineaTariffa(r);
    // In the tariff line the code fills 20 characters (3 plus 17 spaces), and the 50-character
    // description is cut to 35.
    EXPECT_TRUE(linea.startsWith("T01" + QString(17, u' ') + "  Tariffa Giornaliera     " + QString(35, u'd') + "  "));
    EXPECT_TRUE(linea.endsWith(QStringLiteral("  Posti: 4      € 12,50")));
}

TEST_F(ListeTariffeTest, PriceListShowsFiltersDropsAndPrintsWithItsTotal)
{
    archivioDiProva();
    // The name is given with surrounding spaces and appears trimmed in the view's filter box and
    // title.
    frm->txtListino->setText("  estate ");
    QString titolo;
    QStringList stampate;
    lists::setListPrintHandler([&](QWidget *, const QString &t, const QStringList &l) {
        titolo = t;
        stampate = l;
    });
    modalScript.push_back([&](QDialog *d) {
        auto *dlg = static_cast<TfrmListino *>(d);
        dlg->show();
        EXPECT_EQ(dlg->txtTipologia->text(), "estate");
        EXPECT_TRUE(dlg->panAvvio->isVisibleTo(dlg));
        if (qEnvironmentVariableIsSet("ROTALIS_SHOTS")) {
            dlg->resize(900, 500);
            dlg->grab().save(qEnvironmentVariable("ROTALIS_SHOTS") + "/frmListinoSelezione.png");
        }
        dlg->btnVisualizza->click();
        EXPECT_FALSE(dlg->panAvvio->isVisibleTo(dlg));
        EXPECT_TRUE(dlg->panContainer->isVisibleTo(dlg));
        EXPECT_EQ(dlg->titTipologia->text(), "estate");
        // Two of the four records match: T01 and T03.
        EXPECT_EQ(dlg->lblTotale->text(), "2");
        EXPECT_EQ(dlg->lines().size(), 2);
        EXPECT_TRUE(dlg->lines()[0].startsWith("Furgone giorno")); // sorted by description
        EXPECT_TRUE(dlg->lines()[1].startsWith("Utilitaria settimana"));

        // With no line selected, Elimina only shows the warning checked below.
        dlg->lstRecords->clearSelection();
        dlg->btnElimina->click();
        EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
        EXPECT_EQ(lastMessage(), "Attenzione: selezionare dall'elenco la voce che si vuole eliminare prima di "
                                 "premere il pulsante di cancellazione.");
        dlg->selectRow(0);
        // Dropping row 0, "Furgone giorno", leaves one line in the view and a total of 1.
        dlg->btnElimina->click();
        EXPECT_EQ(dlg->lblTotale->text(), "1");
        dlg->btnStampa->click();
        if (qEnvironmentVariableIsSet("ROTALIS_SHOTS")) {
            dlg->resize(1300, 700);
            dlg->grab().save(qEnvironmentVariable("ROTALIS_SHOTS") + "/frmListino.png");
        }
        dlg->btnEsci->click();
        return dlg->result();
    });
    frm->cmdListinoClick();
    ASSERT_EQ(dialogsShown, std::vector<QString>{"frmListino"});
    EXPECT_EQ(titolo, "Listino selezionato: estate");
    // The print holds the remaining line, a separator and the total line.
    ASSERT_EQ(stampate.size(), 3);
    EXPECT_TRUE(stampate[0].startsWith("Utilitaria settimana"));
    EXPECT_EQ(stampate[1], "--------------------------");
    EXPECT_EQ(stampate[2], "Totale tariffe in listino: 1");
}

TEST_F(ListeTariffeTest, PriceListOpensFillingTheScreenWithoutAWindowManager)
{
    // The view takes the screen's whole available area itself before it is
    // shown: no window manager is needed to maximise it.
    TfrmListino hidden(frm);
    // The view already covers the available area of the editor's screen after construction, before
    // it is ever shown.
    EXPECT_EQ(hidden.geometry(), frm->screen()->availableGeometry());
    EXPECT_TRUE(hidden.windowState() & Qt::WindowMaximized);
    // Opened by the editor's command it stays maximised.
    Qt::WindowStates state;
    modalScript.push_back([&state](QDialog *d) {
        // The step only records the state the dialog has when it reaches the modal handler, then
        // rejects it.
        state = d->windowState();
        return 0;
    });
    frm->cmdListinoClick();
    EXPECT_TRUE(state & Qt::WindowMaximized);
}

TEST_F(ListeTariffeTest, PriceListOfAllAndOfAnUnknownName)
{
    archivioDiProva();
    auto apri = [&](const QString &nome, const std::function<void(TfrmListino *)> &check) {
        frm->txtListino->setText(nome);
        modalScript.push_back([check](QDialog *d) {
            auto *dlg = static_cast<TfrmListino *>(d);
            dlg->show();
            dlg->btnVisualizza->click();
            check(dlg);
            return 0;
        });
        frm->cmdListinoClick();
    };
    // An empty name lists all four records, including T04, which has no list.
    apri("", [](TfrmListino *dlg) {
        EXPECT_EQ(dlg->titTipologia->text(), "Tutti i listini in archivio.");
        EXPECT_EQ(dlg->lblTotale->text(), "4");
    });
    apri("Primavera", [this](TfrmListino *dlg) {
        EXPECT_EQ(dlg->titTipologia->text(), "Primavera");
        EXPECT_EQ(dlg->lblTotale->text(), "0");
        // Search on an empty list gives an Information box, and Elimina gives a Warning box.
        dlg->btnTrova->click();
        EXPECT_EQ(lastKind(), platform::MsgKind::Information);
        EXPECT_EQ(lastMessage(), "Ricerca non applicabile: la lista non contiene nessuna voce.");
        dlg->btnElimina->click(); // nothing to drop: the warning
        EXPECT_EQ(lastKind(), platform::MsgKind::Warning);
    });
}

TEST_F(ListeTariffeTest, SearchHandsTheChosenTariffBackToTheEditor)
{
    TariffaRecord lungo = tariffa("T09", "Estate", "Lunga");
    lungo.Descrizione.set(QString(50, u'd'));
    archivioDiProva();
    // T09 is appended after the four records, so it is record 5.
    scrivi({lungo});
    modalScript.push_back([&](QDialog *d) {
        auto *dlg = static_cast<TfrmTrovaTariffa *>(d);
        dlg->show();
        EXPECT_EQ(dlg->lblMemory->text(), "tariffario");
        EXPECT_EQ(dlg->focusWidget(), dlg->txtTariffa);
        // Filter "ESTATE" matches T01, T03 and T09; the lines come T01, T03, T09, so T09 is row 2.
        dlg->txtListino->setText("ESTATE");
        if (qEnvironmentVariableIsSet("ROTALIS_SHOTS"))
            dlg->grab().save(qEnvironmentVariable("ROTALIS_SHOTS") + "/frmTrovaTariffaFiltri.png");
        dlg->btnCerca->click();
        EXPECT_EQ(dlg->lines().size(), 3);
        EXPECT_TRUE(dlg->lines()[0].startsWith("T01 "));
        EXPECT_TRUE(dlg->lines()[2].startsWith("T09 "));
        if (qEnvironmentVariableIsSet("ROTALIS_SHOTS")) {
            dlg->resize(1100, 600);
            dlg->grab().save(qEnvironmentVariable("ROTALIS_SHOTS") + "/frmTrovaTariffa.png");
        }
        dlg->selectRow(2);
        dlg->lstRecordsDblClick();
        return dlg->result();
    });
    frm->cmdTrovaClick();
    // lblPosizione shows the record number of the loaded tariff, here 5.
    EXPECT_EQ(frm->lblPosizione->text(), "5");
    EXPECT_EQ(frm->txtCodice->text(), "T09");
    EXPECT_EQ(frm->txtDescrizione->text(), QString(50, u'd')); // whole, not cut like the line
    EXPECT_EQ(frm->txtTariffa->currentText(), "Giornaliera");
    EXPECT_EQ(frm->txtCauzione->text(), "300,00");
    EXPECT_EQ(frm->lblFile01->text(), "foto_T09.jpg");
    // A save now overwrites record 5.
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
}

TEST_F(ListeTariffeTest, EqualLinesLoadEachItsOwnRecordAndUnknownTagsNothing)
{
    TariffaRecord a = tariffa("T05", "Estate", "Uno");
    TariffaRecord b = a;
    // Only the list description differs, and the tariff line does not show it. The two search
    // lines are therefore identical, yet each must load its own record, 1 or 3.
    b.DescList.set("Due"); // not in the line: the lines are equal
    scrivi({a, tariffa("T06", "Inverno", "x"), b});
    auto cerca = [&](const QString &tag, int row) {
        modalScript.push_back([tag, row](QDialog *d) {
            auto *dlg = static_cast<TfrmTrovaTariffa *>(d);
            // With lblMemory set to "clienti", the double-click leaves the editor empty, as the
            // checks after cerca show.
            dlg->lblMemory->setText(tag);
            dlg->show();
            // The lowercase "t05" finds both T05 records.
            dlg->txtCodice->setText("t05");
            dlg->btnCerca->click();
            EXPECT_EQ(dlg->lines().size(), 2);
            dlg->selectRow(row);
            dlg->lstRecordsDblClick();
            return 0;
        });
        frm->cmdTrovaClick();
    };
    cerca("clienti", 0);
    EXPECT_EQ(frm->lblPosizione->text(), "");
    EXPECT_EQ(frm->txtCodice->text(), "");
    cerca("tariffario", 1);
    EXPECT_EQ(frm->lblPosizione->text(), "3");
    EXPECT_EQ(frm->txtDescList->text(), "Due");
    cerca("tariffario", 0);
    EXPECT_EQ(frm->lblPosizione->text(), "1");
    EXPECT_EQ(frm->txtDescList->text(), "Uno");
}

TEST_F(ListeTariffeTest, DroppingEveryLinePrintsOnlyTheClosingLines)
{
    scrivi({tariffa("T01", "Estate", "Uno"), tariffa("T02", "Estate", "Uno")}); // equal lines
    QStringList stampate;
    lists::setListPrintHandler([&](QWidget *, const QString &, const QStringList &l) { stampate = l; });
    frm->txtListino->setText("Estate");
    modalScript.push_back([](QDialog *d) {
        auto *dlg = static_cast<TfrmListino *>(d);
        dlg->show();
        dlg->btnVisualizza->click();
        EXPECT_EQ(dlg->lines().size(), 2);
        EXPECT_EQ(dlg->lines()[0], dlg->lines()[1]);
        // Of two equal lines, dropping the selected one must leave the other.
        dlg->selectRow(1);
        dlg->btnElimina->click();
        EXPECT_EQ(dlg->lines().size(), 1); // the other equal line stays
        dlg->selectRow(0);
        dlg->btnElimina->click();
        EXPECT_EQ(dlg->lblTotale->text(), "0");
        dlg->btnStampa->click();
        return 0;
    });
    frm->cmdListinoClick();
    // With every line dropped, the print holds only the separator and the zero total.
    EXPECT_EQ(stampate, QStringList({"--------------------------", "Totale tariffe in listino: 0"}));
    std::vector<TariffaRecord> v;
    readAllRecords<TariffaRecord>(tariffe::archivePath(), v);
    // Dropping lines changes only the view; both records stay in the archive.
    EXPECT_EQ(v.size(), 2u); // the archive is untouched
}
