/*
 * Builds and runs the print or preview dialog of the return report for one body type. The
 * constructor lays out the window and its two buttons; showEvent reads the company logo from file,
 * falling back to the built-in one; the action button builds the page, fills it from the editor's
 * controls at that moment, prints or previews it and closes the dialog. apriStampaVerbale owns the
 * dialog while it runs modally.
 */
#include "returns/frmStampaVerbale.h"

#include "dialogs/ui/DialogoDocumento.h"
#include "common/ui/TestoControllo.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/LogoDitta.h"
#include "platform/ui/Modal.h"
#include "platform/ui/ReportPrint.h"
#include "returns/StampaVerbale.h"

#include <QPushButton>
#include <QShowEvent>

#include <memory>

TfrmStampaVerbale::TfrmStampaVerbale(QWidget *editor, carrozzeria::Tipo tipo, bool anteprima)
    : QDialog(editor), m_editor(editor), m_tipo(tipo), m_anteprima(anteprima)
{
    // The built-in logo is ready before the first show, so showEvent can always fall back to it.
    imgTemp = logo::incorporato();
    documento::impagina(this, anteprima ? carrozzeria::nomeAnteprima(tipo) : carrozzeria::nomeStampa(tipo),
                        anteprima ? QStringLiteral(" Visualizza anteprima di stampa") : QStringLiteral(" Stampa documento"),
                        anteprima ? QStringLiteral("Anteprima di stampa") : QStringLiteral("Stampa su carta"),
                        anteprima ? QStringLiteral("Il verbale di riconsegna del veicolo viene mostrato sullo schermo "
                                                   "così come verrà stampato.")
                                  : QStringLiteral("Il verbale di riconsegna del veicolo viene inviato alla stampante "
                                                   "per essere firmato dal locatore e dal cliente."));
    btnAnnulla = documento::pulsante(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"));
    btnSchedaVerifica = documento::pulsante(this, QStringLiteral("btnSchedaVerifica"),
                                            anteprima ? QStringLiteral("Mostra anteprima") : QStringLiteral("Stampa"));
    documento::riga(this, {btnAnnulla, btnSchedaVerifica}, documento::Fondo::Fascia);
    setTabOrder(btnSchedaVerifica, btnAnnulla);
    connect(btnSchedaVerifica, &QPushButton::clicked, this, &TfrmStampaVerbale::btnSchedaVerificaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    kit::noAutoDefault(this);
    btnSchedaVerifica->setFocus();
}

void TfrmStampaVerbale::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    // Window-system shows, such as restoring from minimised, skip the reload; only a show
    // requested by the program reads the file again.
    if (e->spontaneous())
        return;
    imgLogo = logo::leggiFile();
    if (imgLogo.isNull())
        imgLogo = imgTemp;
}

void TfrmStampaVerbale::btnSchedaVerificaClick()
{
    // When neither the file nor the built-in logo gave a picture, caricaLogoDitta is the last
    // source tried.
    if (imgLogo.isNull())
        imgLogo = logo::caricaLogoDitta();
    report::Report rep = verbale::pagina(m_tipo);
    verbale::riempi(rep, kit::lettoreControlli(m_editor), imgLogo);
    // The outcome of the print dialog is not looked at: the user may cancel it.
    if (m_anteprima)
        report::preview(rep, this);
    else
        report::print(rep, this);
    // Closes the dialog after a preview or a print alike.
    accept();
}

void apriStampaVerbale(QWidget *editor, carrozzeria::Tipo tipo, bool anteprima)
{
    // The unique_ptr deletes the dialog when execModal returns.
    auto dlg = std::make_unique<TfrmStampaVerbale>(editor, tipo, anteprima);
    platform::execModal(dlg.get());
}
