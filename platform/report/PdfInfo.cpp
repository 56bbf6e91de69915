/*
 * Appends an incremental update to a finished PDF so that its document information carries every
 * field of PdfInfo. withPdfInfo reads the last trailer for the object count, the catalog
 * reference, the information dictionary's number and the previous cross-reference offset. It then
 * writes a new dictionary under that same number, a one-entry cross-reference section and a new
 * trailer whose /Prev leads back to the older table. The two helpers put the strings and the
 * creation date into PDF syntax.
 */
#include "platform/report/PdfInfo.h"

#include <QRegularExpression>

namespace report {

namespace {

// A text string of the PDF: UTF-16BE with its byte-order mark, in hex.
QByteArray pdfText(const QString &s)
{
    // The FE FF byte-order mark marks the string as UTF-16BE; each QChar is one UTF-16 code unit,
    // written high byte first, so "A" becomes <FEFF0041>.
    QByteArray utf16("\xFE\xFF", 2);
    for (QChar c : s) {
        utf16.append(char(c.unicode() >> 8));
        utf16.append(char(c.unicode() & 0xFF));
    }
    return '<' + utf16.toHex().toUpper() + '>';
}

QByteArray pdfDate(const QDateTime &when)
{
    // Converted to UTC first, so the trailing Z matches the time whatever the local time zone is.
    return "(D:" + when.toUTC().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1() + "Z)";
}

} // namespace

std::optional<QByteArray> withPdfInfo(const QByteArray &pdf, const PdfInfo &info)
{
    // The last trailer: the object count, the catalog and the information
    // dictionary it names, and where its cross-reference table starts.
    const qsizetype trailer = pdf.lastIndexOf("trailer");
    const qsizetype start = pdf.lastIndexOf("startxref");
    if (trailer < 0 || start < trailer)
        return std::nullopt;
    // Only the text from the last trailer on is searched, so trailers of earlier updates cannot
    // match.
    const QString tail = QString::fromLatin1(pdf.mid(trailer));
    const auto size = QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(tail);
    const auto root = QRegularExpression(QStringLiteral("/Root\\s+(\\d+\\s+\\d+\\s+R)")).match(tail);
    // /Info must already exist with generation 0: the new dictionary reuses its number, so /Size
    // is copied unchanged.
    const auto infoRef = QRegularExpression(QStringLiteral("/Info\\s+(\\d+)\\s+0\\s+R")).match(tail);
    const auto prev = QRegularExpression(QStringLiteral("startxref\\s+(\\d+)")).match(tail);
    if (!size.hasMatch() || !root.hasMatch() || !infoRef.hasMatch() || !prev.hasMatch())
        return std::nullopt;

    // The information dictionary is written again under its own number.
    QByteArray out = pdf;
    if (!out.endsWith('\n'))
        out.append('\n');
    const QByteArray number = infoRef.captured(1).toLatin1();
    const qsizetype objectAt = out.size();
    out += number + " 0 obj\n<<\n";
    out += "/Title " + pdfText(info.title) + '\n';
    out += "/Subject " + pdfText(info.subject) + '\n';
    out += "/Author " + pdfText(info.author) + '\n';
    out += "/Creator " + pdfText(info.creator) + '\n';
    out += "/Producer " + pdfText(info.producer) + '\n';
    if (info.created.isValid())
        out += "/CreationDate " + pdfDate(info.created) + '\n';
    out += ">>\nendobj\n";

    const qsizetype xrefAt = out.size();
    // One subsection of a single entry: the object number, count 1, a ten-digit byte offset and
    // generation 00000.
    out += "xref\n" + number + " 1\n" + QByteArray::number(objectAt).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Info " + number + " 0 R\n/Root " +
           root.captured(1).toLatin1() + "\n/Prev " + prev.captured(1).toLatin1() + "\n>>\n";
    // startxref names the new table, so a reader takes this trailer first and follows /Prev to the
    // writer's own.
    out += "startxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return out;
}

} // namespace report
