/*
 * Sets up the quote-archive export window on top of the generic archive export dialog.
 * impostazioni() gathers the file name, sheet, columns and guide page from the quote export
 * helpers. The constructor then tells the dialog where the year file is and how each
 * PreventivoRecord becomes a row.
 */
#include "quotes/frmExpPreventivi.h"

#include "common/Text.h"
#include "common/ui/TestoControllo.h"
#include "quotes/EsportazionePreventivi.h"


excel::ExportSettings TfrmExpPreventivi::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = preventivi::fileEsportazione();
    s.sheetName = preventivi::foglioEsportazione();
    s.columns = preventivi::colonneEsportazione();
    s.guideTitle = QStringLiteral("Esportazione archivio preventivi in Excel");
    s.guideText = QStringLiteral(
        "Il pulsante Esporta archivio consente di esportare tutti i preventivi emessi in un anno solare in un "
        "foglio di lavoro di Excel, che può essere aperto con qualsiasi programma in grado di leggere il formato XLS."
        "\r\n\r\n"
        "Dopo aver aperto la finestra contenente la griglia dei dati, è sufficiente fare clic sull'icona di Excel: "
        "il file XLS viene creato immediatamente e può essere aperto rispondendo sì alla domanda che segue."
        "\r\n\r\n"
        "A questo punto è sufficiente salvare il file su disco con qualsiasi nome.");
    s.whiteCommandStrip = true;
    return s;
}

TfrmExpPreventivi::TfrmExpPreventivi(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpPreventivi"),
                          QStringLiteral(" Esporta archivio preventivi in Excel"), impostazioni())
{
    // The path is a callable, not a value: each call asks the owner's lblFile afresh and trims it,
    // so the year the editor has open at that moment is the one exported.
    archivePath = [controllo = kit::lettoreControlli(owner)] { return text::trim(controllo(QStringLiteral("lblFile"))); };
    rowOf = preventivi::valoriEsportazione;
}
