/*
 * Builds the quote search window on the shared archive list dialog. The hand-back registry and the
 * open-year getter are function-local statics in preventivi, so the editor and every list that
 * asks for them reach one object each. The constructor wires the dialog's archive path and line
 * format to them, adds ten filters in the order of campiRicerca(), links Enter from box to box,
 * and takes its hand-backs from consegne().
 */
#include "quotes/frmTrovaPreventivi.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "quotes/ListaPreventivi.h"

#include <QLabel>
#include <QLineEdit>

namespace preventivi {
handback::Registry<PreventivoRecord> &consegne()
{
    static handback::Registry<PreventivoRecord> r;
    return r;
}

std::function<QString()> &archivioAperto()
{
    // Empty until the editor assigns it; archivePath tests it before calling, so a search with no
    // editor yet scans an empty path instead of calling an empty function.
    static std::function<QString()> f;
    return f;
}
} // namespace preventivi

namespace {
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.trimFilters = false; // a filter is sought as typed, its blanks included
    s.printTitle = QStringLiteral("Riepilogo preventivi emessi");
    return s;
}
} // namespace

TfrmTrovaPreventivi::TfrmTrovaPreventivi(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmTrovaPreventivi"), QStringLiteral(" Trova preventivi in archivio"),
                        impostazioni(), &UltimaRicerca)
{
    // The year open in the quote editor, read at every search and double-click.
    archivePath = [] { return preventivi::archivioAperto() ? preventivi::archivioAperto()() : QString(); };
    lineOf = [](const PreventivoRecord &r, lists::ListLine &l) { preventivi::lineaPreventivo(r, l); };
    struct Filtro
    {
        QLineEdit **edit;
        const char *nome;
        const char *etichetta;
    };
    // The position in this table is the index into campiRicerca(), so the boxes must keep the
    // order of the search fields.
    const Filtro filtri[] = {
        {&txtNumFatt, "txtNumFatt", "Preventivo n."},
        {&txtData, "txtData", "Data emissione (gg/mm/aaaa):"},
        {&txtCliente, "txtCliente", "Cliente:"},
        {&txtViaCliente, "txtViaCliente", "Via e numero civico:"},
        {&txtCittaCliente, "txtCittaCliente", "Città:"},
        {&txtPagamento, "txtPagamento", "Pagamento:"},
        {&txtIvaCliente, "txtIvaCliente", "Partita IVA:"},
        {&txtCodFiscCliente, "txtCodFiscCliente", "Codice fiscale:"},
        {&txtRiferimenti, "txtRiferimenti", "Riferimenti:"},
        {&txtNote, "txtNote", "Note:"},
    };
    const auto &campi = preventivi::campiRicerca();
    // campi[i] assumes campiRicerca() has at least as many entries as there are filters, here ten.
    for (std::size_t i = 0; i < std::size(filtri); ++i) {
        const Filtro &f = filtri[i];
        *f.edit = addFilter(QLatin1StringView(f.nome), QString::fromUtf8(f.etichetta), campi[i]);
        focus::eff(*f.edit); // effNumFatt .. effNote
    }
    setFirstFocus(txtNumFatt);
    // The list ends with txtNumFatt again, so Enter in txtNote brings the focus back to the first
    // filter.
    kit::enterChain({txtNumFatt, txtData, txtCliente, txtViaCliente, txtCittaCliente, txtPagamento, txtIvaCliente,
                     txtCodFiscCliente, txtRiferimenti, txtNote, txtNumFatt});

    handBacksFrom(preventivi::consegne());
}
