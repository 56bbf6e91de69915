/*
 * Builds the contract import dialog on top of the generic archive list. A year panel chooses the
 * yearly contracts archive, ten filter boxes narrow the list, and a chosen contract goes to the
 * screen named by the caller tag. It travels through the registry that multe::importazioni
 * returns, which both this dialog and the registering screens use. The archive path is read from
 * lblFile each time it is needed, so it follows whatever that label shows. The static
 * s_ultimaRicerca is handed to the base by address and outlives each dialog.
 */
#include "fines/frmImpContrattiRVD.h"

#include "common/Text.h"
#include "common/YearlyFile.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "contracts/ListaContratti.h"
#include "dialogs/ui/DialogKit.h"
#include "platform/ui/MessageBox.h"

#include <QBoxLayout>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// Rows stay in archive order, and filter texts are used as typed, without trimming.
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.sorted = false;
    s.trimFilters = false;
    s.printTitle = QStringLiteral("Riepilogo Contratti R.V.D.");
    return s;
}

} // namespace

handback::Registry<ContrattoRecord> &multe::importazioni()
{
    // A function-local static is built on first use. Its initialisation is thread-safe, and it is
    // one object shared by the frmMulte constructor, which adds "multe", and by handBacksFrom
    // here.
    static handback::Registry<ContrattoRecord> r;
    return r;
}

TfrmImpContrattiRVD::TfrmImpContrattiRVD(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmImpContrattiRVD"),
                        QStringLiteral(" Importa dati da archivio annuale contratti R.V.D."), impostazioni(),
                        &s_ultimaRicerca)
{
    costruisci(this, QStringLiteral("Importa dati da archivio annuale contratti R.V.D."),
               QStringLiteral("Utilizzare questo ambiente per compilare il documento attingendo i dati "
                              "da un contratto di noleggio senza conducente."),
               QStringLiteral("N.B. Ciascun documento può importare i dati da un solo contratto."),
               dlgkit::font(QStringLiteral("Verdana"), 28, true), true);

    // The label's text is read and trimmed at every call, not fixed at construction.
    archivePath = [this] { return text::trim(lblFile->text()); };
    lineOf = [](const ContrattoRecord &r, lists::ListLine &l) { contratti::lineaContratto(r, l); };
    // The i-th row of filtri takes the i-th entry of campiRicerca. Reordering rows therefore
    // changes which contract field each box searches; the effCampo names only choose the
    // highlight.
    const auto &campi = contratti::campiRicerca();
    const struct
    {
        QLineEdit **edit;
        const char *nome, *etichetta, *evidenza;
    } filtri[] = {
        {&txtNumContratto, "txtNumContratto", "Contratto n.", "effCampo01"},
        {&txtData, "txtData", "Data stipula:", "effCampo02"},
        {&txtCliente, "txtCliente", "Cognome e nome cliente:", "effCampo09"},
        {&txtCodFisc, "txtCodFisc", "Codice fiscale:", "effCampo10"},
        {&txtConducente, "txtConducente", "Conducente supplementare:", "effCampo05"},
        {&txtTariffa, "txtTariffa", "Tipologia tariffa:", "effCampo06"},
        {&txtMarca, "txtMarca", "Marca e modello veicolo:", "effCampo07"},
        {&txtTarga, "txtTarga", "Targa:", "effCampo08"},
        {&txtDifetti, "txtDifetti", "Difetti veicolo al rientro:", "effCampo03"},
        {&txtNote, "txtNote", "Note:", "effCampo04"},
    };
    std::size_t i = 0;
    for (const auto &f : filtri) {
        *f.edit = addFilter(QLatin1String(f.nome), QString::fromUtf8(f.etichetta), campi[i++]);
        focus::eff(*f.edit, QLatin1String(f.evidenza));
    }
    // txtNumContratto is listed again at the end, so Enter in txtNote wraps back to the first
    // filter.
    kit::enterChain({txtNumContratto, txtData, txtCliente, txtCodFisc, txtConducente, txtTariffa, txtMarca, txtTarga,
                     txtDifetti, txtNote, txtNumContratto});
    setFirstFocus(txtNumContratto);
    // The fines editor's boxes: bold Verdana 12.
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));
    kit::noAutoDefault(this);

    connect(btnApri, &QPushButton::clicked, this, &TfrmImpContrattiRVD::btnApriClick);
    handBacksFrom(multe::importazioni());
}

void TfrmImpContrattiRVD::showEvent(QShowEvent *event)
{
    ArchiveListDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example a restore after minimising.
    // Returning early means mostra runs only when the application itself shows the dialog.
    if (event->spontaneous())
        return;
    mostra(this);
}

void TfrmImpContrattiRVD::btnApriClick()
{
    // The year text is trimmed before contratti::archivePath builds that year's file path from it.
    apri(this, [](const QString &anno) { return contratti::archivePath(text::trim(anno)); }, txtNumContratto);
}
