/*
 * Formats a quote as one line of the quotes list, finds a quote again from such a line, and lists
 * the fields that a search looks in. The same lineaPreventivo layout both builds the text and
 * matches a line to its record, so a change to it affects both.
 */
#include "quotes/ListaPreventivi.h"

#include "common/Text.h"

namespace preventivi {

void lineaPreventivo(const PreventivoRecord &r, lists::ListLine &l)
{
    // Number and date form one column: only the pieces are trimmed, so a
    // quote without a number still shows " del " and its date.
    const QString numeroData = r.NumPreventivo.get() + QStringLiteral(" del ") + r.Data.get();
    // Fixed widths keep the columns aligned from line to line. Number and date are padded with 25
    // spaces, so even a short value fills the width of 25 given to Sinistra.
    l.label("Prev. n. ")
        .label(Sinistra(numeroData + QString(25, u' '), 25))
        .label("  ")
        .col(r.Cliente, 35)
        .label("  P.I. ")
        .col(r.IvaCliente, 11)
        .label("  Rif. ")
        .col(r.Riferimenti, 35)
        .label("  Tot. € ")
        .rest(r.TotPreventivo);
}

QString lineaPreventivo(const PreventivoRecord &r)
{
    return lists::lineText([&](lists::ListLine &l) { lineaPreventivo(r, l); });
}

bool preventivoDellaLinea(const QString &path, qint64 k, const QString &linea, PreventivoRecord &rec)
{
    const lists::LineOf<PreventivoRecord> riga = [](const PreventivoRecord &r, lists::ListLine &l) {
        lineaPreventivo(r, l);
    };
    // Passes the path, k and the line to recordOfLine together with this same line builder, so
    // matching uses the exact layout of the displayed line.
    return lists::recordOfLine<PreventivoRecord>(path, k, linea, riga, rec);
}

const std::vector<lists::FieldOf<PreventivoRecord>> &campiRicerca()
{
    using R = const PreventivoRecord &;
    // Ten fields, built once and shared; each returns its field as stored.
    static const std::vector<lists::FieldOf<PreventivoRecord>> campi = {
        [](R r) { return lists::stored(r.NumPreventivo); },  [](R r) { return lists::stored(r.Data); },
        [](R r) { return lists::stored(r.Cliente); },        [](R r) { return lists::stored(r.ViaCliente); },
        [](R r) { return lists::stored(r.CittaCliente); },   [](R r) { return lists::stored(r.Pagamento); },
        [](R r) { return lists::stored(r.IvaCliente); },     [](R r) { return lists::stored(r.CodFiscCliente); },
        [](R r) { return lists::stored(r.Riferimenti); },    [](R r) { return lists::stored(r.Note); },
    };
    return campi;
}

bool inSospeso(const PreventivoRecord &r)
{
    // Only an exact match with flag::yes() counts as on hold; any other value, including an empty
    // one, does not.
    return r.Sospeso.get() == flag::yes();
}

} // namespace preventivi
