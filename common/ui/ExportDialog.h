#pragma once
// The base of every export window (TfrmExpClienti, TfrmExpAutoparco, ...):
// the grid `grdRecords` filled with the archive when the window is shown, the
// picture commands `cmdEsporta` (write the spreadsheet file), `cmdGuida` and
// `cmdEsci`, and the status text `panInfo`.
//
// A window gives only what is its own:
//
//   class TfrmExpClienti : public excel::ArchiveExportDialog<ClienteRecord> {
//     TfrmExpClienti(QWidget *owner) : ArchiveExportDialog(owner, "frmExpClienti",
//           " Esporta archivio clienti in Excel", settings()) {
//       archivePath = clienti::archivePath;
//       rowOf = [](const ClienteRecord &r) { return QStringList{...25 values...}; };
//     }
//   };
//
// settings() names the file ("Clienti.xls", in the program's folder), the
// worksheet, the exported columns (header, width in the file, whether the
// grid accepts typing in it, right alignment) and the guide's title and text.
//
// The grid: column 0 "N." (the row's number, never exported), then one column
// per exported column. Ten empty rows until the fill finds records; then one
// row per record in file order. What is typed in the grid changes only the
// grid and goes into the file at the next export; the archive is never written.
//
// The export: asks the question, writes the file whole (the old file stays as
// it was when the write fails, and the failure message is shown instead of
// the success question), then offers to open the file.
//
// An archive that exists but cannot be read (a folder in its place, no read
// permission, a read that fails) is never exported as if it were empty: the
// fill shows the archive-access message, and so does every export command
// of that opening, which writes nothing. An archive that is only empty
// exports its ten design rows.
#include "common/ArchiveNavigator.h"
#include "common/ExcelExport.h"
#include "common/ExportGrid.h"
#include "common/RecordFile.h"

#include <QAbstractTableModel>
#include <QDialog>
#include <QStringList>

#include <functional>
#include <vector>

class QLabel;
class QTableView;
class QToolButton;

namespace excel {

struct ExportSettings
{
    QString fileName;  // "Clienti.xls"
    QString sheetName; // "Riepilogo Clienti"
    std::vector<Column> columns;
    QString guideTitle;
    QString guideText; // paragraphs joined by "\r\n\r\n"
    // Shown (plain box) when the archive cannot be read.
    QString accessErrorText = archive::EditorTexts::accessErrorText();
    // true: the commands stand on a white strip across the top of the window.
    bool whiteCommandStrip = false;
};

// The grid's data: rows of 1 + n texts (the row number, then the values),
// kept as the records' bytes (GridRows); a cell's text is built when the view
// asks for it, and only the cells typed in are kept apart.
class GridModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    GridModel(std::vector<Column> columns, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role) override;

    // Sets the number of rows; new rows are empty.
    void setRowCount(int n);
    // Row r: column 0 := r + 1, columns 1..n := values.
    void setRecordRow(int r, const QStringList &values);
    // The rows made apart (as wide as columnCount(): column 0 the row's
    // number, then the values), put in with one reset of the view: the fill
    // of a big grid written from the records' bytes (GridRows::setRowBytes).
    // Rows of another width change nothing.
    void setRows(GridRows &&rows);
    QString cell(int row, int column) const;
    // The exported values: columns 1..n of every row, empty rows included,
    // handed to the writer one at a time.
    const RowSource &exported() const { return m_exported; }
    // The same values as texts, all at once (small grids).
    std::vector<QStringList> exportRows() const;

    static constexpr int kDesignRows = 10;
    // A column's width on screen when its table gives none.
    static constexpr int kGridWidth = 160;

private:
    std::vector<Column> m_columns;
    GridRows m_cells;
    GridRowSource m_exported;
};

class ExportDialog : public QDialog
{
    Q_OBJECT
public:
    ExportDialog(QWidget *owner, const QString &name, const QString &caption, ExportSettings settings);

    QTableView *grdRecords = nullptr;
    QLabel *panInfo = nullptr;
    QToolButton *cmdEsporta = nullptr;
    QToolButton *cmdGuida = nullptr;
    QToolButton *cmdEsci = nullptr;

    GridModel *grid() const { return m_grid; }
    const ExportSettings &settings() const { return m_settings; }
    // The file written: the program's folder + the file name.
    QString filePath() const;

    void cmdEsportaClick();
    void cmdGuidaClick();
    // Fills the grid from the archive (done once, when the window is shown);
    // an archive that cannot be read shows the archive-access message.
    void fillGrid();

protected:
    // The window's fill: set the grid's rows from the archive. False when
    // the archive could not be opened or read (the grid keeps what was
    // filled, and is not exported); true for an empty archive.
    virtual bool fill(GridModel &grid) = 0;
    void showEvent(QShowEvent *event) override;
    // The archive-access message of the window.
    void showAccessError();

private:
    ExportSettings m_settings;
    GridModel *m_grid = nullptr;
    bool m_filled = false;
    bool m_read = true;
};

// An export of one archive of records of type Rec.
template <typename Rec>
class ArchiveExportDialog : public ExportDialog
{
public:
    using ExportDialog::ExportDialog;

    // The archive, asked when the grid is filled (a yearly file may come
    // from the caller).
    std::function<QString()> archivePath;
    // The values of one record, trimmed, one per exported column.
    std::function<QStringList(const Rec &)> rowOf;

protected:
    bool fill(GridModel &grid) override
    {
        const QString path = archivePath ? archivePath() : QString();
        if (path.isEmpty() || !rowOf)
            return false;
        qint64 n = 0;
        {
            RecordFile f(path, int(sizeof(Rec)));
            if (!f.open())
                return false;
            n = f.count();
        }
        if (n < 0)
            return false;
        if (n == 0)
            return true; // an empty archive leaves the ten design rows
        grid.setRowCount(int(n));
        return scanRecords<Rec>(path, [&](const Rec &r, qint64 k) {
            if (k <= n)
                grid.setRecordRow(int(k - 1), rowOf(r));
        });
    }
};

} // namespace excel
