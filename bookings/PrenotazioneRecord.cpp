/*
 * Gives a year's booking file path and maps month names to two-digit numbers and back, both
 * through the one twelve-name list.
 */
#include "bookings/PrenotazioneRecord.h"

#include "common/Text.h"
#include "common/YearlyFile.h"

namespace prenotazioni {

QString archivePath(const QString &year)
{
    return yearly::yearFilePath(year, extension());
}

const QStringList &monthNames()
{
    static const QStringList names = {
        QStringLiteral("Gennaio"), QStringLiteral("Febbraio"), QStringLiteral("Marzo"),
        QStringLiteral("Aprile"), QStringLiteral("Maggio"), QStringLiteral("Giugno"),
        QStringLiteral("Luglio"), QStringLiteral("Agosto"), QStringLiteral("Settembre"),
        QStringLiteral("Ottobre"), QStringLiteral("Novembre"), QStringLiteral("Dicembre")};
    return names;
}

QString monthNumber(const QString &name)
{
    // For example, " marzo " is trimmed to "marzo", matches the third name at i = 2, and gives
    // "03".
    const QString t = text::trim(name);
    const QStringList &names = monthNames();
    // Stops at the first matching name, so the result is the position in the list plus one, padded
    // to two digits.
    for (int i = 0; i < names.size(); ++i)
        if (text::sameAZ(t, names[i]))
            return QString::number(i + 1).rightJustified(2, u'0');
    return QString();
}

QString monthName(int month)
{
    // Out-of-range months give an empty text rather than an index outside the list.
    if (month < 1 || month > 12)
        return QString();
    return monthNames()[month - 1];
}

} // namespace prenotazioni
