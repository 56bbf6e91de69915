/*
 * Tests the customer search dialog, the call-back list and the fixed-column lines they show. cerca
 * queues a modal script that fills named filter boxes, clicks search and hands the dialog to a
 * check, then clicks the editor's search button and requires exactly one frmTrovaClienti dialog.
 * Double-clicking a line loads that record into the editor and sets the position label to its
 * place in the archive. List printing goes to a handler set in SetUp that keeps the title and
 * lines. Some tests rewrite or block the archive file to bring up the access message.
 */
#include "ClientiFixture.h"

#include "customers/Clienti.h"
#include "customers/frmRicontatta.h"
#include "customers/frmTrovaClienti.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QToolButton>

using platform::MsgKind;

namespace {
// Compared exactly, so its "\n\r\n\r" line breaks must stay as they are.
const QString kAccesso = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\rAccertarsi di possedere i privilegi di "
    "scrittura nella cartella di installazione del programma.");

// Double-clicks a line of a list as the user does.
void doppioClic(lists::ListDialog *d, int row)
{
    // A single click first selects the row at its centre, then the double-click activates it,
    // matching the events a user's gesture produces.
    const QRect rect = d->lstRecords->visualRect(d->lstRecords->model()->index(row, 0));
    QTest::mouseClick(d->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(d->lstRecords->viewport(), Qt::LeftButton, {}, rect.center());
}
} // namespace

class TrovaClientiTest : public ClientiTest
{
protected:
    void SetUp() override
    {
        ClientiTest::SetUp();
        // Keeps title and lines instead of printing; cleared in TearDown so the handler does not
        // outlive this fixture.
        lists::setListPrintHandler([this](QWidget *, const QString &t, const QStringList &l) {
            printedTitle = t;
            printedLines = l;
        });
    }
    void TearDown() override
    {
        lists::setListPrintHandler({});
        ClientiTest::TearDown();
    }
    // Runs the search from the editor with these filter texts, then `then`
    // with the dialog on its result panel.
    void cerca(const std::vector<std::pair<const char *, QString>> &filtri,
               const std::function<void(TfrmTrovaClienti *)> &then)
    {
        // filtri and then are copied into the script; the other captures refer to the fixture.
        modalScript.push_back([&, filtri, then](QDialog *dlg) -> int {
            auto *d = qobject_cast<TfrmTrovaClienti *>(dlg);
            EXPECT_NE(d, nullptr);
            if (!d)
                return 0;
            EXPECT_EQ(d->lblMemory->text(), "clienti");
            d->show();
            // Making the dialog active lets setFocus take effect, so focus checks inside then
            // hold.
            QApplication::setActiveWindow(d);
            for (const auto &[nome, testo] : filtri) {
                // Not null-checked: every name in filtri must be a line edit of the dialog.
                auto *e = d->findChild<QLineEdit *>(QString::fromLatin1(nome));
                e->setFocus();
                e->setText(testo);
            }
            QTest::mouseClick(d->btnCerca, Qt::LeftButton);
            then(d);
            return d->result();
        });
        QTest::mouseClick(f->cmdTrova, Qt::LeftButton);
        ASSERT_EQ(dialogsShown.size(), 1u);
        EXPECT_EQ(dialogsShown[0], "frmTrovaClienti");
        // Cleared so a later cerca in the same test again finds exactly one dialog.
        dialogsShown.clear();
    }

    QString printedTitle;
    QStringList printedLines;
};

TEST_F(TrovaClientiTest, CustomerLineLayout)
{
    ClienteRecord r = cliente("Rossi", "Mario");
    r.Note.set("  nota finale ");
    EXPECT_EQ(clienti::rigaCliente(r), QStringLiteral("Rossi Mario                     Tel. 333 1234567       C.F. "
                                                      "RSSMRA80A01H501U  Patente: B           nota finale"));
    // A long name is cut at 30; the call-back line ends with the pending issues.
    r.Cognome.set("Abcdefghijklmnopqrstuvwxyz");
    r.Questioni.set("Deposito");
    // The name column is cut at 30 characters: 26 letters, a blank and "Mar" from Mario, then two
    // blanks before "Tel.".
    EXPECT_TRUE(clienti::rigaRicontatta(r).startsWith("Abcdefghijklmnopqrstuvwxyz Mar  Tel. "));
    EXPECT_TRUE(clienti::rigaRicontatta(r).endsWith("Patente: B           Deposito"));
    // No first name: the surname followed by one blank.
    EXPECT_EQ(clienti::nomeCliente(cliente("Solo", "")), "Solo ");
}

TEST_F(TrovaClientiTest, SearchWithFiltersAndHandBackIntoTheEditor)
{
    ClienteRecord rossini = cliente("ROSSINI", "Gioacchino", "RSSGCH92A01H501X");
    rossini.ComuneRes.set("Pesaro");
    rossini.Note.set("Compositore");
    flag::store(rossini.Ricontatta, true);
    rossini.File02.set("contratto.pdf");
    scrivi({cliente("Rossi", "Mario"), cliente("Bianchi", "Anna", "BNCNNA85B41F205Z"), rossini,
            cliente("Verdi", "Giuseppe", "VRDGPP13R10B293P")});

    // "oss" finds Rossi and ROSSINI, in alphabetical order.
    cerca({{"txtCognome", " oss "}}, [&](TfrmTrovaClienti *d) {
        EXPECT_TRUE(d->panAvvio->isHidden());
        EXPECT_FALSE(d->panContainer->isHidden());
        // " oss " is trimmed and matched regardless of case, so both Rossi and ROSSINI qualify.
        ASSERT_EQ(d->lines().size(), 2);
        EXPECT_TRUE(d->lines()[0].startsWith("Rossi Mario"));
        EXPECT_TRUE(d->lines()[1].startsWith("ROSSINI Gioacchino"));
        EXPECT_EQ(d->lblTrovate->text(), "Il presente riepilogo contiene 2 schede");
        EXPECT_TRUE(d->txtTrova->hasFocus());
        doppioClic(d, 1);
    });
    EXPECT_EQ(f->txtCognome->text(), "ROSSINI");
    EXPECT_EQ(f->txtComuneRes->text(), "Pesaro");
    EXPECT_EQ(f->txtNote->text(), "Compositore");
    EXPECT_EQ(f->lblFile02->text(), "contratto.pdf");
    EXPECT_TRUE(f->chkRicontatta->isChecked());
    // The position is the record's 1-based place in the archive, not its list row: ROSSINI was
    // written third but shown second.
    EXPECT_EQ(f->lblPosizione->text(), "3");
    EXPECT_TRUE(messages.empty());

    // The editor now shows record 3: a save overwrites it.
    f->txtNote->setText("Modificato");
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    auto v = archivio();
    ASSERT_EQ(v.size(), 4u);
    // v[2] is the third record, the one loaded and overwritten.
    EXPECT_EQ(v[2].Note.get(), "Modificato");
}

TEST_F(TrovaClientiTest, FiltersMustAllMatch)
{
    ClienteRecord a = cliente("Rossi", "Mario", "RSSMRA80A01H501U");
    a.ComuneRes.set("Roma");
    ClienteRecord b = cliente("Rossetti", "Anna", "RSSNNA85B41F205Z");
    b.ComuneRes.set("Milano");
    b.Ditta.set("Rossetti & C.");
    ClienteRecord c = cliente("Bianchi", "Èlia", "BNCLEI85B41F205Z");
    c.ComuneRes.set("Roma");
    scrivi({a, b, c});
    struct Caso
    {
        std::vector<std::pair<const char *, QString>> filtri;
        QStringList cognomi;
    };
    // Filters combine: each filled box must match; a box holding only blanks is ignored, and the
    // result is sorted by line.
    const std::vector<Caso> casi = {
        {{}, {"Bianchi", "Rossetti", "Rossi"}},                   // no filter: everyone, sorted
        {{{"txtCodFisc", "rss"}}, {"Rossetti", "Rossi"}},        // case of A-Z ignored
        {{{"txtCodFisc", "rss"}, {"txtComuneRes", "ROMA"}}, {"Rossi"}},
        {{{"txtDitta", "&"}}, {"Rossetti"}},
        {{{"txtCognome", "   "}}, {"Bianchi", "Rossetti", "Rossi"}}, // blanks only: not in force
        {{{"txtNote", "zzz"}}, {}},
        {{{"txtCognome", "BIANCHI"}}, {"Bianchi"}},
    };
    for (const Caso &caso : casi) {
        cerca(caso.filtri, [&](TfrmTrovaClienti *d) {
            QStringList cognomi;
            for (const QString &l : d->lines())
                cognomi.append(l.section(u' ', 0, 0));
            EXPECT_EQ(cognomi, caso.cognomi);
        });
    }
}

TEST_F(TrovaClientiTest, EqualLinesLoadEachItsOwnRecord)
{
    ClienteRecord primo = cliente("Rossi", "Mario");
    primo.Email.set("primo@esempio.it");
    ClienteRecord secondo = cliente("Rossi", "Mario");
    secondo.Email.set("secondo@esempio.it");
    scrivi({primo, cliente("Bianchi"), secondo});
    const struct
    {
        int row;
        const char *email, *posizione;
    } casi[] = {{0, "primo@esempio.it", "1"}, {1, "secondo@esempio.it", "3"}};
    for (const auto &c : casi) {
        cerca({{"txtCognome", "rossi"}}, [&](TfrmTrovaClienti *d) {
            ASSERT_EQ(d->lines().size(), 2);
            EXPECT_EQ(d->lines()[0], d->lines()[1]);
            doppioClic(d, c.row);
        });
        EXPECT_EQ(f->txtEmail->text(), c.email);
        EXPECT_EQ(f->lblPosizione->text(), c.posizione);
    }
    // The record rewritten behind the list: the access message, nothing loaded.
    cerca({{"txtCognome", "rossi"}}, [&](TfrmTrovaClienti *d) {
        ClienteRecord altro = cliente("Rossi", "Maria");
        // Record 1 is rewritten with another first name between the search and the double-click.
        TypedRecordFile<ClienteRecord> file(clienti::archivePath());
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.overwrite(1, altro));
        file.close();
        doppioClic(d, 0);
    });
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, kAccesso);
    EXPECT_EQ(f->txtEmail->text(), "secondo@esempio.it");
    EXPECT_EQ(f->lblPosizione->text(), "3");
}

TEST_F(TrovaClientiTest, UnknownTagHandsNothingBack)
{
    scrivi({cliente("Rossi")});
    TfrmTrovaClienti d(f);
    // A tag no handler knows: search and double-click still run, the dialog closes Accepted, but
    // nothing reaches the editor.
    d.lblMemory->setText("sconosciuto");
    d.show();
    d.btnCercaClick();
    d.selectRow(0);
    d.lstRecordsDblClick();
    EXPECT_EQ(f->txtCognome->text(), "");
    EXPECT_EQ(f->lblPosizione->text(), "");
    EXPECT_EQ(d.result(), int(QDialog::Accepted));
    // The customer editor registered its own tag when it was built.
    EXPECT_TRUE(clienti::consegne().knows("clienti"));
    EXPECT_FALSE(clienti::consegne().knows("sconosciuto"));
}

TEST_F(TrovaClientiTest, EnterGoesRoundTheFiltersWithTheirHighlight)
{
    TfrmTrovaClienti d(f);
    d.show();
    QApplication::setActiveWindow(&d);
    EXPECT_TRUE(d.txtCognome->hasFocus());
    const QList<QLineEdit *> catena{d.txtCognome, d.txtDitta, d.txtPartitaIva, d.txtCodFisc, d.txtComuneRes,
                                    d.txtNumPat, d.txtConducente, d.txtCodiceDest, d.txtQuestioni, d.txtNote,
                                    d.txtCognome};
    // The last entry repeats the first, so the final Return is checked to wrap back to txtCognome;
    // each box's highlight is "eff" plus its name without "txt", e.g. txtCognome gives effCognome.
    for (int i = 0; i + 1 < catena.size(); ++i) {
        ASSERT_TRUE(catena[i]->hasFocus()) << i;
        auto *eff = d.findChild<QFrame *>("eff" + catena[i]->objectName().mid(3));
        ASSERT_NE(eff, nullptr);
        EXPECT_FALSE(eff->isHidden());
        QTest::keyClick(catena[i], Qt::Key_Return);
    }
    EXPECT_TRUE(d.txtCognome->hasFocus());
    EXPECT_FALSE(d.panAvvio->isHidden()); // Enter never ran the search
}

TEST_F(TrovaClientiTest, FindPrintAndOddCharacters)
{
    ClienteRecord r = cliente(QStringLiteral("D'Alò"), QStringLiteral("\"Gianni\""));
    r.Note.set(QStringLiteral("<b>& [x]</b>"));
    r.Ditta.set(QStringLiteral("Caffè & Co."));
    scrivi({cliente("Alfa"), r, cliente("Beta")});
    cerca({}, [&](TfrmTrovaClienti *d) {
        ASSERT_EQ(d->lines().size(), 3);
        // The find box matches "<b>" literally; only D'Alò's notes contain it.
        d->txtTrova->setText("<b>");
        QTest::mouseClick(d->btnTrova, Qt::LeftButton);
        EXPECT_EQ(d->selectedRow(), 2); // "D'Alò" sorts after "Beta"
        QTest::mouseClick(d->btnStampa, Qt::LeftButton);
        doppioClic(d, d->selectedRow());
    });
    EXPECT_EQ(printedTitle, "Clienti in archivio");
    EXPECT_EQ(printedLines.size(), 3);
    EXPECT_EQ(f->txtCognome->text(), QStringLiteral("D'Alò"));
    EXPECT_EQ(f->txtNome->text(), QStringLiteral("\"Gianni\""));
    EXPECT_EQ(f->txtDitta->text(), QStringLiteral("Caffè & Co."));
    EXPECT_EQ(f->txtNote->text(), QStringLiteral("<b>& [x]</b>"));
}

TEST_F(TrovaClientiTest, SearchFailureShowsTheAccessMessage)
{
    // A folder named Clienti.pro blocks the archive file, so the search fails with the plain
    // access message and the dialog stays on its start panel.
    ASSERT_TRUE(QDir(folder()).mkdir("Clienti.pro"));
    cerca({{"txtCognome", "rossi"}}, [&](TfrmTrovaClienti *d) {
        EXPECT_EQ(lastMessage(), kAccesso);
        EXPECT_EQ(lastKind(), MsgKind::Plain);
        EXPECT_FALSE(d->panAvvio->isHidden());
        EXPECT_TRUE(d->panContainer->isHidden());
    });
}

TEST_F(TrovaClientiTest, CallBackListShowsFlaggedCustomersAndLoadsOne)
{
    // Builds a record flagged through flag::store, with notes set so the check can see they are
    // not shown.
    auto flagged = [this](const QString &cognome, const QString &questioni) {
        ClienteRecord r = cliente(cognome);
        r.Questioni.set(questioni);
        r.Note.set("nota");
        flag::store(r.Ricontatta, true);
        return r;
    };
    ClienteRecord strano = cliente("Strano");
    // Set directly to "si" rather than through flag::store, this record is not listed: only Beta
    // and Zeta appear.
    strano.Ricontatta.set("si");
    scrivi({flagged("Zeta", "Richiamare lunedì"), cliente("Alfa"), strano, flagged("Beta", "")});

    modalScript.push_back([&](QDialog *dlg) -> int {
        auto *d = qobject_cast<TfrmRicontatta *>(dlg);
        EXPECT_NE(d, nullptr);
        if (!d)
            return 0;
        d->show();
        QApplication::setActiveWindow(d);
        EXPECT_EQ(d->windowTitle(), " Riepilogo clienti da ricontattare");
        EXPECT_TRUE(d->panAvvio->isHidden());
        EXPECT_TRUE(d->txtTrova->hasFocus());
        EXPECT_EQ(d->lblRigo03->text(), "Fare doppio clic su una voce in elenco per richiamare la scheda");
        // Sorted by name, Beta precedes Zeta; Beta's empty issues leave its line ending on the
        // padded licence column.
        EXPECT_EQ(d->lines().size(), 2);
        EXPECT_TRUE(d->lines()[0].startsWith("Beta"));
        EXPECT_TRUE(d->lines()[0].endsWith("Patente: B           ")); // pending issues, not the notes
        EXPECT_TRUE(d->lines()[1].endsWith(QStringLiteral("Richiamare lunedì")));
        QTest::mouseClick(d->btnStampa, Qt::LeftButton);
        doppioClic(d, 1);
        return d->result();
    });
    QTest::mouseClick(f->cmdRicontatta, Qt::LeftButton);
    EXPECT_EQ(printedTitle, "Clienti da ricontattare");
    EXPECT_EQ(f->txtCognome->text(), "Zeta");
    // Zeta was written first, so its position is 1.
    EXPECT_EQ(f->lblPosizione->text(), "1");
    EXPECT_TRUE(f->chkRicontatta->isChecked());

    // Unticking and saving takes the customer off the list.
    f->chkRicontatta->setChecked(false);
    QTest::mouseClick(f->cmdSalva, Qt::LeftButton);
    // A fresh list reads the archive again, after the save.
    TfrmRicontatta d(f);
    d.show();
    ASSERT_EQ(d.lines().size(), 1);
    EXPECT_TRUE(d.lines()[0].startsWith("Beta"));
}

TEST_F(TrovaClientiTest, CallBackListOnAnEmptyArchive)
{
    TfrmRicontatta d(f);
    d.show();
    EXPECT_TRUE(d.lines().isEmpty());
    // Opening the list on an empty folder creates Clienti.pro.
    EXPECT_TRUE(QFile::exists(file("Clienti.pro")));
    QTest::mouseClick(d.btnTrova, Qt::LeftButton);
    EXPECT_EQ(lastMessage(), "Ricerca non applicabile: la lista non contiene nessuna voce.");
    d.lstRecordsDblClick(); // nothing selected: closes, writes nothing
    EXPECT_EQ(f->lblPosizione->text(), "");
}
