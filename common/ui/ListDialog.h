#pragma once
// The base of every search, lookup and list window: a filter panel
// (`panAvvio`) with "Cerca", or a list filled when the window opens; the result
// panel (`panContainer`) with the list `lstRecords`, the count `lblTrovate`,
// the find box `txtTrova` with "Trova" (FindInList), "Stampa" (the list print)
// and "Chiudi"; the double-click that finds the chosen record again in the
// archive and hands it back to the calling window; the waiting label
// `lblAttendere`, shown when the mouse is pressed on "Cerca".
//
// Every list is laid out alike, so that a clerk finds "Chiudi" in one place:
// the filters two to a row, each caption above its box, with "Chiudi" at the
// bottom left, "Cerca" at the bottom right and the waiting label between
// them; on the result panel the instruction line centred under the list and
// the bottom row "Chiudi" at the left, the count in the middle, "Stampa" at
// the right. (A window adds its own controls to the last row of either panel.)
//
// A window supplies what is its own and nothing more:
//
//   class TfrmTrovaClienti : public lists::ArchiveListDialog<ClienteRecord> {
//     TfrmTrovaClienti(QWidget *parent) : ArchiveListDialog(parent, "frmTrovaClienti",
//           " Trova clienti in archivio", settings(), &s_ultimaRicerca) {
//       archivePath = clienti::archivePath;
//       lineOf = [](const ClienteRecord &r, lists::ListLine &l) { l.joined(r.Cognome, r.Nome, 30)...; };
//       txtCognome = addFilter("txtCognome", "Cognome cliente:",
//                              [](const ClienteRecord &r) { return lists::stored(r.Cognome); });
//       ...
//       handBacksFrom(clienti::consegne());   // the tags the receiving screens registered
//       setFirstFocus(txtCognome);
//     }
//     static inline QString s_ultimaRicerca;   // one last find text per window class
//   };
//
// The lines are written as bytes into one buffer, sorted by folded keys (in
// parallel parts for a big archive) and made into texts only for the rows the
// view shows, the find and the print. A line function that returns a QString
// (`[](const Rec &r) { return ...; }`) is also taken.
//
// What varies from window to window is a setting (ListSettings), not a copy:
// the list sorted or in file order, filters matched trimmed or as typed, the
// last find text emptied at every show or kept for the whole run, the text of
// the count label, the print title, the kind of the boxes. The boxes' font is
// the window's own (setBoxFont).
#include "common/ArchiveNavigator.h"
#include "common/HandBacks.h"
#include "common/FindInList.h"
#include "common/ListLines.h"
#include "platform/ui/MessageBox.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QGridLayout;
class QLineEdit;
class QListView;
class QPushButton;
class QWidget;

namespace lists {

struct ListSettings
{
    // true: the filter panel with "Cerca" comes first; false: the list is
    // filled when the window opens and shown at once.
    bool hasFilters = true;
    // true: the lines are kept in ascending order (sortLines); false: file order.
    bool sorted = true;
    // true: a filter is matched with its leading and trailing blanks removed;
    // false: as typed (still in force only when it holds more than blanks).
    bool trimFilters = true;
    // true: the last find text is emptied at every show; false: kept for the run.
    bool clearFindOnShow = true;
    // The width the lines are laid out to (longer lines widen the list).
    int itemWidth = 1600;
    // The title of the printed list.
    QString printTitle;
    // The count label's text for n lines (empty function: no count label).
    std::function<QString(int)> countText = [](int n) {
        return QStringLiteral("Il presente riepilogo contiene %1 schede").arg(n);
    };
    // "Fare doppio clic sulla voce in elenco per richiamare la scheda" or the
    // window's own instruction line (empty: none).
    QString instruction = QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda");
    // The box of the find on an empty list, and of a failed search.
    platform::MsgKind emptyFindKind = platform::MsgKind::Plain;
    platform::MsgKind accessErrorKind = platform::MsgKind::Plain;
    QString accessErrorText = archive::EditorTexts::accessErrorText();
    // false: a failure while filling a list on show passes silently (the list
    // keeps the lines read so far); true: the search's message is shown.
    bool reportFillFailure = false;
    // true: Enter in txtTrova moves the focus to "Trova"; false: nothing special.
    bool enterInFindMovesToTrova = true;
    // true: a double-click on a line hands it back and closes the window;
    // false: the list hands nothing back and a double-click does nothing.
    bool doubleClickChooses = true;
    // The colours of the instruction line under the list, of the count and of
    // the waiting label (none: the window's text colour).
    QColor instructionColour;
    QColor countColour;
    QColor waitColour;
};

// The colours the lists give their texts.
inline const QColor kCremisi{0xDC, 0x14, 0x3C};
inline const QColor kCianoScuro{0x00, 0x8B, 0x8B};

// The lines of a list for a QListView: Courier New 12 px, black, all rows the
// same size, so 100 000 lines fill at once. The model keeps the lines' bytes
// and turns a row into text only when the view asks for it; the view paints
// only the rows in sight, each line written once (kit::PlainTextDelegate).
class LineListModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit LineListModel(QObject *parent = nullptr);
    // The view asks for the index of every row each time the list is laid
    // out (twice per line): made here without the base class's checks
    // through the virtual row and column counts.
    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override
    {
        return row >= 0 && row < m_lines.size() && column == 0 && !parent.isValid() ? createIndex(row, 0)
                                                                                    : QModelIndex();
    }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;

    void setLines(LineBuffer lines);
    // records[i]: the number of the record line i was built from (0: none).
    void setLines(const QStringList &lines, const std::vector<qint64> &records = {});
    void clear() { setLines(LineBuffer()); }
    void removeLine(int row);
    const LineBuffer &buffer() const { return m_lines; }
    // The lines as texts, in list order.
    QStringList lines() const { return m_lines.texts(); }
    qint64 recordOf(int row) const;
    void setFont(const QFont &font);
    void setItemWidth(int width);

private:
    void updateSize();
    LineBuffer m_lines;
    QFont m_font;
    int m_itemWidth = 1600;
    int m_longest = 0;
    QSize m_size;
};

// The list print ("Stampa"): PrintList (common/ui/PrintList.h) of the lines
// under the title. Tests may catch what is printed here, or further down at
// the report layer's own seam.
using PrintHandler = std::function<void(QWidget *parent, const QString &title, const QStringList &lines)>;
void setListPrintHandler(PrintHandler handler);
void printList(QWidget *parent, const QString &title, const QStringList &lines);

class ListDialog : public QDialog
{
    Q_OBJECT
public:
    // ultimaRicerca: the last find text of the window class (a static of the
    // class, shared by all its instances); nullptr keeps one per instance.
    ListDialog(QWidget *parent, const QString &name, const QString &caption, ListSettings settings,
               QString *ultimaRicerca = nullptr);
    ~ListDialog() override;

    // Filter panel
    QWidget *panAvvio = nullptr;
    QPushButton *btnCerca = nullptr;
    QPushButton *btnAnnulla = nullptr;
    QLabel *lblConta = nullptr;
    QLabel *lblAttendere = nullptr;
    QLabel *lblMemory = nullptr;
    // Result panel
    QWidget *panContainer = nullptr;
    QLineEdit *txtTrova = nullptr;
    QPushButton *btnTrova = nullptr;
    QListView *lstRecords = nullptr;
    QLabel *lblTrovate = nullptr;
    QLabel *lblRigo03 = nullptr;
    QPushButton *btnStampa = nullptr;
    QPushButton *btnChiudi = nullptr;

    const ListSettings &settings() const { return m_settings; }
    // The lines as shown, in list order (made as texts when asked for).
    QStringList lines() const { return m_model->lines(); }
    int lineCount() const { return m_model->rowCount(); }
    int selectedRow() const;
    void selectRow(int row);
    // The window's last find text.
    QString ultimaRicerca() const { return *m_ultima; }
    // The font of the window's boxes: the filters (those added later too) and
    // the find box. Without it they show the application's.
    void setBoxFont(const QFont &font);

    // The commands, also callable directly.
    void btnCercaClick();
    void btnTrovaClick();
    void btnStampaClick();
    void lstRecordsDblClick();
    // Fills the list now (the windows filled on show call it from their show).
    bool fillList();

protected:
    // Adds a filter edit with its caption above it to the filter panel, in
    // table order: two to a row, or a row of its own for a wide one.
    enum class Width { Half, Full };
    QLineEdit *addFilterEdit(const QString &name, const QString &caption, Width width = Width::Half);
    // The field that gets the focus on show (on a list filled on show the
    // focus goes to txtTrova once the list is complete).
    void setFirstFocus(QWidget *w) { m_firstFocus = w; }
    // The texts of the filters, in order, as typed.
    QStringList filterTexts() const;

    // The window's scan: the lines of the records that pass, each with its
    // record's number, in list order (a filter search gets the filters, a fill
    // gets an empty set). False on failure. A window whose lines are not the
    // records of one archive may give them as texts instead (the second form,
    // which the first calls unless it is overridden).
    virtual bool gatherLines(const Filters &filters, LineBuffer &lines);
    virtual bool gatherLines(const Filters &filters, QStringList &lines, std::vector<qint64> &records);
    // The hand-back of the chosen line, built from record `record`.
    virtual void handBackLine(const QString &line, qint64 record) = 0;
    // What the print sends (the list price view adds a total).
    virtual QString printedTitle() const { return m_settings.printTitle; }
    virtual QStringList printedLines() const { return lines(); }
    // Lets the model hold new lines (after dropping one, for instance).
    LineListModel *model() const { return m_model; }
    // The window's archive-access message.
    void showAccessError();

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

public:
    void done(int r) override;

private:
    void formShow();
    void showLines(LineBuffer lines);

    ListSettings m_settings;
    QString m_ownUltima;
    QString *m_ultima;
    LineListModel *m_model = nullptr;
    QGridLayout *m_filterGrid = nullptr;
    int m_filterRow = 0;
    int m_filterColumn = 0;
    QList<QLineEdit *> m_filters;
    QWidget *m_firstFocus = nullptr;
    std::optional<QFont> m_boxFont;
};

// A list window over one archive of records of type Rec.
template <typename Rec>
class ArchiveListDialog : public ListDialog
{
public:
    using ListDialog::ListDialog;

    // The archive, asked at every scan (a yearly file may come from the caller).
    std::function<QString()> archivePath;
    // The line of a record; the search, the fill and the hand-back use it alike.
    LineOf<Rec> lineOf;
    // Lists filled on show: the records listed (all when empty). (It hides
    // QDialog::accept in the window's own code: close with QDialog::accept().)
    std::function<bool(const Rec &)> accept;

    // A filter edit searching one field of the record.
    QLineEdit *addFilter(const QString &name, const QString &caption, FieldOf<Rec> field, Width width = Width::Half)
    {
        m_fields.push_back(std::move(field));
        return addFilterEdit(name, caption, width);
    }
    // What the double-click writes for the caller tag (compared with the
    // trimmed lblMemory); a tag not in the table writes nothing.
    using HandBack = std::function<void(const Rec &, qint64)>;
    void handBack(const QString &tag, HandBack action) { m_handBacks.push_back({tag, std::move(action)}); }
    // The one hand-back of a window that serves a single caller (no tag).
    void handBackAlways(HandBack action) { m_always = std::move(action); }
    // The lookup's registry of caller tags (common/HandBacks.h), asked at
    // every double-click after the window's own tags.
    void handBacksFrom(const handback::Registry<Rec> &registry) { m_registry = &registry; }

protected:
    using ListDialog::gatherLines;
    bool gatherLines(const Filters &filters, LineBuffer &lines) override
    {
        const QString path = archivePath ? archivePath() : QString();
        if (path.isEmpty())
            return false;
        if (settings().hasFilters)
            return buildFilteredLines<Rec>(path, filters, m_fields, lineOf, settings().sorted, lines);
        const auto passes = [this](const Rec &r) { return !accept || accept(r); };
        return buildLines<Rec>(path, passes, lineOf, settings().sorted, lines);
    }
    // Loads exactly the record the line was built from. A record that is gone,
    // or whose line is no longer the one shown, loads nothing and shows the
    // archive-access message.
    void handBackLine(const QString &line, qint64 record) override
    {
        HandBack action = m_always;
        if (!action) {
            const QString tag = text::trim(lblMemory->text());
            for (const auto &[t, a] : m_handBacks)
                if (t == tag) {
                    action = a;
                    break;
                }
            if (!action && m_registry)
                action = m_registry->find(tag);
        }
        if (!action)
            return;
        const QString path = archivePath ? archivePath() : QString();
        Rec rec{};
        if (path.isEmpty() || !recordOfLine<Rec>(path, record, line, lineOf, rec)) {
            showAccessError();
            return;
        }
        action(rec, record);
    }

private:
    std::vector<FieldOf<Rec>> m_fields;
    std::vector<std::pair<QString, HandBack>> m_handBacks;
    HandBack m_always;
    const handback::Registry<Rec> *m_registry = nullptr;
};

} // namespace lists
