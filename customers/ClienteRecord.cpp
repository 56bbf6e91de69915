/*
 * Gives the path of the customer archive "Clienti.pro" in the program's folder.
 */
#include "customers/ClienteRecord.h"

#include "platform/ProgramFolder.h"

namespace clienti {
QString archivePath()
{
    return platform::programFile(QStringLiteral("Clienti.pro"));
}
} // namespace clienti
