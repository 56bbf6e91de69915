/*
 * Drives the rental-contract editor through its command handlers and typed keys, and checks the
 * screen's texts, the messages and focus the fixture records, and the 2024 archive file. The
 * fixture builds and shows a fresh editor for each test and publishes it through the global
 * frmContrattiRVD pointer. Most tests call apri first so that a year is chosen. scrivi and
 * archivio write and read that year's records directly, so screen state can be compared with disk.
 * Modal dialogs are driven by pushing a script onto modalScript before the action that opens them.
 */
#include "app/frmAvvio.h"
#include "app/ui/Screens.h"
#include "bookings/frmImpPrenotazioni.h"
#include "contracts/ListaContratti.h"
#include "contracts/frmContrattiRVD.h"
#include "contracts/frmDaSaldare.h"
#include "contracts/frmTrovaContrattiRVD.h"
#include "customers/frmTrovaClienti.h"
#include "dialogs/frmCalendario.h"
#include "dialogs/ui/DateBox.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "platform/IniFile.h"
#include "support/ListClicks.h"
#include "support/DatePicker.h"
#include "support/TestSupport.h"
#include "tariffs/frmTrovaTariffa.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Gives googletest a readable form of QString in failure output.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << s.toStdString();
}

namespace {

using platform::MsgKind;

class ContrattiEditorTest : public testsupport::RotalisTest
{
protected:
    // The fixed size keeps the layout the same on every run, and making the window active lets
    // setFocus and QApplication::focusWidget act as they would for a user, which the focus checks
    // rely on.
    void SetUp() override
    {
        RotalisTest::SetUp();
        frm = new TfrmContrattiRVD();
        // Pointing the global at this instance means any code that reaches the editor through
        // frmContrattiRVD sees the one under test; TearDown resets it after the delete so it never
        // points at a destroyed screen.
        frmContrattiRVD = frm;
        frm->resize(1366, 740);
        frm->show();
        QApplication::setActiveWindow(frm);
        testsupport::processEvents();
    }
    void TearDown() override
    {
        delete frm;
        frmContrattiRVD = nullptr;
        RotalisTest::TearDown();
    }
    // Opens a year the way the user does, by typing it and pressing the open button, so the
    // four-digit check runs as well.
    void apri(const QString &anno = "2024")
    {
        frm->txtAnno->setText(anno);
        frm->btnApriClick();
    }
    // Fills the boxes a save requires with fixed values; NewSaveAndOverwrite and DocumentCommands
    // compare against these exact texts.
    void compila()
    {
        frm->txtDitta->setText("Rotalis S.r.l.");
        frm->txtNumContratto->setText("7");
        frm->txtData->setText("03/03/2024");
        frm->txtLuogo->setText("Roma");
        frm->txtCliente->setText("Rossi Mario");
        frm->txtCodFisc->setText("RSSMRA80A01H501U");
        frm->txtTarga->setText("AB123CD");
        frm->txtDataInizio->setText("04/03/2024");
    }
    // Appends one record per number straight to the 2024 archive, bypassing the screen, so
    // browsing and the lists have known contents; each gets the client text "Cliente <n>" and the
    // given settled text.
    void scrivi(const QStringList &numeri, const QString &saldato = "No")
    {
        for (const QString &n : numeri) {
            ContrattoRecord r{};
            r.NumContratto.set(n);
            r.Cliente.set("Cliente " + n);
            r.Saldato.set(saldato);
            qint64 k = 0;
            ASSERT_TRUE(contratti::aggiungi(contratti::archivePath("2024"), r, k));
        }
    }
    std::vector<ContrattoRecord> archivio()
    {
        std::vector<ContrattoRecord> v;
        readAllRecords<ContrattoRecord>(contratti::archivePath("2024"), v);
        return v;
    }
    TfrmContrattiRVD *frm = nullptr;
};

} // namespace

// A two-digit year is refused with a warning and the start panel stays up; a valid year hides the
// panel, shows the path in lblFile and the year in the title, and still leaves the file uncreated.
TEST_F(ContrattiEditorTest, YearMustBeFourDigitsAndIsOpenedWithoutCreatingTheFile)
{
    EXPECT_FALSE(frm->panAvvio->isHidden());
    EXPECT_EQ(frm->txtAnno->text(), "2026");
    apri("24");
    EXPECT_EQ(lastMessage(), "Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_FALSE(frm->panAvvio->isHidden());
    apri("2024");
    EXPECT_EQ(frm->lblFile->text(), file("2024.rvd"));
    EXPECT_FALSE(QFileInfo::exists(file("2024.rvd")));
    EXPECT_TRUE(frm->panAvvio->isHidden());
    EXPECT_EQ(frm->windowTitle(), " Rotalis R.V.D. 5.0 - Contratti di noleggio veicoli senza conducente anno 2024");
    EXPECT_EQ(frm->txtImporto->text(), "0,00");
    EXPECT_EQ(frm->lblPosizione->text(), "");
}

TEST_F(ContrattiEditorTest, NewSaveAndOverwrite)
{
    apri();
    // With the numbering start set to 100 and no stored records, the new contract's number is 100
    // + 0 = 100; the later New after one saved record gives 100 + 1 = 101.
    ASSERT_TRUE(platform::IniFile(file("Rotalis.ini")).writeString("Numerazione Contratti RVD", "Inizio", "100"));
    frm->cmdNuovoClick();
    EXPECT_TRUE(QFileInfo::exists(file("2024.rvd")));
    EXPECT_EQ(frm->txtNumContratto->text(), "100");
    // The date and time defaults come from the test fixture's clock.
    EXPECT_EQ(frm->txtData->text(), "12/12/2026");
    EXPECT_EQ(frm->txtDataInizio->text(), "12/12/2026");
    EXPECT_EQ(frm->txtOraInizio->text(), "10:30");

    compila();
    frm->txtImporto->setText("12,5");
    // Focus stays in the amount box, so the save must leave the box first; that leave formats
    // "12,5" to "12,50" before the value is stored.
    frm->txtImporto->setFocus();
    frm->chkDaSaldare->setChecked(true);
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "La scheda corrente è stata inserita in archivio.");
    EXPECT_EQ(lastKind(), MsgKind::Information);
    EXPECT_EQ(frm->lblPosizione->text(), "1");
    EXPECT_EQ(frm->txtImporto->text(), "12,50"); // the box being edited was left first
    auto v = archivio();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Cliente.get(), "Rossi Mario");
    EXPECT_EQ(v[0].Importo.get(), "12,50");
    // An empty total is stored as "0,00".
    EXPECT_EQ(v[0].Totale.get(), "0,00");
    // Compared as raw bytes so the stored encoding of the ticked flag is pinned, not only its
    // decoded text.
    EXPECT_EQ(v[0].Saldato.raw(), QByteArray("S\xEC"));

    frm->txtNote->setText("seconda versione");
    // Saving again with position 1 shown overwrites that record instead of appending, so the
    // archive still holds one record.
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
    v = archivio();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Note.get(), "seconda versione");

    // A second new contract counts the stored one.
    frm->cmdNuovoClick();
    EXPECT_EQ(frm->txtNumContratto->text(), "101");
    EXPECT_EQ(frm->txtDitta->text(), "Rotalis S.r.l."); // a default survives the clearing
    EXPECT_EQ(frm->txtCliente->text(), "");
    EXPECT_FALSE(frm->chkDaSaldare->isChecked());
}

// When New cannot work out the next number, whether because the year cannot be read or because the
// start is not a number, it must show exactly one error and change nothing on screen.
TEST_F(ContrattiEditorTest, NewThatCannotNumberTheContractLeavesTheScreenAsItWas)
{
    // The screen's texts, every box and label, and the settled tick.
    const auto schermo = [this] {
        QStringList t;
        for (QLineEdit *e : frm->findChildren<QLineEdit *>())
            t << e->objectName() + '=' + e->text();
        for (QLabel *l : frm->findChildren<QLabel *>())
            if (l != frm->lblInizio) // the numbering start just read
                t << l->objectName() + '=' + l->text();
        t << QString::number(frm->chkDaSaldare->isChecked());
        return t;
    };
    struct Caso
    {
        const char *perche;
        bool cartella;   // a folder in place of the year's file
        const char *inizio;
    } casi[] = {{"unreadable year", true, "1"}, {"numbering start not a number", false, "uno"}};
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.perche);
        apri();
        compila();
        frm->txtNote->setText("da non perdere");
        frm->chkDaSaldare->setChecked(true);
        frm->lblPosizione->setText("3");
        if (c.cartella)
            ASSERT_TRUE(QDir().mkpath(file("2024.rvd")));
        ASSERT_TRUE(platform::IniFile(file("Rotalis.ini")).writeString("Numerazione Contratti RVD", "Inizio", c.inizio));
        const QStringList prima = schermo();
        // Clearing first lets the size check prove that New shows one message and only one.
        messages.clear();
        frm->cmdNuovoClick();
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(lastMessage(), archive::EditorTexts::accessErrorText());
        EXPECT_EQ(lastKind(), MsgKind::Error);
        EXPECT_EQ(schermo(), prima);
        // Removes the folder so the next case starts without it.
        QDir(file("2024.rvd")).removeRecursively();
    }
}

// A refused save writes nothing and puts focus on the box at fault; a file that cannot be opened
// gives a warning.
TEST_F(ContrattiEditorTest, SaveRefusalsKeepTheFileAndMoveTheFocus)
{
    apri();
    compila();
    // A single space counts as no company name.
    frm->txtDitta->setText(" ");
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), "Attenzione: per salvare la scheda è necessario indicare la denominazione della propria Ditta di noleggio.");
    EXPECT_EQ(QApplication::focusWidget(), frm->txtDitta);

    // An amount that the leave rule makes 11 characters long is refused, not cut.
    compila();
    // Totale holds at most 10 characters; the leave rule turns the 10 typed characters into
    // "12345678,90", which is 11, so the save is refused rather than cutting the text.
    frm->txtTotale->setText("12345678,9");
    frm->txtTotale->setFocus();
    frm->cmdSalvaClick();
    EXPECT_EQ(frm->txtTotale->text(), "12345678,90");
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: il valore del campo \"Importo totale\""));
    EXPECT_EQ(QApplication::focusWidget(), frm->txtTotale);
    EXPECT_TRUE(archivio().empty());
    EXPECT_EQ(frm->lblPosizione->text(), "");

    // A file that cannot be opened: the warning, and the position stays blank.
    frm->txtTotale->setText("1,00");
    QFile::remove(file("2024.rvd"));
    // Any stored file is removed first so a folder can take its path.
    ASSERT_TRUE(QDir().mkpath(file("2024.rvd")));
    frm->cmdSalvaClick();
    EXPECT_EQ(lastMessage(), archive::EditorTexts::accessErrorText());
    // A failing save gives the access text as a warning, while a failing New gives the same text
    // as an error.
    EXPECT_EQ(lastKind(), MsgKind::Warning);
    EXPECT_EQ(frm->lblPosizione->text(), "");
}

TEST_F(ContrattiEditorTest, Browsing)
{
    apri();
    // One browsing step: the command, the position text set before it, the position expected after
    // it, and the expected last message.
    struct Passo
    {
        void (TfrmContrattiRVD::*comando)();
        QString posizione; // before
        QString attesa;    // after
        QString messaggio;
    };
    const QString vuoto = "L'archivio non contiene nessuna scheda.";
    // An empty year.
    for (const Passo &p : {Passo{&TfrmContrattiRVD::cmdPrimoClick, "", "", vuoto},
                           Passo{&TfrmContrattiRVD::cmdUltimoClick, "", "", vuoto},
                           Passo{&TfrmContrattiRVD::cmdAvantiClick, "3", "", vuoto},
                           Passo{&TfrmContrattiRVD::cmdIndietroClick, "", "", vuoto},
                           Passo{&TfrmContrattiRVD::cmdIndietroClick, "1", "1", ""}}) {
        // Clearing messages on each step makes the empty message expected in the last empty-year
        // step mean that no message was shown; going back from position 1 does nothing even on an
        // empty archive.
        messages.clear();
        frm->lblPosizione->setText(p.posizione);
        (frm->*p.comando)();
        EXPECT_EQ(frm->lblPosizione->text(), p.attesa);
        EXPECT_EQ(lastMessage(), p.messaggio);
    }
    scrivi({"A", "B", "C"});
    // With three records: forward from blank goes to 1, back from blank also goes to 1, and
    // forward at 3 or back at 1 stays where it is, all with no message.
    for (const Passo &p : {Passo{&TfrmContrattiRVD::cmdPrimoClick, "", "1", ""},
                           Passo{&TfrmContrattiRVD::cmdUltimoClick, "", "3", ""},
                           Passo{&TfrmContrattiRVD::cmdAvantiClick, "", "1", ""},
                           Passo{&TfrmContrattiRVD::cmdAvantiClick, "2", "3", ""},
                           Passo{&TfrmContrattiRVD::cmdAvantiClick, "3", "3", ""},
                           Passo{&TfrmContrattiRVD::cmdIndietroClick, "", "1", ""},
                           Passo{&TfrmContrattiRVD::cmdIndietroClick, "3", "2", ""},
                           Passo{&TfrmContrattiRVD::cmdIndietroClick, "1", "1", ""}}) {
        messages.clear();
        frm->lblPosizione->setText(p.posizione);
        (frm->*p.comando)();
        EXPECT_EQ(frm->lblPosizione->text(), p.attesa);
        EXPECT_TRUE(messages.empty());
    }
    // Last loads record 3, whose number C and client text come from scrivi.
    frm->cmdUltimoClick();
    EXPECT_EQ(frm->txtNumContratto->text(), "C");
    EXPECT_EQ(frm->txtCliente->text(), "Cliente C");

    // A damaged flag leaves the check box as it was.
    frm->chkDaSaldare->setChecked(true);
    ContrattoRecord r{};
    r.Saldato.set("Si");
    // Record 1 gets the flag text "Si", which is not a value the flag loader accepts.
    ASSERT_TRUE(contratti::sovrascrivi(contratti::archivePath("2024"), 1, r));
    // Loading record 1 with its unreadable flag keeps the tick set beforehand; record 2, stored as
    // "No", then clears it.
    frm->cmdPrimoClick();
    EXPECT_TRUE(frm->chkDaSaldare->isChecked());
    frm->cmdAvantiClick();
    EXPECT_FALSE(frm->chkDaSaldare->isChecked());
}

TEST_F(ContrattiEditorTest, CalcolaWritesTheDaysOrLeavesThemAlone)
{
    apri();
    // 2024 has 29 February, so from 28/02 to 01/03 is 2 days.
    frm->txtDataInizio->setText("28/02/2024");
    frm->txtDataFine->setText("01/03/2024");
    frm->cmdCalcolaClick();
    EXPECT_EQ(frm->txtTotGiorni->text(), "2");
    frm->txtDataFine->setText("27/02/2024");
    // An end date before the start leaves the earlier count of 2 and shows a plain message naming
    // the end date.
    frm->cmdCalcolaClick();
    EXPECT_EQ(frm->txtTotGiorni->text(), "2");
    EXPECT_EQ(lastKind(), MsgKind::Plain);
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: la data di fine noleggio (27/02/2024)"));
    frm->txtDataFine->clear();
    // With no end date the count cannot be made, and focus goes to the end box.
    frm->cmdCalcolaClick();
    EXPECT_EQ(QApplication::focusWidget(), frm->txtDataFine);
}

TEST_F(ContrattiEditorTest, TypedStartAndEndDatesAreTheDatesCounted)
{
    using testsupport::PickerFinish;
    apri("2026");
    frm->txtDataInizio->setText("15/12/2026");
    // The typed key is expected to open the picker, with the scripted text following it: "1" and
    // "6/12/2026" give 16/12/2026.
    QTest::mouseClick(frm->txtDataInizio, Qt::LeftButton);
    modalScript.push_back(testsupport::typeInPicker("6/12/2026", PickerFinish::Enter));
    QTest::keyClick(frm->txtDataInizio, '1');
    EXPECT_EQ(frm->txtDataInizio->text(), "16/12/2026");
    QTest::mouseClick(frm->txtDataFine, Qt::LeftButton);
    // "2" and "0/12/26" give 20/12/26, shown with a four-digit year after the import click; 16 to
    // 20 December is 4 days.
    modalScript.push_back(testsupport::typeInPicker("0/12/26", PickerFinish::ClickImporta));
    QTest::keyClick(frm->txtDataFine, '2');
    EXPECT_EQ(frm->txtDataFine->text(), "20/12/2026");
    QTest::mouseClick(frm->cmdCalcola, Qt::LeftButton);
    EXPECT_EQ(frm->txtTotGiorni->text(), "4");
    // A date that does not exist leaves the box as it was.
    QTest::mouseClick(frm->txtDataFine, Qt::LeftButton);
    modalScript.push_back(testsupport::typeInPicker("1/11/2026", PickerFinish::Enter));
    // "3" and "1/11/2026" give 31/11/2026, a date that does not exist, so the box keeps 20/12/2026
    // and a warning is shown.
    QTest::keyClick(frm->txtDataFine, '3');
    EXPECT_EQ(frm->txtDataFine->text(), "20/12/2026");
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: "));
}

// The customer, vehicle, tariff and booking hand-backs must each write exactly their listed boxes,
// and none may move the record position.
TEST_F(ContrattiEditorTest, EachHandBackFillsExactlyItsControls)
{
    apri();
    scrivi({"1"});
    frm->cmdPrimoClick();
    const auto prima = frm->scheda().valori();

    struct Caso
    {
        std::function<void()> consegna;
        QStringList controlli;
    };
    ClienteRecord c{};
    c.Cognome.set("Rossi");
    c.Nome.set("Mario");
    c.CodFisc.set("RSSMRA");
    c.Conducente.set("Bianchi");
    c.PartitaIva.set("0123");
    AutomezzoRecord a{};
    a.Tipo.set("Furgone frigo");
    a.Marca.set("Fiat");
    a.Modello.set("Ducato");
    a.Accessori.set("Navigatore");
    a.Targa.set("XY987ZW");
    TariffaRecord t{};
    t.Tariffa.set("Giornaliera");
    t.Importo.set("80,00");
    t.Assicurazioni.set("Kasko");
    PrenotazioneRecord p{};
    p.DataRit.set("01/06/2024");
    p.SedeRit.set("Roma Termini");
    p.Marca.set("Fiat");
    p.Modello.set("Panda");
    Caso casi[] = {
        {[&] { clienti::consegne().find("contrattirvd")(c, 4); },
         {"txtCliente", "txtSesso", "txtIndirizzoRes", "txtComuneRes", "txtProvRes", "txtCapRes", "txtCodFisc",
          "txtRecapito", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtTipoPat", "txtNumPat", "txtEnteRil",
          "txtDataRil", "txtDataSca", "txtConducente"}},
        {[&] { autoparco::consegne().find("contrattirvd")(a, 4); },
         {"txtVeicolo", "txtMarca", "txtColore", "txtAlimentazione", "txtImpianti", "txtTarga", "txtPosti"}},
        {[&] { tariffe::consegne().find("contrattirvd")(t, 4); },
         {"txtTariffa", "txtConteggio", "txtEccedenza", "txtImporto", "txtCauzione", "txtAssicurazioni"}},
        {[&] { TfrmImpPrenotazioni::ritornoPer("contrattirvd")(p, 4); },
         {"txtDataInizio", "txtOraInizio", "txtDataFine", "txtOraFine", "txtVeicolo", "txtMarca", "txtColore",
          "txtAlimentazione", "txtTarga", "txtPosti", "txtCliente", "txtCodFisc", "txtRecapito", "txtSedeRit",
          "txtSedeRic"}},
    };
    for (const Caso &k : casi) {
        frm->cmdPrimoClick();
        // Every box holds a marker, so a box that is written shows it.
        for (int i = 0; i < TfrmContrattiRVD::kCaselle; ++i)
            frm->setTesto(frm->casella(i)->objectName(), "marcatore");
        k.consegna();
        for (int i = 0; i < TfrmContrattiRVD::kCaselle; ++i) {
            const QString nome = frm->casella(i)->objectName();
            SCOPED_TRACE(nome.toStdString());
            EXPECT_EQ(frm->testo(nome) != "marcatore", k.controlli.contains(nome));
        }
        // Position 1 loaded before the hand-back stays 1 afterwards.
        EXPECT_EQ(frm->lblPosizione->text(), "1");
    }
    // The booking hand-back was run last and wrote its make and model together, separated by a
    // space.
    EXPECT_EQ(frm->testo("txtMarca"), "Fiat Panda");
    EXPECT_EQ(frm->testo("txtSedeRit"), "Roma Termini");
    (void)prima;

    // The date picker writes into the box of its tag.
    modalScript.push_back([](QDialog *d) {
        auto *cal = qobject_cast<TfrmCalendario *>(d);
        // The picker gets the end-date tag, so its chosen date is written into txtDataFine.
        EXPECT_EQ(cal->lblMemory->text(), "rvd_datafine");
        cal->calAppuntamenti->setSelectedDate(QDate(2024, 6, 5));
        cal->btnImportaData->click();
        return cal->result();
    });
    frm->txtDataFine->setFocus();
    QTest::keyClick(frm->txtDataFine, Qt::Key_A);
    EXPECT_EQ(frm->txtDataFine->text(), "05/06/2024");
    // Backspace in the date box clears it.
    QTest::keyClick(frm->txtDataFine, Qt::Key_Backspace);
    EXPECT_EQ(frm->txtDataFine->text(), "");
}

// Defaults live under "Contratti RVD" in Rotalis.ini: they are written when the screen closes,
// read back when it is shown, and keys in other sections are kept.
TEST_F(ContrattiEditorTest, DefaultsAreWrittenOnCloseAndReadOnShow)
{
    ASSERT_TRUE(testsupport::writeFile(file("Rotalis.ini"), "[Altro]\r\nChiave=1\r\n"));
    // Hide and show read the settings again; with no saved company the box stays empty.
    frm->hide();
    frm->show();
    EXPECT_EQ(frm->txtDitta->text(), "");
    apri();
    frm->txtDitta->setText("Rotalis S.r.l.");
    frm->txtForo->setText("Roma");
    frm->setTesto("txtAssicurazioni", "RCA\nKasko");
    frm->close();
    platform::IniFile ini(file("Rotalis.ini"));
    EXPECT_EQ(ini.readString("Contratti RVD", "Ditta"), "Rotalis S.r.l.");
    EXPECT_EQ(ini.readString("Contratti RVD", "Foro"), "Roma");
    // The two-line insurance text is saved with its line break turned into a space.
    EXPECT_EQ(ini.readString("Contratti RVD", "Polizze"), "RCA Kasko");
    EXPECT_EQ(ini.readString("Altro", "Chiave"), "1");

    frm->txtDitta->setText("altro");
    // Showing again reloads the saved company over the typed "altro" and brings the start panel
    // back.
    frm->show();
    EXPECT_EQ(frm->txtDitta->text(), "Rotalis S.r.l.");
    EXPECT_FALSE(frm->panAvvio->isHidden());

    // A settings file that cannot be written: the warning, and the screen still closes.
    QFile::remove(file("Rotalis.ini"));
    // A folder at the settings file's path makes the write fail; the close still completes after
    // the warning.
    ASSERT_TRUE(QDir().mkpath(file("Rotalis.ini")));
    frm->close();
    EXPECT_TRUE(lastMessage().startsWith("Attenzione: non è stato possibile scrivere il file delle impostazioni"));
    EXPECT_TRUE(frm->isHidden());
}

// Records: 1 is number 5 with "No", 2 is 6 with "No", 3 is 5 with "Sì", and 4 is 7 with an
// unreadable flag.
TEST_F(ContrattiEditorTest, SearchAndToBeSettledLoadExactlyTheChosenContract)
{
    apri();
    scrivi({"5", "6"}, "No");
    scrivi({"5"}, "Sì"); // the same line as contract 1
    scrivi({"7"}, "?");
    {
        TfrmTrovaContrattiRVD dlg(frm);
        dlg.lblMemory->setText("contrattirvd");
        dlg.show();
        dlg.txtNumContratto->setText("5");
        dlg.btnCercaClick();
        // Searching for 5 finds records 1 and 3; row 0 loads record 1, whose "No" clears the tick.
        ASSERT_EQ(dlg.lines().size(), 2);
        EXPECT_EQ(dlg.lblTrovate->text(), "Il presente riepilogo contiene 2 schede.");
        dlg.selectRow(0);
        dlg.lstRecordsDblClick();
        EXPECT_EQ(frm->lblPosizione->text(), "1");
        EXPECT_FALSE(frm->chkDaSaldare->isChecked());
    }
    {
        TfrmTrovaContrattiRVD dlg(frm);
        dlg.lblMemory->setText("contrattirvd");
        dlg.show();
        dlg.btnCercaClick();
        // With no filter all four records are listed; row 1 is expected to be record 3, the second
        // contract numbered 5, and its "Sì" sets the tick.
        EXPECT_EQ(dlg.lines().size(), 4);
        dlg.selectRow(1);
        dlg.lstRecordsDblClick();
        EXPECT_EQ(frm->lblPosizione->text(), "3");
        EXPECT_TRUE(frm->chkDaSaldare->isChecked());
    }
    {
        TfrmDaSaldare dlg(frm);
        dlg.show();
        testsupport::processEvents();
        // Only records stored with "No" are listed, so contracts 5 and 6 appear and records 3 and
        // 4 do not; column 3 is where these one-character numbers are expected in each line.
        QStringList numeri;
        for (const QString &l : dlg.lines())
            numeri << l.mid(3, 1);
        EXPECT_EQ(numeri, (QStringList{"5", "6"}));
        dlg.selectRow(1);
        // Row 1 is contract 6, which is record 2.
        dlg.lstRecordsDblClick();
        EXPECT_EQ(frm->lblPosizione->text(), "2");
        EXPECT_EQ(frm->txtCliente->text(), "Cliente 6");
    }
}

// Opened with the editor's command, each list loads the line the user
// double-clicks into the editor.
TEST_F(ContrattiEditorTest, EachListOpenedFromTheEditorLoadsTheDoubleClickedContract)
{
    // Records 1 and 2 are numbers 5 and 6 with "No"; record 3 is number 7 with "Sì".
    apri();
    scrivi({"5", "6"}, "No");
    scrivi({"7"}, "Sì");
    const struct
    {
        const char *lista;
        QToolButton *TfrmContrattiRVD::*comando;
        // For the search list the script presses Cerca before checking the line count and
        // double-clicking; the to-be-settled list fills as it opens.
        bool cerca; // the search lists nothing before "Cerca"
        int riga;
        const char *posizione, *cliente;
    } casi[] = {
        {"frmTrovaContrattiRVD", &TfrmContrattiRVD::cmdTrova, true, 2, "3", "Cliente 7"},
        {"frmDaSaldare", &TfrmContrattiRVD::cmdDaSaldare, false, 1, "2", "Cliente 6"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.lista);
        modalScript.push_back(testsupport::doubleClickLine(
            c.riga, c.cerca, [&](lists::ListDialog &dlg) { EXPECT_EQ(dlg.lineCount(), c.cerca ? 3 : 2); }));
        QTest::mouseClick(frm->*c.comando, Qt::LeftButton);
        EXPECT_EQ(dialogsShown.back(), c.lista);
        EXPECT_EQ(frm->lblPosizione->text(), c.posizione);
        EXPECT_EQ(frm->txtCliente->text(), c.cliente);
    }
}

// Builds every application screen, unlike the editor fixture, and destroys them all after each
// test.
class ContrattiMenuTest : public testsupport::RotalisTest
{
protected:
    void TearDown() override
    {
        destroyScreens();
        RotalisTest::TearDown();
    }
};

TEST_F(ContrattiMenuTest, NinthButtonOpensTheContractEditorAndClosingReturnsToTheMenu)
{
    createScreens();
    ASSERT_NE(frmContrattiRVD, nullptr);
    showMainMenu();
    // The ninth main-menu button hides the menu and shows the editor at its start panel; closing
    // the editor shows the menu again.
    frmAvvio->imgAppClick(9);
    EXPECT_FALSE(frmContrattiRVD->isHidden());
    EXPECT_TRUE(frmAvvio->isHidden());
    EXPECT_FALSE(frmContrattiRVD->panAvvio->isHidden());
    frmContrattiRVD->close();
    EXPECT_TRUE(frmContrattiRVD->isHidden());
    EXPECT_FALSE(frmAvvio->isHidden());
}

namespace {

// The privacy dialog gets the number, date and place and the birth town and province, and the Word
// dialog gets the editor's tag; both scripts return Rejected so nothing comes back.
TEST_F(ContrattiEditorTest, DocumentCommandsOpenTheirWindowsWithWhatTheEditorShows)
{
    apri();
    compila();
    // The leading and trailing spaces are expected to be gone when the privacy dialog receives the
    // birth town.
    frm->txtComuneNasc->setText(" Roma ");
    frm->txtProvNasc->setEditText("RM");
    QStringList privacy;
    modalScript.push_back([&](QDialog *d) {
        for (const char *n : {"txtNumContratto", "txtDataFirma", "txtLuogoFirma", "txtComuneNasc", "txtProvNasc"})
            privacy << d->findChild<QLineEdit *>(n)->text();
        return int(QDialog::Rejected);
    });
    frm->btnPrivacy->click();
    EXPECT_EQ(privacy, (QStringList{"7", "03/03/2024", "Roma", "Roma", "RM"}));

    QString tag;
    modalScript.push_back([&](QDialog *d) {
        tag = d->findChild<QLabel *>("lblMemory")->text();
        return int(QDialog::Rejected);
    });
    frm->cmdWord->click();
    EXPECT_EQ(tag, "contrattirvd");

    frm->cmdStampa->click();
    frm->cmdEsporta->click();
    // The four clicks in order must open these four dialogs and no others.
    const std::vector<QString> attesi{"frmPrivacy", "frmStampaContrattoRVD", "frmStampaLav", "frmExpContratti"};
    EXPECT_EQ(dialogsShown, attesi);
}

// The tax code, the plate and the provinces are trimmed and upper-cased as
// they are typed, and never grow beyond their fields, a lower-case letter
// typed into a full box included.
TEST_F(ContrattiEditorTest, TrimmedUpperCaseBoxesKeepToTheirFields)
{
    // Each box is cleared and typed into key by key, so the upper-casing, trimming and length
    // limits run on every keystroke.
    apri();
    const struct
    {
        QLineEdit *box;
        const char *typed, *shown;
    } casi[] = {
        {frm->txtCodFisc, "rssmra80a01h501ux", "RSSMRA80A01H501U"},
        {frm->txtTarga, " ab 12 ", "AB12"},
        {frm->txtProvRes->lineEdit(), "rmx", "RM"},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.typed);
        c.box->setFocus();
        c.box->clear();
        QTest::keyClicks(c.box, c.typed);
        EXPECT_EQ(c.box->text(), c.shown);
    }
}

} // namespace
