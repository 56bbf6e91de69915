/*
 * Turns a vehicle record into the fixed-column text lines of the vehicle list and the deadline
 * lists, and decides whether a deadline falls within the coming week. Each line has two overloads:
 * one appends columns to a caller's ListLine, and the other hands that same routine to
 * lists::lineText to get a QString. scadenza is the one place that maps a Scadenza to its
 * ten-character field, and campoScadenza, lineaScadenza and inScadenza all go through it.
 */
#include "fleet/ListeAutomezzi.h"

#include "common/Text.h"

namespace autoparco {

void lineaVeicolo(const AutomezzoRecord &r, lists::ListLine &l)
{
    l.col(r.Tipo, 20)
        .label("  ")
        .pair(r.Marca, r.Modello, 30)
        .label("  Targa: ")
        .col(r.Targa, 12)
        .label("  Titolare: ")
        .col(r.Proprietario, 30)
        .label("  Anno: ")
        .col(r.Anno, 10)
        .label("  Km: ")
        .rest(r.Chilometri);
}

QString lineaVeicolo(const AutomezzoRecord &r)
{
    return lists::lineText([&](lists::ListLine &l) { lineaVeicolo(r, l); });
}

const FixedText<10> &scadenza(const AutomezzoRecord &r, Scadenza s)
{
    switch (s) {
    case Scadenza::Revisione: return r.ScadRevisione;
    case Scadenza::Tagliando: return r.ScadTagliando;
    case Scadenza::Assicurazione: return r.ScadAssicurazione;
    // Bollo breaks out to the return below, which also catches any value outside the four
    // enumerators, so a field is returned in every case.
    case Scadenza::Bollo: break;
    }
    return r.ScadBollo;
}

QString campoScadenza(const AutomezzoRecord &r, Scadenza s)
{
    return scadenza(r, s).get();
}

void lineaScadenza(const AutomezzoRecord &r, Scadenza s, lists::ListLine &l)
{
    l.col(r.Tipo, 20)
        .label("  ")
        .pair(r.Marca, r.Modello, 30)
        .label("  Targa: ")
        .col(r.Targa, 12)
        .label("  Scad. ")
        .col(scadenza(r, s), 10)
        .label("  Km: ")
        .col(r.Chilometri, 10)
        .label("  Titolare: ")
        .rest(r.Proprietario);
}

QString lineaScadenza(const AutomezzoRecord &r, Scadenza s)
{
    return lists::lineText([&](lists::ListLine &l) { lineaScadenza(r, s, l); });
}

namespace {

// The date of a deadline stored as "dd/mm/yyyy" exactly, read from its bytes;
// false for any other form (the lenient reading then decides).
bool dataCanonica(std::string_view b, QDate &date)
{
    if (b.size() != 10 || b[2] != '/' || b[5] != '/')
        return false;
    int v[3] = {0, 0, 0};
    const int from[3] = {0, 3, 6}, digits[3] = {2, 2, 4};
    for (int k = 0; k < 3; ++k)
        for (int i = from[k]; i < from[k] + digits[k]; ++i) {
            if (b[std::size_t(i)] < '0' || b[std::size_t(i)] > '9')
                return false;
            // Each group is built digit by digit: the bytes '1','2' give 0*10+1 = 1, then 1*10+2 =
            // 12.
            v[k] = v[k] * 10 + (b[std::size_t(i)] - '0');
        }
    date = QDate(v[2], v[1], v[0]);
    return true;
}

} // namespace

bool inScadenza(const AutomezzoRecord &r, Scadenza s, const QDate &today)
{
    QDate canonica;
    if (dataCanonica(lists::ListLine::stored(scadenza(r, s)), canonica)) // the usual form, without a text
        return canonica.isValid() && canonica.year() >= 1 && canonica.addDays(-7) <= today;
    const QString t = text::trim(campoScadenza(r, s));
    if (t.isEmpty())
        return false;
    QDate d;
    // Anything the lenient reading rejects is left out; today's year is passed along with the
    // text.
    if (!conv::strToDate(t, d, today.year()))
        return false;
    return d.addDays(-7) <= today;
}

} // namespace autoparco
