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
    return {
        {QStringLiteral("Contratto n."), 160},
        {QStringLiteral("Data stipula"), 120},
        {QStringLiteral("Cognome e nome cliente"), 250},
        {QStringLiteral("Via e numero civico"), 250},
        {QStringLiteral("Comune di residenza"), 250},
        {QStringLiteral("Codice fiscale"), 150},
        {QStringLiteral("Telefono"), 200},
        {QStringLiteral("Conducente supplementare"), 250},
        {QStringLiteral("Tipologia tariffa"), 250},
        {QStringLiteral("Criterio conteggio"), 300},
        {QStringLiteral("Calcolo eccedenza"), 300},
        {QStringLiteral("Imp. totale"), 180},
        {QStringLiteral("Marca e modello veicolo"), 250},
        {QStringLiteral("Targa"), 150},
        {QStringLiteral("Inizio noleggio"), 280},
        {QStringLiteral("Sede ritiro"), 250},
        {QStringLiteral("Fine noleggio"), 280},
        {QStringLiteral("Sede riconsegna"), 250},
        {QStringLiteral("Tot. giorni"), 150},
        {QStringLiteral("Livello carburante"), 150, true},
        {QStringLiteral("Km partenza"), 150, true},
        {QStringLiteral("Km rientro"), 150, true},
        {QStringLiteral("Imp. cauzione"), 150, true},
        {QStringLiteral("Difetti veicolo al rientro"), 300, true},
        {QStringLiteral("Note"), 300, true},
    };
}

QStringList valoriEsportazione(const ContrattoRecord &r)
{
    const auto dataOra = [](const QString &data, const QString &ora) {
        return text::trim(QStringLiteral("Data: ") + data + QStringLiteral(" Ora: ") + ora);
    };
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
