/*
 * Normalises money texts under per-field variants. The factory functions set each kind's decimals,
 * the replacements for empty and bad texts, and whether to pad to two decimals.
 * ImportoNormalizzato handles an empty text first. It then has roundedText convert through
 * ImportoValore, round with Arrotonda, check the range again and print the shortest form, which
 * completeTwoDecimals may pad. NormalizzaImporto and MoneyText wrap it with fallback texts, while
 * FiltroImporto and CarattereImporto screen keystrokes.
 */
#include "common/Money.h"

#include "common/Text.h"

#include <Qt>

#include <cmath>

VarianteImporto VarianteImporto::importo4()
{
    return VarianteImporto{4, QStringLiteral("0,00"), QStringLiteral("0,00"), true, true};
}

VarianteImporto VarianteImporto::importo2()
{
    return VarianteImporto{2, QStringLiteral("0,00"), QStringLiteral("0,00"), true, true};
}

VarianteImporto VarianteImporto::prezzoPreventivo()
{
    return VarianteImporto{4, QString(), QStringLiteral("0,00"), true, true};
}

VarianteImporto VarianteImporto::quantitaPreventivo()
{
    // With emptyText unset, a blank input comes back exactly as typed, whitespace included, and a
    // bad one becomes an empty string.
    return VarianteImporto{4, std::nullopt, QString(), false, true};
}

VarianteImporto VarianteImporto::numeroIntero()
{
    return VarianteImporto{0, QStringLiteral("0"), QStringLiteral("0"), false, true};
}

VarianteImporto VarianteImporto::numeroInteroGiacenza()
{
    return VarianteImporto{0, QStringLiteral("0"), QStringLiteral("0"), false, false};
}

VarianteImporto VarianteImporto::inizioNumerazione()
{
    return VarianteImporto{0, QStringLiteral("1"), QStringLiteral("1"), false, true};
}

namespace {

constexpr double kLimit = 1e15;

// A sign, a comma with no digits around it and an optional exponent: zero.
bool isBareComma(const QString &t)
{
    // ",", "-," and "+,e5" are accepted here, while "1," fails and goes on to conv::strToFloat.
    qsizetype i = 0;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    if (i >= t.size() || t[i] != u',')
        return false;
    ++i;
    if (i == t.size())
        return true;
    if (t[i] != u'e' && t[i] != u'E')
        return false;
    ++i;
    if (i < t.size() && (t[i] == u'+' || t[i] == u'-'))
        ++i;
    // An exponent marker with no digits after it, as in ",e" or ",e-", is rejected.
    if (i == t.size())
        return false;
    for (; i < t.size(); ++i)
        if (t[i] < u'0' || t[i] > u'9')
            return false;
    return true;
}

// Rounded shortest text, or nothing when the value does not convert.
std::optional<QString> roundedText(const QString &text, int decimals)
{
    double v = 0;
    if (!ImportoValore(text, v))
        return std::nullopt;
    const double r = Arrotonda(v, decimals);
    // Rounding can lift a value just under 10^15 up to the limit, so the range is checked again
    // after Arrotonda.
    if (!std::isfinite(r) || std::fabs(r) >= kLimit)
        return std::nullopt;
    return conv::floatToStr(r);
}

QString completeTwoDecimals(QString s)
{
    const qsizetype comma = s.indexOf(u',');
    // A whole number has no comma, so "12" becomes "12,00". For "12,5" the comma is at index 2 of
    // 4 characters, so a zero is added; longer decimals stay as they are.
    if (comma < 0)
        return s + QStringLiteral(",00");
    if (s.size() - comma == 2)
        s.append(u'0');
    return s;
}

} // namespace

bool ImportoValore(const QString &text, double &value)
{
    const QString t = text::trim(text);
    if (isBareComma(t)) {
        value = 0;
        return true;
    }
    double v = 0;
    if (!conv::strToFloat(t, v) || !std::isfinite(v) || std::fabs(v) >= kLimit)
        return false;
    value = v;
    return true;
}

std::optional<QString> ImportoNormalizzato(const QString &text, const VarianteImporto &variante)
{
    // Emptiness is judged on the trimmed text, but without emptyText the untrimmed input is
    // returned.
    if (text::trim(text).isEmpty())
        return variante.emptyText ? *variante.emptyText : text;
    const std::optional<QString> r = roundedText(text, variante.decimals);
    if (!r)
        return std::nullopt;
    return variante.twoDecimals ? completeTwoDecimals(*r) : *r;
}

QString NormalizzaImporto(const QString &text, const VarianteImporto &variante)
{
    return ImportoNormalizzato(text, variante).value_or(variante.failText);
}

QString MoneyText(double value, int decimals)
{
    // The value goes through its text form, so it gets the same rounding and two-decimal padding
    // as typed input.
    return NormalizzaImporto(conv::floatToStr(value), VarianteImporto{decimals, QStringLiteral("0,00"),
                                                                      QStringLiteral("0,00"), true, false});
}

bool CarattereImporto(QChar c)
{
    return c == u',' || (c >= u'0' && c <= u'9');
}

bool FiltroImporto(int key, QChar keyChar)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        // Keys that type nothing carry a null character and are refused.
        return !keyChar.isNull() && CarattereImporto(keyChar);
    }
}
