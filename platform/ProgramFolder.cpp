/*
 * The program folder is the override when one is set and not empty, and the executable's folder
 * otherwise; programFile builds paths relative to it.
 */
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace platform {
namespace {
QString &overrideFolder()
{
    static QString folder;
    return folder;
}
} // namespace

QString programFolder()
{
    if (!overrideFolder().isEmpty())
        return overrideFolder();
    return QCoreApplication::applicationDirPath();
}

QString programFile(const QString &name)
{
    return QDir(programFolder()).filePath(name);
}

void setProgramFolder(const QString &folder)
{
    overrideFolder() = folder;
}

bool programFolderWritable()
{
    // The probe is a uniquely named temporary that is removed when probe goes out of scope;
    // creating, writing and flushing it must all succeed.
    QTemporaryFile probe(QDir(programFolder()).filePath(QStringLiteral(".rotalis_probe_XXXXXX")));
    if (!probe.open())
        return false;
    return probe.write("x", 1) == 1 && probe.flush();
}

} // namespace platform
