#pragma once
// Hands a file, a web address or a mail link to the desktop, as if the user
// had double-clicked it. The desktop's answer is returned; most callers do
// not look at it.
#include <QString>
#include <QUrl>

#include <functional>

class TMisc
{
public:
    // sCommand: a path (the callers put it in double quotes, which are
    // stripped), an http(s) address or a "mailto:" link, already encoded.
    // False when the desktop could not open it (no program for it).
    static bool Open(const QString &sCommand);
    static bool OpenUrl(const QUrl &url);

    // The URL that Open hands to the desktop for sCommand.
    static QUrl urlFor(const QString &sCommand);
};

namespace platform {
// Test seam: when set, receives every URL instead of the desktop.
using ShellHandler = std::function<void(const QUrl &)>;
void setShellHandler(ShellHandler handler);
// Test seam: what the handler's opens answer (true: opened) until set again.
void setShellAnswer(bool opened);
// The clipboard's text service.
void setClipboardText(const QString &text);
QString clipboardText();
} // namespace platform
