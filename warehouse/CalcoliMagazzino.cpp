/*
 * Holds the price, VAT, stock-value and stock-total arithmetic of the warehouse editor, all
 * working on the texts of its fields and giving back texts, or an empty optional on failure.
 * Amounts are parsed with ImportoValore and turned back into two-decimal text through
 * importoCalcolato, so every computed amount goes through the same text round trip.
 * preparaSalvataggio chains the pieces before a save: it checks the required fields, fills blanks
 * and rounds the quantities. It then runs calcola and calcolaValore, writes their results back and
 * finally checks the stored lengths. The VAT rates offered come from Zefiro.ini, with defaults for
 * blank or zero entries.
 */
#include "warehouse/CalcoliMagazzino.h"

#include "common/ArchiveNavigator.h"
#include "common/Money.h"
#include "common/Text.h"
#include "platform/IniFile.h"
#include "platform/ProgramFolder.h"
#include "warehouse/ArticoloRecord.h"

#include <cmath>

namespace magazzino {

namespace {

const QString kZero = QStringLiteral("0");
const QString kZeroImporto = QStringLiteral("0,00");

// A blank or whitespace-only text is replaced by fill; any other text is returned untouched, not
// trimmed.
QString seVuoto(const QString &text, const QString &fill)
{
    return text::trim(text).isEmpty() ? fill : text;
}

// Gives an empty optional when ImportoValore rejects the text, otherwise the parsed double widened
// to long double.
std::optional<long double> valore(const QString &text)
{
    double v = 0;
    if (!ImportoValore(text, v))
        return std::nullopt;
    return static_cast<long double>(v);
}

// An empty rate counts as 0.
std::optional<long double> aliquota(const QString &text)
{
    if (text::trim(text).isEmpty())
        return 0.0L;
    return valore(text);
}

} // namespace

QString normalizzaImporto(const QString &text)
{
    return NormalizzaImporto(text, VarianteImporto::importo2());
}

QString NormalizzaIntero(const QString &text)
{
    return NormalizzaImporto(text, VarianteImporto::numeroIntero());
}

// Infinity or NaN, for example from a huge product, gives no result; otherwise the value is
// formatted, parsed again and normalised to two decimals.
std::optional<QString> importoCalcolato(long double r)
{
    const double d = static_cast<double>(r);
    if (!std::isfinite(d))
        return std::nullopt;
    double back = 0;
    // The rounding works on the 15-digit text, not on R.
    if (!ImportoValore(conv::floatToStr(d), back))
        return std::nullopt;
    const QString text = normalizzaImporto(conv::floatToStr(back));
    return text;
}

std::optional<CampiPrezzo> calcola(const CampiPrezzo &in)
{
    // Blank prices count as 0,00, but the old price with VAT must still parse even though it is
    // replaced, so garbage there blocks the calculation. Example: 100,00 at 22,00 gives VAT 22 and
    // 122,00.
    CampiPrezzo out{seVuoto(in.prezzo, kZeroImporto), in.percIva, seVuoto(in.prezzoConIva, kZeroImporto)};
    const auto r = aliquota(out.percIva);
    const auto p = valore(out.prezzo);
    if (!r || !p || !valore(out.prezzoConIva))
        return std::nullopt;
    const double iva = static_cast<double>(*p * *r / 100.0L);
    const auto text = importoCalcolato(static_cast<double>(*p + iva));
    if (!text)
        return std::nullopt;
    out.prezzoConIva = *text;
    return out;
}

std::optional<CampiPrezzo> scorpora(const CampiPrezzo &in)
{
    CampiPrezzo out{in.prezzo, in.percIva, seVuoto(in.prezzoConIva, kZeroImporto)};
    const auto r = aliquota(out.percIva);
    const auto g = valore(out.prezzoConIva);
    // The check on 100 + rate keeps the division from running at a rate of -100; for example,
    // 10,00 at 22 gives 1000 / 122 = 8,196..., normalised to 8,20.
    if (!r || !g || 100.0L + *r == 0.0L)
        return std::nullopt;
    const auto text = importoCalcolato(static_cast<double>((*g * 100.0L) / (100.0L + *r)));
    if (!text)
        return std::nullopt;
    out.prezzo = *text;
    return out;
}

CampiPrezzo prezziAzzerati()
{
    return CampiPrezzo{kZeroImporto, QString(), kZeroImporto};
}

std::optional<CampiValore> calcolaValore(const CampiValore &in)
{
    // Cost times stock, for example 2,50 × -3 = -7,50; a blank cost or value reads as 0,00, and a
    // blank stock as 0.
    CampiValore out{seVuoto(in.costo, kZeroImporto), seVuoto(in.giacenza, kZero), seVuoto(in.valore, kZeroImporto)};
    const auto c = valore(out.costo);
    const auto q = valore(out.giacenza);
    if (!c || !q)
        return std::nullopt;
    const auto text = importoCalcolato(static_cast<double>(*c * *q));
    if (!text)
        return std::nullopt;
    out.valore = *text;
    return out;
}

CampiValore valoreAzzerato()
{
    return CampiValore{kZeroImporto, kZero, kZeroImporto};
}

QString avvisoCalcola()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo e l'aliquota IVA "
                          "prima di premere il pulsante Calcola.");
}

QString avvisoScorpora()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il prezzo IVA inclusa e "
                          "l'aliquota IVA prima di premere il pulsante Scorpora.");
}

QString avvisoValore()
{
    return QStringLiteral("Attenzione: valori non validi.\r\n\r\nInserire correttamente il costo e la giacenza "
                          "prima di premere il pulsante Calcola valore.");
}

QString modoAggiunta()
{
    return QStringLiteral("Quantità da aggiungere:");
}

QString modoSottrazione()
{
    return QStringLiteral("Quantità da sottrarre:");
}

CampiGiacenza calcolaTotale(const QString &modo, const CampiGiacenza &in)
{
    // Blank inputs count as 0. An unreadable number resets all three texts to 0, while a label
    // other than the two modes returns the filled inputs with the old total; for example, stock 0
    // with 5 to subtract gives -5.
    CampiGiacenza out{seVuoto(in.giacenza, kZero), seVuoto(in.aggiunta, kZero), seVuoto(in.totale, kZero)};
    const auto a = valore(out.giacenza);
    const auto b = valore(out.aggiunta);
    if (!a || !b)
        return CampiGiacenza{kZero, kZero, kZero};
    const QString m = text::trim(modo);
    long double total = 0;
    if (m == modoAggiunta())
        total = *a + *b;
    else if (m == modoSottrazione())
        total = *a - *b;
    else
        return out;
    const double d = static_cast<double>(total);
    double back = 0;
    if (!ImportoValore(conv::floatToStr(d), back))
        return CampiGiacenza{kZero, kZero, kZero};
    // The total keeps the floatToStr form and is not normalised to two decimals.
    out.totale = conv::floatToStr(d);
    return out;
}

bool giacenzaDaRicominciare(const QString &text)
{
    // Only the untrimmed length counts against the 15 characters, so surrounding spaces can push a
    // text over it.
    return !text::trim(text).isEmpty() && text.size() > 15;
}

QStringList aliquoteLette()
{
    const platform::IniFile ini(platform::programFile(QStringLiteral("Zefiro.ini")));
    QStringList out;
    for (int i = 1; i <= 3; ++i)
        out << ini.readString(QStringLiteral("Aliquote IVA"), QStringLiteral("Aliquota %1").arg(i));
    return out;
}

QStringList aliquoteOfferte(const QStringList &lette)
{
    // A rate that is blank, missing or exactly 0,00 is replaced by the default in the same slot;
    // for example, 4,00, 0,00 and nothing give 4,00, 10,00 and 5,00.
    static const QStringList predefinite = {QStringLiteral("22,00"), QStringLiteral("10,00"), QStringLiteral("5,00")};
    QStringList out;
    for (int i = 0; i < 3; ++i) {
        const QString t = i < lette.size() ? text::trim(lette[i]) : QString();
        out << (t.isEmpty() || t == kZeroImporto ? predefinite[i] : t);
    }
    return out;
}

namespace {

// The caption of a number field, for the warning of a value too long to store.
QString nomeCampo(int campo)
{
    switch (campo) {
    case cCosto: return QStringLiteral("Costo");
    case cValore: return QStringLiteral("Valore (costo x giacenza)");
    case cPrezzo: return QStringLiteral("Prezzo");
    case cPrezzo_con_Iva: return QStringLiteral("Prezzo con IVA");
    case cGiacenza: return QStringLiteral("Giacenza");
    // The default covers cSottoscorta, the only other field whose length preparaSalvataggio
    // checks.
    default: return QStringLiteral("Avviso sottoscorta");
    }
}

} // namespace

Salvataggio preparaSalvataggio(const QStringList &valoriIn)
{
    Salvataggio s;
    QStringList v = valoriIn;
    // Padding to 32 entries lets the indexing below work on a shorter list.
    while (v.size() < kCampi)
        v << QString();
    // The code is checked before the description, so when both are blank only the code is
    // reported.
    if (text::trim(v[cCodice]).isEmpty())
        return {Salvataggio::CodiceMancante, {}, cCodice,
                QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice articolo.")};
    if (text::trim(v[cDescrizione]).isEmpty())
        return {Salvataggio::DescrizioneMancante, {}, cDescrizione,
                QStringLiteral("Attenzione: per salvare la scheda è necessario inserire una descrizione dell'articolo.")};

    for (int c : {cGiacenza, cSottoscorta})
        v[c] = seVuoto(v[c], kZero);
    for (int c : {cCosto, cValore, cPrezzo, cPrezzo_con_Iva})
        v[c] = seVuoto(v[c], kZeroImporto);
    // Stock and threshold must parse, and are rounded to whole numbers before the calculations use
    // them.
    for (int c : {cGiacenza, cSottoscorta}) {
        double n = 0;
        if (!ImportoValore(v[c], n))
            return {Salvataggio::NumeroNonValido, {}, c, archive::EditorTexts::accessErrorText()};
        v[c] = conv::floatToStr(Arrotonda(n, 0));
    }
    // On failure the result carries no values, only the field index to correct and the warning.
    const auto prezzi = calcola({v[cPrezzo], v[cPercIva], v[cPrezzo_con_Iva]});
    if (!prezzi)
        return {Salvataggio::CalcolaFallito, {}, cPrezzo_con_Iva, avvisoCalcola()};
    const auto valoreMerce = calcolaValore({v[cCosto], v[cGiacenza], v[cValore]});
    if (!valoreMerce)
        return {Salvataggio::ValoreFallito, {}, cCosto, avvisoValore()};
    v[cPrezzo] = prezzi->prezzo;
    v[cPrezzo_con_Iva] = prezzi->prezzoConIva;
    v[cCosto] = valoreMerce->costo;
    v[cGiacenza] = valoreMerce->giacenza;
    v[cValore] = valoreMerce->valore;

    // The values are attached before the length check, so a refused result still carries them. The
    // check runs after the calculations, so computed amounts are measured too; for example, an
    // 18-character cost is refused as TroppoLungo.
    s.valori = v;
    for (int c : {cGiacenza, cSottoscorta, cCosto, cValore, cPrezzo, cPrezzo_con_Iva}) {
        if (text::trim(v[c]).size() > 15) {
            s.esito = Salvataggio::TroppoLungo;
            s.campo = c;
            s.avviso = QStringLiteral("Attenzione: il valore del campo \"%1\" supera i 15 caratteri che l'archivio "
                                      "può contenere e non può essere salvato.")
                           .arg(nomeCampo(c));
            return s;
        }
    }
    return s;
}

} // namespace magazzino
