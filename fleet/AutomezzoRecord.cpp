/*
 * Gives index access to the 38 fields of a fleet record and manages each vehicle's photo file.
 * campo and setCampo share one switch that maps an index to a field, so the field order is kept in
 * a single place. Any index outside 0..37 reads as empty text and writes nothing. The photo
 * functions all go through photoPath, which turns a record number into a file name inside the
 * photo folder, and loading and storing create that folder first. placeholder draws, once, the
 * picture used when a vehicle has no photo.
 */
#include "fleet/AutomezzoRecord.h"

#include "common/Text.h"
#include "platform/CheckedWrite.h"
#include "platform/ProgramFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace autoparco {

QString archivePath()
{
    return platform::programFile(QStringLiteral("Parco_Automezzi.pro"));
}

namespace {

template <typename Fn>
void visit(AutomezzoRecord &r, int i, Fn &&fn)
{
    // Case i must match the member order of AutomezzoRecord and of kCapacita. A new field needs a
    // case here as well.
    switch (i) {
    case 0: fn(r.Tipo); break;
    case 1: fn(r.Accessori); break;
    case 2: fn(r.Marca); break;
    case 3: fn(r.Modello); break;
    case 4: fn(r.Targa); break;
    case 5: fn(r.Anno); break;
    case 6: fn(r.Colore); break;
    case 7: fn(r.Telaio); break;
    case 8: fn(r.Pneumatici); break;
    case 9: fn(r.Stato); break;
    case 10: fn(r.Chilometri); break;
    case 11: fn(r.Lettura); break;
    case 12: fn(r.Alimentazione); break;
    case 13: fn(r.Cilindrata); break;
    case 14: fn(r.KW); break;
    case 15: fn(r.Ambiente); break;
    case 16: fn(r.Posti); break;
    case 17: fn(r.Portata); break;
    case 18: fn(r.Compagnia); break;
    case 19: fn(r.TelAssicuratore); break;
    case 20: fn(r.Polizza); break;
    case 21: fn(r.Incidenti); break;
    case 22: fn(r.Centraline); break;
    case 23: fn(r.Proprietario); break;
    case 24: fn(r.TelProprietario); break;
    case 25: fn(r.Meccanico); break;
    case 26: fn(r.TelMeccanico); break;
    case 27: fn(r.ScadRevisione); break;
    case 28: fn(r.ScadTagliando); break;
    case 29: fn(r.ScadAssicurazione); break;
    case 30: fn(r.ScadBollo); break;
    case 31: fn(r.Note); break;
    case 32: fn(r.File01); break;
    case 33: fn(r.File02); break;
    case 34: fn(r.File03); break;
    case 35: fn(r.Desc01); break;
    case 36: fn(r.Desc02); break;
    case 37: fn(r.Desc03); break;
    default: break;
    }
}

// The folder of the photos, created when missing; empty on failure.
QString readyFolder()
{
    const QString folder = photoFolder();
    // mkpath also returns true when the folder already exists, so only a failure to create it
    // gives the empty string.
    if (!QDir().mkpath(folder))
        return QString();
    return folder;
}

bool validNumber(const QString &numero)
{
    // Zero or a negative result from toIndex is refused.
    const long long n = text::toIndex(text::trim(numero));
    return n > 0;
}

} // namespace

QString campo(const AutomezzoRecord &r, int i)
{
    QString out;
    // The const_cast only lets a const record pass through the shared switch. The lambda reads the
    // field and does not change it.
    visit(const_cast<AutomezzoRecord &>(r), i, [&](const auto &f) { out = f.get(); });
    return out;
}

void setCampo(AutomezzoRecord &r, int i, const QString &value)
{
    visit(r, i, [&](auto &f) { f.set(value); });
}

QString photoFolder()
{
    return platform::programFile(QStringLiteral("Autoparco"));
}

QString photoPath(const QString &numero)
{
    if (!validNumber(numero))
        return QString();
    // For numero " 12 " the path ends in "Scheda_Veicolo_12.jpg", built from the same trimmed text
    // that passed the check.
    return QDir(photoFolder()).filePath(QStringLiteral("Scheda_Veicolo_") + text::trim(numero) + QStringLiteral(".jpg"));
}

bool loadPhoto(const QString &numero, QImage &image)
{
    // Cleared first, so every failure returns a null image.
    image = QImage();
    if (readyFolder().isEmpty())
        return false;
    const QString path = photoPath(numero);
    if (path.isEmpty())
        return false;
    QImageReader reader(path);
    // The format is decided by the file's bytes, not its extension, so a picture stored in another
    // format under the .jpg name still loads.
    reader.setDecideFormatFromContent(true);
    QImage img = reader.read();
    if (img.isNull())
        return false;
    image = img;
    return true;
}

bool photoFileExists(const QString &numero)
{
    const QString path = photoPath(numero);
    // An invalid number counts as no file, and the folder is not created here.
    return !path.isEmpty() && QFile::exists(path);
}

bool savePicture(const QString &path, const QImage &image)
{
    if (image.isNull() || path.isEmpty())
        return false;
    // The extension picks the writer: "photo.JPEG" gives "jpeg", which becomes "jpg". A file with
    // no extension also falls back to "jpg".
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpeg")
        format = "jpg";
    if (format.isEmpty())
        format = "jpg";
    // The encoder writes into the device that writeWholeFile supplies, and the encoder's result is
    // returned by the lambda.
    return platform::writeWholeFile(path, [&](QIODevice &out) { return QImageWriter(&out, format).write(image); });
}

bool savePhoto(const QString &numero, const QImage &image)
{
    if (readyFolder().isEmpty())
        return false;
    // An invalid number gives an empty path, which savePicture refuses.
    return savePicture(photoPath(numero), image);
}

const QImage &placeholder()
{
    // The lambda runs on the first call only, and every later call returns the same image.
    static const QImage img = [] {
        QImage im(308, 173, QImage::Format_RGB32);
        QPainter p(&im);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 0, 0, 173);
        sky.setColorAt(0, QColor(0xDDEEFF));
        sky.setColorAt(1, QColor(0xFFFFFF));
        p.fillRect(im.rect(), sky);
        // A grey road strip covers the bottom 33 rows, from y 140 to y 172.
        p.fillRect(QRect(0, 140, 308, 33), QColor(0xC8C8C8));
        // A small car: body, cabin, windows and two wheels.
        QPainterPath body;
        body.moveTo(50, 130);
        body.lineTo(50, 105);
        body.quadTo(55, 95, 80, 92);
        body.lineTo(110, 90);
        body.lineTo(135, 65);
        body.quadTo(140, 60, 160, 60);
        body.lineTo(200, 60);
        body.quadTo(215, 60, 225, 72);
        body.lineTo(240, 90);
        body.quadTo(262, 94, 262, 110);
        body.lineTo(262, 130);
        body.closeSubpath();
        p.setPen(QPen(QColor(0x1F3F7F), 2));
        p.setBrush(QColor(0x4169E1));
        p.drawPath(body);
        p.setBrush(QColor(0xE8F4FF));
        QPolygonF win1({QPointF(120, 90), QPointF(140, 68), QPointF(172, 68), QPointF(172, 90)});
        QPolygonF win2({QPointF(180, 90), QPointF(180, 68), QPointF(205, 68), QPointF(222, 90)});
        p.drawPolygon(win1);
        p.drawPolygon(win2);
        p.setBrush(QColor(0x303030));
        // The wheels are centred on the body's bottom edge at y 130 with radius 17, so they reach
        // down to y 147 on the road.
        p.drawEllipse(QPointF(95, 130), 17, 17);
        p.drawEllipse(QPointF(220, 130), 17, 17);
        p.setBrush(QColor(0xB0B0B0));
        p.drawEllipse(QPointF(95, 130), 7, 7);
        p.drawEllipse(QPointF(220, 130), 7, 7);
        p.end();
        return im;
    }();
    return img;
}

} // namespace autoparco
