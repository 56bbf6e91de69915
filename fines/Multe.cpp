/*
 * Moves a fine between the record and an array of 46 texts indexed like MultaRecord's field table,
 * and checks that array before a save. It also formats a record for the pending-appeals list and
 * for the Excel export. valori and record both go through valore and setValore, so a round trip
 * changes values only by trimming and cutting.
 */
#include "fines/Multe.h"

#include "common/ListLines.h"
#include "common/Text.h"

namespace multe {

Valori valori(const MultaRecord &r)
{
    Valori v;
    for (int i = 0; i < kCampi; ++i)
        v[std::size_t(i)] = valore(r, i);
    return v;
}

MultaRecord record(const Valori &v)
{
    // Value-initialised, so no byte of the record is left indeterminate before the 46 fields are
    // set.
    MultaRecord r{};
    for (int i = 0; i < kCampi; ++i)
        setValore(r, i, v[std::size_t(i)]);
    return r;
}

QString valore(const Valori &v, const char *nome)
{
    const int i = indiceCampo(QLatin1String(nome));
    // An unknown name gives an empty text, which the required-field loop treats as missing.
    return i < 0 ? QString() : v[std::size_t(i)];
}

ControlloSalva controllaSalva(const Valori &v)
{
    static const struct
    {
        const char *campo;
        const char *messaggio;
    } controlli[] = {
        {"Ditta", "Attenzione: per salvare la scheda è necessario indicare il nome della ditta di noleggio."},
        {"NumVerb", "Attenzione: per salvare la scheda è necessario indicare il numero di verbale."},
        {"DataVerb", "Attenzione: per salvare la scheda è necessario indicare il numero la data del verbale."},
        {"EnteVerb", "Attenzione: per salvare la scheda è necessario indicare l'Ente che ha emesso il verbale."},
        {"CittaVerb",
         "Attenzione: per salvare la scheda è necessario indicare la città dell'Ente che ha emesso il verbale."},
        {"Cliente", "Attenzione: per salvare la scheda è necessario indicare il nome del Cliente."},
        {"Infrazione",
         "Attenzione: per salvare la scheda è necessario indicare l'infrazione commessa dal Cliente."},
    };
    // Checks run in table order and the first blank field wins. With both Ditta and Cliente empty,
    // the message asks for the company and names txtDitta. The amount is checked only once all
    // seven required fields are filled: "12345678901", eleven characters against a capacity of 10,
    // is refused, while ten characters pass.
    for (const auto &c : controlli)
        if (text::trim(valore(v, c.campo)).isEmpty())
            return {QString::fromUtf8(c.messaggio),
                    QString::fromLatin1(campo(indiceCampo(QLatin1String(c.campo))).controllo)};
    // An amount is never cut to fit its field: normalising a long typed
    // number ("9999999999" -> "9999999999,00") must not store another amount.
    if (text::trim(valore(v, "Importo")).size() > campo(indiceCampo(QStringLiteral("Importo"))).capacita)
        return {QStringLiteral("Attenzione: l'importo della sanzione è troppo lungo per essere salvato in archivio."),
                QStringLiteral("txtImporto")};
    // An empty result means every check passed.
    return {};
}

QString lineaMulta(const MultaRecord &r)
{
    // Fixed-width columns keep the list aligned: infraction 35, article 15, client 25, then report
    // number and date in 25, with the outcome taking the rest. For example, number "A7" with an
    // empty date gives "A7 del " padded with blanks to 25.
    return lists::ListLine()
        .col(r.Infrazione, 35)
        .label(QStringLiteral("  Art. "))
        .col(r.Articolo, 15)
        .label(QStringLiteral("  Cl. "))
        .col(r.Cliente, 25)
        .label(QStringLiteral("  Verb. n. "))
        // Number and date share one column, cut as a whole (not trimmed: an
        // empty number leaves " del " in place).
        .label(Sinistra(r.NumVerb.get() + QStringLiteral(" del ") + r.DataVerb.get() + QString(25, u' '), 25))
        .label(QStringLiteral("  Esito: "))
        .rest(r.Esito)
        .text();
}

bool inSospeso(const MultaRecord &r)
{
    // Pending only when the flag equals flag::yes(); any other stored value counts as not pending.
    return r.Sospeso.get() == flag::yes();
}

std::vector<excel::Column> colonneEsportazione()
{
    // The 25 headers follow the order of the 25 values in valoriEsportazione, and the widths are
    // passed on unchanged. The start and the end of the rental take one column each.
    const std::pair<const char *, int> colonne[] = {
        {"Verbale n.", 200},          {"Data verbale", 200},         {"Ente emittente", 250},
        {"Città", 250},               {"Agente accertatore", 250},   {"Data notifica", 200},
        {"Importo sanzione", 200},    {"Proprietario veicolo", 250}, {"Cliente responsabile", 250},
        {"Codice fiscale", 200},      {"Telefono", 200},             {"Contratto n.", 200},
        {"Data contratto", 200},      {"Inizio noleggio", 250},      {"Fine noleggio", 250},
        {"Tipo veicolo", 250},        {"Marca e modello", 280},      {"Colore", 250},
        {"Targa", 200},               {"Infrazione", 250},           {"Articolo violato", 200},
        {"Data infrazione", 200},     {"Ora infrazione", 200},       {"Esito ricorso", 250},
        {"Data ricorso", 200},
    };
    std::vector<excel::Column> out;
    for (const auto &[header, width] : colonne)
        out.push_back({QString::fromUtf8(header), width});
    return out;
}

QStringList valoriEsportazione(const MultaRecord &r)
{
    // The rental's start and end join date and time in one cell; the file
    // trims the cell as a whole.
    auto dataOra = [](const auto &data, const auto &ora) {
        // With both parts empty, the cell reads "Data:  - Ora: " before the file trims it.
        return QStringLiteral("Data: ") + data.get() + QStringLiteral(" - Ora: ") + ora.get();
    };
    return {r.NumVerb.get(),      r.DataVerb.get(),
            r.EnteVerb.get(),     r.CittaVerb.get(),
            r.Agente.get(),       r.DataNot.get(),
            r.Importo.get(),      r.Proprietario.get(),
            r.Cliente.get(),      r.CodFisc.get(),
            r.Recapito.get(),     r.NumContratto.get(),
            r.DataContratto.get(), dataOra(r.DataInizio, r.OraInizio),
            dataOra(r.DataFine, r.OraFine), r.Veicolo.get(),
            r.Marca.get(),        r.Colore.get(),
            r.Targa.get(),        r.Infrazione.get(),
            r.Articolo.get(),     r.DataInf.get(),
            r.OraInf.get(),       r.Esito.get(),
            r.Data.get()};
}

} // namespace multe
