/*
 * Builds the fine search on the shared archive list dialog. It adds ten text filters, each reading
 * one stored field of a fine, with focus highlighting on each box and Enter moving from one box to
 * the next. The chosen fine goes to whichever screen registered the caller tag in the registry
 * that consegne returns. That registry is defined here, so the search and the screens that
 * register with it share one instance.
 */
#include "fines/frmTrovaMulte.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "dialogs/ui/DialogKit.h"
#include "fines/Multe.h"

#include <QLineEdit>

namespace {

lists::ListSettings impostazioni()
{
    lists::ListSettings s;
    s.sorted = false;
    // With trimFilters off, any spaces typed in a filter are kept.
    s.trimFilters = false;
    s.printTitle = QStringLiteral("Riepilogo Ricorsi contro Multe");
    // For n = 3 the count reads "Il presente riepilogo contiene 3 schede.".
    s.countText = [](int n) { return QStringLiteral("Il presente riepilogo contiene %1 schede.").arg(n); };
    return s;
}

} // namespace

handback::Registry<MultaRecord> &multe::consegne()
{
    // Created on first use, so screens that register while they are built find the registry ready,
    // whatever the order of start-up.
    static handback::Registry<MultaRecord> r;
    return r;
}

// s_ultimaRicerca is static and passed by address, so one last-search text outlives each dialog
// and is shared by every instance.
TfrmTrovaMulte::TfrmTrovaMulte(QWidget *owner)
    : ArchiveListDialog(owner, QStringLiteral("frmTrovaMulte"), QStringLiteral(" Trova ricorsi contro multe in archivio"),
                        impostazioni(), &s_ultimaRicerca)
{
    archivePath = multe::archivePath;
    lineOf = multe::lineaMulta;
    using R = MultaRecord;
    txtNumVerb = addFilter(QStringLiteral("txtNumVerb"), QStringLiteral("Verbale n."),
                           [](const R &r) { return lists::stored(r.NumVerb); });
    txtDataVerb = addFilter(QStringLiteral("txtDataVerb"), QStringLiteral("Data verbale:"),
                            [](const R &r) { return lists::stored(r.DataVerb); });
    txtEnteVerb = addFilter(QStringLiteral("txtEnteVerb"), QStringLiteral("Ente emittente:"),
                            [](const R &r) { return lists::stored(r.EnteVerb); });
    txtAgente = addFilter(QStringLiteral("txtAgente"), QStringLiteral("Agente accertatore:"),
                          [](const R &r) { return lists::stored(r.Agente); });
    txtCliente = addFilter(QStringLiteral("txtCliente"), QStringLiteral("Cliente responsabile:"),
                           [](const R &r) { return lists::stored(r.Cliente); });
    txtCodFisc = addFilter(QStringLiteral("txtCodFisc"), QStringLiteral("Codice fiscale cliente:"),
                           [](const R &r) { return lists::stored(r.CodFisc); });
    txtTarga = addFilter(QStringLiteral("txtTarga"), QStringLiteral("Targa veicolo:"),
                         [](const R &r) { return lists::stored(r.Targa); });
    txtInfrazione = addFilter(QStringLiteral("txtInfrazione"), QStringLiteral("Infrazione:"),
                              [](const R &r) { return lists::stored(r.Infrazione); });
    txtArticolo = addFilter(QStringLiteral("txtArticolo"), QStringLiteral("Articolo violato:"),
                            [](const R &r) { return lists::stored(r.Articolo); });
    txtEsito = addFilter(QStringLiteral("txtEsito"), QStringLiteral("Esito ricorso:"),
                         [](const R &r) { return lists::stored(r.Esito); });
    // The search opens with the cursor in the record-number box.
    setFirstFocus(txtNumVerb);
    // The fines editor's boxes: bold Verdana 12.
    setBoxFont(dlgkit::font(QStringLiteral("Verdana"), 12, true));

    // Each box is paired with its own highlight name. The numbers in the names do not follow the
    // order of the filters.
    const std::pair<QLineEdit *, const char *> evidenze[] = {
        {txtNumVerb, "effCampo01"},  {txtDataVerb, "effCampo02"},   {txtEnteVerb, "effCampo09"},
        {txtAgente, "effCampo10"},   {txtCliente, "effCampo05"},    {txtCodFisc, "effCampo06"},
        {txtTarga, "effCampo07"},    {txtInfrazione, "effCampo08"}, {txtArticolo, "effCampo03"},
        {txtEsito, "effCampo04"},
    };
    for (const auto &[edit, nome] : evidenze)
        focus::eff(edit, QString::fromLatin1(nome));
    // The chain ends on txtNumVerb again, so Enter in the last filter wraps back to the first.
    kit::enterChain({txtNumVerb, txtDataVerb, txtEnteVerb, txtAgente, txtCliente, txtCodFisc, txtTarga,
                     txtInfrazione, txtArticolo, txtEsito, txtNumVerb});
    // Hand-backs come from the shared registry, so a double-click reaches the screen that owns the
    // caller tag.
    handBacksFrom(multe::consegne());
}
