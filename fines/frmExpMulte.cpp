/*
 * Fills the fines export dialog's settings: the file, sheet and column definitions of the fines
 * module, plus the guide page text. It then gives the generic archive export dialog the fines
 * archive path and the function that turns one MultaRecord into one grid row.
 */
#include "fines/frmExpMulte.h"

#include "fines/Multe.h"

// Static, so the constructor can call it in its initializer list, before the base dialog exists.
excel::ExportSettings TfrmExpMulte::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = multe::fileEsportazione();
    s.sheetName = multe::foglioEsportazione();
    s.columns = multe::colonneEsportazione();
    s.guideTitle = QStringLiteral("Esportazione archivio ricorsi multe in Excel");
    s.guideText = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare i dati dei ricorsi contro multe in un foglio di lavoro "
        "di Microsoft Excel, che potrà essere aperto con qualsiasi software in grado di gestire i file in formato XLS "
        "(ad esempio, con Open Office, Libre Office o Microsoft Office)."
        "\r\n\r\n"
        "Dopo aver aperto la finestra contenente la griglia dei dati, bisogna fare clic sull'icona di Excel. Questa "
        "operazione crea in tempo reale un file in formato XLS contenente le schede in archivio, che potrà essere "
        "aperto immediatamente rispondendo affermativamente al messaggio di domanda che appare."
        "\r\n\r\n"
        "A questo punto è sufficiente salvare il file sul proprio disco fisso assegnandogli un nome qualsiasi.");
    return s;
}

TfrmExpMulte::TfrmExpMulte(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpMulte"),
                          QStringLiteral(" Esporta archivio ricorsi multe in Excel"), impostazioni())
{
    // These are set after the base constructor has run. The archive comes from multe::archivePath,
    // and the texts of each row come from valoriEsportazione.
    archivePath = multe::archivePath;
    rowOf = multe::valoriEsportazione;
}
