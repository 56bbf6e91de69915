#pragma once
// The frame every archive editor is built on: the title strip, the commands
// (a column beside the fields or a bar over them) built from a table, the
// navigation row with `lblPosizione`, the `panInfo` status line, the six
// hidden attachment labels registered with the attachments dialog, the close
// back to the main menu and the help window. The editor adds its own fields
// (into body()) and its own checks; nothing else.
//
//   class TfrmMagazzino : public editor::EditorFrame {
//       Q_OBJECT
//   public:
//       TfrmMagazzino() : EditorFrame(QStringLiteral("frmMagazzino"),
//                                     QStringLiteral(" Rotalis R.V.D. 5.0 - Magazzino Articoli"), settings())
//       {
//           addCommands({
//               {"cmdNuovo", "Nuovo", QStyle::SP_FileIcon, {}, [this] { cmdNuovoClick(); }},
//               {"cmdSalva", "Salva", QStyle::SP_DialogSaveButton, {}, [this] { cmdSalvaClick(); }},
//               {"cmdFile", "Allega", QStyle::SP_DirOpenIcon},     // standard: the attachments dialog
//               editor::navigation(),                              // cmdPrimo .. cmdUltimo here
//               {"cmdGuida", "Guida", QStyle::SP_DialogHelpButton}, // standard: the help window
//               {"cmdEsci", "Esci", QStyle::SP_DialogCloseButton},  // standard: close, back to the menu
//           });
//           m_archivio = std::make_unique<archive::ArchiveEditor<ArticoloRecord>>(
//               this, lblPosizione, magazzino::archivePath, loader, storer);
//           navigateWith(*m_archivio);            // the four arrows run the archive's commands
//           auto *grid = new QGridLayout(body()); // the editor's own fields
//           ...
//       }
//       static editor::FrameSettings settings() {
//           editor::FrameSettings s;
//           s.title = QStringLiteral("Magazzino Articoli");
//           s.ready = QStringLiteral("Pronto per archiviare una nuova scheda...");
//           s.attachmentsTag = QStringLiteral("magazzino");
//           s.helpText = [] { return magazzino::testoGuida(); };
//           return s;
//       }
//   };
//
// A command with an empty hint gets the standard hint of its name (see
// standardHint); cmdFile, cmdGuida and cmdEsci without a handler do the
// standard thing. Where editors differ in looks (commands in a column or a
// bar, colours, picture size, captions under the arrows) it is a setting.
#include <QLabel>
#include <QString>
#include <QStyle>
#include <QToolButton>
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class QBoxLayout;
class QGridLayout;

namespace editor {

// One row of the command table.
struct Command
{
    QString name;    // object name ("cmdSalva"); see the markers below
    QString caption; // text under the picture; empty: the picture alone
    // A known command's picture comes from common/ui/CommandPictures.h; this
    // one is for the others. SP_CustomBase: no picture.
    QStyle::StandardPixmap picture = QStyle::SP_CustomBase;
    QString hint;    // panInfo text; empty: the standard hint of the name
    std::function<void()> handler;
};

// Markers in the table: the navigation row goes here (without one it closes
// the table); a new group starts here; what follows goes to the far end.
Command navigation();
Command group();
Command pushToEnd();

// The standard hint of a command name (cmdNuovo, cmdDuplica, cmdSalva,
// cmdTrova, cmdFile, cmdAnteprima, cmdStampa, cmdPDF, cmdEsporta, cmdGuida,
// cmdEsci, cmdPrimo, cmdIndietro, cmdAvanti, cmdUltimo); empty for others.
QString standardHint(const QString &name);

// A standard picture drawn at a command's size, from its largest pixmap.
QIcon picture(QStyle *style, QStyle::StandardPixmap which, int size);

enum class Place {
    Column, // a column on the right of the fields, its groups stacked; the navigation row at its foot
    Bar,    // a bar over the fields, its groups side by side
};

struct FrameSettings
{
    // The title strip's text; empty: no strip.
    QString title;
    // Style sheet of the strip (a QFrame named panTestata) and of its label.
    QString titleStyle = QStringLiteral("QFrame#panTestata { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                                        "stop:0 #1565C0, stop:1 #64B5F6); border-radius: 4px; }");
    QString titleLabelStyle = QStringLiteral("color: white; font: bold 22px 'Verdana';");

    Place commands = Place::Column;
    // Column: the commands of a group are laid in this many columns, read top to bottom.
    int columns = 2;
    // Rows per column (Column place); 0: as many as needed for `columns`.
    int rows = 0;
    int pictureSize = 30;
    int commandMinWidth = 0;
    // Arrows of the navigation row: their captions ("Primo", "Indietro",
    // "Avanti", "Ultimo") under the picture, and the picture size.
    bool navigationCaptions = false;
    int navigationPictureSize = 22;
    // Hints of the four arrows (first, previous, next, last); an empty one
    // is the standard hint.
    std::array<QString, 4> navigationHints;
    QString positionStyle = QStringLiteral("QLabel#lblPosizione { background: white; font-weight: bold; }");
    int positionMinWidth = 44;
    // A caption before lblPosizione ("Scheda n."); empty: none.
    QString positionCaption;

    // Window background colour (empty: the style's own); the style of the
    // commands' frame (a QFrame named panComandi) and of each group in it (a
    // QFrame named grpComandi; empty: groups are only spaced apart).
    QString background;
    QString commandsStyle;
    QString groupStyle;
    // Margins of the work area and the spacing between its parts.
    QMargins margins = QMargins(8, 8, 8, 0);
    int spacing = 6;
    // Object names of the work area (strip, commands, fields and status
    // line) and of the fields' widget.
    QString workName = QStringLiteral("panLavoro");
    QString bodyName = QStringLiteral("panContainer");

    // panInfo: its text when the window is built, and the style of its strip
    // (a QFrame named panStatus) and of the label.
    QString ready;
    QString statusStyle = QStringLiteral("QFrame#panStatus { background: #2F4F4F; }");
    QString infoStyle = QStringLiteral("color: white; font: 12px 'Tahoma';");

    // The attachments dialog's caller tag: the six hidden labels are
    // registered under it and cmdFile opens the dialog. Empty: no attachments.
    QString attachmentsTag;

    // Help: the title (empty function: the title kept for the window class,
    // common/HelpTitles.h) and the text.
    std::function<QString()> helpTitle;
    std::function<QString()> helpText;
};

// The settings of an editor with its commands in a bar over the fields, the
// captions under the arrows (the fleet, tariff and booking editors start here).
FrameSettings barSettings();

class EditorFrame : public QWidget
{
    Q_OBJECT
public:
    EditorFrame(const QString &name, const QString &caption, FrameSettings settings, QWidget *parent = nullptr);
    ~EditorFrame() override;

    // Builds the commands from the table (once, in the editor's constructor).
    void addCommands(const std::vector<Command> &table);
    // The command of that name, or nullptr.
    QToolButton *command(const QString &name) const;

    // The navigation row's handlers (first, previous, next, last).
    void setNavigation(std::function<void()> first, std::function<void()> previous, std::function<void()> next,
                       std::function<void()> last);
    // The arrows run the archive editor's commands (common/ui/ArchiveEditor.h).
    template <typename ArchiveEd>
    void navigateWith(ArchiveEd &a)
    {
        setNavigation([&a] { a.cmdPrimo(); }, [&a] { a.cmdIndietro(); }, [&a] { a.cmdAvanti(); },
                      [&a] { a.cmdUltimo(); });
    }

    // Where the editor lays its fields (a plain widget, no layout yet).
    QWidget *body() const { return m_body; }
    // Everything the frame shows: title strip, commands, fields, status line.
    // A style sheet for the editor's own controls (the fonts of its boxes)
    // goes here, not on the window: a window's style sheet reaches every
    // dialog and message box the window owns, which keep their own fonts.
    QWidget *workArea() const { return m_work; }
    // A panel shown before the work area, in its place (the booking
    // editor's year prompt): the editor shows one and hides the other.
    void addFront(QWidget *panel);
    const FrameSettings &frameSettings() const { return m_settings; }

    // Status hints: moving the mouse over the control writes the text into
    // panInfo; over the background it is emptied.
    void hint(QWidget *control, const QString &text);
    void clearsHint(QWidget *background);

    // The attachment labels, File01..03 then Desc01..03.
    std::array<QLabel *, 6> attachmentLabels() const;
    void clearAttachments();
    // Writes the six texts (File01, File02, File03, Desc01, Desc02, Desc03).
    void setAttachments(const std::array<QString, 6> &values);

    // The standard commands, also callable directly.
    void showHelp();
    void openAttachments();

    QLabel *panInfo = nullptr;
    QLabel *lblPosizione = nullptr;
    QLabel *lblTitolo = nullptr; // nullptr without a title strip
    QLabel *lblFile01 = nullptr, *lblFile02 = nullptr, *lblFile03 = nullptr;
    QLabel *lblDesc01 = nullptr, *lblDesc02 = nullptr, *lblDesc03 = nullptr;
    QToolButton *cmdPrimo = nullptr, *cmdIndietro = nullptr, *cmdAvanti = nullptr, *cmdUltimo = nullptr;

protected:
    // Closing the editor shows the main menu again.
    void closeEvent(QCloseEvent *event) override;

private:
    QToolButton *makeCommand(const Command &c, int pictureSize, bool captionShown);
    QWidget *navigationRow(QWidget *parent);

    FrameSettings m_settings;
    QWidget *m_body = nullptr;
    QWidget *m_work = nullptr;
    QBoxLayout *m_centre = nullptr;
    QBoxLayout *m_root = nullptr;
    std::vector<QToolButton *> m_commands;
    std::array<std::function<void()>, 4> m_navigation;
};

} // namespace editor
