#pragma once
// The numbers of an article: the normalisation of its money and whole-number
// fields, the three calculations of the editor (price with VAT, price without
// VAT, stock value), the stock update, the VAT rates offered and the checks
// and corrections of a save. Everything works on the texts of the fields.
#include <QString>
#include <QStringList>

#include <optional>

namespace magazzino {

// A money field when it is left: two decimals, "0,00" for an empty text and
// for one that does not convert. Negative amounts round as the mirror of
// their positive counterpart.
QString normalizzaImporto(const QString &text);
// A whole-number field when it is left (stock, reorder level, the two boxes
// of the stock update): rounded to a whole number, "0" for an empty text and
// for one that does not convert.
QString NormalizzaIntero(const QString &text);

// The text of a calculated amount: R in the shortest form, rounded to two
// decimals and completed to two decimals. Nothing when R is not finite or
// too large to convert back.
std::optional<QString> importoCalcolato(long double r);

// The three fields of "Calcola" and "Scorpora".
struct CampiPrezzo
{
    QString prezzo;
    QString percIva;
    QString prezzoConIva;
    bool operator==(const CampiPrezzo &) const = default;
};
// "Calcola": the price with VAT from price and rate (an empty rate counts as
// 0). Nothing when a text does not convert or the result is not a number.
std::optional<CampiPrezzo> calcola(const CampiPrezzo &in);
// "Scorpora": the price without VAT from the price with VAT and the rate.
std::optional<CampiPrezzo> scorpora(const CampiPrezzo &in);
// The fields after a failed "Calcola" or "Scorpora": price and price with VAT
// "0,00", rate emptied.
CampiPrezzo prezziAzzerati();

// The three fields of "Calcola valore".
struct CampiValore
{
    QString costo;
    QString giacenza;
    QString valore;
    bool operator==(const CampiValore &) const = default;
};
// "Calcola valore": cost x stock (a stock with decimals counts with them).
std::optional<CampiValore> calcolaValore(const CampiValore &in);
CampiValore valoreAzzerato();

QString avvisoCalcola();
QString avvisoScorpora();
QString avvisoValore();

// The stock update dialog.
QString modoAggiunta();    // "Quantità da aggiungere:"
QString modoSottrazione(); // "Quantità da sottrarre:"
struct CampiGiacenza
{
    QString giacenza;
    QString aggiunta;
    QString totale;
    bool operator==(const CampiGiacenza &) const = default;
};
// "Calcola totale": current stock plus or minus the quantity, in the shortest
// form (neither rounded nor completed); any other mode keeps the total. All
// three become "0" when a text does not convert.
CampiGiacenza calcolaTotale(const QString &modo, const CampiGiacenza &in);
// Typing in the two boxes of the stock update: after a key other than Enter,
// Backspace, Delete, Left and Right, a box holding more than 15 characters
// starts afresh.
bool giacenzaDaRicominciare(const QString &text);

// The VAT rates of "Zefiro.ini", section "Aliquote IVA", keys "Aliquota 1" to
// "Aliquota 3" as read (a missing file or key reads as empty); the file is
// never written.
QStringList aliquoteLette();
// The three rates offered: each empty or "0,00" rate replaced by its default
// ("22,00", "10,00", "5,00"), every other text kept as read and trimmed.
QStringList aliquoteOfferte(const QStringList &lette);

// What a save does to the article's texts before storing them.
struct Salvataggio
{
    enum Esito { Pronto, CodiceMancante, DescrizioneMancante, NumeroNonValido, CalcolaFallito, ValoreFallito, TroppoLungo };
    Esito esito = Pronto;
    QStringList valori; // the 32 texts to show and store (filled, rounded, recalculated) when ready
    int campo = -1;     // the field to give the focus to, or -1
    QString avviso;     // the warning to show, empty when ready
};
// Checks code and description, fills the empty numbers, rounds stock and
// reorder level, recomputes the price with VAT and the stock value. A value
// that does not convert stops it with its warning and changes nothing; a
// number longer than its field is refused (valori then holds the computed
// texts, so the window can show what is too long).
Salvataggio preparaSalvataggio(const QStringList &valori);

} // namespace magazzino
