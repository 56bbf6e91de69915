/*
 * Drives list windows with two panels: a filter panel with Cerca, and a result panel with find,
 * print and close. LineListModel serves the lines of a LineBuffer with one fixed-pitch font and
 * one size hint for every row, which lets the view use uniform item sizes. When the settings have
 * filters, ListDialog shows the filter panel and scans on Cerca; otherwise it fills the list as
 * soon as it is shown. Subclasses supply the rows by overriding gatherLines. The base LineBuffer
 * overload adapts the string-list overload, which by default returns false with no rows. Find,
 * print and the double-click choice all work on the buffer being shown, and done() empties it.
 */
#include "common/ui/ListDialog.h"

#include "common/ui/PlainTextDelegate.h"
#include "common/ui/PrintList.h"
#include "common/ui/WindowKit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QSizePolicy>
#include <QVBoxLayout>


namespace lists {

// ---------------------------------------------------------------- model

LineListModel::LineListModel(QObject *parent) : QAbstractListModel(parent)
{
    m_font = QFont(QStringLiteral("Courier New"));
    m_font.setPixelSize(12);
    m_font.setStyleHint(QFont::TypeWriter);
    // Courier New at 12 pixels, with the TypeWriter hint so a fixed-pitch face is chosen if it is
    // missing, then passed through kit::plainTextFont.
    m_font = kit::plainTextFont(m_font);
    // The size hint is computed now, so rows have a size even before the first setLines.
    updateSize();
}

int LineListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_lines.size();
}

QVariant LineListModel::data(const QModelIndex &index, int role) const
{
    // A row outside the buffer returns an empty QVariant for every role.
    if (!index.isValid() || index.row() < 0 || index.row() >= m_lines.size())
        return QVariant();
    switch (role) {
    case Qt::DisplayRole: return m_lines.text(index.row());
    case Qt::FontRole: return m_font;
    case Qt::ForegroundRole: return QColor(Qt::black);
    // Every row gets the same size, which the view's uniform item sizes rely on.
    case Qt::SizeHintRole: return m_size;
    default: return QVariant();
    }
}

void LineListModel::setLines(LineBuffer lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    // The longest line's length is cached here because updateSize multiplies it by one character's
    // width.
    m_longest = m_lines.longest();
    updateSize();
    endResetModel();
}

void LineListModel::setLines(const QStringList &lines, const std::vector<qint64> &records)
{
    LineBuffer b;
    for (qsizetype i = 0; i < lines.size(); ++i)
        b.append(lines[i], std::size_t(i) < records.size() ? records[std::size_t(i)] : 0);
    setLines(std::move(b));
}

void LineListModel::removeLine(int row)
{
    if (row < 0 || row >= m_lines.size())
        return;
    // Removing one row, rather than resetting, keeps the view's scroll position and its other
    // rows.
    beginRemoveRows(QModelIndex(), row, row);
    m_lines.remove(row);
    endRemoveRows();
}

qint64 LineListModel::recordOf(int row) const
{
    // Out-of-range rows give 0, the same value as a line stored without a record.
    return row >= 0 && row < m_lines.size() ? m_lines.record(row) : 0;
}

void LineListModel::setFont(const QFont &font)
{
    m_font = font;
    updateSize();
}

void LineListModel::setItemWidth(int width)
{
    m_itemWidth = width;
    updateSize();
}

void LineListModel::updateSize()
{
    // The lines are in a fixed-pitch face: the longest line's width is its
    // length times one character's advance.
    const QFontMetrics fm(m_font);
    const int charWidth = fm.horizontalAdvance(QLatin1Char('M'));
    // The width is the larger of the item width and the longest line. For example, 80 characters
    // at a 7-pixel advance give 572; with an itemWidth of 600 the width is 600. The height is the
    // font height plus 4.
    const int width = std::max(m_itemWidth, m_longest * charWidth + 12);
    m_size = QSize(width, fm.height() + 4);
}

// ---------------------------------------------------------------- print

namespace {
PrintHandler &printHandler()
{
    // A function-local static: one handler for the whole program, created on first use.
    static PrintHandler h;
    return h;
}
} // namespace

void setListPrintHandler(PrintHandler handler)
{
    printHandler() = std::move(handler);
}

void printList(QWidget *parent, const QString &title, const QStringList &lines)
{
    // When a handler is set, it replaces the built-in print entirely.
    if (printHandler()) {
        printHandler()(parent, title, lines);
        return;
    }
    // The list report through Qt's print dialog; PrintList itself reports a
    // printer that fails.
    PrintList(parent, title, lines);
}

// ---------------------------------------------------------------- dialog

namespace {
QPushButton *button(QWidget *parent, const QString &name, const QString &text)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(name);
    // With auto-default off, Enter in a line edit does not click any of these buttons.
    b->setAutoDefault(false);
    b->setDefault(false);
    return b;
}

// A text centred in its row, in its colour (if any). Between two buttons
// (`betweenButtons`) its place is kept while it is hidden, so that the
// buttons stay at the row's ends.
void middleOfRow(QLabel *label, const QColor &colour, bool betweenButtons = true)
{
    label->setAlignment(Qt::AlignCenter);
    QSizePolicy policy = label->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding);
    // Retaining the size while hidden keeps the waiting label's space, so the buttons stay at the
    // row's ends.
    policy.setRetainSizeWhenHidden(betweenButtons);
    label->setSizePolicy(policy);
    // An invalid colour leaves the label's palette as it is.
    if (colour.isValid()) {
        QPalette p = label->palette();
        p.setColor(QPalette::WindowText, colour);
        label->setPalette(p);
    }
}
} // namespace

ListDialog::ListDialog(QWidget *parent, const QString &name, const QString &caption, ListSettings settings,
                       QString *ultimaRicerca)
    : QDialog(parent), m_settings(std::move(settings)), m_ultima(ultimaRicerca ? ultimaRicerca : &m_ownUltima)
{
    setObjectName(name);
    setWindowTitle(caption);
    resize(980, 620);

    auto *outer = new QVBoxLayout(this);

    // Filter panel: the filters, then "Chiudi" at the left, the waiting label
    // in the middle and "Cerca" at the right.
    panAvvio = kit::named(new QWidget(this), QStringLiteral("panAvvio"));
    auto *avvio = new QVBoxLayout(panAvvio);
    m_filterGrid = new QGridLayout;
    m_filterGrid->setHorizontalSpacing(24);
    m_filterGrid->setVerticalSpacing(10);
    m_filterGrid->setColumnStretch(0, 1);
    m_filterGrid->setColumnStretch(1, 1);
    avvio->addLayout(m_filterGrid);
    avvio->addStretch(1);
    lblAttendere = kit::label(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio, QStringLiteral("lblAttendere"));
    QFont bold = lblAttendere->font();
    bold.setBold(true);
    lblAttendere->setFont(bold);
    middleOfRow(lblAttendere, m_settings.waitColour);
    lblAttendere->hide();
    // This hidden label receives the number of filters in force each time Cerca runs.
    lblConta = kit::label(QStringLiteral("0"), panAvvio, QStringLiteral("lblConta"));
    lblConta->hide();
    lblMemory = kit::label(QString(), panAvvio, QStringLiteral("lblMemory"));
    lblMemory->hide();
    // (Made in their tab order: "Cerca" first.)
    btnCerca = button(panAvvio, QStringLiteral("btnCerca"), QStringLiteral("Cerca"));
    btnAnnulla = button(panAvvio, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"));
    auto *avvioButtons = new QHBoxLayout;
    // The layout order differs from the tab order: Chiudi at the left, Cerca at the right.
    avvioButtons->addWidget(btnAnnulla);
    avvioButtons->addWidget(lblAttendere, 1);
    avvioButtons->addWidget(btnCerca);
    avvio->addLayout(avvioButtons);
    outer->addWidget(panAvvio);

    // Result panel
    panContainer = kit::named(new QWidget(this), QStringLiteral("panContainer"));
    auto *cont = new QVBoxLayout(panContainer);
    auto *findRow = new QHBoxLayout;
    txtTrova = kit::named(new QLineEdit(panContainer), QStringLiteral("txtTrova"));
    btnTrova = button(panContainer, QStringLiteral("btnTrova"), QStringLiteral("Trova"));
    findRow->addWidget(txtTrova, 1);
    findRow->addWidget(btnTrova);
    cont->addLayout(findRow);

    m_model = new LineListModel(this);
    m_model->setItemWidth(m_settings.itemWidth);
    lstRecords = kit::named(new QListView(panContainer), QStringLiteral("lstRecords"));
    lstRecords->setModel(m_model);
    lstRecords->setUniformItemSizes(true);
    lstRecords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstRecords->setItemDelegate(new kit::PlainTextDelegate(lstRecords));
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setPixelSize(12);
    listFont.setStyleHint(QFont::TypeWriter);
    listFont = kit::plainTextFont(listFont);
    lstRecords->setFont(listFont);
    // The model gets the list's font, so its size hint matches the painted text.
    m_model->setFont(listFont);
    kit::linesScrollSideways(lstRecords);
    cont->addWidget(lstRecords, 1);

    // Under the list the instruction line, centred; at the bottom "Chiudi" at
    // the left, the count in the middle, "Stampa" at the right.
    lblRigo03 = kit::label(m_settings.instruction, panContainer, QStringLiteral("lblRigo03"));
    middleOfRow(lblRigo03, m_settings.instructionColour, false);
    // An empty instruction is hidden and gives up its space, since it is not between buttons.
    lblRigo03->setVisible(!m_settings.instruction.isEmpty());
    cont->addWidget(lblRigo03);
    // countText is optional; without it the count label is blank and hidden.
    lblTrovate = kit::label(m_settings.countText ? m_settings.countText(0) : QString(), panContainer,
                            QStringLiteral("lblTrovate"));
    middleOfRow(lblTrovate, m_settings.countColour);
    lblTrovate->setVisible(bool(m_settings.countText));
    btnStampa = button(panContainer, QStringLiteral("btnStampa"), QStringLiteral("Stampa"));
    btnChiudi = button(panContainer, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"));
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(btnChiudi);
    bottom->addWidget(lblTrovate, 1);
    bottom->addWidget(btnStampa);
    cont->addLayout(bottom);
    outer->addWidget(panContainer);

    // Only one panel is visible at a time: the filter panel when there are filters, the results
    // otherwise.
    panAvvio->setVisible(m_settings.hasFilters);
    panContainer->setVisible(!m_settings.hasFilters);

    connect(btnCerca, &QPushButton::clicked, this, &ListDialog::btnCercaClick);
    connect(btnAnnulla, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnChiudi, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnTrova, &QPushButton::clicked, this, &ListDialog::btnTrovaClick);
    connect(btnStampa, &QPushButton::clicked, this, &ListDialog::btnStampaClick);
    connect(lstRecords, &QListView::doubleClicked, this, [this](const QModelIndex &) { lstRecordsDblClick(); });
    if (m_settings.enterInFindMovesToTrova)
        kit::enterMovesTo(txtTrova, btnTrova);
    // Watches the Cerca button's mouse presses; see eventFilter.
    btnCerca->installEventFilter(this);
}

ListDialog::~ListDialog() = default;

QLineEdit *ListDialog::addFilterEdit(const QString &name, const QString &caption, Width width)
{
    auto *edit = kit::named(new QLineEdit(panAvvio), name);
    // A font set earlier through setBoxFont also applies to edits added afterwards.
    if (m_boxFont)
        edit->setFont(*m_boxFont);
    auto *cell = new QVBoxLayout;
    cell->setSpacing(4);
    if (!caption.isEmpty())
        cell->addWidget(kit::label(caption, panAvvio));
    cell->addWidget(edit);
    // A full-width edit closes a half-filled row and spans both columns. Half, Full, Half lands at
    // (0,0), then row 1 across both columns, then (2,0).
    if (width == Width::Full) {
        if (m_filterColumn != 0) {
            ++m_filterRow;
            m_filterColumn = 0;
        }
        m_filterGrid->addLayout(cell, m_filterRow++, 0, 1, 2);
    } else {
        m_filterGrid->addLayout(cell, m_filterRow, m_filterColumn);
        if (++m_filterColumn == 2) {
            m_filterColumn = 0;
            ++m_filterRow;
        }
    }
    m_filters.append(edit);
    // The first edit added is the one that gets the focus when the window is shown.
    if (!m_firstFocus)
        m_firstFocus = edit;
    return edit;
}

void ListDialog::setBoxFont(const QFont &font)
{
    m_boxFont = font;
    txtTrova->setFont(font);
    for (QLineEdit *e : std::as_const(m_filters))
        e->setFont(font);
}

QStringList ListDialog::filterTexts() const
{
    QStringList t;
    for (QLineEdit *e : m_filters)
        t.append(e->text());
    return t;
}

int ListDialog::selectedRow() const
{
    const QModelIndexList rows = lstRecords->selectionModel()->selectedIndexes();
    // Selection is single, so the first selected index is the row; -1 means nothing is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void ListDialog::selectRow(int row)
{
    if (row < 0 || row >= m_model->rowCount())
        return;
    const QModelIndex idx = m_model->index(row);
    // Makes the row current and the only selection, then scrolls it into view.
    lstRecords->selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect);
    lstRecords->scrollTo(idx);
}

void ListDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        formShow();
}

void ListDialog::formShow()
{
    // With clearFindOnShow, the shared last search restarts at each show.
    if (m_settings.clearFindOnShow)
        m_ultima->clear();
    // selectRow ignores a row outside the list, so on a list with no rows this does nothing.
    selectRow(0);
    txtTrova->clear();
    if (!m_settings.hasFilters) {
        // The Find box gets the focus only when the fill succeeded.
        if (fillList())
            txtTrova->setFocus();
        return;
    }
    if (m_firstFocus)
        m_firstFocus->setFocus();
}

bool ListDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == btnCerca && event->type() == QEvent::MouseButtonPress) {
        // Shown before the click runs the scan; painted now, since the scan
        // keeps the event loop busy.
        lblAttendere->show();
        lblAttendere->repaint();
    }
    return QDialog::eventFilter(watched, event);
}

// Subclasses may override either overload; this one pairs the string-list results with their
// records as setLines does.
bool ListDialog::gatherLines(const Filters &filters, LineBuffer &lines)
{
    QStringList texts;
    std::vector<qint64> records;
    const bool ok = gatherLines(filters, texts, records);
    for (qsizetype i = 0; i < texts.size(); ++i)
        lines.append(texts[i], std::size_t(i) < records.size() ? records[std::size_t(i)] : 0);
    return ok;
}

bool ListDialog::gatherLines(const Filters &, QStringList &, std::vector<qint64> &)
{
    // The base has no source, so it reports failure with no rows.
    return false;
}

void ListDialog::showLines(LineBuffer lines)
{
    // Sorting is skipped when the buffer is already in order.
    if (m_settings.sorted && !lines.isSorted())
        lines.sort();
    m_model->setLines(std::move(lines));
    lstRecords->horizontalScrollBar()->setValue(0); // the lines from their start
    if (m_settings.countText)
        lblTrovate->setText(m_settings.countText(int(m_model->rowCount())));
}

bool ListDialog::fillList()
{
    LineBuffer lines;
    const bool ok = gatherLines(Filters(), lines);
    showLines(std::move(lines));
    // The fill's failure is shown only when the settings ask for it; the lines gathered are shown
    // either way.
    if (!ok && m_settings.reportFillFailure)
        showAccessError();
    return ok;
}

void ListDialog::showAccessError()
{
    platform::showMessage(m_settings.accessErrorKind, m_settings.accessErrorText, this);
}

void ListDialog::btnCercaClick()
{
    Filters filters;
    // Each filter text is added with the trim setting, and the number in force goes to the hidden
    // lblConta.
    for (const QString &t : filterTexts())
        filters.add(t, m_settings.trimFilters);
    lblConta->setText(QString::number(filters.inForce()));
    // The old results are dropped before the scan starts.
    m_model->clear();
    LineBuffer lines;
    const bool ok = gatherLines(filters, lines);
    if (!ok) {
        // The filter panel stays in view; "Cerca" may be pressed again.
        m_model->setLines(std::move(lines));
        showAccessError();
        return;
    }
    showLines(std::move(lines));
    panAvvio->hide();
    panContainer->show();
    txtTrova->clear();
    txtTrova->setFocus();
}

void ListDialog::btnTrovaClick()
{
    const FindResult r = findInList(m_model->buffer(), selectedRow(), txtTrova->text(), *m_ultima);
    if (r.outcome == FindOutcome::EmptyList) {
        platform::showMessage(m_settings.emptyFindKind, emptyListFindText(), this);
        return;
    }
    // The selection is changed only when the find moved to another row.
    if (r.selected != selectedRow())
        selectRow(r.selected);
}

void ListDialog::btnStampaClick()
{
    printList(this, printedTitle(), printedLines());
}

void ListDialog::lstRecordsDblClick()
{
    // Without doubleClickChooses, a double click does nothing.
    if (!m_settings.doubleClickChooses)
        return;
    const int row = selectedRow();
    // With nothing selected, no line is handed back, but the dialog still closes as accepted.
    if (row >= 0)
        handBackLine(m_model->buffer().text(row), m_model->recordOf(row));
    accept();
}

void ListDialog::done(int r)
{
    // Closing empties the list and hides the waiting label.
    m_model->clear();
    lblAttendere->hide();
    QDialog::done(r);
}

} // namespace lists
