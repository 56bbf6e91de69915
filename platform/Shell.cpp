/*
 * Opens files and links through the desktop, unless a test handler is set: the handler then
 * receives the URL, and the answer set by setShellAnswer is returned. The clipboard's text is also
 * kept in a process-wide copy, returned when there is no system clipboard or it is empty.
 */
#include "platform/Shell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>

namespace platform {
namespace {
ShellHandler &shellHandler()
{
    static ShellHandler h;
    return h;
}
bool &shellAnswer()
{
    static bool opened = true;
    return opened;
}
QString &fallbackClipboard()
{
    static QString text;
    return text;
}
} // namespace

void setShellHandler(ShellHandler h) { shellHandler() = std::move(h); }
void setShellAnswer(bool opened) { shellAnswer() = opened; }

void setClipboardText(const QString &text)
{
    fallbackClipboard() = text;
    if (auto *cb = QGuiApplication::clipboard())
        cb->setText(text);
}

QString clipboardText()
{
    if (auto *cb = QGuiApplication::clipboard()) {
        const QString t = cb->text();
        if (!t.isEmpty())
            return t;
    }
    return fallbackClipboard();
}

} // namespace platform

QUrl TMisc::urlFor(const QString &sCommand)
{
    QString s = sCommand;
    s.remove(u'"');
    s = s.trimmed();
    const QString lower = s.left(8).toLower();
    if (lower.startsWith(QStringLiteral("mailto:")) || lower.startsWith(QStringLiteral("http://"))
        || lower.startsWith(QStringLiteral("https://")))
        return QUrl(s, QUrl::TolerantMode);
    return QUrl::fromLocalFile(s);
}

bool TMisc::OpenUrl(const QUrl &url)
{
    if (platform::shellHandler()) {
        platform::shellHandler()(url);
        return platform::shellAnswer();
    }
    return QDesktopServices::openUrl(url);
}

bool TMisc::Open(const QString &sCommand)
{
    return OpenUrl(urlFor(sCommand));
}
