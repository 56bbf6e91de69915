/*
 * Prints the two sides of the contract open in the editor. Each button fills a report template
 * from the editor's controls. The front is shared by print and preview through fronte, which uses
 * the company logo loaded when the dialog is shown by the program. A failed front keeps the dialog
 * open so the user can retry; a failed back only warns and closes it.
 */
#include "contracts/frmStampaLav.h"

#include "common/ui/TestoControllo.h"
#include "common/ui/WindowKit.h"
#include "contracts/StampaContratto.h"
#include "dialogs/ui/DialogoDocumento.h"
#include "dialogs/ui/LogoDitta.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ReportPrint.h"

#include <QPushButton>
#include <QShowEvent>

namespace {
const QString kStampaFallita = QStringLiteral(
    "Attenzione: la stampa non è andata a buon fine.\n\r\n\rSi consiglia di controllare le impostazioni della "
    "stampante.");
}

TfrmStampaLav::TfrmStampaLav(QWidget *editor) : QDialog(editor), m_editor(editor)
{
    documento::impagina(this, QStringLiteral("frmStampaLav"), QStringLiteral(" Stampa contratto R.V.D."),
                        QStringLiteral("Stampa contratto"),
                        QStringLiteral("I pulsanti qui sotto stampano il fronte e il retro del contratto con i dati "
                                       "inseriti nella scheda corrente."));
    btnStampa = documento::pulsante(this, QStringLiteral("btnStampa"), QStringLiteral("Stampa Contratto R.V.D. (fronte)"));
    btnCondizioni = documento::pulsante(this, QStringLiteral("btnCondizioni"),
                                        QStringLiteral("Stampa Condizioni contrattuali (retro)"));
    btnAnteprima = documento::pulsante(this, QStringLiteral("btnAnteprima"), QStringLiteral("Anteprima"));
    btnAnnulla = documento::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    documento::colonna(this, {btnStampa, btnCondizioni}, documento::Fondo::Fascia);
    documento::riga(this, {btnAnteprima, btnAnnulla});
    // The tab order differs from the layout: preview first, then front, back and Chiudi.
    setTabOrder(btnAnteprima, btnStampa);
    setTabOrder(btnStampa, btnCondizioni);
    setTabOrder(btnCondizioni, btnAnnulla);
    connect(btnStampa, &QPushButton::clicked, this, &TfrmStampaLav::btnStampaClick);
    connect(btnAnteprima, &QPushButton::clicked, this, &TfrmStampaLav::btnAnteprimaClick);
    connect(btnCondizioni, &QPushButton::clicked, this, &TfrmStampaLav::btnCondizioniClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    kit::noAutoDefault(this);
}

void TfrmStampaLav::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        imgLogo = logo::caricaLogoDitta();
}

void TfrmStampaLav::fronte(bool anteprima)
{
    // If the load at show time gave a null image, it is tried once more here; if it is still null,
    // the null image goes into the front.
    if (imgLogo.isNull())
        imgLogo = logo::caricaLogoDitta();
    report::Report rep = contratti::fronte();
    contratti::riempiFronte(rep, kit::lettoreControlli(m_editor), imgLogo);
    // Print and preview are checked the same way, so a failed preview also keeps the dialog open.
    const auto esito = anteprima ? report::preview(rep, this) : report::print(rep, this);
    if (esito == report::PrintOutcome::Failed) {
        // The dialog stays open, so the user can try again.
        platform::avviso(kStampaFallita, this);
        return;
    }
    accept();
}

void TfrmStampaLav::btnStampaClick()
{
    fronte(false);
}

void TfrmStampaLav::btnAnteprimaClick()
{
    fronte(true);
}

void TfrmStampaLav::btnCondizioniClick()
{
    report::Report rep = contratti::retro();
    contratti::riempiRetro(rep, kit::lettoreControlli(m_editor));
    if (report::print(rep, this) == report::PrintOutcome::Failed)
        platform::avviso(kStampaFallita, this);
    // Unlike the front, the back closes the dialog even after a failed print.
    accept();
}
