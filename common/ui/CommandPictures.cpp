#include "common/ui/CommandPictures.h"

#include <QDir>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStandardPaths>

#include <utility>

namespace pictures {

namespace {

// Command -> freedesktop name; an empty name: the program's own drawing.
// Print and save, preview and the pending list, RTF and Excel each have a
// picture of their own.
constexpr std::pair<const char *, const char *> kCommands[] = {
    {"Nuovo", "document-new"},
    {"Duplica", "edit-copy"},
    {"Salva", "document-save"},
    {"Trova", "edit-find"},
    {"File", "mail-attachment"},
    {"Apri", "document-open"},
    {"Anteprima", "document-print-preview"},
    {"Stampa", "document-print"},
    {"PDF", "application-pdf"},
    {"Esporta", "x-office-spreadsheet"}, // the spreadsheet picture: "l'icona di Excel"
    {"Word", "x-office-document"},
    {"Importa", "document-import"},
    {"Numerazione", "format-list-ordered"},
    {"Sospese", ""}, // "l'icona della mano con la moneta"
    {"Sospeso", ""},
    {"DaSaldare", "taxes-finances"},
    {"Ricontatta", "call-start"},
    {"Email", "mail-message-new"},
    {"Whatsapp", "dialog-messages"},
    {"Listino", "view-list-details"},
    {"Web", "view-list-text"},
    {"Sottoscorta", "dialog-warning"},
    {"Slideshow", "view-presentation"},
    {"Calcola", "accessories-calculator"},
    {"CaricaFoto", "insert-image"},
    {"SalvaFoto", "document-save"},
    {"CancFoto", "edit-delete"},
    {"ZoomFoto", "zoom-in"},
    {"Guida", "help-contents"},
    {"Esci", "application-exit"},
    {"Primo", "go-first"},
    {"Indietro", "go-previous"},
    {"Avanti", "go-next"},
    {"Ultimo", "go-last"},
};

const char *const kPrefixes[] = {"cmd", "img", "ico", "btn"};

const char *lookup(const QString &command)
{
    for (const auto &[c, name] : kCommands)
        if (command == QLatin1String(c))
            return name;
    return nullptr;
}

QPixmap canvas(int size = 64)
{
    QPixmap pm(size, size);
    pm.fill(Qt::transparent);
    return pm;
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
    const char *name = lookup(command);
    return name ? QString::fromLatin1(name) : QString();
}

QIcon themeOrDrawn(const QString &name, const QString &command)
{
    useTheme();
    if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
        const QIcon icon = QIcon::fromTheme(name);
        // A theme of SVG pictures draws nothing without Qt's SVG support.
        if (!icon.pixmap(32, 32).isNull())
            return icon;
    }
    return command.startsWith(QLatin1String("Sospes")) ? handWithCoin() : drawnPicture(command);
}

QIcon forCommand(const QString &objectName)
{
    const QString command = commandOf(objectName);
    if (command.isEmpty())
        return QIcon();
    static QHash<QString, QIcon> made;
    auto it = made.constFind(command);
    if (it == made.constEnd())
        it = made.insert(command, themeOrDrawn(themeName(command), command));
    return *it;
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
