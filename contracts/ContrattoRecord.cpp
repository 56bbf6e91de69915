/*
 * Maps a contract record to the editor's controls through one table of fields, and gives
 * one-action access to a year's contract file. campi() builds the table once, in file order.
 * valori and imposta depend on that order, because they match values to fields by position. The
 * file functions each open a TypedRecordFile for a single call and return false if the open or the
 * action fails.
 */
#include "contracts/ContrattoRecord.h"

#include "common/YearlyFile.h"

namespace contratti {

QString archivePath(const QString &year)
{
    return yearly::yearFilePath(year, extension());
}

const std::vector<Campo> &campi()
{
// Stringizes the member name and takes the offset and the capacity from the member's type. The two
// lambdas capture nothing, so they convert to the plain function pointers that Campo stores.
#define CAMPO(nome, controllo)                                                                    \
    Campo                                                                                         \
    {                                                                                             \
        #nome, controllo, offsetof(ContrattoRecord, nome), decltype(ContrattoRecord::nome)::capacity, \
            [](const ContrattoRecord &r) { return r.nome.get(); },                               \
            [](ContrattoRecord &r, const QString &v) { r.nome.set(v); }                           \
    }
    // This is a function-local static, so it is built on the first call and shared after that. Its
    // order must be the record's member order, because valori and imposta index it by position.
    static const std::vector<Campo> tabella = {
        CAMPO(Ditta, "txtDitta"),
        CAMPO(NumContratto, "txtNumContratto"),
        CAMPO(Data, "txtData"),
        CAMPO(Luogo, "txtLuogo"),
        CAMPO(Cliente, "txtCliente"),
        CAMPO(Sesso, "txtSesso"),
        CAMPO(IndirizzoRes, "txtIndirizzoRes"),
        CAMPO(ComuneRes, "txtComuneRes"),
        CAMPO(ProvRes, "txtProvRes"),
        CAMPO(CapRes, "txtCapRes"),
        CAMPO(CodFisc, "txtCodFisc"),
        CAMPO(Recapito, "txtRecapito"),
        CAMPO(DataNasc, "txtDataNasc"),
        CAMPO(ComuneNasc, "txtComuneNasc"),
        CAMPO(ProvNasc, "txtProvNasc"),
        CAMPO(TipoPat, "txtTipoPat"),
        CAMPO(NumPat, "txtNumPat"),
        CAMPO(EnteRil, "txtEnteRil"),
        CAMPO(DataRil, "txtDataRil"),
        CAMPO(DataSca, "txtDataSca"),
        CAMPO(Conducente, "txtConducente"),
        CAMPO(Veicolo, "txtVeicolo"),
        CAMPO(Marca, "txtMarca"),
        CAMPO(Colore, "txtColore"),
        CAMPO(Alimentazione, "txtAlimentazione"),
        CAMPO(Targa, "txtTarga"),
        CAMPO(Posti, "txtPosti"),
        CAMPO(Accessori, "txtImpianti"),
        CAMPO(Tariffa, "txtTariffa"),
        CAMPO(Conteggio, "txtConteggio"),
        CAMPO(Eccedenza, "txtEccedenza"),
        CAMPO(Importo, "txtImporto"),
        CAMPO(Totale, "txtTotale"),
        CAMPO(DataInizio, "txtDataInizio"),
        CAMPO(OraInizio, "txtOraInizio"),
        CAMPO(SedeRit, "txtSedeRit"),
        CAMPO(DataFine, "txtDataFine"),
        CAMPO(OraFine, "txtOraFine"),
        CAMPO(SedeRic, "txtSedeRic"),
        CAMPO(TotGiorni, "txtTotGiorni"),
        CAMPO(Livello, "txtLivello"),
        CAMPO(KmParte, "txtKmParte"),
        CAMPO(KmRientro, "txtKmRientro"),
        CAMPO(Cauzione, "txtCauzione"),
        CAMPO(Difetti, "txtDifetti"),
        CAMPO(Pagamento, "txtPagamento"),
        CAMPO(Foro, "txtForo"),
        CAMPO(Assicurazioni, "txtAssicurazioni"),
        CAMPO(Privacy, "txtPrivacy"),
        CAMPO(Note, "txtNote"),
        CAMPO(Saldato, "chkDaSaldare"),
        CAMPO(File01, "lblFile01"),
        CAMPO(File02, "lblFile02"),
        CAMPO(File03, "lblFile03"),
        CAMPO(Desc01, "lblDesc01"),
        CAMPO(Desc02, "lblDesc02"),
        CAMPO(Desc03, "lblDesc03"),
    };
#undef CAMPO
    return tabella;
}

const Campo *campo(const QString &nome)
{
    // This is a linear search over the table. It compares with the member name, not with the
    // control name: "Accessori" is found, but "txtImpianti" is not. The comparison is
    // case-sensitive.
    for (const Campo &c : campi())
        if (QLatin1StringView(c.nome) == nome)
            return &c;
    return nullptr;
}

QStringList valori(const ContrattoRecord &rec)
{
    QStringList out;
    // The size is known in advance, so the list never grows while it is filled.
    out.reserve(int(campi().size()));
    for (const Campo &c : campi())
        out << c.leggi(rec);
    return out;
}

void imposta(ContrattoRecord &rec, const QStringList &valori)
{
    const std::vector<Campo> &t = campi();
    // Stops at the shorter of the two. With 10 values, only Ditta through CapRes change and the
    // other fields keep their bytes. Values beyond 57 are ignored.
    for (std::size_t i = 0; i < t.size() && i < std::size_t(valori.size()); ++i)
        t[i].scrivi(rec, valori[qsizetype(i)]);
}

bool conta(const QString &path, qint64 &count)
{
    TypedRecordFile<ContrattoRecord> f(path);
    if (!f.open())
        return false;
    count = f.count();
    // A negative count from the file counts as a failure, even though the open succeeded.
    return count >= 0;
}

bool leggi(const QString &path, qint64 k, ContrattoRecord &rec)
{
    TypedRecordFile<ContrattoRecord> f(path);
    // The read is not attempted when the open fails.
    return f.open() && f.read(k, rec);
}

bool sovrascrivi(const QString &path, qint64 k, const ContrattoRecord &rec)
{
    TypedRecordFile<ContrattoRecord> f(path);
    return f.open() && f.overwrite(k, rec);
}

bool aggiungi(const QString &path, const ContrattoRecord &rec, qint64 &numero)
{
    TypedRecordFile<ContrattoRecord> f(path);
    // The record number is passed to append by pointer, so it fills `numero` directly.
    return f.open() && f.append(rec, &numero);
}

} // namespace contratti
