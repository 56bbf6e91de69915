/*
 * Describes the Excel export of the vehicle archive to the generic export dialog. A settings table
 * gives the file, the sheet, 25 column headers with widths and the help text, and a function turns
 * one record into its 25 cell strings. The constructor hands the settings to the base and then
 * plugs in the archive path and the row function, which the base uses for each record. Column i of
 * the settings and value i of riga describe the same field, so the two lists must change together.
 */
#include "fleet/frmExpAutoparco.h"

excel::ExportSettings TfrmExpAutoparco::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = QStringLiteral("Parco_Automezzi.xls");
    s.sheetName = QStringLiteral("Parco Veicoli");
    // Header, width, typing allowed in the grid.
    const struct
    {
        const char *header;
        int width;
        bool editable;
    } cols[25] = {
        {"Tipo veicolo", 250, false},        {"Accessori", 350, false},
        {"Marca", 250, false},               {"Modello", 250, true},
        {"Targa", 200, true},                {"Immatricolazione", 200, true},
        {"Colore", 250, true},               {"Telaio", 250, false},
        {"Pneumatici", 300, false},          {"Stato veicolo", 250, true},
        {"Km percorsi", 250, false},         {"Alimentazione", 250, false},
        {"Cilindrata", 250, false},          {"kW", 250, true},
        {"Compatibilità ambientale", 250, false}, {"Centraline installate", 350, true},
        {"Proprietario", 280, false},        {"Tel. proprietario", 200, true},
        {"Meccanico", 250, true},            {"Tel. meccanico", 200, true},
        {"Scad. revisione", 200, true},      {"Scad. tagliando", 200, true},
        {"Scad. assicurazione", 200, true},  {"Scad. bollo", 200, true},
        {"Note", 400, true},
    };
    // Each entry becomes one column with its fourth flag left false; fromUtf8 keeps accented
    // headers such as "Compatibilità ambientale" intact.
    for (const auto &c : cols)
        s.columns.push_back({QString::fromUtf8(c.header), c.width, c.editable, false});
    s.guideTitle = QStringLiteral("Esportazione archivio veicoli in Excel");
    s.guideText = QStringLiteral(
        "Il comando di esportazione trasferisce tutti i veicoli dell'archivio Parco Veicoli in un foglio di lavoro "
        "di Microsoft Excel, che potrà essere aperto con qualsiasi programma in grado di leggere i file in formato "
        "XLS.\r\n\r\n"
        "Nella finestra con la griglia dei veicoli è sufficiente fare clic sull'icona di Excel per creare subito il "
        "file; rispondendo Sì alla domanda che segue, il file viene aperto.\r\n\r\n"
        "Il file potrà quindi essere salvato con qualsiasi nome.");
    return s;
}

QStringList TfrmExpAutoparco::riga(const AutomezzoRecord &r)
{
    // The values follow the same order as cols, so the fifth value, Targa, lands under the "Targa"
    // header; adding a field here without its header would shift every later column.
    return {r.Tipo.get(),          r.Accessori.get(),       r.Marca.get(),        r.Modello.get(),
            r.Targa.get(),         r.Anno.get(),            r.Colore.get(),       r.Telaio.get(),
            r.Pneumatici.get(),    r.Stato.get(),           r.Chilometri.get(),   r.Alimentazione.get(),
            r.Cilindrata.get(),    r.KW.get(),              r.Ambiente.get(),     r.Centraline.get(),
            r.Proprietario.get(),  r.TelProprietario.get(), r.Meccanico.get(),    r.TelMeccanico.get(),
            r.ScadRevisione.get(), r.ScadTagliando.get(),   r.ScadAssicurazione.get(), r.ScadBollo.get(),
            r.Note.get()};
}

// impostazioni is static, so it can run in the base initialiser before this object exists.
TfrmExpAutoparco::TfrmExpAutoparco(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpAutoparco"), QStringLiteral(" Esporta archivio veicoli in Excel"),
                          impostazioni())
{
    // The base reaches the archive and each record's cells only through these two hooks, set once
    // the base is built.
    archivePath = autoparco::archivePath;
    rowOf = riga;
}
