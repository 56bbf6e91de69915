/*
 * Builds the text lines of the search, low-stock and inventory lists, decides whether an article
 * is low on stock, and sums and formats the inventory total, then supplies the export's columns
 * and rows. Numbers are read from the stored field bytes by valoreCampo, which handles plain digit
 * strings itself and hands every other text to ImportoValore. leggiInventario lets
 * lists::buildLines scan the archive and collect the lines, while each article's value goes into
 * its own slot by record number. The slots are summed afterwards in record order, and
 * totaleInventario turns the resulting Inventario into the text shown.
 */
#include "warehouse/ListeMagazzino.h"

#include "common/ListLines.h"
#include "common/Money.h"
#include "common/RecordFile.h"
#include "common/Text.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace magazzino {

// Returns as text the line that the overload below fills into a ListLine supplied by the caller.
QString lineaRicerca(const ArticoloRecord &r)
{
    return lists::lineText([&r](lists::ListLine &l) { lineaRicerca(r, l); });
}

void lineaRicerca(const ArticoloRecord &r, lists::ListLine &l)
{
    // The column widths are code 30, make and model joined within 40, cost 12 and stock 12, and
    // the note takes whatever room is left.
    l.col(r.Codice, 30)
        .label("  ")
        .joined(r.Marca, r.Modello, 40)
        .label("  Costo: ")
        .col(r.Costo, 12)
        .label("  Giacenza: ")
        .col(r.Giacenza, 12)
        .label("  Note: ")
        .rest(r.Note);
}

QString lineaInventario(const ArticoloRecord &r)
{
    return lists::lineText([&r](lists::ListLine &l) { lineaInventario(r, l); });
}

void lineaInventario(const ArticoloRecord &r, lists::ListLine &l)
{
    // The labels holding the euro sign are static, so they are built only once.
    static const QString costo = QStringLiteral("  Costo: € ");
    static const QString valore = QStringLiteral("  Valore: € ");
    l.col(r.Codice, 30)
        .label("  ")
        .col(r.Descrizione, 50)
        .label(costo)
        .col(r.Costo, 12)
        .label("  Giacenza: ")
        .col(r.Giacenza, 12)
        .label(valore)
        .rest(r.Valore);
}

namespace {

// The common stored form of a number, read straight from the field's bytes:
// an optional minus, at most 15 digits in all, an optional comma with digits
// after it. The value is the digits as a whole number divided once by a power
// of ten, the same double the full conversion gives. Anything else (blanks,
// exponents, a lone comma...) goes through the full conversion.
template <int N>
bool valoreCampo(const FixedText<N> &f, double &value)
{
    // Worked example: "12,50" gives cifre 1250, quante 4 and decimali 2, so the value is 1250 /
    // 100 = 12.5. "5," ends with decimali 0 and an empty text ends with quante 0, so both go to
    // ImportoValore.
    const QByteArrayView b = lists::stored(f);
    qsizetype i = 0;
    const bool negativo = !b.isEmpty() && b[0] == '-';
    if (negativo)
        ++i;
    long long cifre = 0;
    int quante = 0;
    int decimali = -1;
    for (; i < b.size(); ++i) {
        const char c = b[i];
        if (c >= '0' && c <= '9') {
            cifre = cifre * 10 + (c - '0');
            ++quante;
            if (decimali >= 0)
                ++decimali;
        } else if (c == ',' && decimali < 0) {
            decimali = 0;
        } else {
            // Any other character, such as a blank, a second comma or an exponent, clears the
            // digit count so the full conversion handles the text.
            quante = 0;
            break;
        }
    }
    // At most 15 digits keeps cifre below 10^15, which a double holds exactly, and it also keeps
    // decimali within the 16 entries of potenze.
    if (quante == 0 || quante > 15 || decimali == 0)
        return ImportoValore(f.get(), value);
    static const double potenze[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    // One division of two exact doubles gives a single correctly rounded result.
    const double v = double(cifre) / potenze[decimali < 0 ? 0 : decimali];
    // A text such as "-0,00" yields plain 0, never negative zero.
    value = negativo && v != 0 ? -v : v;
    return true;
}

} // namespace

std::optional<bool> sottoscorta(const ArticoloRecord &r)
{
    double giacenza = 0;
    double livello = 0;
    // If either field does not convert, the article gets no answer rather than a guess; a stock
    // equal to the reorder level counts as low.
    if (!valoreCampo(r.Giacenza, giacenza) || !valoreCampo(r.Sottoscorta, livello))
        return std::nullopt;
    return giacenza <= livello;
}

Valore valoreInventario(const ArticoloRecord &r, double &valore)
{
    // An empty stored value returns before any parsing, so it is neither listed nor counted among
    // the skipped.
    if (lists::stored(r.Valore).isEmpty())
        return Valore::Vuoto;
    return valoreCampo(r.Valore, valore) ? Valore::Letto : Valore::Illeggibile;
}

void aggiungiInventario(Inventario &inv, const ArticoloRecord &r)
{
    double v = 0;
    // Each of the three Valore cases returns, so an empty value leaves the running total and the
    // skipped count unchanged.
    switch (valoreInventario(r, v)) {
    case Valore::Vuoto:
        return;
    case Valore::Illeggibile:
        ++inv.saltati;
        return;
    case Valore::Letto:
        inv.righe << lineaInventario(r);
        inv.somma += v;
        return;
    }
}

Inventario leggiInventario(const QString &path, lists::LineBuffer &righe, bool ordinate)
{
    // The parts of the scan run at once: each article's value goes to its own
    // slot, and the total is summed afterwards in file order, so it is the
    // very sum of one article after the other.
    std::vector<double> valori;
    // Record numbers run from 1 to n, so n + 1 slots are made and slot 0 is never summed. An
    // archive that does not open gives n = 0 and just that unused slot.
    std::vector<Valore> stati;
    {
        // The RecordFile is opened only to read the count, and it is closed at the end of this
        // block, before buildLines opens the path itself.
        RecordFile f(path, int(sizeof(ArticoloRecord)));
        const qint64 n = f.open() ? std::max<qint64>(f.count(), 0) : 0;
        valori.assign(std::size_t(n) + 1, 0);
        stati.assign(std::size_t(n) + 1, Valore::Vuoto);
    }
    // The callback may run on several threads at once, so the flag for records beyond the count is
    // atomic.
    std::atomic<bool> oltre{false};
    const auto conValore = [&](const ArticoloRecord &r, qint64 k) {
        // A record numbered past the count has no slot. It is left out of the list, and the flag
        // makes the inventory count as not read whole.
        if (k >= qint64(stati.size())) { // added behind the count: not in this list
            oltre = true;
            return false;
        }
        // Each record writes only slot k, so parallel calls never touch the same slot and need no
        // lock.
        stati[std::size_t(k)] = valoreInventario(r, valori[std::size_t(k)]);
        return stati[std::size_t(k)] == Valore::Letto;
    };
    const lists::LineOf<ArticoloRecord> linea = [](const ArticoloRecord &r, lists::ListLine &l) {
        lineaInventario(r, l);
    };
    Inventario inv;
    // The inventory counts as read only when the scan succeeds and no record lay beyond the count.
    inv.letto = lists::buildLines<ArticoloRecord>(path, conValore, linea, ordinate, righe) && !oltre;
    // The values are summed by ascending record number, so the total does not depend on the order
    // the threads ran in.
    for (std::size_t k = 1; k < stati.size(); ++k) {
        if (stati[k] == Valore::Letto)
            inv.somma += valori[k];
        else if (stati[k] == Valore::Illeggibile)
            ++inv.saltati;
    }
    return inv;
}

QString totaleInventario(const Inventario &inv)
{
    const QString corrente = conv::floatToStr(inv.somma);
    // An archive not read whole returns the plain number text, with no euro sign and no padding.
    if (!inv.letto)
        return corrente;
    QString s = corrente;
    double v = 0;
    if (ImportoValore(corrente, v)) {
        // Example: a sum of 12.5 becomes "12,5" and gets a trailing 0, giving "€ 12,50"; a sum of
        // 3 gets ",00"; 1,23456 rounds to "1,2346" and is left as it is.
        s = conv::floatToStr(Arrotonda(v, 4));
        const qsizetype comma = s.indexOf(u',');
        if (comma < 0)
            s += QStringLiteral(",00");
        else if (s.size() - comma == 2)
            s += u'0';
    }
    s.prepend(QStringLiteral("€ "));
    if (inv.saltati > 0)
        s += QStringLiteral(" (parziale)");
    return s;
}

QString avvisoInventarioParziale(int saltati)
{
    // One article takes the singular wording; any other count, zero included, takes the plural
    // with the number.
    const QString quanti = saltati == 1 ? QStringLiteral("1 articolo non è stato incluso")
                                        : QStringLiteral("%1 articoli non sono stati inclusi").arg(saltati);
    return QStringLiteral("Attenzione: ") + quanti
           + QStringLiteral(" nell'inventario perché il valore registrato nella scheda non è un numero valido.\n\r\n\r"
                            "Il valore totale indicato comprende soltanto gli articoli in elenco.");
}

QString titoloStampaInventario(const QString &totale)
{
    // The total is trimmed before it is joined to the title.
    return QStringLiteral("Valore totale articoli in giacenza: ") + text::trim(totale);
}

const std::vector<excel::Column> &colonneExport()
{
    // Header in the file, width in the file, width in the grid, typing
    // allowed in the grid; one grid title differs from the file's.
    using excel::gridColumn;
    // Each entry gives the header, the width in the file, the width in the grid and, when true,
    // that typing is allowed in the grid.
    static const std::vector<excel::Column> colonne = [] {
        std::vector<excel::Column> c = {
            gridColumn("Codice articolo", 250, 150),
            gridColumn("Tipologia", 250, 150),
            gridColumn("Marca", 250, 150),
            gridColumn("Modello", 250, 150),
            gridColumn("Descrizione in fattura", 400, 350),
            gridColumn("Accessori", 400, 350, true),
            gridColumn("Fornitore", 250, 200),
            gridColumn("Recapito preferenziale", 250, 250),
            gridColumn("Data acquisto", 200, 100),
            gridColumn("Estremi documento acquisto", 350, 350),
            gridColumn("Modalità ordine merce", 350, 250),
            gridColumn("Giacenza", 200, 100),
            gridColumn("Costo", 200, 100),
            gridColumn("Valore", 200, 100),
            gridColumn("Prezzo senza IVA", 200, 100),
            gridColumn("Perc. IVA", 150, 100),
            gridColumn("Prezzo con IVA", 200, 100),
            gridColumn("Collocazione in magazzino", 350, 300),
            gridColumn("Altezza", 200, 200, true),
            gridColumn("Larghezza", 200, 200, true),
            gridColumn("Lunghezza", 200, 200, true),
            gridColumn("Scadenza", 200, 200, true),
            gridColumn("Note", 400, 350),
        };
        // Entry 9 is "Estremi documento acquisto"; only its grid title is the longer "Estremi
        // documento di acquisto".
        c[9].gridHeader = QStringLiteral("Estremi documento di acquisto");
        return c;
    }();
    return colonne;
}

QStringList rigaExport(const ArticoloRecord &r)
{
    // The fields are listed position by position in the same order as the 23 columns of
    // colonneExport, so the two lists must change together; the reorder level and the attached
    // folder are not exported.
    static const int campiExport[] = {cCodice, cTipologia, cMarca, cModello, cDescrizione, cAccessori,
                                      cFornitore, cRecapiti, cData, cDocumento, cOrdine, cGiacenza,
                                      cCosto, cValore, cPrezzo, cPercIva, cPrezzo_con_Iva, cCollocazione,
                                      cAltezza, cLarghezza, cLunghezza, cScadenza, cNote};
    QStringList out;
    out.reserve(23);
    for (int c : campiExport)
        out << campo(r, c);
    return out;
}

} // namespace magazzino
