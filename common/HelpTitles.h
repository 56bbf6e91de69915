#pragma once
// The titles each window writes into the guide window's lblTitolo.
#include <QString>

// The title for a window class name ("TfrmClienti" -> "App Archivio Clienti");
// empty for a window that has no guide.
QString helpTitle(const QString &windowClass);
