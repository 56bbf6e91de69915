/*
 * Configures the booking export window. impostazioni gathers the file name, sheet name, columns
 * and guide page from the prenotazioni helpers. The constructor gives the base export dialog a
 * function that reads the archive path and a function that turns each PrenotazioneRecord into a
 * row.
 */
#include "bookings/frmExpPrenotazioni.h"

#include "bookings/Prenotazioni.h"
#include "bookings/frmPrenotazioni.h"
#include "common/Text.h"

#include <QLabel>

excel::ExportSettings TfrmExpPrenotazioni::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = prenotazioni::fileEsportazione();
    s.sheetName = prenotazioni::foglioEsportazione();
    s.columns = prenotazioni::colonneEsportazione(false);
    s.guideTitle = QStringLiteral("Esportazione archivio prenotazioni veicoli in Excel");
    s.guideText = QStringLiteral(
        "Il comando di esportazione scrive tutte le prenotazioni di un anno solare in un foglio di lavoro di Excel, "
        "che può essere aperto con qualsiasi programma in grado di leggere il formato XLS."
        "\r\n\r\n"
        "Dopo l'apertura della finestra con la griglia dei dati, un clic sull'icona di Excel crea subito il file, "
        "che può essere aperto immediatamente rispondendo sì alla domanda che segue."
        "\r\n\r\n"
        "Il file potrà poi essere salvato con qualsiasi nome.");
    return s;
}

TfrmExpPrenotazioni::TfrmExpPrenotazioni(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpPrenotazioni"),
                          QStringLiteral(" Esporta archivio prenotazioni veicoli in Excel"), impostazioni())
{
    // The path is read each time it is needed, from the booking editor's hidden lblFile, so it
    // follows whatever year is open there. When frmPrenotazioni yields no screen, the path is
    // empty.
    archivePath = [] { return frmPrenotazioni ? text::trim(frmPrenotazioni->lblFile->text()) : QString(); };
    // Each record's row values come from prenotazioni::valoriEsportazione.
    rowOf = prenotazioni::valoriEsportazione;
}
