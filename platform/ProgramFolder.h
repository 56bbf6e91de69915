#pragma once
// The program's folder: every archive, settings and document file lives
// beside the executable. Tests point it at a temporary directory.
#include <QString>

namespace platform {

QString programFolder();
// The full path of a file in the program's folder.
QString programFile(const QString &name);
// Tests (and start-up) may set the folder explicitly; an empty text restores
// the executable's own folder.
void setProgramFolder(const QString &folder);
// True when a file can be created and removed in the program's folder.
bool programFolderWritable();

} // namespace platform
