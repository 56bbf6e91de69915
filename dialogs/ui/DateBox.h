#pragma once
// The date boxes of the editors (fleet deadlines, contract and return-report
// dates): the user never types a date, the date picker writes it.
//
//   datebox::attach(txtScadBollo, "autoparco_scadbollo", txtNote);
//   datebox::attach(txtData, "rvd_data", [this] { txtLuogo->setFocus(); });
//
// attach() registers the tag with the picker (TfrmCalendario), so "Importa"
// writes into this box, and wires the keys of the box:
// - a printable key, Space, F4 or Alt+Down opens the picker (owner: the box's
//   window, tag in its lblMemory) and the key is consumed, except a digit,
//   which is the first character of a date typed in the picker (and the
//   keys typed after it reach the picker however fast they come);
// - Backspace and Delete empty the box;
// - Enter runs `onEnter` (moves to the next box of the editor's chain);
// - Tab, Shift+Tab, lone modifier keys, arrows, Esc and shortcuts such as
//   copy do what they normally do;
// - nothing can be typed, pasted, dropped or composed into the box (it is
//   made read-only; the program's setText still works).
#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

namespace datebox {

void attach(QLineEdit *box, const QString &tag, std::function<void()> onEnter);
// Enter moves the focus to `next` (nothing when null).
void attach(QLineEdit *box, const QString &tag, QWidget *next);

// Creates the date picker with `owner`, writes `tag` into its lblMemory, shows
// it modally and destroys it. Returns the dialog's result code. `digitato`
// is the beginning of a date typed in the box (the digit that opened it).
int apriCalendario(QWidget *owner, const QString &tag, const QString &digitato = QString());

} // namespace datebox
