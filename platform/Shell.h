#pragma once
// Hands a file, a web address or a mail link to the desktop, as if the user
// had double-clicked it. The answer of the desktop is not looked at.
#include <QString>
#include <QUrl>

#include <functional>

class TMisc
{
public:
    // sCommand: a path (the callers put it in double quotes, which are
    // stripped), an http(s) address or a "mailto:" link, already encoded.
    static void Open(const QString &sCommand);
    static void OpenUrl(const QUrl &url);

    // The URL that Open hands to the desktop for sCommand.
    static QUrl urlFor(const QString &sCommand);
};

namespace platform {
// Test seam: when set, receives every URL instead of the desktop.
using ShellHandler = std::function<void(const QUrl &)>;
void setShellHandler(ShellHandler handler);
// The clipboard's text service.
void setClipboardText(const QString &text);
QString clipboardText();
} // namespace platform
