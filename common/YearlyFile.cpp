/*
 * Holds the yearly-archive helpers: the year prompt's warning, a four-digit check on the text as
 * typed, a year file's path in the program folder and the clock's year.
 */
#include "common/YearlyFile.h"

#include "common/Text.h"
#include "platform/Clock.h"
#include "platform/ProgramFolder.h"

namespace yearly {

QString yearWarning()
{
    return QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
}

bool validYear(const QString &typed)
{
    if (typed.size() != 4)
        return false;
    for (QChar c : typed)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString yearFilePath(const QString &year, const QString &extension)
{
    return platform::programFile(text::trim(year) + extension);
}

QString currentYear()
{
    // rightJustified pads a year below 1000 with zeros, so 987 gives "0987".
    return QString::number(platform::today().year()).rightJustified(4, u'0');
}

} // namespace yearly
