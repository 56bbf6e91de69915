#pragma once
// The cells of an export grid, kept compact: every row as one run of
// Windows-1252 bytes (the records' texts, not a string per cell), each cell's
// text built only when it is asked for. Cells typed in the grid, and values
// the code page cannot hold exactly, are kept apart as texts.
//
//   excel::GridRows rows(26);        // cells per row
//   rows.resize(n);                  // n empty rows
//   rows.setRow(0, {"1", "Rossi", ...});
//   rows.setRowBytes(1, cells);      // the same from the records' bytes
//   rows.appendRowBytes(cells);      // as a new last row
//   rows.reorder(order);             // row k := row order[k]
//   rows.append(std::move(other));   // other's rows after these
//   rows.setCell(0, 5, "Roma RM");   // typed in the grid
//   rows.cell(0, 1);                 // "Rossi"
//
// The grid of 100 000 customers takes about 50 MB this way, against some
// 300 MB with a string per cell.
#include "common/ExcelExport.h"

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

#include <QByteArrayView>

#include <span>
#include <vector>

namespace excel {

class GridRows
{
public:
    explicit GridRows(int width) : m_width(width) {}

    int width() const { return m_width; }
    qsizetype rowCount() const { return qsizetype(m_rows.size()); }
    // n empty rows; everything stored before is dropped.
    void resize(qsizetype n);
    // Row r := values (a missing value is empty; values beyond the width are
    // left out). What was typed in the row before is dropped.
    void setRow(qsizetype r, const QStringList &values);
    // The same with the cells as Windows-1252 bytes, one byte a character,
    // stored as they are (a list builds them from the records' stored bytes,
    // no text made on the way).
    void setRowBytes(qsizetype r, std::span<const QByteArrayView> cells);
    // The same as a new last row; gives its number.
    qsizetype appendRowBytes(std::span<const QByteArrayView> cells);
    // Puts the rows in a new order: row k becomes what row order[k] was
    // (order holds every row once; any other order leaves the grid as it is).
    void reorder(std::span<const qsizetype> order);
    // The rows of `more` (as wide) after these, their bytes moved, not
    // copied; `more` is left empty. A grid of another width changes nothing.
    void append(GridRows &&more);
    // One cell typed in the grid.
    void setCell(qsizetype r, int c, const QString &value);
    QString cell(qsizetype r, int c) const;
    // The cell's Windows-1252 bytes (a text kept apart is encoded into scratch).
    QByteArrayView cellBytes(qsizetype r, int c, QByteArray &scratch) const;

private:
    // Where a row's bytes are: block, then offset. A row is m_width 16-bit
    // end offsets, then the cells' bytes one after the other.
    struct Place
    {
        quint32 block = kNone;
        quint32 offset = 0;
    };
    static constexpr quint32 kNone = 0xFFFFFFFFu;
    static constexpr qsizetype kBlock = 4 << 20; // with whole huge pages inside
    bool inRange(qsizetype r, int c) const { return r >= 0 && r < rowCount() && c >= 0 && c < m_width; }
    quint64 key(qsizetype r, int c) const { return quint64(r) * quint64(m_width) + quint64(c); }
    // Row r's room of at most `upper` bytes, at the end of the last block
    // (a new one when it is full); the caller ends the block at its last byte.
    char *rowRoom(qsizetype r, qsizetype upper);
    void dropTyped(qsizetype r);
    // The stored bytes of a cell in range.
    QByteArrayView stored(qsizetype r, int c) const;

    int m_width;
    std::vector<Place> m_rows;
    std::vector<QByteArray> m_blocks;
    QHash<quint64, QString> m_apart;
};

// The exported columns of a grid whose first cells are not exported (the
// grid's row number).
class GridRowSource : public RowSource
{
public:
    GridRowSource(const GridRows &rows, int skip) : m_rows(rows), m_skip(skip) {}
    qsizetype rowCount() const override { return m_rows.rowCount(); }
    QByteArrayView cell(qsizetype r, int c, QByteArray &scratch) const override
    {
        return m_rows.cellBytes(r, c + m_skip, scratch);
    }

private:
    const GridRows &m_rows;
    int m_skip;
};

} // namespace excel
