/*
 * Builds the name and value pairs that fill the contract editor's controls from a chosen customer,
 * vehicle or tariff record. Each function reads the record's fields through get() and pairs each
 * one with the name of the control it goes to. Only txtCliente and txtMarca join two fields; every
 * other control takes one field unchanged.
 */
#include "contracts/Consegne.h"

namespace contratti {

Valori valoriCliente(const ClienteRecord &r)
{
    // txtCliente is the surname, one space, then the name, so the value is never empty: two empty
    // parts still give a single space.
    return {
        {QStringLiteral("txtCliente"), r.Cognome.get() + u' ' + r.Nome.get()},
        {QStringLiteral("txtSesso"), r.Sesso.get()},
        {QStringLiteral("txtIndirizzoRes"), r.IndirizzoRes.get()},
        {QStringLiteral("txtComuneRes"), r.ComuneRes.get()},
        {QStringLiteral("txtProvRes"), r.ProvRes.get()},
        {QStringLiteral("txtCapRes"), r.CapRes.get()},
        {QStringLiteral("txtCodFisc"), r.CodFisc.get()},
        {QStringLiteral("txtRecapito"), r.Recapito.get()},
        {QStringLiteral("txtDataNasc"), r.DataNasc.get()},
        {QStringLiteral("txtComuneNasc"), r.ComuneNasc.get()},
        {QStringLiteral("txtProvNasc"), r.ProvNasc.get()},
        {QStringLiteral("txtTipoPat"), r.TipoPat.get()},
        {QStringLiteral("txtNumPat"), r.NumPat.get()},
        {QStringLiteral("txtEnteRil"), r.EnteRil.get()},
        {QStringLiteral("txtDataRil"), r.DataRil.get()},
        {QStringLiteral("txtDataSca"), r.DataSca.get()},
        {QStringLiteral("txtConducente"), r.Conducente.get()},
    };
}

// The vehicle's Accessori goes to txtImpianti, the same control the contract record's Accessori
// field is read from and written to.
Valori valoriVeicolo(const AutomezzoRecord &r)
{
    return {
        {QStringLiteral("txtVeicolo"), r.Tipo.get()},
        {QStringLiteral("txtMarca"), r.Marca.get() + u' ' + r.Modello.get()},
        {QStringLiteral("txtColore"), r.Colore.get()},
        {QStringLiteral("txtAlimentazione"), r.Alimentazione.get()},
        {QStringLiteral("txtImpianti"), r.Accessori.get()},
        {QStringLiteral("txtTarga"), r.Targa.get()},
        {QStringLiteral("txtPosti"), r.Posti.get()},
    };
}

// txtTotale is not among these pairs, so choosing a tariff leaves the total as it was in the
// editor.
Valori valoriTariffa(const TariffaRecord &r)
{
    return {
        {QStringLiteral("txtTariffa"), r.Tariffa.get()},
        {QStringLiteral("txtConteggio"), r.Conteggio.get()},
        {QStringLiteral("txtEccedenza"), r.Eccedenza.get()},
        {QStringLiteral("txtImporto"), r.Importo.get()},
        {QStringLiteral("txtCauzione"), r.Cauzione.get()},
        {QStringLiteral("txtAssicurazioni"), r.Assicurazioni.get()},
    };
}

} // namespace contratti
