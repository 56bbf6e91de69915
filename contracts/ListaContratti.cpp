#include "contracts/ListaContratti.h"

#include "common/Text.h"

namespace contratti {

QString lineaContratto(const ContrattoRecord &r)
{
    // The number and the date form one column; only the pieces are trimmed,
    // so a contract without a number still shows " del " and its date.
    const QString numeroData = r.NumContratto.get() + QStringLiteral(" del ") + r.Data.get();
    return lists::ListLine()
        .label(QStringLiteral("N. "))
        .label(Sinistra(numeroData + QString(25, u' '), 25))
        .label(QStringLiteral("  "))
        .col(r.Cliente, 30)
        .label(QStringLiteral("  CF: "))
        .col(r.CodFisc, 16)
        .label(QStringLiteral("  DAL: "))
        .col(r.DataInizio, 10)
        .label(QStringLiteral("  AL: "))
        .col(r.DataFine, 10)
        .label(QStringLiteral("  Targa: "))
        .col(r.Targa, 12)
        .label(QStringLiteral("  Tot. € "))
        .rest(r.Totale)
        .text();
}

bool contrattoDellaLinea(const QString &path, qint64 k, const QString &linea, ContrattoRecord &rec)
{
    return lists::recordOfLine<ContrattoRecord>(path, k, linea, lineaContratto, rec);
}

const std::vector<lists::FieldOf<ContrattoRecord>> &campiRicerca()
{
    using R = const ContrattoRecord &;
    static const std::vector<lists::FieldOf<ContrattoRecord>> campi = {
        [](R r) { return lists::stored(r.NumContratto); }, [](R r) { return lists::stored(r.Data); },
        [](R r) { return lists::stored(r.Cliente); },      [](R r) { return lists::stored(r.CodFisc); },
        [](R r) { return lists::stored(r.Conducente); },   [](R r) { return lists::stored(r.Tariffa); },
        [](R r) { return lists::stored(r.Marca); },        [](R r) { return lists::stored(r.Targa); },
        [](R r) { return lists::stored(r.Difetti); },      [](R r) { return lists::stored(r.Note); },
    };
    return campi;
}

} // namespace contratti
