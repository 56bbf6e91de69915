#pragma once
// The company logo printed on contracts, return reports and quotes: the file
// "Logo.bmp" beside the program (a Windows bitmap), or the built-in logo when
// the file is missing or unreadable.
//
//   QImage logo = logo::caricaLogoDitta();   // for the print windows
#include <QImage>
#include <QString>

namespace logo {

// The full path of Logo.bmp.
QString percorso();
// The built-in logo (always the same picture).
QImage incorporato();
// The blank 2 x 2 picture that stands for "no logo".
QImage bianco();
// Logo.bmp, or a null image when it is missing or not a picture.
QImage leggiFile();
// Logo.bmp, or the built-in logo when it cannot be read.
QImage caricaLogoDitta();
// A picture file of the user (JPEG or bitmap); a null image when it cannot be read.
QImage leggiImmagine(const QString &path);
// Writes the picture as Logo.bmp in Windows bitmap format, replacing the old
// file only when the new one is complete. False when it could not be written.
bool salva(const QImage &immagine);

} // namespace logo
