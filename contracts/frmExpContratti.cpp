/*
 * Excel export of one year's contracts. File, sheet, columns and row values come from the contract
 * export routines. The year file is taken from the owner's label named "lblFile" each time the
 * path is asked for.
 */
#include "contracts/frmExpContratti.h"

#include "common/Text.h"
#include "contracts/EsportazioneContratti.h"

#include <QLabel>
#include <QPointer>

excel::ExportSettings TfrmExpContratti::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = contratti::fileEsportazione();
    s.sheetName = contratti::foglioEsportazione();
    s.columns = contratti::colonneEsportazione();
    s.guideTitle = QStringLiteral("Esportazione archivio contratti in Excel");
    s.guideText = QStringLiteral(
        "Il comando di esportazione scrive tutti i contratti di un anno solare in un foglio di lavoro di Excel, che "
        "può essere aperto con qualsiasi programma in grado di leggere il formato XLS."
        "\r\n\r\n"
        "Dopo l'apertura della finestra con la griglia dei dati, un clic sull'icona di Excel crea subito il file, che "
        "può essere aperto immediatamente rispondendo sì alla domanda che segue."
        "\r\n\r\n"
        "Il file potrà poi essere salvato su disco con qualsiasi nome.");
    return s;
}

TfrmExpContratti::TfrmExpContratti(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpContratti"),
                          QStringLiteral(" Esporta archivio contratti R.V.D. in Excel"), impostazioni())
{
    // QPointer becomes null if the owner is destroyed, so the path is then empty rather than read
    // from a dead widget. An owner without that label also gives an empty path.
    QPointer<QWidget> editor(owner);
    archivePath = [editor] {
        const auto *lbl = editor ? editor->findChild<QLabel *>(QStringLiteral("lblFile")) : nullptr;
        return lbl ? text::trim(lbl->text()) : QString();
    };
    // Each record becomes one row through the shared export routine, matching the columns above.
    rowOf = contratti::valoriEsportazione;
}
