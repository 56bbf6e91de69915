/*
 * Tests the quote lists: the one-line summary of a quote, the search dialog and its filters, the
 * on-hold list, and how a chosen line is handed back to the editor. Each test stores quotes
 * straight into 2026.pre through the fixture, opens a list dialog on the fixture's editor w,
 * drives it (Cerca, a row selection, a double click) and then compares the editor's controls, read
 * through stato(), or the stored records. The search dialog has no lines until Cerca is pressed,
 * while the on-hold list fills once it is shown and events are processed. A search line is handed
 * back only when the dialog's lblMemory, trimmed, reads exactly "preventivi".
 */
#include "QuoteListsFixture.h"

#include "quotes/frmSospesi.h"
#include "quotes/frmTrovaPreventivi.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <functional>

using namespace preventivi;
using namespace quotelists;

// The line is "Prev. n. " followed by a 25-character block holding the number, " del " and the
// date, then a 35-character customer, an 11-character VAT number, 35 characters of references and
// the total, each joined by two blanks. In the first case, "12" + " del " + "03/03/2026" fills 17
// of the 25 characters, so 8 blanks follow.
TEST(ListaPreventivi, LineIsPaddedAndCutColumnByColumn)
{
    struct Caso
    {
        Riga dati;
        QString linea;
    } casi[] = {
        {{"12", "03/03/2026", "Rossi Mario", "01234567890", "sig. Bianchi", "1220,00"},
         "Prev. n. 12 del 03/03/2026" + blank(8) + "  Rossi Mario" + blank(24) + "  P.I. 01234567890"
             + "  Rif. sig. Bianchi" + blank(23) + "  Tot. € 1220,00"},
        // A long number pushes the date out; customer, VAT number and
        // references are cut; the total never is.
        {{"2026/PREV/0000123456", "31/12/2026", "ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJ", "IT01234567890123",
          "Riferimento lungo trentasei caratter", "1234567,89"},
         "Prev. n. 2026/PREV/0000123456 del   ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDE  P.I. IT012345678"
         "  Rif. Riferimento lungo trentasei caratte  Tot. € 1234567,89"},
        // Values are trimmed; an accented letter is kept.
        {{" 7 ", " 01/02/2026 ", "  Nicolò Ré ", "", "", " 0,00 "},
         "Prev. n. 7 del 01/02/2026" + blank(9) + "  Nicolò Ré" + blank(26) + "  P.I. " + blank(11) + "  Rif. "
             + blank(35) + "  Tot. € 0,00"},
        // An empty quote still shows its labels: 140 fixed characters.
        {{"", "", "", "", "", ""},
         "Prev. n.  del " + blank(20) + "  " + blank(35) + "  P.I. " + blank(11) + "  Rif. " + blank(35)
             + "  Tot. € "},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.dati.num.toStdString());
        EXPECT_EQ(lineaPreventivo(preventivo(c.dati)).toStdString(), c.linea.toStdString());
    }
    // 9 + 25 for "Prev. n. " and the number block, 2 + 35 for the customer, 7 + 11 for VAT, 7 + 35
    // for references and 9 for "  Tot. € " add up to 140.
    EXPECT_EQ(lineaPreventivo(preventivo({})).size(), 140);
}

// cerca() opens a fresh search dialog on w for each call, so no filter or line carries over from
// one case to the next.
class QuoteSearchTest : public QuoteListsTest
{
protected:
    // The search with the filters in their order, as typed: the numbers of
    // the quotes listed, in list order.
    QStringList cerca(const QStringList &filtri, QString *conta = nullptr, QString *trovate = nullptr)
    {
        TfrmTrovaPreventivi dlg(w);
        dlg.show();
        // The position of each filter in the list picks its box in this order: number, date,
        // customer, street, city, payment, VAT, tax code, references, notes; a shorter list leaves
        // the remaining boxes empty.
        QLineEdit *caselle[] = {dlg.txtNumFatt,    dlg.txtData,       dlg.txtCliente,        dlg.txtViaCliente,
                                dlg.txtCittaCliente, dlg.txtPagamento, dlg.txtIvaCliente, dlg.txtCodFiscCliente,
                                dlg.txtRiferimenti, dlg.txtNote};
        for (int i = 0; i < filtri.size(); ++i)
            caselle[i]->setText(filtri[i]);
        dlg.btnCercaClick();
        if (conta)
            *conta = dlg.lblConta->text();
        if (trovate)
            *trovate = dlg.lblTrovate->text();
        QStringList numeri;
        // mid(9, 25) takes the number-and-date block that follows "Prev. n. ", and the part before
        // " del " is the number, e.g. "12 del 03/03/2026" gives "12".
        for (const QString &l : dlg.lines())
            numeri << text::trim(l.mid(9, 25)).section(" del ", 0, 0);
        return numeri;
    }
};

TEST_F(QuoteSearchTest, SearchFiltersAsTypedInTheirFieldsAndSortsByText)
{
    const auto add = [&](const QString &num, const QString &data, const QString &cliente, int campo,
                         const QString &valore) {
        PreventivoTesti t;
        t.campo[cNumPreventivo] = num;
        t.campo[cData] = data;
        t.campo[cCliente] = cliente;
        if (campo >= 0)
            t.campo[std::size_t(campo)] = valore;
        aggiungi(toRecord(t));
    };
    // Each quote fills a different searchable field after the first three, so each filter from the
    // fourth box on is matched by one quote only.
    add("2", "05/03/2026", "ROSSI SRL", cViaCliente, "Via Appia 3");
    add("10", "10/04/2026", "Rossini Anna", cCittaCliente, "Roma");
    add("1", "03/03/2025", "Èrcoli Luca", cPagamento, "Bonifico");
    add("b7", "01/01/2026", " Rossi", cIvaCliente, "01234567890");
    add("A3", "02/02/2026", "Verdi", cCodFiscCliente, "VRDLGU");
    add("4", "04/04/2026", "Neri", cRiferimenti, "sig. Rossi");
    add("5", "05/05/2026", "Gialli", cNote, "urgente");

    // conta is what lblConta shows, the count of filters in force; a box holding only blanks or a
    // tab does not count, so the ten-box case with three empty boxes gives "7".
    struct Caso
    {
        QStringList filtri;
        QStringList attesi;
        const char *conta;
    } casi[] = {
        {{}, {"1", "10", "2", "4", "5", "A3", "b7"}, "0"},         // no filter: every quote, by text
        {{"  ", "", "\t"}, {"1", "10", "2", "4", "5", "A3", "b7"}, "0"}, // blanks only: not in force
        {{"", "", "rossi"}, {"10", "2", "b7"}, "1"},                 // A-Z without regard to case
        {{"", "", " Rossi"}, {}, "1"},                               // a leading blank is sought too
        {{"", "", "èrcoli"}, {}, "1"},                               // accented letters compare exactly
        {{"", "2025"}, {"1"}, "1"},                                   // a year in the date
        {{"", "/03/"}, {"1", "2"}, "1"},                             // every quote of March
        {{"", "/03/", "ross", "  "}, {"2"}, "2"},                    // two filters in force: both must hit
        {{"", "", "", "appia", "roma", "bonifico", "0123", "vrd", "rossi", "urg"}, {}, "7"},
        {{"", "", "", "", "roma"}, {"10"}, "1"},
        {{"", "", "", "", "", "bonifico"}, {"1"}, "1"},
        {{"", "", "", "", "", "", "0123"}, {"b7"}, "1"},
        {{"", "", "", "", "", "", "", "vrd"}, {"A3"}, "1"},
        {{"", "", "", "", "", "", "", "", "ROSSI"}, {"4"}, "1"},
        {{"", "", "", "", "", "", "", "", "", "urg"}, {"5"}, "1"},
        {{"", "", "", "appia"}, {"2"}, "1"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.filtri.join('|').toStdString());
        QString conta, trovate;
        const QStringList numeri = cerca(c.filtri, &conta, &trovate);
        EXPECT_EQ(numeri, c.attesi);
        EXPECT_EQ(conta, c.conta);
        // lblTrovate reports the number of lines listed, which is zero when the filters match
        // nothing.
        EXPECT_EQ(trovate, QStringLiteral("Il presente riepilogo contiene %1 schede").arg(c.attesi.size()));
    }
}

TEST_F(QuoteListsTest, SearchOfAMissingYearCreatesItAndAFileThatCannotBeReadStaysOnTheFilters)
{
    TfrmTrovaPreventivi dlg(w);
    EXPECT_EQ(dlg.windowTitle(), " Trova preventivi in archivio");
    dlg.show();
    // Cerca on a year with no file creates the empty file and opens an empty list without any
    // message.
    dlg.btnCercaClick();
    EXPECT_TRUE(QFile::exists(file("2026.pre")));
    EXPECT_EQ(dlg.lineCount(), 0);
    EXPECT_TRUE(dlg.panAvvio->isHidden());
    EXPECT_TRUE(messages.empty());
    dlg.btnTrovaClick();
    EXPECT_EQ(lastMessage(), "Ricerca non applicabile: la lista non contiene nessuna voce.");

    // A year that is a folder cannot be read: the message, and "Cerca" stays.
    ASSERT_TRUE(QFile::remove(file("2026.pre")));
    // A folder with the year file's name makes the open fail, so the access message appears and
    // the filter panel stays on screen.
    ASSERT_TRUE(QDir().mkpath(file("2026.pre")));
    TfrmTrovaPreventivi again(w);
    again.show();
    again.btnCercaClick();
    EXPECT_EQ(lastMessage(), kAccesso);
    EXPECT_EQ(lastKind(), platform::MsgKind::Plain);
    EXPECT_FALSE(again.panAvvio->isHidden());
    EXPECT_TRUE(again.panContainer->isHidden());
}

TEST_F(QuoteListsTest, AChosenLineLoadsEveryFieldOfExactlyItsQuote)
{
    const PreventivoTesti t = pieno();
    const PreventivoRecord completo = toRecord(t);
    // Quotes 2 and 3 give the same line; they differ in a field the line
    // does not show.
    aggiungi({"1", "01/01/2026", "Bianchi"});
    aggiungi(completo);
    PreventivoRecord copia = completo;
    copia.Note.set("la copia");
    aggiungi(copia);

    // Each choice uses a new dialog with the tag written into lblMemory before it is shown; the
    // dialog is accepted even when the tag or the row keeps anything from being loaded.
    const auto scegli = [&](int riga, const QString &tag) {
        TfrmTrovaPreventivi dlg(w);
        dlg.lblMemory->setText(tag);
        dlg.show();
        dlg.btnCercaClick();
        dlg.selectRow(riga);
        dlg.lstRecordsDblClick();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    };
    // The lines sort as "Prev. n. 1 del..." then the two equal lines of
    // quotes 2 and 3, in file order.
    scegli(1, "preventivi");
    // Starting from the current state leaves lblFile and any other control the load does not touch
    // at its current value.
    QMap<QString, QString> atteso = stato();
    for (int i = 0; i < kCampi; ++i)
        atteso[QLatin1StringView(campi()[std::size_t(i)].controllo)] = t.campo[std::size_t(i)];
    for (int r = 0; r < kRighePreventivo; ++r) {
        for (int c = 0; c < kColonne; ++c)
            atteso[nomeRiga(colonne()[std::size_t(c)].prefisso, r)] = QString::number(r * 10 + c);
        atteso[nomeRiga(prefissoEsente(), r)] = r == 4 || r == 29 ? "Sì" : "No";
    }
    atteso["chkSaldata"] = "Sì";
    // lblPosizione is the quote's place in the file, 2, not the row chosen in the list, 1.
    atteso["lblPosizione"] = "2";
    EXPECT_EQ(stato(), atteso);

    // The other of the two equal lines loads its own quote.
    scegli(2, " preventivi ");
    // Row 2 gives quote 3, because the two equal lines keep file order and each line is tied to
    // its own record, not found again by its text.
    EXPECT_EQ(text("lblPosizione"), "3");
    EXPECT_EQ(text("txtNote"), "la copia");

    // Another tag, or no line chosen: nothing is written, the list closes.
    const QMap<QString, QString> prima = stato();
    scegli(0, "Preventivi");
    scegli(0, "");
    // Row -1 means no row is selected.
    scegli(-1, "preventivi");
    EXPECT_EQ(stato(), prima);
    EXPECT_TRUE(messages.empty());
}

TEST_F(QuoteListsTest, AQuoteThatChangedOrIsGoneBehindTheListLoadsNothing)
{
    aggiungi({"1", "01/01/2026", "Bianchi", "", "", "10,00"});
    aggiungi({"2", "02/01/2026", "Verdi", "", "", "20,00"});
    setText("txtCliente", "sullo schermo");
    struct Caso
    {
        const char *quale;
        std::function<void()> cambia;
        int riga;
    } casi[] = {
        {"changed", [&] { sovrascrivi(1, preventivo({"1", "01/01/2026", "Bianchi", "", "", "11,00"})); }, 0},
        {"gone", [&] { QFile::resize(file("2026.pre"), 4906); }, 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.quale);
        messages.clear();
        TfrmTrovaPreventivi dlg(w);
        dlg.lblMemory->setText("preventivi");
        dlg.show();
        dlg.btnCercaClick();
        c.cambia();
        dlg.selectRow(c.riga);
        dlg.lstRecordsDblClick();
        // The only message is the access message; the editor keeps what it showed, no position is
        // set, and the list still closes.
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(lastMessage(), kAccesso);
        EXPECT_EQ(text("txtCliente"), "sullo schermo");
        EXPECT_EQ(text("lblPosizione"), "");
        EXPECT_TRUE(dlg.isHidden());
    }
}

// Only quotes whose on-hold field, trimmed, is exactly "Sì" are listed: "si" and "SÌ" are left
// out, " Sì " is kept. They appear in file order, so the result is quotes 1, 6 and 7.
TEST_F(QuoteListsTest, OnHoldListsTheQuotesMarkedSìInFileOrderAndLoadsTheChosenOne)
{
    const struct
    {
        const char *num, *sospeso;
    } quotes[] = {{"9", "Sì"}, {"1", "No"}, {"3", ""}, {"4", "si"}, {"5", "SÌ"}, {"2", " Sì "}, {"9", "Sì"}};
    for (const auto &q : quotes)
        aggiungi({q.num, "01/06/2026", "Cliente " + QString::fromUtf8(q.num), "", "", "1,00", QString::fromUtf8(q.sospeso)});
    {
        // Quote 7 differs from quote 1 only in a field its line does not show.
        PreventivoRecord r = preventivo({"9", "01/06/2026", "Cliente 9", "", "", "1,00", "Sì"});
        r.Note.set("il settimo");
        sovrascrivi(7, r);
    }
    // Clearing chkSaldata first shows that it is the load of an on-hold quote that checks it
    // again.
    w->chkSaldata->setChecked(false);
    TfrmSospesi dlg(w);
    EXPECT_EQ(dlg.objectName(), "frmSospesi");
    EXPECT_EQ(dlg.windowTitle(), " Riepilogo preventivi in sospeso");
    dlg.show();
    testsupport::processEvents();
    QStringList numeri;
    // Every number stored here has a single digit, so one character after "Prev. n. " is enough.
    for (const QString &l : dlg.lines())
        numeri << l.mid(9, 1);
    EXPECT_EQ(numeri, (QStringList{"9", "2", "9"}));
    EXPECT_EQ(dlg.lblRigo03->text(), "Fare doppio clic su una voce in elenco per richiamare la scheda");
    // Row 2 is quote 7, whose line is identical to quote 1's; the note and position prove the
    // later of the two was loaded.
    dlg.selectRow(2);
    dlg.lstRecordsDblClick();
    EXPECT_EQ(text("lblPosizione"), "7");
    EXPECT_EQ(text("txtNote"), "il settimo");
    EXPECT_TRUE(w->chkSaldata->isChecked());
    EXPECT_TRUE(dlg.isHidden());
}

TEST_F(QuoteListsTest, TheEditorCommandsOpenTheListsAndTheChoiceReachesTheEditor)
{
    aggiungi({"1", "01/01/2026", "Bianchi", "", "", "1,00", "Sì"});
    aggiungi({"2", "02/01/2026", "Verdi", "", "", "2,00", "No"});
    struct Caso
    {
        const char *comando, *finestra, *tag, *titolo, *cliente, *posizione;
        int linee;
    } casi[] = {
        {"cmdTrova", "frmTrovaPreventivi", "preventivi", "Riepilogo preventivi emessi", "Verdi", "2", 2},
        {"cmdSospese", "frmSospesi", "", "Riepilogo preventivi in sospeso", "Bianchi", "1", 1},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.comando);
        QString tag;
        int linee = -1;
        // The script takes the place of the modal run of whichever list the command opens; it
        // records the tag, fills the list, prints it and then double-clicks the last line.
        modalScript.push_back([&](QDialog *d) {
            auto *dlg = static_cast<lists::ArchiveListDialog<PreventivoRecord> *>(d);
            tag = dlg->lblMemory->text();
            dlg->show();
            // The on-hold list has no filters and fills from processed events; the search fills on
            // Cerca.
            if (!dlg->settings().hasFilters)
                testsupport::processEvents();
            else
                dlg->btnCercaClick();
            linee = dlg->lineCount();
            dlg->btnStampaClick();
            // In the search the lines sort with quote 2 last, so Verdi at place 2 is loaded; the
            // on-hold list has only quote 1, so Bianchi at place 1 is loaded.
            dlg->selectRow(dlg->lineCount() - 1);
            dlg->lstRecordsDblClick();
            return dlg->result();
        });
        QTest::mouseClick(ctl<QToolButton>(c.comando), Qt::LeftButton);
        ASSERT_FALSE(dialogsShown.empty());
        EXPECT_EQ(dialogsShown.back(), c.finestra);
        EXPECT_EQ(tag, c.tag);
        EXPECT_EQ(linee, c.linee);
        ASSERT_FALSE(printed.empty());
        EXPECT_EQ(printed.back().report.text("txtTitolo")->text(), c.titolo);
        // The summary memo holds one line per entry, so two entries give one newline and one entry
        // gives none.
        EXPECT_EQ(printed.back().report.memo("txtRiepilogo")->text().count(u'\n'), c.linee - 1);
        EXPECT_EQ(text("txtCliente"), c.cliente);
        EXPECT_EQ(text("lblPosizione"), c.posizione);
    }
    // The editor's next save overwrites the quote loaded last (quote 1).
    setText("txtCliente", "Bianchi Anna");
    // The editor remembers the place of the quote loaded last, so the save rewrites record 1 and
    // leaves record 2 as it was.
    w->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    EXPECT_EQ(stored(1).Cliente.get(), "Bianchi Anna");
    EXPECT_EQ(stored(2).Cliente.get(), "Verdi");
}
