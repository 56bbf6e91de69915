#pragma once
// Pieces shared by the planner's dialogs: the small pictures beside the
// booking text (clear, copy), the copy command, the gradient background.
#include <QIcon>
#include <QPixmap>
#include <QString>

class QFrame;
class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QToolButton;
class QWidget;

namespace plannerui {

QFont verdana(int px, bool bold = false);
// A 22 x 22 picture command: the eraser or the copy symbol.
QToolButton *gomma(QWidget *parent);
QToolButton *copia(QWidget *parent);
// The clear command: empties the text and gives it the focus.
void cancellaTesto(QLineEdit *edit);
// The copy command: the text as it stands on the clipboard, or the warning
// when it is blank.
void copiaTesto(QLineEdit *edit, QWidget *parent);
// The booking text line of the dialogs: the pale yellow band
// effPrenotazione with txtPrenotazione (typing stops at 50 characters),
// the copy and the clear pictures, wired to their commands.
struct RigaPrenotazione
{
    QFrame *eff;
    QLineEdit *testo;
    QToolButton *copia, *cancella;
};
RigaPrenotazione rigaPrenotazione(QWidget *parent, const QString &bordo);
// "Annulla" on the left and "Applica e chiudi" on the right.
QHBoxLayout *bottoniDialogo(QWidget *dialog, QPushButton *&annulla, QPushButton *&chiudi);
// Paints the steel-blue-to-white background of a window.
void sfondo(QWidget *window);
// A banner: a rounded blue plate with a word in capitals of the colour.
QPixmap targa(const QString &parola, QColor colore, QSize size);
// A calendar page, blank or with one day ringed in red.
QPixmap calendario(bool segnato, QSize size);

} // namespace plannerui
