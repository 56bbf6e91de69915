/*
 * Locates the user guide beside the program and builds the Italian warnings for a guide that is
 * missing, unreadable or damaged, or that the desktop cannot open.
 */
#include "dialogs/GuidaPdf.h"

#include "platform/ProgramFolder.h"

#include <QFile>
#include <QFileInfo>

namespace guida {

QString percorso()
{
    return platform::programFile(QStringLiteral("Guida.pdf"));
}

QString problema(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("Attenzione: la guida in formato PDF (Guida.pdf) non è presente nella cartella del "
                              "programma.\n\r\n\rReinstallare il programma per ripristinarla.");
    QFile f(path);
    // The file must be a regular file that opens and whose first five bytes are the PDF header
    // "%PDF-". A folder named Guida.pdf, or an empty file, fails here.
    if (!info.isFile() || !f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF-"))
        return QStringLiteral("Attenzione: la guida in formato PDF (Guida.pdf) non può essere aperta: il file non è "
                              "leggibile o è danneggiato.\n\r\n\rReinstallare il programma per ripristinarla.");
    return QString();
}

QString nonAperta()
{
    return QStringLiteral("Attenzione: impossibile aprire la guida in formato PDF (Guida.pdf).\n\r\n\rVerificare che "
                          "sia installato un programma per la visualizzazione dei file PDF.");
}

} // namespace guida
