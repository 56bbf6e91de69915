/*
 * Resolves attachment names to files in the attachments folder beside the program, and copies
 * chosen files into that folder. percorso is the gate the other lookups go through: a name that is
 * empty, "." or "..", or that holds a slash or backslash, gets an empty path, so presente,
 * stessoFile and copia refuse it before touching the disk. copia creates the folder first, then
 * streams the source into platform::writeWholeFile.
 */
#include "dialogs/Allegati.h"

#include "common/Text.h"
#include "platform/CheckedWrite.h"
#include "platform/Cp1252.h"
#include "platform/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace allegati {

QString cartella()
{
    return platform::programFile(QStringLiteral("Documenti_Allegati"));
}

bool nomeMemorizzabile(const QString &nome)
{
    if (nome.isEmpty() || nome.size() > lunghezzaMassimaNome)
        return false;
    // A name that trimming would change is refused rather than stored altered: " a.pdf" differs
    // from its trimmed form "a.pdf".
    if (text::trim(nome) != nome)
        return false;
    for (QChar c : nome)
        if (!cp1252::representable(c))
            return false;
    return true;
}

QString percorso(const QString &nome)
{
    if (nome.isEmpty() || nome == u"." || nome == u".." || nome.contains(u'/') || nome.contains(u'\\'))
        return QString();
    return QDir(cartella()).filePath(nome);
}

bool presente(const QString &nome)
{
    const QString p = percorso(nome);
    return !p.isEmpty() && QFileInfo(p).isFile();
}

bool stessoFile(const QString &sorgente, const QString &nome)
{
    const QString p = percorso(nome);
    if (p.isEmpty())
        return false;
    // canonicalFilePath is empty for a file that does not exist, so a missing file never matches,
    // and two empty paths do not count as equal.
    const QString a = QFileInfo(sorgente).canonicalFilePath();
    const QString b = QFileInfo(p).canonicalFilePath();
    return !a.isEmpty() && a == b;
}

bool creaCartella()
{
    const QString c = cartella();
    if (QFileInfo(c).isDir())
        return true;
    return QDir().mkpath(c);
}

Esito copia(const QString &sorgente, const QString &nome)
{
    const QString destinazione = percorso(nome);
    if (destinazione.isEmpty())
        return Esito::CopiaFallita;
    if (!creaCartella())
        return Esito::CartellaNonCreata;
    QFile in(sorgente);
    if (!in.open(QIODevice::ReadOnly))
        return Esito::CopiaFallita;
    const bool copiato = platform::writeWholeFile(destinazione, [&in](QIODevice &out) {
        for (;;) {
            // Reads 1 MiB at a time. An empty read is either the end of the file or a read error,
            // and in.error() tells them apart.
            const QByteArray buffer = in.read(1 << 20);
            if (buffer.isEmpty())
                return in.error() == QFileDevice::NoError;
            if (out.write(buffer) != buffer.size())
                return false;
        }
    });
    return copiato ? Esito::Copiato : Esito::CopiaFallita;
}

} // namespace allegati
