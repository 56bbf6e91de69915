/*
 * Builds the export window and the table model behind its grid. GridModel keeps its rows in a
 * GridRows store that is one column wider than the configured columns, with column 0 holding the
 * row number. It shows that store to the view through the QAbstractTableModel calls and hands the
 * same store to the spreadsheet writer through m_exported. ExportDialog lays out the command row,
 * the grid and the navy status strip. On the first non-spontaneous show it fills the grid once
 * through the subclass's fill() and remembers whether that read worked. The export command then
 * depends on that result: it commits any cell still being typed, writes nothing after a failed
 * read, and otherwise asks, writes and offers to open the file.
 */
#include "common/ui/ExportDialog.h"

#include "common/Text.h"
#include "common/ui/Dialoghi.h"
#include "common/ui/PlainTextDelegate.h"
#include "common/ui/WindowKit.h"
#include "platform/ProgramFolder.h"
#include "platform/Shell.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QShowEvent>
#include <QStyle>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace excel {

// ---------------------------------------------------------------- grid

GridModel::GridModel(std::vector<Column> columns, QObject *parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns)), m_cells(int(m_columns.size()) + 1),
      m_exported(m_cells, 1)
{
    // The grid starts with kDesignRows empty rows; these are what an empty archive leaves in
    // place.
    setRowCount(kDesignRows);
}

int GridModel::rowCount(const QModelIndex &parent) const
{
    // The model is a flat table: only the root index has rows, and any valid parent reports none.
    return parent.isValid() ? 0 : int(m_cells.rowCount());
}

int GridModel::columnCount(const QModelIndex &parent) const
{
    // One more than the configured columns, because column 0 is the "N." row-number column.
    return parent.isValid() ? 0 : int(m_columns.size()) + 1;
}

QVariant GridModel::data(const QModelIndex &index, int role) const
{
    // Only the display and edit roles carry text; every other role returns an empty QVariant.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return QVariant();
    // Both roles return the same text, so an editor opens on the cell's current value.
    return cell(index.row(), index.column());
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    // Section 0 is the row-number column, whatever the settings hold.
    if (section == 0)
        return QStringLiteral("N.");
    if (section - 1 < int(m_columns.size()))
    {
        const excel::Column &c = m_columns[std::size_t(section - 1)];
        // On screen, a non-empty gridHeader takes the place of the header that goes into the file.
        return c.gridHeader.isEmpty() ? c.header : c.gridHeader;
    }
    // Sections past the configured columns get no header text.
    return QVariant();
}

Qt::ItemFlags GridModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    const int c = index.column();
    // Column 0 and out-of-range columns are never editable; a value column is editable only when
    // its Column has editable set.
    if (c >= 1 && c - 1 < int(m_columns.size()) && m_columns[std::size_t(c - 1)].editable)
        f |= Qt::ItemIsEditable;
    return f;
}

bool GridModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The check lives here and not only in the view, so a programmatic setData on column 0 or on a
    // read-only column is refused too.
    if (role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // The edit goes into the same store the export reads, so it is written at the next export.
    m_cells.setCell(index.row(), index.column(), value.toString());
    emit dataChanged(index, index);
    return true;
}

void GridModel::setRowCount(int n)
{
    // This is a full reset and not a row insert or remove, so the view drops all its cached rows
    // and selection.
    beginResetModel();
    m_cells.resize(n);
    endResetModel();
}

void GridModel::setRecordRow(int r, const QStringList &values)
{
    // A row outside the current count is ignored. The caller must size the grid with setRowCount
    // before filling rows.
    if (r < 0 || r >= m_cells.rowCount())
        return;
    QStringList row;
    row.reserve(values.size() + 1);
    // The row number is 1-based: r = 0 shows "1".
    row.append(QString::number(r + 1));
    row.append(values);
    m_cells.setRow(r, row);
    // Only this row is repainted, from column 0 through the last value column (index
    // m_columns.size()).
    emit dataChanged(index(r, 0), index(r, int(m_columns.size())));
}

void GridModel::setRows(GridRows &&rows)
{
    // Rows of a different width are dropped and the model is not reset.
    if (rows.width() != m_cells.width())
        return;
    beginResetModel();
    m_cells = std::move(rows);
    endResetModel();
}

QString GridModel::cell(int row, int column) const
{
    return m_cells.cell(row, column);
}

std::vector<QStringList> GridModel::exportRows() const
{
    std::vector<QStringList> out;
    out.reserve(std::size_t(m_cells.rowCount()));
    // Every row is taken, including empty design rows, in grid order.
    for (qsizetype r = 0; r < m_cells.rowCount(); ++r) {
        QStringList row;
        // Starts at 1 to skip the row number; m_cells.width() counts column 0, so 3 value columns
        // give c = 1..3.
        for (int c = 1; c < m_cells.width(); ++c)
            row.append(m_cells.cell(r, c));
        out.push_back(row);
    }
    return out;
}

// ---------------------------------------------------------------- window

ExportDialog::ExportDialog(QWidget *owner, const QString &name, const QString &caption, ExportSettings settings)
    : QDialog(owner), m_settings(std::move(settings))
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(1000, 600);

    auto *layout = new QVBoxLayout(this);
    // The commands, on the window or on a white strip of their own.
    QWidget *comandi = this;
    // The command row goes either into a white frame of its own or straight into the window's
    // layout.
    auto *bar = new QHBoxLayout;
    // With the white strip, the buttons are parented to the frame so the white background shows
    // behind them. Without it, comandi stays the dialog itself.
    if (m_settings.whiteCommandStrip) {
        comandi = kit::named(new QFrame(this), QStringLiteral("panComandi"));
        kit::windowBackground(comandi, QBrush(Qt::white));
        comandi->setLayout(bar);
        layout->addWidget(comandi);
    } else {
        layout->addLayout(bar);
    }
    cmdEsporta = kit::pictureButton(comandi, QStringLiteral("cmdEsporta"), QStringLiteral("Esporta"),
                                    style()->standardIcon(QStyle::SP_DialogSaveButton));
    cmdGuida = kit::pictureButton(comandi, QStringLiteral("cmdGuida"), QStringLiteral("Guida"),
                                  style()->standardIcon(QStyle::SP_DialogHelpButton));
    cmdEsci = kit::pictureButton(comandi, QStringLiteral("cmdEsci"), QStringLiteral("Esci"),
                                 style()->standardIcon(QStyle::SP_DialogCloseButton));
    bar->addWidget(cmdEsporta);
    // The stretch keeps Esporta at the left and pushes Guida and Esci to the right.
    bar->addStretch(1);
    bar->addWidget(cmdGuida);
    bar->addWidget(cmdEsci);

    // The model takes its own copy of the columns; it is parented to the dialog, which deletes it.
    m_grid = new GridModel(m_settings.columns, this);
    grdRecords = kit::named(new QTableView(this), QStringLiteral("grdRecords"));
    grdRecords->setModel(m_grid);
    grdRecords->setAlternatingRowColors(true);
    // Rows of one height and each visible cell's text written once: a grid of
    // 20 000 rows by 20 columns paints as fast as a small one.
    grdRecords->setItemDelegate(new kit::PlainTextDelegate(grdRecords));
    grdRecords->setFont(kit::plainTextFont(grdRecords->font()));
    grdRecords->verticalHeader()->hide();
    // Rows have a fixed height of the font height plus 8 pixels. The vertical header is hidden but
    // still sets that height.
    grdRecords->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grdRecords->verticalHeader()->setDefaultSectionSize(grdRecords->fontMetrics().height() + 8);
    // Column widths: 160 by default, 60 for the row numbers, and gridWidth where it is positive.
    // For example, gridWidth 90 on settings column 2 sets view column 3.
    grdRecords->horizontalHeader()->setDefaultSectionSize(GridModel::kGridWidth);
    grdRecords->setColumnWidth(0, 60);
    for (std::size_t c = 0; c < m_settings.columns.size(); ++c)
        if (const int w = m_settings.columns[c].gridWidth; w > 0)
            grdRecords->setColumnWidth(int(c) + 1, w);
    grdRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key pressed on a selected editable cell starts editing, as do a double click, the edit
    // key and a click on the selected cell.
    grdRecords->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    layout->addWidget(grdRecords, 1);

    // The status line as on the editors: white Tahoma 12 on a navy strip.
    auto *status = kit::named(new QFrame(this), QStringLiteral("panStatus"));
    // The object-name selector keeps the navy background on this frame only, not on the label
    // inside it.
    status->setStyleSheet(QStringLiteral("QFrame#panStatus { background: #000080; }"));
    auto *sh = new QHBoxLayout(status);
    sh->setContentsMargins(10, 2, 10, 2);
    panInfo = kit::label(QStringLiteral("Esportazione archivio in Microsoft Excel."), status, QStringLiteral("panInfo"));
    panInfo->setStyleSheet(QStringLiteral("color: white; font: 12px 'Tahoma';"));
    panInfo->setMinimumHeight(22);
    sh->addWidget(panInfo);
    layout->addWidget(status);

    // Each command's hint text is tied to panInfo. The window, the strip, the status frame and the
    // grid viewport are handed to kit::clearsHint with the same label.
    kit::hint(cmdEsporta, panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    kit::hint(cmdGuida, panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    kit::hint(cmdEsci, panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    kit::clearsHint(this, panInfo);
    // When there is no strip, comandi is the dialog, which was already registered just above.
    if (comandi != this)
        kit::clearsHint(comandi, panInfo);
    kit::clearsHint(status, panInfo);
    kit::clearsHint(grdRecords->viewport(), panInfo);

    connect(cmdEsporta, &QToolButton::clicked, this, &ExportDialog::cmdEsportaClick);
    connect(cmdGuida, &QToolButton::clicked, this, &ExportDialog::cmdGuidaClick);
    // Esci only rejects the dialog; nothing is written.
    connect(cmdEsci, &QToolButton::clicked, this, &QDialog::reject);
}

QString ExportDialog::filePath() const
{
    // The file name from the settings is resolved by platform::programFile on each call.
    return platform::programFile(m_settings.fileName);
}

void ExportDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous shows, raised by the window system, are skipped. m_filled keeps the fill to one
    // per dialog object, even if the window is hidden and shown again.
    if (!event->spontaneous() && !m_filled)
        fillGrid();
}

void ExportDialog::fillGrid()
{
    // The flag is set before the fill, so a show event raised while the fill or its message runs
    // cannot start a second fill.
    m_filled = true;
    // The result is kept for cmdEsportaClick, which refuses to write when it is false.
    m_read = fill(*m_grid);
    if (!m_read)
        showAccessError();
}

void ExportDialog::showAccessError()
{
    platform::messaggio(m_settings.accessErrorText, this);
}

void ExportDialog::cmdEsportaClick()
{
    // A cell being typed in goes into the grid first.
    if (QWidget *editor = QApplication::focusWidget(); editor && grdRecords->isAncestorOf(editor) &&
                                                      grdRecords->currentIndex().isValid())
        grdRecords->itemDelegate()->setModelData(editor, m_grid, grdRecords->currentIndex());
    // What the grid holds of an archive that could not be read is not the
    // archive: nothing is written.
    if (!m_read) {
        showAccessError();
        return;
    }
    // If the user declines the question, the method stops and nothing is written.
    if (!platform::conferma(questionText(), this))
        return;
    const QString path = filePath();
    // The writer is given the columns and the model's row source, which reads the cells row by
    // row.
    if (!writeFile(path, m_settings.sheetName, m_settings.columns, m_grid->exported())) {
        platform::messaggio(failureText(), this);
        return;
    }
    // The path is wrapped in double quotes before it goes to TMisc::Open, so a folder name with
    // spaces stays one argument.
    if (platform::conferma(successText(), this))
        TMisc::Open(QLatin1Char('"') + path + QLatin1Char('"'));
}

void ExportDialog::cmdGuidaClick()
{
    // The guide's title and text come entirely from the window's settings.
    dialoghi::mostraGuida(this, m_settings.guideTitle, m_settings.guideText);
}

} // namespace excel
