/*
 * Tests the booking editor's commands that open a dialog or print: the vehicle and customer
 * lookups, the tax-code check, the help guide and the information card. Each dialog test pushes a
 * callback onto modalScript before pressing the command; the callback gets the dialog the editor
 * opens, reads or drives its controls, and returns the result the dialog ends with. dialogsShown
 * then holds the names of the dialogs opened. Records that a lookup must find are appended to the
 * archive before the year is opened. The card test collects each preview or print through
 * report::setPrintHandler instead.
 */
#include "BookingEditorFixture.h"

#include "dialogs/frmGuida.h"
#include "bookings/SchedaPrenotazione.h"
#include "common/RecordFile.h"
#include "dialogs/frmCodFisc.h"
#include "dialogs/frmPartitaIva.h"
#include "fleet/frmTrovaAutomezzi.h"
#include "platform/report/Report.h"
#include "platform/ui/ReportPrint.h"

#include <QPlainTextEdit>

using namespace prenotazioni;

TEST_F(BookingEditorTest, VehicleLookupHandsTheVehicleBackWithoutTouchingThePosition)
{
    // The lookup must find this vehicle, so it goes into the fleet archive first, inside its own
    // scope, so that the file object is gone before the editor searches the archive.
    AutomezzoRecord a{};
    a.Tipo.set("Furgone");
    a.Marca.set("Iveco");
    a.Modello.set("Daily");
    a.Colore.set("Bianco");
    a.Alimentazione.set("Diesel");
    a.Targa.set("EF456GH");
    a.Posti.set("3");
    {
        TypedRecordFile<AutomezzoRecord> f(autoparco::archivePath());
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(a));
    }
    openYear("2026");
    fillValid();
    // A position set by hand: it must still read 4 after the lookup, so taking a vehicle changes
    // only the vehicle fields and not which record is being edited.
    w->lblPosizione->setText("4");
    QString tag;
    // Acts as the user would: it reads the tag the editor left in lblMemory, searches, selects the
    // first row, double-clicks it and accepts.
    modalScript.push_back([&](QDialog *d) {
        auto *dlg = static_cast<TfrmTrovaAutomezzi *>(d);
        tag = dlg->lblMemory->text();
        dlg->btnCercaClick();
        dlg->selectRow(0);
        dlg->lstRecordsDblClick();
        return int(QDialog::Accepted);
    });
    w->impVeicoloClick();
    ASSERT_EQ(dialogsShown.size(), 1u);
    EXPECT_EQ(dialogsShown[0], "frmTrovaAutomezzi");
    EXPECT_EQ(tag, "prenotazioni");
    // The seven vehicle fields take the record's values, while txtCliente keeps what fillValid put
    // there.
    EXPECT_EQ(w->txtVeicolo->text(), "Furgone");
    EXPECT_EQ(w->txtMarca->text(), "Iveco");
    EXPECT_EQ(w->txtModello->text(), "Daily");
    EXPECT_EQ(w->txtColore->text(), "Bianco");
    EXPECT_EQ(w->txtAlimentazione->text(), "Diesel");
    EXPECT_EQ(w->txtTarga->text(), "EF456GH");
    EXPECT_EQ(w->txtPosti->text(), "3");
    EXPECT_EQ(w->txtCliente->text(), "Rossi Mario");
    EXPECT_EQ(w->lblPosizione->text(), "4");
}

TEST_F(BookingEditorTest, TaxCodeCheckOpensTheDialogForTheText)
{
    openYear("2026");
    struct Case
    {
        QString text;
        QString dialog;
        QString value;
    } cases[] = {{"", "frmCodFisc", ""}, {" 01234567890 ", "frmPartitaIva", "01234567890"},
                 {"RSSMRA80A01H501U", "frmCodFisc", "RSSMRA80A01H501U"}};
    for (const Case &c : cases) {
        w->txtCodFisc->setText(c.text);
        QString seen;
        // Only one of the two casts succeeds, so seen holds the box of whichever dialog opened.
        // The callback runs inside btnCodFiscClick, while this iteration's seen still exists.
        modalScript.push_back([&](QDialog *d) {
            if (auto *cf = qobject_cast<TfrmCodFisc *>(d))
                seen = cf->txtCodFisc->text();
            if (auto *pi = qobject_cast<TfrmPartitaIva *>(d))
                seen = pi->txtPartitaIva->text();
            return int(QDialog::Rejected);
        });
        w->btnCodFiscClick();
        EXPECT_EQ(dialogsShown.back(), c.dialog);
        EXPECT_EQ(seen, c.value);
    }
}

TEST_F(BookingEditorTest, GuideShowsTheBookingHelp)
{
    QString title, body;
    modalScript.push_back([&](QDialog *d) {
        auto *g = static_cast<TfrmGuida *>(d);
        title = g->lblTitolo->text();
        body = g->txtGuida->toPlainText();
        return int(QDialog::Rejected);
    });
    w->cmdGuidaClick();
    EXPECT_EQ(title, "App Prenotazioni Veicoli");
    // The guide text has 6 paragraphs, separated by blank lines (CR LF twice).
    EXPECT_EQ(testoGuida().split("\r\n\r\n").size(), 6);
    EXPECT_TRUE(body.contains("WhatsApp"));
}

TEST_F(BookingEditorTest, CardShowsWhatIsOnScreenForPreviewAndPrint)
{
    std::vector<std::pair<report::PrintAction, report::Report>> printed;
    report::setPrintHandler([&](report::PrintAction a, const report::Report &r) {
        printed.emplace_back(a, r);
        return report::PrintOutcome::Done;
    });
    openYear("2026");
    // Right after Nuovo: empty values but the times.
    w->cmdAnteprimaClick();
    fillValid();
    w->cmdStampaClick();
    // The handler is cleared before any ASSERT can leave the test, so that a lambda holding a
    // reference to the local printed does not stay installed.
    report::setPrintHandler({});

    // Exactly two reports are expected, in call order: the preview of the empty card, then the
    // print of the filled one.
    ASSERT_EQ(printed.size(), 2u);
    const report::Report &empty = printed[0].second;
    EXPECT_EQ(printed[0].first, report::PrintAction::Preview);
    EXPECT_EQ(empty.name(), "Scheda informativa");
    EXPECT_EQ(empty.text("txtTitolo")->text(), "SCHEDA PRENOTAZIONE VEICOLO");
    EXPECT_EQ(empty.text("titCampo01")->text(), "Data partenza:");
    // With no day or month chosen, the date part is only the year with spaces around it. Filled,
    // the same field reads "05 Marzo 2026  -  Ora: 09:30".
    EXPECT_EQ(empty.text("txtCampo01")->text(), "  2026  -  Ora: 00:00");
    EXPECT_EQ(empty.text("txtCampo09")->text(), "");
    EXPECT_EQ(empty.text("titCampo15")->text(), "Sede rientro:");
    // The footer expectation assumes that the current date and time read as 12/12/2026, 10:30:00.
    EXPECT_EQ(empty.text("txtCalce")->text(), "Stampa eseguita in data 12/12/2026 alle ore 10:30:00");
    EXPECT_TRUE(empty.text("txtCampo16")->text().startsWith("La presente scheda di prenotazione veicolo"));
    EXPECT_EQ(empty.text("txtCampo17")->text(), "TRATTAMENTO DEI DATI PERSONALI");
    EXPECT_EQ(empty.text("txtFirma")->text(), "Firma del Cliente per accettazione.");

    const report::Report &full = printed[1].second;
    EXPECT_EQ(printed[1].first, report::PrintAction::Print);
    EXPECT_EQ(full.text("txtCampo01")->text(), "05 Marzo 2026  -  Ora: 09:30");
    EXPECT_EQ(full.text("txtCampo03")->text(), "Autovettura  -  Posti: 5");
    EXPECT_EQ(full.text("txtCampo09")->text(), "Rossi Mario");
    EXPECT_EQ(full.text("txtCampo14")->text(), "07 Marzo 2026  -  Ora: 18:00");
    EXPECT_EQ(full.text("txtCampo15")->text(), "Milano");
}

#include "customers/frmTrovaClienti.h"

TEST_F(BookingEditorTest, CustomerLookupHandsTheCustomerBackWithoutTouchingThePosition)
{
    ClienteRecord c{};
    c.Cognome.set("D'Aragona");
    c.Nome.set("Nicolò");
    c.CodFisc.set("DRGNCL80A01H501X");
    c.Recapito.set("06 555");
    c.TelCel.set("3471234567");
    c.Email.set("nicolo@example.it");
    c.Note.set("cliente abituale");
    {
        TypedRecordFile<ClienteRecord> f(clienti::archivePath());
        ASSERT_TRUE(f.open());
        ASSERT_TRUE(f.append(c));
    }
    openYear("2026");
    fillValid();
    w->lblPosizione->setText("2");
    QString tag;
    modalScript.push_back([&](QDialog *d) {
        auto *dlg = static_cast<TfrmTrovaClienti *>(d);
        tag = dlg->lblMemory->text();
        dlg->btnCercaClick();
        dlg->selectRow(0);
        dlg->lstRecordsDblClick();
        return int(QDialog::Accepted);
    });
    w->impClienteClick();
    EXPECT_EQ(dialogsShown.back(), "frmTrovaClienti");
    EXPECT_EQ(tag, "prenotazioni");
    // The customer name is the surname, then a space, then the first name: "D'Aragona" and
    // "Nicolò" give "D'Aragona Nicolò".
    EXPECT_EQ(w->txtCliente->text(), QStringLiteral("D'Aragona Nicolò"));
    EXPECT_EQ(w->txtCodFisc->text(), "DRGNCL80A01H501X");
    EXPECT_EQ(w->txtRecapito->text(), "06 555");
    EXPECT_EQ(w->txtTelCel->text(), "3471234567");
    EXPECT_EQ(w->txtEmail->text(), "nicolo@example.it");
    // txtMarca keeps "Fiat" from fillValid, so the customer lookup leaves the vehicle fields
    // alone.
    EXPECT_EQ(w->txtMarca->text(), "Fiat");
    EXPECT_EQ(w->lblPosizione->text(), "2");
}
