#pragma once
// The document information of a PDF (what a viewer shows as its properties).
// Qt's PDF writer sets only the title and the creator; the subject and the
// author are added by an incremental update appended to the file: a new
// information dictionary, its cross-reference entry and a trailer pointing
// back to the writer's own. Nothing the writer wrote is changed.
#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace report {

struct PdfInfo
{
    QString title;
    QString subject;
    QString author;
    QString creator;
    QString producer;
    QDateTime created;
};

// The PDF with `info` as its document information; nothing when the file's
// last trailer cannot be read.
std::optional<QByteArray> withPdfInfo(const QByteArray &pdf, const PdfInfo &info);

} // namespace report
