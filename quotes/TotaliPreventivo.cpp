/*
 * Computes the line amounts and the totals directly on the editor's texts. Numbers are read with
 * ImportoValore under the comma format and written in the general format, then completed by
 * dueDecimali. The first pass rewrites the amount of each used line. The second pass sums every
 * amount text into taxable or exempt according to the line's exemption flag, then derives the tax,
 * taxable plus tax, and the quote total. Any failure goes through fallito, which zeroes the five
 * totals and records the value and line that failed; avvisoCalcolo and controlloCalcolo turn that
 * record into a warning and the control to focus.
 */
#include "quotes/TotaliPreventivo.h"

#include "common/Money.h"
#include "common/Text.h"

#include <cmath>

namespace preventivi {

namespace {

bool vuoto(const QString &t)
{
    return text::trim(t).isEmpty();
}

// Text to number under the comma format (a lone comma reads as 0).
bool numero(const QString &t, double &v)
{
    return ImportoValore(t, v);
}

// The general format: 15 significant digits, decimal comma, no zeros added.
QString generale(double v)
{
    return conv::floatToStr(v);
}

// A sum written in the general format, read back, rounded to 2 decimals and
// completed: false when the text does not read back.
bool totaleDaTesto(double somma, QString &out)
{
    double letto = 0;
    if (!std::isfinite(somma) || !numero(generale(somma), letto))
        return false;
    out = dueDecimali(generale(Arrotonda(letto, 2)));
    return true;
}

// Rounds the double itself, with no text round trip; used for the tax, the taxable-plus-tax amount
// and the quote total, all derived by arithmetic rather than summed.
bool totaleDiretto(double valore, QString &out)
{
    if (!std::isfinite(valore))
        return false;
    out = dueDecimali(generale(Arrotonda(valore, 2)));
    return true;
}

// Resets only the five computed totals; line amounts, defaults and the rate written earlier in the
// run are kept.
std::optional<ErroreCalcolo> fallito(PreventivoTesti &q, Dato d, int riga)
{
    for (Campo c : {cTotImponibile, cTotImposta, cTotIva, cTotEsente, cTotPreventivo})
        q.campo[c] = QStringLiteral("0,00");
    return ErroreCalcolo{d, riga};
}

QString numeroRiga(int riga)
{
    return QString::number(riga + 1);
}

} // namespace

// Each step sees the result of the one before it: ",5" first gets its leading zero and then its
// second decimal, and "7,5" becomes "7,50" through the last step alone.
QString dueDecimali(QString t)
{
    if (!t.contains(u','))
        t += QStringLiteral(",00");
    if (text::trim(t) == QStringLiteral(","))
        t = QStringLiteral("0,00");
    if (Sinistra(t, 1) == QStringLiteral(","))
        t = QStringLiteral("0") + text::trim(t);
    if (Destra(t, 1) == QStringLiteral(","))
        t = text::trim(t) + QStringLiteral("00");
    const QString ultimi = Destra(t, 2);
    if (ultimi.size() == 2 && ultimi[0] == u',' && ultimi[1] >= u'0' && ultimi[1] <= u'9')
        t = text::trim(t) + QStringLiteral("0");
    return t;
}

std::optional<ErroreCalcolo> calcolaTotali(PreventivoTesti &q)
{
    // Line pass.
    for (int r = 0; r < kRighePreventivo; ++r) {
        auto &t = q.riga[std::size_t(r)].testo;
        // Only quantity and price decide whether a line is used, so a line holding just a
        // description or a discount is skipped.
        const bool senzaQuantita = vuoto(t[rQuant]);
        const bool senzaPrezzo = vuoto(t[rPrezzo]);
        if (senzaQuantita && senzaPrezzo)
            continue;
        // The defaults are written into the texts themselves, so they stay visible even if a later
        // step fails.
        if (senzaQuantita)
            t[rQuant] = QStringLiteral("1");
        if (senzaPrezzo)
            t[rPrezzo] = QStringLiteral("0,00");
        double sconto = 0, prezzo = 0, quantita = 0;
        // An empty discount stays 0. The order of the checks (discount, price, quantity) decides
        // which error is reported when several values are bad.
        if (!vuoto(t[rSconto]) && !numero(t[rSconto], sconto))
            return fallito(q, Dato::Sconto, r);
        if (!numero(t[rPrezzo], prezzo))
            return fallito(q, Dato::Prezzo, r);
        if (!numero(t[rQuant], quantita))
            return fallito(q, Dato::Quantita, r);
        // Each named amount is held as a double; the discount's product and
        // quotient are formed in extended precision.
        const double lordo = double(static_cast<long double>(prezzo) * quantita);
        const double importoSconto = double(static_cast<long double>(lordo) * sconto / 100.0L);
        const double importo = double(static_cast<long double>(lordo) - importoSconto);
        double letto = 0;
        if (!std::isfinite(importo) || !numero(generale(importo), letto))
            return fallito(q, Dato::Importo, r);
        // Line amounts keep up to 4 decimals, so 1.23456 becomes "1,2346"; a whole result such as
        // 10 becomes "10,00".
        t[rImporto] = dueDecimali(generale(Arrotonda(letto, 4)));
    }

    // Totals pass.
    double imponibile = 0, esente = 0;
    // This pass reads the amount texts rather than the values from the first pass, so skipped
    // lines still add their existing amount text; an empty amount adds 0.
    for (int r = 0; r < kRighePreventivo; ++r) {
        const RigaTesti &riga = q.riga[std::size_t(r)];
        double v = 0;
        if (!vuoto(riga.testo[rImporto]) && !numero(riga.testo[rImporto], v))
            return fallito(q, Dato::Importo, r);
        if (riga.esente.value_or(false))
            esente += v;
        else
            imponibile += v;
    }
    QString totImponibile, totImposta, totIva, totEsente, totPreventivo;
    if (!totaleDaTesto(imponibile, totImponibile))
        return fallito(q, Dato::Totale, -1);
    q.campo[cTotImponibile] = totImponibile;
    // An empty rate is written back as "0", so the field shows the rate that was used.
    if (vuoto(q.campo[cPercIva]))
        q.campo[cPercIva] = QStringLiteral("0");
    double aliquota = 0;
    if (!numero(q.campo[cPercIva], aliquota))
        return fallito(q, Dato::AliquotaIva, -1);
    // The tax is taken from the unrounded taxable sum: taxable 100 at rate 22 gives a tax of 22
    // and 122 with VAT.
    const double imposta = double(static_cast<long double>(aliquota) * imponibile / 100.0L);
    const double ivaInclusa = double(static_cast<long double>(imponibile) + imposta);
    if (!totaleDiretto(imposta, totImposta) || !totaleDiretto(ivaInclusa, totIva))
        return fallito(q, Dato::Totale, -1);
    q.campo[cTotImposta] = totImposta;
    q.campo[cTotIva] = totIva;
    if (!totaleDaTesto(esente, totEsente))
        return fallito(q, Dato::Totale, -1);
    q.campo[cTotEsente] = totEsente;
    // The total adds the unrounded ivaInclusa and esente, so it can differ by a cent from the sum
    // of the shown rounded totals.
    const double totale = double(static_cast<long double>(ivaInclusa) + esente);
    if (!totaleDiretto(totale, totPreventivo))
        return fallito(q, Dato::Totale, -1);
    q.campo[cTotPreventivo] = totPreventivo;
    return std::nullopt;
}

// Line errors name the 1-based line; Dato::Totale leaves the switch and gets the shared message at
// the end.
QString avvisoCalcolo(const ErroreCalcolo &e)
{
    const QString fine = QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario correggere il valore indicato.");
    switch (e.dato) {
    case Dato::Quantita:
        return QStringLiteral("Attenzione: la quantità indicata alla riga %1 non è un numero valido.").arg(numeroRiga(e.riga)) + fine;
    case Dato::Prezzo:
        return QStringLiteral("Attenzione: il prezzo indicato alla riga %1 non è un importo valido.").arg(numeroRiga(e.riga)) + fine;
    case Dato::Sconto:
        return QStringLiteral("Attenzione: la percentuale di sconto indicata alla riga %1 non è un numero valido.").arg(numeroRiga(e.riga)) + fine;
    case Dato::Importo:
        return QStringLiteral("Attenzione: non è possibile calcolare l'importo della riga %1.").arg(numeroRiga(e.riga))
               + QStringLiteral("\n\r\n\rPer poter salvare la scheda è necessario correggere quantità, prezzo e sconto della riga.");
    case Dato::AliquotaIva:
        return QStringLiteral("Attenzione: l'aliquota IVA indicata non è un numero valido.") + fine;
    case Dato::Totale:
        break;
    }
    return QStringLiteral("Attenzione: non è possibile calcolare i totali del preventivo.\n\r\n\r"
                          "Per poter salvare la scheda è necessario correggere quantità, prezzi e aliquota IVA.");
}

// A failed amount focuses the line's quantity box, and rate and total errors focus txtPercIva;
// e.riga is used only for the line cases, where it is 0..29.
QString controlloCalcolo(const ErroreCalcolo &e)
{
    switch (e.dato) {
    case Dato::Quantita:
    case Dato::Importo: return nomeRiga("txtQuant", e.riga);
    case Dato::Prezzo: return nomeRiga("txtPrezzo", e.riga);
    case Dato::Sconto: return nomeRiga("txtPercSconto", e.riga);
    case Dato::AliquotaIva:
    case Dato::Totale: break;
    }
    return QStringLiteral("txtPercIva");
}

} // namespace preventivi
