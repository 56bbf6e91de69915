/*
 * Sets up the customer export dialog. The dialog gets its file name, worksheet, 25 columns and
 * guide from impostazioni. It reads the records of clienti::archivePath and turns each one into a
 * row through riga. apri builds the dialog for a single use: the settings go to the base
 * constructor, then the archive path and row builder are set.
 */
#include "customers/frmExpClienti.h"

#include "platform/ui/Modal.h"

#include <memory>

excel::ExportSettings TfrmExpClienti::impostazioni()
{
    excel::ExportSettings s;
    s.fileName = QStringLiteral("Clienti.xls");
    s.sheetName = QStringLiteral("Riepilogo Clienti");
    // header, width in the file, editable in the grid
    s.columns = {
        {QStringLiteral("Cliente"), 250, false},
        {QStringLiteral("Denominazione Ditta"), 250, false},
        {QStringLiteral("Sesso"), 150, false},
        {QStringLiteral("Telefono preferenziale"), 250, false},
        {QStringLiteral("Indirizzo di residenza"), 300, false},
        {QStringLiteral("Comune di residenza"), 250, true},
        {QStringLiteral("CAP"), 180, false},
        {QStringLiteral("Tel. casa"), 250, false},
        {QStringLiteral("Tel. ufficio"), 250, false},
        {QStringLiteral("Tel. cellulare"), 250, false},
        {QStringLiteral("Indirizzo PEC"), 250, false},
        {QStringLiteral("E-mail"), 250, false},
        {QStringLiteral("Codice fiscale"), 250, false},
        {QStringLiteral("Partita IVA"), 250, true},
        {QStringLiteral("Carta di credito n."), 300, false},
        {QStringLiteral("IBAN"), 300, true},
        {QStringLiteral("Tipo patente"), 200, true},
        {QStringLiteral("Numero patente"), 200, true},
        {QStringLiteral("Ente rilascio"), 250, false},
        {QStringLiteral("Data rilascio"), 200, true},
        {QStringLiteral("Data scadenza"), 200, false},
        {QStringLiteral("Conducente supplementare"), 300, false},
        {QStringLiteral("Questioni in sospeso"), 300, true},
        {QStringLiteral("Note"), 300, true},
        {QStringLiteral("Codice Destinatario"), 200, true},
    };
    s.guideTitle = QStringLiteral("Esportazione archivio clienti in Excel");
    s.guideText = QStringLiteral(
        "Il comando di esportazione trasferisce tutte le schede dell'archivio clienti in un foglio di lavoro di "
        "Microsoft Excel, che potrà essere aperto con qualsiasi programma in grado di leggere i file in formato XLS."
        "\r\n\r\n"
        "Nella finestra con la griglia dei dati è sufficiente fare clic sull'icona di Excel per creare subito il "
        "file; rispondendo Sì alla domanda che segue, il file viene aperto."
        "\r\n\r\n"
        "Il file potrà quindi essere salvato con qualsiasi nome.");
    return s;
}

// Two columns merge fields with a space. Cognome "Rossi" and Nome "Mario" give "Rossi Mario", and
// ComuneRes "Torino" with ProvRes "TO" gives "Torino TO". This is why there is no separate
// province column.
QStringList TfrmExpClienti::riga(const ClienteRecord &r)
{
    return {
        r.Cognome.get() + QLatin1Char(' ') + r.Nome.get(),
        r.Ditta.get(),
        r.Sesso.get(),
        r.Recapito.get(),
        r.IndirizzoRes.get(),
        r.ComuneRes.get() + QLatin1Char(' ') + r.ProvRes.get(),
        r.CapRes.get(),
        r.TelCasa.get(),
        r.TelUff.get(),
        r.TelCel.get(),
        r.Pec.get(),
        r.Email.get(),
        r.CodFisc.get(),
        r.PartitaIva.get(),
        r.Carta.get(),
        r.Iban.get(),
        r.TipoPat.get(),
        r.NumPat.get(),
        r.EnteRil.get(),
        r.DataRil.get(),
        r.DataSca.get(),
        r.Conducente.get(),
        r.Questioni.get(),
        r.Note.get(),
        r.CodiceDest.get(),
    };
}

TfrmExpClienti::TfrmExpClienti(QWidget *owner)
    : ArchiveExportDialog(owner, QStringLiteral("frmExpClienti"), QStringLiteral(" Esporta archivio clienti in Excel"),
                          impostazioni())
{
    // Both members are set after the base constructor has run. riga is static, so it can be stored
    // in rowOf without a captured object.
    archivePath = clienti::archivePath;
    rowOf = riga;
}

void TfrmExpClienti::apri(QWidget *owner)
{
    // The unique_ptr keeps the dialog alive while execModal runs, then deletes it when apri
    // returns.
    auto dlg = std::make_unique<TfrmExpClienti>(owner);
    platform::execModal(dlg.get());
}
