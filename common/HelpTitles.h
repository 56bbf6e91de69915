#pragma once
// The titles each window writes into the guide window's lblTitolo.
#include <QString>
#include <QStringList>

// The title for a window class name ("TfrmClienti" -> "App Archivio Clienti");
// empty for a window that has no guide.
QString helpTitle(const QString &windowClass);

// Every window class that has a title, in the order of the main menu.
QStringList helpWindows();
