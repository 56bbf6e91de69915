/*
 * Finds the company logo: Logo.bmp in the program folder, read with QImageReader, or a 420 x 260
 * picture painted in code when that read gives a null image. salva goes the other way. It flattens
 * any picture onto white and hands it to platform::writeWholeFile as a bitmap at the same path, so
 * the next caricaLogoDitta reads it back.
 */
#include "dialogs/ui/LogoDitta.h"

#include "platform/CheckedWrite.h"
#include "platform/ProgramFolder.h"

#include <QFont>
#include <QImageReader>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace logo {

QString percorso()
{
    return platform::programFile(QStringLiteral("Logo.bmp"));
}

QImage incorporato()
{
    // Painted once, on the first call, into a function-local static; later calls return that same
    // image instead of painting it again.
    static const QImage immagine = [] {
        QImage img(420, 260, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor blu(0x1E, 0x4F, 0x91);
        // A key-shaped emblem in a circle.
        QLinearGradient g(0, 0, 0, 180);
        g.setColorAt(0, QColor(0x3A, 0x7B, 0xC8));
        g.setColorAt(1, blu);
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(30, 40, 150, 150));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(62, 82, 46, 46));
        p.drawRect(QRectF(100, 98, 58, 14));
        p.drawRect(QRectF(134, 112, 10, 16));
        p.drawRect(QRectF(148, 112, 10, 12));
        // The gradient brush again, so the small circle inside the white ring has the outer
        // circle's colours.
        p.setBrush(g);
        p.drawEllipse(QRectF(74, 94, 22, 22));
        // The name.
        QFont nome(QStringLiteral("Arial"));
        nome.setPixelSize(52);
        nome.setBold(true);
        p.setFont(nome);
        p.setPen(blu);
        p.drawText(QRect(196, 50, 220, 64), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Rotalis"));
        QFont sigla(QStringLiteral("Arial"));
        sigla.setPixelSize(30);
        sigla.setBold(true);
        p.setFont(sigla);
        p.setPen(QColor(0xC8, 0x1E, 0x1E));
        p.drawText(QRect(198, 112, 220, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("R.V.D."));
        QFont motto(QStringLiteral("Arial"));
        motto.setPixelSize(16);
        p.setFont(motto);
        p.setPen(Qt::darkGray);
        p.drawText(QRect(30, 206, 380, 30), Qt::AlignCenter, QStringLiteral("Noleggio veicoli senza conducente"));
        return img;
    }();
    return immagine;
}

QImage bianco()
{
    QImage img(2, 2, QImage::Format_RGB32);
    img.fill(Qt::white);
    return img;
}

QImage leggiImmagine(const QString &path)
{
    // An empty path gives a null image before any reader is created.
    if (path.isEmpty())
        return QImage();
    QImageReader reader(path);
    QImage img;
    if (!reader.read(&img))
        return QImage();
    return img;
}

QImage leggiFile()
{
    return leggiImmagine(percorso());
}

QImage caricaLogoDitta()
{
    const QImage img = leggiFile();
    // A missing file and a file that is not a picture both fall back to the built-in logo, which
    // is never null, so neither is the result.
    return img.isNull() ? incorporato() : img;
}

bool salva(const QImage &immagine)
{
    if (immagine.isNull())
        return false;
    // Bitmaps carry no transparency: transparent parts become white.
    QImage opaca(immagine.size(), QImage::Format_RGB32);
    opaca.fill(Qt::white);
    {
        QPainter p(&opaca);
        p.drawImage(0, 0, immagine);
    }
    return platform::writeWholeFile(percorso(), [&](QIODevice &out) { return QImageWriter(&out, "bmp").write(opaca); });
}

} // namespace logo
