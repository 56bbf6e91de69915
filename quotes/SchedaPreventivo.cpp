/*
 * Maps between a PreventivoRecord and the editor's texts through two tables built by macros:
 * campi() for the single fields and colonne() for the six text columns of the item lines. Each
 * entry pairs a control name and the member's FixedText capacity with captureless accessor
 * lambdas, so fromRecord and toRecord only walk the tables by index. The Campo and Colonna enums
 * must therefore list their members in the same order as the table entries. The exemption flags
 * and the on-hold flag sit outside the tables and are converted separately in both directions.
 */
#include "quotes/SchedaPreventivo.h"

namespace preventivi {

// The capacity is read from the member's own FixedText type, so it follows the record layout;
// captureless lambdas convert to DescrizioneCampo's plain function pointers.
#define CAMPO(field, control)                                                                                 \
    DescrizioneCampo                                                                                          \
    {                                                                                                         \
        control, decltype(PreventivoRecord::field)::capacity,                                                 \
            [](const PreventivoRecord &r) { return r.field.get(); },                                          \
            [](PreventivoRecord &r, const QString &v) { r.field.set(v); }                                     \
    }

// Entries follow the Campo enum, so campi()[cData] must describe Data. Several control names
// differ from their fields (Classe in memMarca, Posti in memTarga, TotPreventivo in
// txtTotFattura), so controls must be found through this table rather than from the field names.
const std::array<DescrizioneCampo, kCampi> &campi()
{
    static const std::array<DescrizioneCampo, kCampi> table = {
        CAMPO(NumPreventivo, "txtNumFatt"),
        CAMPO(Data, "txtData"),
        CAMPO(Ditta, "txtDitta"),
        CAMPO(ViaDitta, "txtViaDitta"),
        CAMPO(CapDitta, "txtCapDitta"),
        CAMPO(CittaDitta, "txtCittaDitta"),
        CAMPO(ProvDitta, "txtProvDitta"),
        CAMPO(IvaDitta, "txtIvaDitta"),
        CAMPO(CodFiscDitta, "txtCodFiscDitta"),
        CAMPO(Libero01, "txtLibero01"),
        CAMPO(Libero02, "txtLibero02"),
        CAMPO(Cliente, "txtCliente"),
        CAMPO(ViaCliente, "txtViaCliente"),
        CAMPO(CapCliente, "txtCapCliente"),
        CAMPO(CittaCliente, "txtCittaCliente"),
        CAMPO(ProvCliente, "txtProvCliente"),
        CAMPO(IvaCliente, "txtIvaCliente"),
        CAMPO(CodFiscCliente, "txtCodFiscCliente"),
        CAMPO(Riferimenti, "txtRiferimenti"),
        CAMPO(Pagamento, "txtPagamento"),
        CAMPO(Banca, "txtBanca"),
        CAMPO(Iban, "txtIban"),
        CAMPO(Veicolo, "memVeicolo"),
        CAMPO(Classe, "memMarca"),
        CAMPO(Ritiro, "memColore"),
        CAMPO(Riconsegna, "memImmatricolazione"),
        CAMPO(Alimentazione, "memAlimentazione"),
        CAMPO(Posti, "memTarga"),
        CAMPO(TotImponibile, "txtTotImponibile"),
        CAMPO(PercIva, "txtPercIva"),
        CAMPO(TotImposta, "txtTotImposta"),
        CAMPO(TotIva, "txtTotIva"),
        CAMPO(TotEsente, "txtTotEsente"),
        CAMPO(TotPreventivo, "txtTotFattura"),
        CAMPO(Note, "txtNote"),
    };
    return table;
}
#undef CAMPO

// remove_extent_t strips the [kRighePreventivo] array to reach the element's FixedText type and
// its capacity; the accessors take the 0-based line index.
#define COLONNA(field, prefix)                                                                                \
    DescrizioneColonna                                                                                        \
    {                                                                                                         \
        prefix, std::remove_extent_t<decltype(PreventivoRecord::field)>::capacity,                            \
            [](const PreventivoRecord &r, int i) { return r.field[i].get(); },                                \
            [](PreventivoRecord &r, int i, const QString &v) { r.field[i].set(v); }                           \
    }

const std::array<DescrizioneColonna, kColonne> &colonne()
{
    // Entries follow the Colonna enum order, which matches the record's column order.
    static const std::array<DescrizioneColonna, kColonne> table = {
        COLONNA(Quant, "txtQuant"),   COLONNA(TipoTariffa, "txtCodice"), COLONNA(Desc, "txtDesc"),
        COLONNA(Prezzo, "txtPrezzo"), COLONNA(PercSconto, "txtPercSconto"), COLONNA(Importo, "txtImporto"),
    };
    return table;
}
#undef COLONNA

// The 0-based line index becomes a 1-based, two-digit suffix: "txtQuant" with 0 gives
// "txtQuant01", with 29 "txtQuant30". rightJustified only pads, so an index of 99 or more yields
// three digits.
QString nomeRiga(const char *prefisso, int riga)
{
    return QString::fromLatin1(prefisso) + QString::number(riga + 1).rightJustified(2, u'0');
}

// Every text value is read through the table getters; each flag goes through flag::load, which may
// leave it unknown.
PreventivoTesti fromRecord(const PreventivoRecord &rec)
{
    PreventivoTesti t;
    for (int i = 0; i < kCampi; ++i)
        t.campo[std::size_t(i)] = campi()[std::size_t(i)].leggi(rec);
    for (int r = 0; r < kRighePreventivo; ++r) {
        RigaTesti &riga = t.riga[std::size_t(r)];
        for (int c = 0; c < kColonne; ++c)
            riga.testo[std::size_t(c)] = colonne()[std::size_t(c)].leggi(rec, r);
        riga.esente = flag::load(rec.Es[r]);
    }
    t.sospeso = flag::load(rec.Sospeso);
    return t;
}

PreventivoRecord toRecord(const PreventivoTesti &t)
{
    // The record is value-initialised before any field is set.
    PreventivoRecord rec{};
    for (int i = 0; i < kCampi; ++i)
        campi()[std::size_t(i)].scrivi(rec, t.campo[std::size_t(i)]);
    for (int r = 0; r < kRighePreventivo; ++r) {
        const RigaTesti &riga = t.riga[std::size_t(r)];
        for (int c = 0; c < kColonne; ++c)
            colonne()[std::size_t(c)].scrivi(rec, r, riga.testo[std::size_t(c)]);
        // value_or(false) stores an unknown flag the same as an unticked one, so a record read and
        // saved again loses the unknown state.
        flag::store(rec.Es[r], riga.esente.value_or(false));
    }
    flag::store(rec.Sospeso, t.sospeso.value_or(false));
    return rec;
}

} // namespace preventivi
