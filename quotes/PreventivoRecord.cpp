/*
 * Builds a year's quote-file path from the shared yearly-file helper and ".pre".
 */
#include "quotes/PreventivoRecord.h"

#include "common/YearlyFile.h"

namespace preventivi {

QString archivePath(const QString &year)
{
    return yearly::yearFilePath(year, extension());
}

} // namespace preventivi
