/*
 * Builds the shared editor window. The constructor lays out the work area (optional title strip,
 * the body row for the editor's fields, the status strip) and six hidden attachment labels. The
 * editor then calls addCommands once to turn its command table into tool buttons, placed in a
 * column beside the body or in a bar under the title. Every button goes through makeCommand, which
 * picks its picture and hint and records it for command() lookups. The arrows of the navigation
 * row call the handlers stored by setNavigation, and panInfo receives the hints of controls and
 * backgrounds.
 */
#include "common/ui/EditorFrame.h"

#include "common/HelpTitles.h"
#include "common/ui/CommandPictures.h"
#include "common/ui/Dialoghi.h"
#include "common/ui/RegistroAllegati.h"
#include "common/ui/Screens.h"
#include "common/ui/TextStart.h"
#include "common/ui/WindowKit.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

#include <utility>

namespace editor {

namespace {

// addCommands tells these three markers from real commands only by comparing the name with these
// strings.
const QString kNavigation = QStringLiteral("<navigation>");
const QString kGroup = QStringLiteral("<group>");
const QString kPushToEnd = QStringLiteral("<end>");

} // namespace

// Takes the widest pixmap the style offers and scales it down to size×size, keeping the aspect.
// For example, with sizes 16, 32 and 64 and size 30, the 64 drawing is shrunk to 30. When the icon
// lists no sizes, it is drawn at the asked size directly.
QIcon picture(QStyle *style, QStyle::StandardPixmap which, int size)
{
    const QIcon icon = style->standardIcon(which);
    QSize largest(0, 0);
    for (const QSize &s : icon.availableSizes())
        if (s.width() > largest.width())
            largest = s;
    if (largest.isEmpty())
        largest = QSize(size, size);
    return QIcon(icon.pixmap(largest).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

// Markers carry SP_CustomBase, the no-picture value, and no handler; addCommands never turns them
// into buttons.
Command navigation() { return Command{kNavigation, {}, QStyle::SP_CustomBase, {}, {}}; }
Command group() { return Command{kGroup, {}, QStyle::SP_CustomBase, {}, {}}; }
Command pushToEnd() { return Command{kPushToEnd, {}, QStyle::SP_CustomBase, {}, {}}; }

// The name must match exactly, prefix included ("cmdSalva", not "Salva"); the table is searched in
// order.
QString standardHint(const QString &name)
{
    static const std::pair<const char *, const char16_t *> hints[] = {
        {"cmdNuovo", u"Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", u"Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", u"Salva la scheda corrente in archivio."},
        {"cmdTrova", u"Trova una scheda in archivio."},
        {"cmdFile", u"Allega file alla scheda corrente."},
        {"cmdAnteprima", u"Visualizza l'anteprima di stampa."},
        {"cmdStampa", u"Stampa la scheda corrente."},
        {"cmdPDF", u"Esporta la scheda in formato PDF."},
        {"cmdEsporta", u"Esporta le schede in archivio in un file di Excel."},
        {"cmdGuida", u"Visualizza la pagina della guida sensibile al contesto."},
        {"cmdEsci", u"Esci da questa schermata di lavoro."},
        {"cmdPrimo", u"Visualizza la prima scheda in archivio."},
        {"cmdIndietro", u"Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", u"Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", u"Visualizza l'ultima scheda in archivio."},
    };
    for (const auto &[n, h] : hints)
        if (name == QLatin1String(n))
            return QString::fromUtf16(h);
    return QString();
}

FrameSettings barSettings()
{
    FrameSettings s;
    s.commands = Place::Bar;
    s.pictureSize = 32;
    s.navigationCaptions = true;
    s.navigationPictureSize = 32;
    s.positionMinWidth = 60;
    return s;
}

// Order matters here: panInfo must exist before any hint or clearsHint call, since both attach to
// it. The strip, body row and status strip go into m_root in that order, which is what lets
// addCommands later insert a bar at index 1 or 0.
EditorFrame::EditorFrame(const QString &name, const QString &caption, FrameSettings settings, QWidget *parent)
    : QWidget(parent), m_settings(std::move(settings))
{
    setObjectName(name);
    setWindowTitle(caption);
    if (!m_settings.background.isEmpty())
        kit::windowBackground(this, QColor(m_settings.background));

    panInfo = kit::label(m_settings.ready, this, QStringLiteral("panInfo"));
    panInfo->setStyleSheet(m_settings.infoStyle);
    panInfo->setMinimumHeight(22);
    lblPosizione = kit::label(QString(), this, QStringLiteral("lblPosizione"));

    // The outer layout holds only the work area, so addFront can put a panel before it at index 0.
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    m_work = kit::named(new QWidget(this), m_settings.workName);
    outer->addWidget(m_work);
    m_root = new QVBoxLayout(m_work);
    m_root->setContentsMargins(m_settings.margins);
    m_root->setSpacing(m_settings.spacing);

    if (!m_settings.title.isEmpty()) {
        auto *strip = kit::named(new QFrame(m_work), QStringLiteral("panTestata"));
        strip->setStyleSheet(m_settings.titleStyle);
        auto *h = new QHBoxLayout(strip);
        h->setContentsMargins(14, 6, 14, 6);
        lblTitolo = kit::label(m_settings.title, strip, QStringLiteral("lblTitolo"));
        lblTitolo->setStyleSheet(m_settings.titleLabelStyle);
        h->addWidget(lblTitolo);
        h->addStretch(1);
        m_root->addWidget(strip);
        clearsHint(strip);
    }

    m_body = kit::named(new QWidget(m_work), m_settings.bodyName);
    // The centre row gives the body stretch 1; a Column of commands is appended later on its right
    // with stretch 0.
    m_centre = new QHBoxLayout;
    m_centre->setSpacing(8);
    m_centre->addWidget(m_body, 1);
    m_root->addLayout(m_centre, 1);

    auto *status = kit::named(new QFrame(m_work), QStringLiteral("panStatus"));
    status->setStyleSheet(m_settings.statusStyle);
    auto *sh = new QHBoxLayout(status);
    sh->setContentsMargins(10, 2, 10, 2);
    sh->addWidget(panInfo);
    m_root->addWidget(status);

    // The attachments of the record on screen live in six hidden labels.
    QLabel **labels[6] = {&lblFile01, &lblFile02, &lblFile03, &lblDesc01, &lblDesc02, &lblDesc03};
    const char *names[6] = {"lblFile01", "lblFile02", "lblFile03", "lblDesc01", "lblDesc02", "lblDesc03"};
    // The labels are parented to the frame but put in no layout; they carry texts for the
    // attachments dialog, not anything the user sees.
    for (int i = 0; i < 6; ++i) {
        *labels[i] = kit::label(QString(), this, QString::fromLatin1(names[i]));
        (*labels[i])->hide();
    }
    // Without a tag the labels still exist but are registered nowhere, and openAttachments does
    // nothing.
    if (!m_settings.attachmentsTag.isEmpty())
        allegati::registraSchermo(m_settings.attachmentsTag, this);

    // Hovering over these plain backgrounds empties panInfo.
    for (QWidget *w : {static_cast<QWidget *>(this), m_work, m_body, static_cast<QWidget *>(status)})
        clearsHint(w);
}

// Relies on the outer QVBoxLayout set in the constructor; when the layout is not a box layout, the
// panel is not added.
void EditorFrame::addFront(QWidget *panel)
{
    if (auto *outer = qobject_cast<QBoxLayout *>(layout()))
        outer->insertWidget(0, panel);
}

EditorFrame::~EditorFrame()
{
    // The editor's own part is already gone: none of its handlers may run
    // for the events Qt sends while it takes the window down.
    kit::closingDown(this);
}

// The theme picture found by object name wins; the style's standard picture is the fallback, and
// with SP_CustomBase the button gets no icon. The icon size and icon-only style are set only when
// there is a picture. Every button made here, arrows included, is recorded in m_commands.
QToolButton *EditorFrame::makeCommand(const Command &c, int pictureSize, bool captionShown)
{
    QIcon icon = pictures::forCommand(c.name);
    if (icon.isNull() && c.picture != QStyle::SP_CustomBase)
        icon = picture(style(), c.picture, pictureSize);
    auto *b = kit::pictureButton(this, c.name, captionShown ? c.caption : QString(), icon);
    if (!icon.isNull()) {
        b->setIconSize(QSize(pictureSize, pictureSize));
        if (!captionShown || c.caption.isEmpty())
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    // A hint given in the table beats the standard one; with neither, no hint is attached.
    const QString h = c.hint.isEmpty() ? standardHint(c.name) : c.hint;
    if (!h.isEmpty())
        hint(b, h);
    m_commands.push_back(b);
    return b;
}

// Builds the arrows in the order first, previous, next, last, with the optional caption and
// lblPosizione between the second and third, the label taking the row's free width. Each call
// moves lblPosizione into the new row.
QWidget *EditorFrame::navigationRow(QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    const std::pair<const char *, const char *> arrows[4] = {
        {"cmdPrimo", "Primo"}, {"cmdIndietro", "Indietro"}, {"cmdAvanti", "Avanti"}, {"cmdUltimo", "Ultimo"}};
    const QStyle::StandardPixmap pictures[4] = {QStyle::SP_MediaSkipBackward, QStyle::SP_MediaSeekBackward,
                                                QStyle::SP_MediaSeekForward, QStyle::SP_MediaSkipForward};
    QToolButton **buttons[4] = {&cmdPrimo, &cmdIndietro, &cmdAvanti, &cmdUltimo};
    for (int i = 0; i < 4; ++i) {
        const int k = i;
        *buttons[i] = makeCommand(Command{QString::fromLatin1(arrows[i].first), QString::fromLatin1(arrows[i].second),
                                          pictures[i], m_settings.navigationHints[std::size_t(i)], {}},
                                  m_settings.navigationPictureSize, m_settings.navigationCaptions);
        (*buttons[i])->setParent(row);
        // The handler is looked up at click time, so setNavigation may run after the row is built;
        // an empty handler makes the arrow do nothing.
        connect(*buttons[i], &QToolButton::clicked, this, [this, k] {
            if (!m_navigation[std::size_t(k)])
                return;
            m_navigation[std::size_t(k)]();
            // The record loaded shows every box from its start, also a box
            // that got back the very text it held.
            kit::showStartsOf(this);
        });
        // Index 2 is Avanti, so the position label lands between Indietro and Avanti.
        if (i == 2) {
            if (!m_settings.positionCaption.isEmpty())
                h->addWidget(kit::label(m_settings.positionCaption, row, QStringLiteral("lblScheda")));
            lblPosizione->setParent(row);
            h->addWidget(lblPosizione, 1);
        }
        h->addWidget(*buttons[i]);
    }
    lblPosizione->setAlignment(Qt::AlignCenter);
    lblPosizione->setMinimumWidth(m_settings.positionMinWidth);
    lblPosizione->setStyleSheet(m_settings.positionStyle);
    clearsHint(row);
    clearsHint(lblPosizione);
    return row;
}

// Works in two passes. The first walks the table into groups of buttons and navigation slots, with
// one far-end flag per group. The second lays each group into the frame, moving its buttons from
// the frame to their group's holder.
void EditorFrame::addCommands(const std::vector<Command> &table)
{
    const bool column = m_settings.commands == Place::Column;
    auto *frame = kit::named(new QFrame(m_work), QStringLiteral("panComandi"));
    if (!m_settings.commandsStyle.isEmpty())
        frame->setStyleSheet(m_settings.commandsStyle);
    else if (column)
        frame->setFrameShape(QFrame::StyledPanel);
    clearsHint(frame);
    QBoxLayout *outer = column ? static_cast<QBoxLayout *>(new QVBoxLayout(frame))
                               : static_cast<QBoxLayout *>(new QHBoxLayout(frame));
    const bool boxed = !m_settings.groupStyle.isEmpty();
    // A bar without group boxes pads itself. With boxes, the boxes pad themselves (6, 4) and the
    // bar only spaces them 10 apart.
    outer->setContentsMargins(column ? QMargins(6, 6, 6, 6) : boxed ? QMargins(0, 0, 0, 0) : QMargins(9, 6, 9, 6));
    outer->setSpacing(column ? 2 : boxed ? 10 : 6);

    // The table split into groups; the navigation row is an item of its group.
    struct Item
    {
        QToolButton *button = nullptr;
        bool navigation = false;
    };
    // groups starts with one empty group, and atEnd runs parallel to it, one flag per group.
    std::vector<std::vector<Item>> groups(1);
    std::vector<bool> atEnd(1, false);
    bool pushed = false;
    bool hasNavigation = false;
    for (const Command &c : table) {
        // A marker opens a new group only when the current one has items; a leading or repeated
        // marker just updates the current flag. Once pushToEnd is seen, pushed stays true for
        // every later group. Example: {A, group, B, pushToEnd, C} gives groups [A], [B], [C] with
        // atEnd false, false, true.
        if (c.name == kGroup || c.name == kPushToEnd) {
            pushed = pushed || c.name == kPushToEnd;
            if (!groups.back().empty()) {
                groups.emplace_back();
                atEnd.push_back(pushed);
            } else {
                atEnd.back() = pushed;
            }
            continue;
        }
        if (c.name == kNavigation) {
            groups.back().push_back(Item{nullptr, true});
            hasNavigation = true;
            continue;
        }
        QToolButton *b = makeCommand(c, m_settings.pictureSize, true);
        if (m_settings.commandMinWidth > 0)
            b->setMinimumWidth(m_settings.commandMinWidth);
        // A table handler wins. Without one, only cmdEsci, cmdGuida and cmdFile get their standard
        // action; any other command stays unconnected.
        std::function<void()> handler = c.handler;
        if (!handler) {
            if (c.name == QLatin1String("cmdEsci"))
                handler = [this] { close(); };
            else if (c.name == QLatin1String("cmdGuida"))
                handler = [this] { showHelp(); };
            else if (c.name == QLatin1String("cmdFile"))
                handler = [this] { openAttachments(); };
        }
        if (handler)
            connect(b, &QToolButton::clicked, this, [handler] { handler(); });
        groups.back().push_back(Item{b, false});
    }
    // Without a navigation marker the row closes the table. In a Column it joins the last group;
    // in a Bar it gets a group of its own, carrying the current pushed flag.
    if (!hasNavigation) {
        if (column) {
            groups.back().push_back(Item{nullptr, true});
        } else {
            groups.emplace_back(std::vector<Item>{Item{nullptr, true}});
            atEnd.push_back(pushed);
        }
    }

    // One stretch at most, placed before the first far-end group, so everything from there on sits
    // at the far end (the right of a bar, the bottom of a column). With no such group, it goes
    // after all groups and packs them to the start.
    bool stretched = false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (groups[g].empty())
            continue;
        if (atEnd[g] && !stretched) {
            outer->addStretch(1);
            stretched = true;
        }
        QWidget *holder = frame;
        QBoxLayout *into = outer;
        if (!m_settings.groupStyle.isEmpty()) {
            auto *box = kit::named(new QFrame(frame), QStringLiteral("grpComandi"));
            box->setStyleSheet(m_settings.groupStyle);
            clearsHint(box);
            into = column ? static_cast<QBoxLayout *>(new QVBoxLayout(box))
                          : static_cast<QBoxLayout *>(new QHBoxLayout(box));
            into->setContentsMargins(6, 4, 6, 4);
            outer->addWidget(box);
            holder = box;
        } else if (!column && g > 0 && !(atEnd[g] && !atEnd[g - 1])) {
            outer->addSpacing(20);
        }
        if (column) {
            // The commands in a grid read top to bottom; the navigation row
            // under them, at the foot of the column.
            auto *grid = new QGridLayout;
            grid->setSpacing(2);
            std::vector<QToolButton *> buttons;
            bool nav = false;
            for (const Item &it : groups[g]) {
                if (it.button)
                    buttons.push_back(it.button);
                nav = nav || it.navigation;
            }
            // Buttons fill the grid column by column. With columns 2 and 5 buttons, rows = (5+1)/2
            // = 3, so buttons 0-2 go down the first column and 3-4 down the second. A fixed rows
            // setting overrides this: rows 2 with 5 buttons gives three columns.
            const int cols = std::max(1, m_settings.columns);
            const int rows = m_settings.rows > 0 ? m_settings.rows : int((buttons.size() + cols - 1) / cols);
            for (int i = 0; i < int(buttons.size()); ++i) {
                buttons[std::size_t(i)]->setParent(holder);
                grid->addWidget(buttons[std::size_t(i)], i % std::max(1, rows), i / std::max(1, rows));
            }
            into->addLayout(grid);
            // The stretch pushes the navigation row to the foot of its group.
            if (nav) {
                into->addStretch(1);
                into->addWidget(navigationRow(holder));
            }
        } else {
            for (const Item &it : groups[g]) {
                if (it.navigation) {
                    into->addWidget(navigationRow(holder));
                } else {
                    it.button->setParent(holder);
                    into->addWidget(it.button);
                }
            }
        }
    }
    if (!stretched)
        outer->addStretch(1);

    if (column) {
        // Appended after the body in the centre row, so the column sits on its right.
        m_centre->addWidget(frame, 0);
    } else {
        // The bar goes over the fields, under the title strip.
        const int at = lblTitolo ? 1 : 0;
        // lblTitolo is set only when the strip was built, so it tells whether index 0 is already
        // taken.
        m_root->insertWidget(at, frame);
    }
}

// Searches every button made by makeCommand, arrows included; the first with that object name is
// returned.
QToolButton *EditorFrame::command(const QString &name) const
{
    for (QToolButton *b : m_commands)
        if (b->objectName() == name)
            return b;
    return nullptr;
}

// Replaces all four handlers at once; an empty function disables its arrow, because the click
// checks before calling.
void EditorFrame::setNavigation(std::function<void()> first, std::function<void()> previous,
                                std::function<void()> next, std::function<void()> last)
{
    m_navigation = {std::move(first), std::move(previous), std::move(next), std::move(last)};
}

void EditorFrame::hint(QWidget *control, const QString &text)
{
    kit::hint(control, panInfo, text);
}

void EditorFrame::clearsHint(QWidget *background)
{
    kit::clearsHint(background, panInfo);
}

std::array<QLabel *, 6> EditorFrame::attachmentLabels() const
{
    return {lblFile01, lblFile02, lblFile03, lblDesc01, lblDesc02, lblDesc03};
}

void EditorFrame::clearAttachments()
{
    for (QLabel *l : attachmentLabels())
        l->clear();
}

// Index i of values goes to the i-th label of attachmentLabels: 0-2 file labels, 3-5 descriptions.
void EditorFrame::setAttachments(const std::array<QString, 6> &values)
{
    const auto labels = attachmentLabels();
    for (std::size_t i = 0; i < labels.size(); ++i)
        labels[i]->setText(values[i]);
}

// Without a helpTitle setting, the title is looked up by the class name Qt's meta-object reports
// for this object. Without helpText, the guide opens with an empty text.
void EditorFrame::showHelp()
{
    const QString title = m_settings.helpTitle ? m_settings.helpTitle()
                                               : helpTitle(QString::fromLatin1(metaObject()->className()));
    dialoghi::mostraGuida(this, title, m_settings.helpText ? m_settings.helpText() : QString());
}

// The dialog's result is dropped; without a tag nothing opens.
void EditorFrame::openAttachments()
{
    if (!m_settings.attachmentsTag.isEmpty())
        dialoghi::apriAllegati(this, m_settings.attachmentsTag);
}

// The menu is shown first, and the close is always accepted, so an editor cannot refuse it here.
void EditorFrame::closeEvent(QCloseEvent *event)
{
    showMainMenu();
    event->accept();
}

} // namespace editor
