/*
 * Builds the single line that lists of contracts show and finds again the record behind a chosen
 * line. The filler lineaContratto is the only definition of that line. The string form, the record
 * lookup and the income summary all go through it, so a chosen line can be checked against a fresh
 * rebuild of the same record.
 */
#include "contracts/ListaContratti.h"

#include "common/Text.h"

namespace contratti {

void lineaContratto(const ContrattoRecord &r, lists::ListLine &l)
{
    // The number and the date form one column; only the pieces are trimmed,
    // so a contract without a number still shows " del " and its date.
    static const QString totale = QStringLiteral("  Tot. € ");
    // The number and the date share one column of width 25, joined by " del ". Only the total at
    // the end is not cut to a width.
    l.label("N. ")
        .pair(r.NumContratto, " del ", r.Data, 25)
        .label("  ")
        .col(r.Cliente, 30)
        .label("  CF: ")
        .col(r.CodFisc, 16)
        .label("  DAL: ")
        .col(r.DataInizio, 10)
        .label("  AL: ")
        .col(r.DataFine, 10)
        .label("  Targa: ")
        .col(r.Targa, 12)
        .label(totale)
        .rest(r.Totale);
}

QString lineaContratto(const ContrattoRecord &r)
{
    // lineText runs the same filler on a fresh line and returns its text, so this string matches a
    // line in any list.
    return lists::lineText([&](lists::ListLine &l) { lineaContratto(r, l); });
}

bool contrattoDellaLinea(const QString &path, qint64 k, const QString &linea, ContrattoRecord &rec)
{
    // recordOfLine rebuilds the line of record k with this same filler and compares it with the
    // chosen text. If it used another layout, no line would ever match.
    const lists::LineOf<ContrattoRecord> linee = [](const ContrattoRecord &r, lists::ListLine &l) { lineaContratto(r, l); };
    return lists::recordOfLine<ContrattoRecord>(path, k, linea, linee, rec);
}

const std::vector<lists::FieldOf<ContrattoRecord>> &campiRicerca()
{
    using R = const ContrattoRecord &;
    // The position in this vector is the index of the search criterion, so the order must follow
    // the search window's criteria.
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
