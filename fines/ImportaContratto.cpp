/*
 * Copies the part of a rental contract that a fine needs, pairing each fine-editor box name with
 * the text of a contract field.
 */
#include "fines/ImportaContratto.h"

namespace multe {

std::vector<std::pair<QString, QString>> valoriDaContratto(const ContrattoRecord &c)
{
    // Twenty pairs. The box names are the fine editor's controls, so the contract's Colore lands
    // in txtModello and its Data in txtDataContratto. Each value is taken as get() returns it, and
    // an empty contract field still yields its pair.
    return {
        {QStringLiteral("txtNumContratto"), c.NumContratto.get()},
        {QStringLiteral("txtDataContratto"), c.Data.get()},
        {QStringLiteral("txtDataInizio"), c.DataInizio.get()},
        {QStringLiteral("txtOraInizio"), c.OraInizio.get()},
        {QStringLiteral("txtDataFine"), c.DataFine.get()},
        {QStringLiteral("txtOraFine"), c.OraFine.get()},
        {QStringLiteral("txtVeicolo"), c.Veicolo.get()},
        {QStringLiteral("txtMarca"), c.Marca.get()},
        {QStringLiteral("txtModello"), c.Colore.get()},
        {QStringLiteral("txtTarga"), c.Targa.get()},
        {QStringLiteral("txtCliente"), c.Cliente.get()},
        {QStringLiteral("txtCodFisc"), c.CodFisc.get()},
        {QStringLiteral("txtRecapito"), c.Recapito.get()},
        {QStringLiteral("txtIndirizzoRes"), c.IndirizzoRes.get()},
        {QStringLiteral("txtComuneRes"), c.ComuneRes.get()},
        {QStringLiteral("txtProvRes"), c.ProvRes.get()},
        {QStringLiteral("txtCapRes"), c.CapRes.get()},
        {QStringLiteral("txtDataNasc"), c.DataNasc.get()},
        {QStringLiteral("txtComuneNasc"), c.ComuneNasc.get()},
        {QStringLiteral("txtProvNasc"), c.ProvNasc.get()},
    };
}

} // namespace multe
