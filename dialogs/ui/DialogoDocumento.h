#pragma once
// The look of the small dialogs that print or write a document of the record
// shown in an editor (contract, return report):
// a fixed window with a white panel holding the title and a line telling what
// the buttons do, the buttons under it (Verdana, hand cursor, never pressed by
// Enter unless focused).
#include <QColor>
#include <QString>

#include <initializer_list>

class QDialog;
class QPushButton;

namespace documento {

// The window, on a gradient from `sopra` (steel blue unless a window names
// another) to white, and its white panel with the title and the explanation.
void impagina(QDialog *dialog, const QString &nome, const QString &caption, const QString &titolo,
              const QString &spiegazione, const QColor &sopra = QColor(0x46, 0x82, 0xB4));
QPushButton *pulsante(QDialog *dialog, const QString &nome, const QString &testo);

// What a button stands on: the window's own background, or a band of light
// steel blue, a plain rectangle 10 pixels larger than the button on every
// side (50 high under a button 30 high), with the button in its middle.
enum class Fondo { Finestra, Fascia };
// A column of wide buttons, one under the other.
void colonna(QDialog *dialog, std::initializer_list<QPushButton *> pulsanti, Fondo fondo = Fondo::Finestra);
// A row of buttons, the first at the left, the last at the right.
void riga(QDialog *dialog, std::initializer_list<QPushButton *> pulsanti, Fondo fondo = Fondo::Finestra);

} // namespace documento
