/*
 * Builds the ten filter fields of the booking list and ties each one to a stored field of a
 * booking record. Each addFilter call pairs a named line edit and its label with a lambda that
 * reads the matching record field through lists::stored. The base dialog runs the file scan, the
 * matching and the list, and lineOf tells it how to draw one booking as a row. Focus highlighting
 * and an Enter ring are then laid over the same ten edits, in the order they were created.
 */
#include "bookings/ui/ListaPrenotazioni.h"

#include "bookings/Prenotazioni.h"
#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"

#include <QLineEdit>

namespace {
// Only the print title is set; every other list setting keeps the ListSettings default.
lists::ListSettings impostazioni(const QString &printTitle)
{
    lists::ListSettings s;
    s.printTitle = printTitle;
    return s;
}
} // namespace

ListaPrenotazioni::ListaPrenotazioni(QWidget *owner, const QString &name, const QString &caption,
                                     const QString &printTitle, QString *ultimaRicerca)
    : ArchiveListDialog(owner, name, caption, impostazioni(printTitle), ultimaRicerca)
{
    // Row text comes from prenotazioni::listLine, so every dialog built on this class shows the
    // same booking rows.
    lineOf = [](const PrenotazioneRecord &r, lists::ListLine &l) { prenotazioni::listLine(r, l); };
    using R = PrenotazioneRecord;
    // The gg/mm/aaaa in the label is only a hint to the user; the lambda returns DataRit as
    // stored, and the comparison is left to the base dialog.
    txtDataRit = addFilter(QStringLiteral("txtDataRit"), QStringLiteral("Data partenza (gg/mm/aaaa):"),
                           [](const R &r) { return lists::stored(r.DataRit); });
    txtDataRic = addFilter(QStringLiteral("txtDataRic"), QStringLiteral("Data rientro (gg/mm/aaaa):"),
                           [](const R &r) { return lists::stored(r.DataRic); });
    txtVeicolo = addFilter(QStringLiteral("txtVeicolo"), QStringLiteral("Tipo veicolo:"),
                           [](const R &r) { return lists::stored(r.Veicolo); });
    txtMarca = addFilter(QStringLiteral("txtMarca"), QStringLiteral("Marca:"),
                         [](const R &r) { return lists::stored(r.Marca); });
    txtModello = addFilter(QStringLiteral("txtModello"), QStringLiteral("Modello:"),
                           [](const R &r) { return lists::stored(r.Modello); });
    txtTarga = addFilter(QStringLiteral("txtTarga"), QStringLiteral("Targa:"),
                         [](const R &r) { return lists::stored(r.Targa); });
    txtCliente = addFilter(QStringLiteral("txtCliente"), QStringLiteral("Cognome e nome cliente:"),
                           [](const R &r) { return lists::stored(r.Cliente); });
    txtCodFisc = addFilter(QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale:"),
                           [](const R &r) { return lists::stored(r.CodFisc); });
    txtSedeRit = addFilter(QStringLiteral("txtSedeRit"), QStringLiteral("Sede partenza:"),
                           [](const R &r) { return lists::stored(r.SedeRit); });
    txtSedeRic = addFilter(QStringLiteral("txtSedeRic"), QStringLiteral("Sede rientro:"),
                           [](const R &r) { return lists::stored(r.SedeRic); });
    // Focus starts on the first date filter, which is also where the Enter ring begins and ends.
    setFirstFocus(txtDataRit);
    // A filter added later has to join both this loop and the ring below; txtDataRit is listed
    // again at the ring's end so that Enter on txtSedeRic wraps back to it.
    for (QLineEdit *e : {txtDataRit, txtDataRic, txtVeicolo, txtMarca, txtModello, txtTarga, txtCliente, txtCodFisc,
                         txtSedeRit, txtSedeRic})
        focus::eff(e);
    // Enter goes round the filters, never to "Cerca".
    kit::enterChain({txtDataRit, txtDataRic, txtVeicolo, txtMarca, txtModello, txtTarga, txtCliente, txtCodFisc,
                     txtSedeRit, txtSedeRic, txtDataRit});
}
