/*
 * Builds the vehicle lookup over the fleet archive on top of ArchiveListDialog. Ten labelled
 * filter boxes, each tied to one record field through an accessor, narrow the records, and the
 * base lists the matches through autoparco::lineaVeicolo. The last find text is a static passed by
 * address, so every opening shares it. The boxes also get focus highlight rectangles and an Enter
 * chain. The screens that receive the chosen vehicle are taken from the process-wide registry that
 * autoparco::consegne() returns.
 */
#include "fleet/frmTrovaAutomezzi.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "fleet/ListeAutomezzi.h"

#include <QLineEdit>

namespace {

// Only the print title is set here; every other list setting keeps its default.
lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.printTitle = QStringLiteral("Riepilogo schede veicoli in archivio");
    return s;
}

} // namespace

// A function-local static, built on its first call, so registrations from any screen and this
// dialog's read all reach the same registry, whatever the order in which static objects are
// initialised.
handback::Registry<AutomezzoRecord> &autoparco::consegne()
{
    static handback::Registry<AutomezzoRecord> registry;
    return registry;
}

TfrmTrovaAutomezzi::TfrmTrovaAutomezzi(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmTrovaAutomezzi"), QStringLiteral(" Trova veicoli in archivio"),
                        impostazioni(), &s_ultimaRicerca)
{
    // This assigns the function itself, not a path computed now, so the base gets the path through
    // this function when it needs it.
    archivePath = autoparco::archivePath;
    // Matching records become lines in the same layout the other fleet vehicle lists use.
    lineOf = [](const AutomezzoRecord &r, lists::ListLine &l) { autoparco::lineaVeicolo(r, l); };
    using lists::stored;
    using R = const AutomezzoRecord &;
    // The accessor decides which field a box filters, not the member name: txtAutista reads
    // Proprietario, txtDestinazione reads Accessori and txtProprietario reads Centraline.
    txtTipo = addFilter(QStringLiteral("txtTipo"), QStringLiteral("Tipo veicolo:"), [](R r) { return stored(r.Tipo); });
    txtDestinazione = addFilter(QStringLiteral("txtDestinazione"), QStringLiteral("Accessori:"),
                                [](R r) { return stored(r.Accessori); });
    txtMarca = addFilter(QStringLiteral("txtMarca"), QStringLiteral("Marca:"), [](R r) { return stored(r.Marca); });
    txtModello = addFilter(QStringLiteral("txtModello"), QStringLiteral("Modello:"), [](R r) { return stored(r.Modello); });
    txtTarga = addFilter(QStringLiteral("txtTarga"), QStringLiteral("Targa:"), [](R r) { return stored(r.Targa); });
    txtStato = addFilter(QStringLiteral("txtStato"), QStringLiteral("Stato veicolo:"), [](R r) { return stored(r.Stato); });
    txtAutista = addFilter(QStringLiteral("txtAutista"), QStringLiteral("Proprietario:"),
                           [](R r) { return stored(r.Proprietario); });
    txtMeccanico = addFilter(QStringLiteral("txtMeccanico"), QStringLiteral("Meccanico:"),
                             [](R r) { return stored(r.Meccanico); });
    txtProprietario = addFilter(QStringLiteral("txtProprietario"), QStringLiteral("Centraline installate:"),
                                [](R r) { return stored(r.Centraline); });
    txtNote = addFilter(QStringLiteral("txtNote"), QStringLiteral("Note:"), [](R r) { return stored(r.Note); });
    setFirstFocus(txtTipo);

    // The pairs are listed in box order, while the effCampo numbers are not; each one names the
    // highlight rectangle of its box.
    const std::pair<QLineEdit *, const char *> rects[] = {
        {txtTipo, "effCampo01"},    {txtDestinazione, "effCampo02"}, {txtMarca, "effCampo09"},
        {txtModello, "effCampo10"}, {txtTarga, "effCampo05"},        {txtStato, "effCampo06"},
        {txtAutista, "effCampo07"}, {txtMeccanico, "effCampo08"},    {txtProprietario, "effCampo03"},
        {txtNote, "effCampo04"},
    };
    for (const auto &[box, name] : rects)
        focus::eff(box, QString::fromLatin1(name));
    // The chain closes on itself: Enter in the notes goes back to the type.
    kit::enterChain({txtTipo, txtDestinazione, txtMarca, txtModello, txtTarga, txtStato, txtAutista, txtMeccanico,
                     txtProprietario, txtNote, txtTipo});

    // This dialog delivers the chosen vehicle only to the caller tags registered in this registry.
    handBacksFrom(autoparco::consegne());
}
