#pragma once
// Modal show of per-use dialogs and the file dialogs, behind one seam so that
// window tests can drive a dialog instead of blocking on it.
#include <QString>

#include <functional>

class QDialog;
class QWidget;

namespace platform {

// Shows the dialog modally and returns its result code. Every dialog shown
// here has the dialog frame (platform/ui/WindowFrame.h).
int execModal(QDialog *dialog);
// The same for a dialog that the user may already be typing into when it
// opens (the date picker, opened by the first digit of a date): keys typed
// before the dialog has the keyboard are not lost. The window system would
// still send them to the window the user was in, which a modal dialog has
// blocked, so this dialog is modal by its own means: while it is open, mouse
// and keyboard input meant for the program's other windows is held back, and
// their keys go on to the dialog's focus box.
int execModalKeepingTypeAhead(QDialog *dialog);

// The file chosen in an open-file dialog, or an empty text when cancelled.
// filter uses Qt's syntax: "Immagine JPEG (*.jpg *.jpeg);;Tutti i file (*)".
QString openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
QString saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);

// Test seams. A modal handler receives the dialog, may fill and press its
// controls, and returns the result code; the file handler returns the path.
using ModalHandler = std::function<int(QDialog *)>;
void setModalHandler(ModalHandler handler);
using FileHandler = std::function<QString(bool save, const QString &caption, const QString &filter)>;
void setFileHandler(FileHandler handler);

} // namespace platform
