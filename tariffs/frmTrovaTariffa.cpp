/*
 * Builds the tariff search window on top of ArchiveListDialog. The public constructor hands the
 * default object name, caption and settings to the protected one, which does all the setup. That
 * setup sets the archive path and the list-line formatter, adds ten text filters that each match
 * one field of a TariffaRecord, gives each box its focus highlight, and chains Enter through the
 * boxes in a closed loop. It then wires the hand-back to the registry that tariffe::consegne()
 * returns, which is one registry shared by every instance.
 */
#include "tariffs/frmTrovaTariffa.h"

#include "common/ui/FocusHighlight.h"
#include "common/ui/WindowKit.h"
#include "tariffs/ListinoTariffe.h"

#include <QLineEdit>

// Only the print title is set; every other setting keeps the default of a fresh
// lists::ListSettings.
lists::ListSettings TfrmTrovaTariffa::impostazioni()
{
    lists::ListSettings s;
    s.printTitle = QStringLiteral("Listino tariffario");
    return s;
}

// A function-local static, built on its first call, so every dialog and every screen that adds a
// caller tag reaches this same single registry.
handback::Registry<TariffaRecord> &tariffe::consegne()
{
    static handback::Registry<TariffaRecord> registry;
    return registry;
}

TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget *owner)
    : TfrmTrovaTariffa(owner, QStringLiteral("frmTrovaTariffa"), QStringLiteral(" Trova tariffe in listino"), impostazioni())
{
}

// The class-wide static s_ultimaRicerca is passed by address, so every instance, including those
// built under another window's name, shares that one string.
TfrmTrovaTariffa::TfrmTrovaTariffa(QWidget *owner, const QString &name, const QString &caption,
                                   lists::ListSettings settings)
    : ArchiveListDialog(owner, name, caption, std::move(settings), &s_ultimaRicerca)
{
    archivePath = tariffe::archivePath;
    lineOf = [](const TariffaRecord &r, lists::ListLine &l) { tariffe::lineaTariffa(r, l); };
    // Each filter's lambda gives the stored form of one record field for addFilter to match
    // against the box's text; the returned box is kept in the matching member.
    txtTariffa = addFilter(QStringLiteral("txtTariffa"), QStringLiteral("Tariffa:"),
                           [](const TariffaRecord &r) { return lists::stored(r.Tariffa); });
    txtDescrizione = addFilter(QStringLiteral("txtDescrizione"), QStringLiteral("Descrizione:"),
                               [](const TariffaRecord &r) { return lists::stored(r.Descrizione); });
    txtCodice = addFilter(QStringLiteral("txtCodice"), QStringLiteral("Codice:"),
                          [](const TariffaRecord &r) { return lists::stored(r.Codice); });
    txtConteggio = addFilter(QStringLiteral("txtConteggio"), QStringLiteral("Criterio conteggio:"),
                             [](const TariffaRecord &r) { return lists::stored(r.Conteggio); });
    txtVeicolo = addFilter(QStringLiteral("txtVeicolo"), QStringLiteral("Tipo veicolo:"),
                           [](const TariffaRecord &r) { return lists::stored(r.Veicolo); });
    txtClasse = addFilter(QStringLiteral("txtClasse"), QStringLiteral("Classe:"),
                          [](const TariffaRecord &r) { return lists::stored(r.Classe); });
    txtAlimentazione = addFilter(QStringLiteral("txtAlimentazione"), QStringLiteral("Alimentazione:"),
                                 [](const TariffaRecord &r) { return lists::stored(r.Alimentazione); });
    txtPatente = addFilter(QStringLiteral("txtPatente"), QStringLiteral("Patente:"),
                           [](const TariffaRecord &r) { return lists::stored(r.Patente); });
    txtListino = addFilter(QStringLiteral("txtListino"), QStringLiteral("Listino appartenenza:"),
                           [](const TariffaRecord &r) { return lists::stored(r.Listino); });
    txtNote = addFilter(QStringLiteral("txtNote"), QStringLiteral("Note:"),
                        [](const TariffaRecord &r) { return lists::stored(r.Note); });
    // The search opens with the cursor in the tariff box, which is also where the Enter chain
    // starts and ends.
    setFirstFocus(txtTariffa);

    // Boxes are paired with their highlight names explicitly, not by position, so the effCampo
    // numbers need not follow the order of the filters.
    const std::vector<std::pair<QLineEdit *, const char *>> highlights = {
        {txtTariffa, "effCampo01"},   {txtDescrizione, "effCampo02"}, {txtCodice, "effCampo09"},
        {txtConteggio, "effCampo10"}, {txtVeicolo, "effCampo05"},     {txtClasse, "effCampo06"},
        {txtAlimentazione, "effCampo07"}, {txtPatente, "effCampo08"}, {txtListino, "effCampo03"},
        {txtNote, "effCampo04"},
    };
    for (const auto &[edit, name] : highlights)
        focus::eff(edit, QString::fromLatin1(name));
    // Enter goes round the filters, never to "Cerca".
    kit::enterChain({txtTariffa, txtDescrizione, txtCodice, txtConteggio, txtVeicolo, txtClasse, txtAlimentazione,
                     txtPatente, txtListino, txtNote, txtTariffa});
    // Wired last, after every filter exists, with the registry whose screens have registered their
    // caller tags.
    handBacksFrom(tariffe::consegne());
}
