#include "common/ui/CommandPictures.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>
#include <QStandardPaths>

#include <vector>

namespace pictures {

namespace {

// A command's picture: the freedesktop name and the size of the theme's
// drawing it is drawn from (0: the largest); an empty name: the program's own
// drawing, `own` where it has one for the command, its initials otherwise.
struct Picture
{
    const char *command;
    const char *name;
    int design = 0;
    QIcon (*own)() = nullptr;
};

// Print and save, preview and the pending list, RTF and Excel, each deadline
// and whatever else a window shows beside them, have a picture of their own.
constexpr Picture kCommands[] = {
    {"Nuovo", "document-new"},
    {"Duplica", "edit-copy"},
    {"Salva", "document-save"},
    {"Trova", "edit-find"},
    {"File", "mail-attachment", 22}, // "Allega": the paper clip alone
    {"Apri", "document-open"},
    {"Anteprima", "document-print-preview"},
    {"Stampa", "document-print"},
    {"PDF", "application-pdf"},
    {"Esporta", "x-office-spreadsheet"}, // the spreadsheet picture: "l'icona di Excel"
    {"Word", "x-office-document"},
    {"Importa", "edit-download"},
    {"Numerazione", "format-list-ordered"},
    {"Sospese", "", 0, handWithCoin}, // "l'icona della mano con la moneta"
    {"Sospeso", "", 0, handWithCoin},
    {"DaSaldare", "", 0, handWithCoin}, // "il pulsante che raffigura una mano con una moneta"
    {"ImportaDati", "", 0, redArrow},   // a lookup beside a box: "l'icona della freccia rossa"
    {"Controlla", "dialog-ok-apply"}, // the check of a code beside its box
    {"CancellaDati", "edit-clear"},   // the boxes of a block emptied
    {"Logo", "image-x-generic"},      // "Imposta Logo Ditta"
    {"Ricontatta", "call-start"},
    {"Email", "mail-message-new"},
    {"Whatsapp", "dialog-messages"},
    {"Listino", "view-list-details"},
    {"Web", "view-list-text"}, // the warehouse's inventory
    {"Sottoscorta", "dialog-warning"},
    {"Revisione", "view-task"},
    {"Tagliando", "tools"},
    {"Assicurazione", "security-high"},
    {"Bollo", "taxes-finances"},
    {"Slideshow", "view-presentation"},
    {"Calcola", "accessories-calculator"},
    {"CaricaFoto", "insert-image"},
    {"SalvaFoto", "document-save-as"},
    {"CancFoto", "edit-delete"},
    {"ZoomFoto", "zoom-in"},
    {"Guida", "help-contents"},
    {"Esci", "application-exit"},
    {"Primo", "go-first"},
    {"Indietro", "go-previous"},
    {"Avanti", "go-next"},
    {"Ultimo", "go-last"},
    // The quote's pages of articles.
    {"PaginaPrecedente", "media-seek-backward"},
    {"PaginaSuccessiva", "media-seek-forward"},
};

const char *const kPrefixes[] = {"cmd", "img", "ico", "btn"};

const Picture *lookup(const QString &command)
{
    for (const Picture &p : kCommands)
        if (command == QLatin1String(p.command))
            return &p;
    return nullptr;
}

QPixmap canvas(int size = 64)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
}

// The theme's drawing folders ("actions/22", "mimetypes/64") with the size
// each is drawn for, in every folder Qt looks for the theme in.
struct Folder
{
    QString path;
    int size;
};

const std::vector<Folder> &themeFolders()
{
    static const std::vector<Folder> folders = [] {
        std::vector<Folder> found;
        for (const QString &base : QIcon::themeSearchPaths()) {
            const QDir theme(QDir(base).filePath(QIcon::themeName()));
            if (!theme.exists())
                continue;
            for (const QString &context : theme.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                const QDir sizes(theme.filePath(context));
                for (const QString &size : sizes.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    bool number = false;
                    const int n = size.toInt(&number); // "22@2x", "symbolic": not a drawing size
                    if (number && n > 0)
                        found.push_back({sizes.filePath(size), n});
                }
            }
        }
        return found;
    }();
    return folders;
}

// The file of the theme's drawing of `name` made for `design` pixels (0: the
// largest); empty when the theme has none.
QString themeFile(const QString &name, int design)
{
    QString best;
    int bestSize = 0;
    for (const Folder &f : themeFolders()) {
        if (design ? f.size != design : f.size <= bestSize)
            continue;
        for (const char *suffix : {".svg", ".png"}) {
            const QString file = f.path + u'/' + name + QLatin1String(suffix);
            if (QFile::exists(file)) {
                best = file;
                bestSize = f.size;
                break;
            }
        }
        if (design && !best.isEmpty())
            break;
    }
    return best;
}

} // namespace

void useTheme()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &dir : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
        const QString icons = QDir(dir).filePath(QStringLiteral("icons"));
        if (!paths.contains(icons))
            paths << icons;
    }
    for (const QString &dir : {QStringLiteral("/usr/local/share/icons"), QStringLiteral("/usr/share/icons")})
        if (!paths.contains(dir))
            paths << dir;
    QIcon::setThemeSearchPaths(paths);
    QIcon::setThemeName(QString::fromLatin1(kTheme));
}

QString commandOf(const QString &objectName)
{
    for (const char *prefix : kPrefixes) {
        if (!objectName.startsWith(QLatin1String(prefix)))
            continue;
        const QString command = objectName.mid(qsizetype(qstrlen(prefix)));
        if (lookup(command))
            return command;
    }
    return QString();
}

QString themeName(const QString &command)
{
    const Picture *p = lookup(command);
    return p ? QString::fromLatin1(p->name) : QString();
}

QIcon oneDrawing(const QString &name, int design)
{
    useTheme();
    static QHash<QString, QIcon> made;
    const QString key = name + u'@' + QString::number(design);
    auto it = made.constFind(key);
    if (it == made.constEnd()) {
        const QString file = name.isEmpty() ? QString() : themeFile(name, design);
        QIcon icon = file.isEmpty() ? QIcon() : QIcon(file);
        // A theme of SVG pictures draws nothing without Qt's SVG support.
        if (!icon.isNull() && icon.pixmap(32, 32).isNull())
            icon = QIcon();
        it = made.insert(key, icon);
    }
    return *it;
}

QIcon steady(const QIcon &icon)
{
    if (icon.isNull() || icon.name().isEmpty())
        return icon;
    const QIcon one = oneDrawing(icon.name());
    return one.isNull() ? icon : one;
}

QIcon themeOrDrawn(const QString &name, const QString &command)
{
    const Picture *p = lookup(command);
    const QIcon one = oneDrawing(name, p && name == QLatin1String(p->name) ? p->design : 0);
    if (!one.isNull())
        return one;
    // A theme laid out otherwise, or a picture it takes from another theme:
    // Qt's own choice among its drawings.
    if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
        const QIcon icon = QIcon::fromTheme(name);
        if (!icon.pixmap(32, 32).isNull())
            return icon;
    }
    return p && p->own ? p->own() : drawnPicture(command);
}

QIcon of(const QString &command)
{
    if (!lookup(command))
        return QIcon();
    static QHash<QString, QIcon> made;
    auto it = made.constFind(command);
    if (it == made.constEnd())
        it = made.insert(command, themeOrDrawn(themeName(command), command));
    return *it;
}

QIcon forCommand(const QString &objectName)
{
    const QString command = commandOf(objectName);
    return command.isEmpty() ? QIcon() : of(command);
}

QIcon handWithCoin()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // The coin, held over the palm.
    p.setPen(QPen(QColor(0xB8, 0x86, 0x0B), 2.5));
    p.setBrush(QColor(0xFF, 0xC1, 0x07));
    p.drawEllipse(QRectF(24, 4, 26, 26));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(17);
    f.setBold(true);
    p.setFont(f);
    p.setPen(QColor(0x8D, 0x5B, 0x00));
    p.drawText(QRectF(24, 4, 26, 26), Qt::AlignCenter, QStringLiteral("\u20AC"));
    // The open hand seen from the side: the palm cupped under the coin, the
    // thumb raised on the left, the wrist leaving at the bottom left.
    QPainterPath hand;
    hand.moveTo(4, 60);
    hand.lineTo(4, 44);
    hand.cubicTo(8, 38, 14, 36, 18, 38);  // the heel of the hand
    hand.cubicTo(18, 30, 20, 24, 24, 26); // the thumb going up
    hand.cubicTo(27, 28, 25, 34, 26, 38);
    hand.cubicTo(34, 38, 48, 36, 58, 33); // the fingers stretched out
    hand.cubicTo(62, 33, 62, 39, 58, 40);
    hand.cubicTo(50, 44, 38, 50, 26, 52); // the lower edge of the hand
    hand.lineTo(16, 52);
    hand.lineTo(16, 60);
    hand.closeSubpath();
    p.setPen(QPen(QColor(0x6D, 0x4C, 0x41), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0xFF, 0xCC, 0xA0));
    p.drawPath(hand);
    // The cuff of the sleeve.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x15, 0x65, 0xC0));
    p.drawRect(QRectF(2, 54, 16, 10));
    p.end();
    return QIcon(pm);
}

QIcon redArrow()
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A broad arrow pointing right, into the box beside it.
    const QPolygonF arrow({QPointF(6, 24), QPointF(32, 24), QPointF(32, 10), QPointF(58, 32), QPointF(32, 54),
                           QPointF(32, 40), QPointF(6, 40)});
    QLinearGradient fill(0, 10, 0, 54);
    fill.setColorAt(0, QColor(0xF4, 0x43, 0x36));
    fill.setColorAt(1, QColor(0xC6, 0x28, 0x28));
    p.setPen(QPen(QColor(0x8E, 0x0E, 0x0E), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(arrow);
    p.end();
    return QIcon(pm);
}

QIcon drawnPicture(const QString &command)
{
    QPixmap pm = canvas();
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // A colour of the command's own, so two commands never share a tile.
    const QColor colour = QColor::fromHsv(int(qHash(command) % 360), 170, 170);
    p.setPen(QPen(colour.darker(140), 2));
    p.setBrush(colour);
    p.drawRoundedRect(QRectF(3, 3, 58, 58), 10, 10);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(24);
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(3, 3, 58, 58), Qt::AlignCenter, command.left(2));
    p.end();
    return QIcon(pm);
}

} // namespace pictures
