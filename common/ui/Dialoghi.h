#pragma once
// The dialogs the shared windows of this folder open without building them:
// the guide (the "Guida" of the editor frame and of the export dialog) and the
// attachments dialog (the editor frame's attach command). Both live a floor
// up, in dialogs/, which fills these in at start-up (dialoghi::installa(),
// dialogs/ui/DialoghiComuni.h); until then the commands open nothing.
#include <QString>

#include <functional>

class QWidget;

namespace dialoghi {

using Guida = std::function<void(QWidget *owner, const QString &titolo, const QString &testo)>;
using Allegati = std::function<int(QWidget *schermo, const QString &tag)>;

void impostaGuida(Guida guida);
void impostaAllegati(Allegati allegati);

// Shows the guide with this title and text, modal.
void mostraGuida(QWidget *owner, const QString &titolo, const QString &testo);
// Opens the attachments of the screen for its caller tag; the dialog's result
// (0 when no dialog is installed).
int apriAllegati(QWidget *schermo, const QString &tag);

} // namespace dialoghi
