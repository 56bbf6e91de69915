#pragma once
// The date picker as a user meets it: the keys typed after the one that
// opened it go to whatever has the focus in the picker, and the date is
// taken with Enter or a click on "Importa".
#include <QDate>
#include <QString>

#include <functional>

class QDialog;
class TfrmCalendario;

namespace testsupport {

// What the picker showed while the user worked in it.
struct PickerSeen
{
    QString tag;
    QString typedText;   // the typed-date box after the keys
    QDate calendarDate;  // the calendar's date after the keys
    bool stillOpen = false; // after Enter or "Importa"
};

// Shows the picker handed to a modal handler as the active window, as exec
// would; nullptr when the dialog is no picker.
TfrmCalendario *showPicker(QDialog *dialog);

enum class PickerFinish { Enter, ClickImporta };

// A modal handler for the picker: shows it, types `keys` into the widget
// that has the focus, then finishes. `seen` (optional) receives what was
// shown. A picker that stays open is then closed with "Annulla".
std::function<int(QDialog *)> typeInPicker(const QString &keys, PickerFinish finish, PickerSeen *seen = nullptr);

} // namespace testsupport
