/*
 * Describes the yearly contract export: the file name, the sheet name, the columns and the values
 * of one contract. colonneEsportazione and valoriEsportazione agree by position, so the i-th value
 * lands under the i-th header. Changing one list without the other shifts every later column.
 */
#include "contracts/EsportazioneContratti.h"

#include "common/Text.h"

namespace contratti {

QString fileEsportazione()
{
    return QStringLiteral("Contratti_RVD.xls");
}

QString foglioEsportazione()
{
    return QStringLiteral("Riepilogo Contratti RVD");
}

std::vector<excel::Column> colonneEsportazione()
{
    // Header in the file, width in the file, width in the grid; the return
    // data and the notes accept typing in the grid.
    using excel::gridColumn;
    // Each entry gives the header, the width in the file and the width in the grid. A final true
    // lets the user type in that grid column. The order here is the order of the values in
    // valoriEsportazione.
    std::vector<excel::Column> c = {
        gridColumn("Contratto n.", 160, 160),
        gridColumn("Data stipula", 120, 120),
        gridColumn("Cognome e nome cliente", 250, 250),
        gridColumn("Via e numero civico", 250, 250),
        gridColumn("Comune di residenza", 250, 250),
        gridColumn("Codice fiscale", 150, 150),
        gridColumn("Telefono", 200, 150),
        gridColumn("Conducente supplementare", 250, 250),
        gridColumn("Tipologia tariffa", 250, 200),
        gridColumn("Criterio conteggio", 300, 300),
        gridColumn("Calcolo eccedenza", 300, 300),
        gridColumn("Imp. totale", 180, 150),
        gridColumn("Marca e modello veicolo", 250, 250),
        gridColumn("Targa", 150, 120),
        gridColumn("Inizio noleggio", 280, 280),
        gridColumn("Sede ritiro", 250, 250),
        gridColumn("Fine noleggio", 280, 280),
        gridColumn("Sede riconsegna", 250, 250),
        gridColumn("Tot. giorni", 150, 120),
        gridColumn("Livello carburante", 150, 150, true),
        gridColumn("Km partenza", 150, 150, true),
        gridColumn("Km rientro", 150, 150, true),
        gridColumn("Imp. cauzione", 150, 150, true),
        gridColumn("Difetti veicolo al rientro", 300, 300, true),
        gridColumn("Note", 300, 300, true),
    };
    // Index 11 is "Imp. totale". Only the grid shows the longer header; the file keeps the short
    // one.
    c[11].gridHeader = QStringLiteral("Importo totale"); // the file keeps the short title
    return c;
}

QStringList valoriEsportazione(const ContrattoRecord &r)
{
    // The date and time are joined first and trimmed afterwards. So a start with date "12/05/2024"
    // and no time gives "Data: 12/05/2024 Ora:", and the label text is always present.
    const auto dataOra = [](const QString &data, const QString &ora) {
        return text::trim(QStringLiteral("Data: ") + data + QStringLiteral(" Ora: ") + ora);
    };
    // Same order as the columns. The town and the province are joined by one blank and then
    // trimmed: "Roma" and "RM" give "Roma RM", and "Roma" with no province gives "Roma".
    return {
        r.NumContratto.get(),
        r.Data.get(),
        r.Cliente.get(),
        r.IndirizzoRes.get(),
        text::trim(r.ComuneRes.get() + u' ' + r.ProvRes.get()),
        r.CodFisc.get(),
        r.Recapito.get(),
        r.Conducente.get(),
        r.Tariffa.get(),
        r.Conteggio.get(),
        r.Eccedenza.get(),
        r.Totale.get(),
        r.Marca.get(),
        r.Targa.get(),
        dataOra(r.DataInizio.get(), r.OraInizio.get()),
        r.SedeRit.get(),
        dataOra(r.DataFine.get(), r.OraFine.get()),
        r.SedeRic.get(),
        r.TotGiorni.get(),
        r.Livello.get(),
        r.KmParte.get(),
        r.KmRientro.get(),
        r.Cauzione.get(),
        r.Difetti.get(),
        r.Note.get(),
    };
}

} // namespace contratti
