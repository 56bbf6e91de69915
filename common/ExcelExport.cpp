/*
 * Writes a spreadsheet as one HTML table with an Excel worksheet block, in Windows-1252. Every
 * byte goes through a Sink, which gathers the output in 1 MiB pieces before it writes them to the
 * device. Rows come from a RowSource one cell at a time, and list rows are wrapped in ListRows,
 * which encodes each cell into the caller's scratch array. The sheet name and the headers arrive
 * as QString, so they are escaped as text and then encoded, while data cells are trimmed and
 * escaped on their bytes. Both document and writeFile end in the same write.
 */
#include "common/ExcelExport.h"

#include "platform/CheckedWrite.h"
#include "platform/Cp1252.h"

#include <QBuffer>

namespace excel {

// Scans once and appends each character or its reference; the reserve covers a text with no
// reference, and a longer text just grows, e.g. "a<b" (3) becomes "a&lt;b" (6).
QString escape(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (QChar c : value) {
        switch (c.unicode()) {
        case u'&': out += QLatin1String("&amp;"); break;
        case u'<': out += QLatin1String("&lt;"); break;
        case u'>': out += QLatin1String("&gt;"); break;
        default: out += c;
        }
    }
    return out;
}

namespace {

// Collects the bytes and hands them to the device in large pieces.
class Sink
{
public:
    // Leaves room past the flush threshold, so an append that crosses it does not normally regrow
    // the buffer.
    explicit Sink(QIODevice &out) : m_out(out) { m_buf.reserve(kChunk + 4096); }
    void raw(const char *s) { m_buf.append(s); flushIfFull(); }
    void raw(const QByteArray &b) { m_buf.append(b); flushIfFull(); }
    // A cell's Windows-1252 bytes, trimmed of bytes 0-32 at both ends (the
    // same characters in the code page) and with "&", "<", ">" escaped.
    void cell(QByteArrayView b)
    {
        // Both ends skip every byte up to 32, so a cell of only spaces or control bytes gives from
        // == to and writes nothing. Example: "  a&b\t" keeps "a&b" and writes "a&amp;b".
        qsizetype from = 0, to = b.size();
        while (from < to && static_cast<unsigned char>(b[from]) <= 32)
            ++from;
        while (to > from && static_cast<unsigned char>(b[to - 1]) <= 32)
            --to;
        // run marks the first byte not yet copied, so each stretch between special bytes is
        // appended whole rather than byte by byte.
        qsizetype run = from;
        for (qsizetype i = from; i < to; ++i) {
            const char *ref = nullptr;
            switch (b[i]) {
            case '&': ref = "&amp;"; break;
            case '<': ref = "&lt;"; break;
            case '>': ref = "&gt;"; break;
            default: continue;
            }
            m_buf.append(b.sliced(run, i - run));
            m_buf.append(ref);
            run = i + 1;
        }
        // Copies the tail after the last special byte, or the whole trimmed cell when it had none.
        m_buf.append(b.sliced(run, to - run));
        flushIfFull();
    }
    void text(const QString &s) { m_buf.append(cp1252::encode(s)); flushIfFull(); }
    // Must be called last, because the bytes below the chunk size stay only in the buffer until
    // here.
    bool finish()
    {
        if (!m_buf.isEmpty())
            put();
        return m_ok;
    }

private:
    static constexpr qsizetype kChunk = 1 << 20;
    void flushIfFull()
    {
        if (m_buf.size() >= kChunk)
            put();
    }
    void put()
    {
        // After one short write, m_ok stays false and later puts only clear the buffer, so nothing
        // more reaches the device and finish reports false.
        if (m_ok && m_out.write(m_buf) != m_buf.size())
            m_ok = false;
        m_buf.clear();
    }
    QIODevice &m_out;
    QByteArray m_buf;
    bool m_ok = true;
};

// Rows given whole, as texts.
class ListRows : public RowSource
{
public:
    explicit ListRows(const std::vector<QStringList> &rows) : m_rows(rows) {}
    qsizetype rowCount() const override { return qsizetype(m_rows.size()); }
    QByteArrayView cell(qsizetype r, int c, QByteArray &scratch) const override
    {
        const QStringList &row = m_rows[std::size_t(r)];
        // A column past the row's end yields an empty cell; the view points into scratch, which
        // the caller keeps alive while the Sink appends it.
        scratch = c < row.size() ? cp1252::encode(row[c]) : QByteArray();
        return scratch;
    }

private:
    const std::vector<QStringList> &m_rows;
};

} // namespace

bool write(QIODevice &out, const QString &sheetName, const std::vector<Column> &columns,
           const std::vector<QStringList> &rows)
{
    // The ListRows temporary refers to rows and lives until write returns.
    return write(out, sheetName, columns, ListRows(rows));
}

bool write(QIODevice &out, const QString &sheetName, const std::vector<Column> &columns, const RowSource &rows)
{
    Sink s(out);
    s.raw("<html xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
          "xmlns:x=\"urn:schemas-microsoft-com:office:excel\" "
          "xmlns=\"http://www.w3.org/TR/REC-html40\">");
    s.raw("<head>");
    s.raw("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">");
    s.raw("<!--[if gte mso 9]><xml>");
    s.raw("<x:ExcelWorkbook>");
    s.raw("<x:ExcelWorksheets>");
    s.raw("<x:ExcelWorksheet>");
    s.raw("<x:Name>");
    s.text(escape(sheetName));
    s.raw("</x:Name>");
    s.raw("<x:WorksheetOptions>");
    s.raw("<x:Selected/>");
    s.raw("<x:Panes>");
    s.raw("<x:Pane>");
    s.raw("<x:Number>1</x:Number>");
    s.raw("<x:ActiveRow>3</x:ActiveRow>");
    s.raw("</x:Pane>");
    s.raw("</x:Panes>");
    s.raw("<x:ProtectContents>False</x:ProtectContents>");
    s.raw("<x:ProtectObjects>False</x:ProtectObjects>");
    s.raw("<x:ProtectScenarios>False</x:ProtectScenarios>");
    s.raw("</x:WorksheetOptions>");
    s.raw("</x:ExcelWorksheet>");
    s.raw("</x:ExcelWorksheets>");
    s.raw("</x:ExcelWorkbook>");
    s.raw("</xml><![endif]-->");
    s.raw("</head>");
    s.raw("<body>");
    s.raw("<table x:str>");
    s.raw("<tr>");
    // Header texts are escaped but not trimmed, unlike data cells.
    for (const Column &c : columns) {
        s.raw("<td style=\"text-align: left; font-weight: bold;\" width=");
        s.raw(QByteArray::number(c.width));
        // The bold of the style is Excel's; LibreOffice Calc shows only the <b>.
        s.raw(" sdnum=\"1040;0;@\"><b>");
        s.text(escape(c.header));
        s.raw("</b></td>");
    }
    s.raw("</tr>");
    // Each row gets exactly one cell per column, and the source is asked for columns 0 to n-1
    // whatever the row holds.
    const int n = int(columns.size());
    // One scratch array serves every cell; s.cell consumes each view before the next call replaces
    // it.
    QByteArray scratch;
    for (qsizetype r = 0, count = rows.rowCount(); r < count; ++r) {
        s.raw("<tr>");
        for (int c = 0; c < n; ++c) {
            s.raw(columns[std::size_t(c)].rightAligned ? "<td style=\"text-align: right;\" sdnum=\"1040;0;@\">"
                                                       : "<td style=\"text-align: left;\" sdnum=\"1040;0;@\">");
            s.cell(rows.cell(r, c, scratch));
            s.raw("</td>");
        }
        s.raw("</tr>");
    }
    s.raw("</table>");
    s.raw("</body>");
    s.raw("</html>");
    return s.finish();
}

QByteArray document(const QString &sheetName, const std::vector<Column> &columns, const std::vector<QStringList> &rows)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    // The result of write is not checked; the bytes gathered in the array are returned as they
    // are.
    buf.open(QIODevice::WriteOnly);
    write(buf, sheetName, columns, rows);
    buf.close();
    return bytes;
}

bool writeFile(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
               const std::vector<QStringList> &rows)
{
    return writeFile(path, sheetName, columns, ListRows(rows));
}

bool writeFile(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
               const RowSource &rows)
{
    // What the callback returns to writeWholeFile is write's result for the device it is given.
    return platform::writeWholeFile(path, [&](QIODevice &out) { return write(out, sheetName, columns, rows); });
}

} // namespace excel
