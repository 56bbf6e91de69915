#pragma once
// The spreadsheet file of every export ("Clienti.xls", "Parco_Automezzi.xls",
// ...): an HTML table with the Office namespaces and an Excel worksheet block,
// in Windows-1252, all on one single line with no line break at the end.
//
//   std::vector<excel::Column> cols = {{"Cliente", 250}, {"Sesso", 150}};
//   std::vector<QStringList> rows = {{"Rossi Mario", "M"}};
//   if (!excel::writeFile(platform::programFile("Clienti.xls"), "Riepilogo Clienti", cols, rows))
//       ... excel::failureText() ...
//
// Every cell is written trimmed, with "&", "<" and ">" written as "&amp;",
// "&lt;" and "&gt;" so that a value never breaks the table, and carries
// LibreOffice Calc's text marking (sdnum="1040;0;@") beside the table's own,
// which Excel reads, so "00184" stays "00184" in both; everything else,
// numbers and dates included, is written as the text it is. A character that
// Windows-1252 cannot hold is written as "?".
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

class QIODevice;

namespace excel {

struct Column
{
    QString header;           // the header cell's text (also the grid's column title)
    int width = 250;          // the header cell's width attribute
    bool editable = false;    // the grid cell of the selected row accepts typing
    bool rightAligned = false; // data cells opened with "text-align: right;"
    QString gridHeader;       // the grid's column title when it differs from the file's
    int gridWidth = 0;        // the grid's column width on screen (0: the grid's usual width)
};

// A column with its own width on screen: header (UTF-8), width in the file,
// width in the grid.
inline Column gridColumn(const char *header, int width, int gridWidth, bool editable = false,
                         bool rightAligned = false)
{
    return Column{QString::fromUtf8(header), width, editable, rightAligned, QString(), gridWidth};
}

// "&", "<", ">" as character references; nothing else changes.
QString escape(const QString &value);

// The rows of a document as the writer asks for them, one cell at a time, so
// that a large export is streamed to the file without a copy of its rows.
class RowSource
{
public:
    virtual ~RowSource() = default;
    virtual qsizetype rowCount() const = 0;
    // Cell c of row r in Windows-1252, as stored (the writer trims and
    // escapes it); a missing cell is empty. The bytes may be put in scratch,
    // and stay valid until the next call.
    virtual QByteArrayView cell(qsizetype r, int c, QByteArray &scratch) const = 0;
};

// Writes the document to a device already open for writing. rows[r][c] is the
// value of column c (a missing value is an empty cell). False when a write
// fails.
bool write(QIODevice &out, const QString &sheetName, const std::vector<Column> &columns,
           const std::vector<QStringList> &rows);
bool write(QIODevice &out, const QString &sheetName, const std::vector<Column> &columns, const RowSource &rows);
// The document's bytes.
QByteArray document(const QString &sheetName, const std::vector<Column> &columns, const std::vector<QStringList> &rows);
// Writes the document whole through a temporary file renamed into place: an
// export that fails leaves the old file as it was. False on any failure.
bool writeFile(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
               const std::vector<QStringList> &rows);
bool writeFile(const QString &path, const QString &sheetName, const std::vector<Column> &columns,
               const RowSource &rows);

// The export window's texts, the same for every export.
inline QString questionText()
{
    return QStringLiteral("L'esportazione dei dati in Excel può richiedere diversi minuti a seconda del numero "
                          "di schede presenti in archivio.\r\n\r\nSi vuole esportare i dati adesso?");
}
inline QString successText()
{
    return QStringLiteral("Le schede in archivio sono state esportate con successo.\r\n\r\nSi vuole aprire il file di Excel?");
}
inline QString failureText()
{
    return QStringLiteral("Attenzione: il sistema non permette di esportare i dati.\n\r\n\r"
                          "Accertarsi che il file di Excel non sia già aperto.");
}

} // namespace excel
