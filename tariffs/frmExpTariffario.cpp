/*
 * Builds the settings for exporting the whole tariff archive to a spreadsheet and passes them,
 * with the archive path and a row function, to the generic archive export dialog.
 */
#include "tariffs/frmExpTariffario.h"

#include "tariffs/ListinoTariffe.h"

excel::ExportSettings TfrmExpTariffario::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = QStringLiteral("Tariffario.xls");
    s.sheetName = QStringLiteral("Tariffario Noleggi");
    // Each column keeps its heading, width and editable flag from colonneExport; the fourth member
    // is set false for every column.
    for (const tariffe::ColonnaExport &c : tariffe::colonneExport())
        s.columns.push_back({c.intestazione, c.larghezza, c.modificabile, false});
    s.guideTitle = QStringLiteral("Esportazione listino tariffario in Excel");
    s.guideText = QStringLiteral(
        "Il comando di esportazione trasferisce tutte le tariffe del listino in un foglio di lavoro di "
        "Microsoft Excel, che potrà essere aperto con qualsiasi programma in grado di leggere i file in formato XLS."
        "\r\n\r\n"
        "Nella finestra con la griglia delle tariffe è sufficiente fare clic sull'icona di Excel per creare subito "
        "il file; rispondendo Sì alla domanda che segue, il file viene aperto."
        "\r\n\r\n"
        "Il file potrà quindi essere salvato con qualsiasi nome.");
    return s;
}

TfrmExpTariffario::TfrmExpTariffario(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpTariffario"), QStringLiteral(" Esporta listino tariffario in Excel"),
                          impostazioni())
{
    // The base gets the tariff archive to read and tariffe::rigaExport to turn each record into a
    // row.
    archivePath = tariffe::archivePath;
    rowOf = tariffe::rigaExport;
}
