/*
 * Maps the 46 fields of MultaRecord to indexes, names, editor controls and capacities, and reads
 * or writes a field by its index. perCampo visits the fields in record order, and kTabella lists
 * them in the same order. Index i therefore means the same field in both.
 */
#include "fines/MultaRecord.h"

#include "platform/ProgramFolder.h"

#include <array>

namespace multe {

QString archivePath()
{
    return platform::programFile(QStringLiteral("Multe.pro"));
}

namespace {

// Calls f(i, field) for the fields in record order.
template <typename R, typename F>
void perCampo(R &r, F &&f)
{
    // i counts the calls, so the field passed as number 39 is Sospeso, the one YesNoFlag; the rest
    // are FixedText of various sizes, which is why g is a generic lambda. Templating R lets const
    // and non-const records share this one order.
    int i = 0;
    auto g = [&](auto &field) { f(i++, field); };
    g(r.Ditta); g(r.NomeCont); g(r.TelCont); g(r.NumVerb); g(r.DataVerb); g(r.EnteVerb); g(r.CittaVerb);
    g(r.Agente); g(r.DataNot); g(r.Importo); g(r.Proprietario); g(r.Cliente); g(r.IndirizzoRes);
    g(r.ComuneRes); g(r.ProvRes); g(r.CapRes); g(r.CodFisc); g(r.Recapito); g(r.DataNasc); g(r.ComuneNasc);
    g(r.ProvNasc); g(r.NumContratto); g(r.DataContratto); g(r.DataInizio); g(r.OraInizio); g(r.DataFine);
    g(r.OraFine); g(r.Veicolo); g(r.Marca); g(r.Colore); g(r.Targa); g(r.Infrazione); g(r.Articolo);
    g(r.DataInf); g(r.OraInf); g(r.Esito); g(r.Luogo); g(r.Data); g(r.Firma); g(r.Sospeso);
    g(r.File01); g(r.File02); g(r.File03); g(r.Desc01); g(r.Desc02); g(r.Desc03);
}

// Must list the fields in perCampo's order. The capacities of the text fields repeat their
// FixedText sizes, and Colore is shown in txtModello.
const std::array<Campo, kCampi> kTabella = {{
    {"Ditta", "txtDitta", 250},           {"NomeCont", "txtNomeCont", 50},
    {"TelCont", "txtTelCont", 50},        {"NumVerb", "txtNumVerb", 50},
    {"DataVerb", "txtDataVerb", 10},      {"EnteVerb", "txtEnteVerb", 50},
    {"CittaVerb", "txtCittaVerb", 50},    {"Agente", "txtAgente", 50},
    {"DataNot", "txtDataNot", 10},        {"Importo", "txtImporto", 10},
    {"Proprietario", "txtProprietario", 250}, {"Cliente", "txtCliente", 50},
    {"IndirizzoRes", "txtIndirizzoRes", 50}, {"ComuneRes", "txtComuneRes", 50},
    {"ProvRes", "txtProvRes", 2},         {"CapRes", "txtCapRes", 5},
    {"CodFisc", "txtCodFisc", 16},        {"Recapito", "txtRecapito", 50},
    {"DataNasc", "txtDataNasc", 30},      {"ComuneNasc", "txtComuneNasc", 50},
    {"ProvNasc", "txtProvNasc", 2},       {"NumContratto", "txtNumContratto", 50},
    {"DataContratto", "txtDataContratto", 10}, {"DataInizio", "txtDataInizio", 10},
    {"OraInizio", "txtOraInizio", 5},     {"DataFine", "txtDataFine", 10},
    {"OraFine", "txtOraFine", 5},         {"Veicolo", "txtVeicolo", 50},
    {"Marca", "txtMarca", 50},            {"Colore", "txtModello", 50},
    {"Targa", "txtTarga", 30},            {"Infrazione", "txtInfrazione", 250},
    {"Articolo", "txtArticolo", 50},      {"DataInf", "txtDataInf", 10},
    {"OraInf", "txtOraInf", 5},           {"Esito", "txtEsito", 50},
    {"Luogo", "txtLuogo", 50},            {"Data", "txtData", 10},
    {"Firma", "txtFirma", 50},            {"Sospeso", "chkSospeso", 2},
    {"File01", "lblFile01", 250},         {"File02", "lblFile02", 250},
    {"File03", "lblFile03", 250},         {"Desc01", "lblDesc01", 250},
    {"Desc02", "lblDesc02", 250},         {"Desc03", "lblDesc03", 250},
}};

} // namespace

const Campo &campo(int i)
{
    return kTabella[std::size_t(i)];
}

int indiceCampo(const QString &nome)
{
    // Exact, case-sensitive match on the field name, not on the control: "Colore" gives 29,
    // "txtModello" gives -1.
    for (int i = 0; i < kCampi; ++i)
        if (nome == QLatin1String(kTabella[std::size_t(i)].nome))
            return i;
    return -1;
}

QString valore(const MultaRecord &r, int i)
{
    QString out;
    // Walks all 46 fields to find one, so reading every field costs 46 x 46 visits; an i outside
    // 0..45 leaves out empty.
    perCampo(r, [&](int j, const auto &f) {
        if (j == i)
            out = f.get();
    });
    return out;
}

void setValore(MultaRecord &r, int i, const QString &value)
{
    // Same walk; an i outside 0..45 changes nothing.
    perCampo(r, [&](int j, auto &f) {
        if (j == i)
            f.set(value);
    });
}

} // namespace multe
