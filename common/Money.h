#pragma once
// Money texts: every amount, quantity and counter of the system lives as text
// ("12,50", decimal comma, no thousands separator) and is turned into a number
// only to round it. NormalizzaImporto makes such a text well formed when the
// user leaves its field; FiltroImporto says which keys a money field accepts.
#include <QChar>
#include <QString>

#include <optional>

// The settings of one kind of amount field.
struct VarianteImporto
{
    int decimals = 4;                  // decimals given to Arrotonda
    std::optional<QString> emptyText;  // text for an empty field; nullopt = left as typed
    QString failText;                  // text for a text that does not convert
    bool twoDecimals = true;           // complete to at least two decimals ("12" -> "12,00")
    bool hideHighlight = true;         // the field's focus highlight is hidden first

    // Tariffs, contracts, fines: 4 decimals, "0,00" for empty and bad texts.
    static VarianteImporto importo4();
    // Warehouse prices and values: 2 decimals.
    static VarianteImporto importo2();
    // Quote prices: an empty price stays empty.
    static VarianteImporto prezzoPreventivo();
    // Quote quantities and percentages: an empty text is left as typed, a bad
    // text is emptied, no completion to two decimals ("2,50" -> "2,5").
    static VarianteImporto quantitaPreventivo();
    // Warehouse stock and reorder level: whole numbers, "0".
    static VarianteImporto numeroIntero();
    // Stock dialog: whole numbers, no highlight to hide.
    static VarianteImporto numeroInteroGiacenza();
    // Numbering start: whole number, "1" for empty and bad texts.
    static VarianteImporto inizioNumerazione();
};

// Converts an amount text under the comma format. Accepts what conv::strToFloat
// accepts and also a comma without digits (",", "-,"), which counts as zero.
// Fails for anything else, for non-finite values and magnitudes of 10^15 or more.
bool ImportoValore(const QString &text, double &value);

// The normalised form of `text` under the variant's rules (see above). Never
// fails: a text that does not convert becomes the variant's replacement text.
QString NormalizzaImporto(const QString &text, const VarianteImporto &variante);
// The same, or nothing when a text that is not empty does not convert.
std::optional<QString> ImportoNormalizzato(const QString &text, const VarianteImporto &variante);

// The money text of a value: rounded to `decimals`, shortest form, completed
// to two decimals (150 -> "150,00", 12,5 -> "12,50").
QString MoneyText(double value, int decimals = 4);

// True when a keystroke may reach a money field: Backspace, Delete, Left,
// Right, Home and End always, any other key only when it types a digit or a
// comma. Enter is
// handled by the window before this filter.
bool FiltroImporto(int key, QChar keyChar);
// True for the characters a money field accepts from typing or pasting.
bool CarattereImporto(QChar c);
