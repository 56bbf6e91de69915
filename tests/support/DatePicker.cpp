/*
 * Drives the date picker from a modal handler. showPicker shows a TfrmCalendario as the active
 * window. The handler that typeInPicker builds types keys into whatever holds the focus, can
 * record what the picker showed, then finishes with Enter or a click on Importa. A picker that is
 * still open afterwards is closed with Annulla.
 */
#include "support/DatePicker.h"

#include "dialogs/frmCalendario.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace testsupport {

TfrmCalendario *showPicker(QDialog *dialog)
{
    auto *cal = qobject_cast<TfrmCalendario *>(dialog);
    if (!cal)
        return nullptr;
    cal->show();
    // The picker must be the active window so that QApplication::focusWidget, used below, is one
    // of its own widgets.
    QApplication::setActiveWindow(cal);
    processEvents();
    return cal;
}

std::function<int(QDialog *)> typeInPicker(const QString &keys, PickerFinish finish, PickerSeen *seen)
{
    return [keys, finish, seen](QDialog *d) {
        TfrmCalendario *cal = showPicker(d);
        if (!cal)
            return int(QDialog::Rejected);
        for (const QChar c : keys) {
            QWidget *focus = QApplication::focusWidget();
            // Each key goes to the widget focused at that moment, so a key that moves the focus
            // sends the later keys elsewhere. With no focus widget, the key goes to the picker
            // itself.
            QTest::keyClick(focus ? focus : cal, c.toLatin1());
        }
        if (seen) {
            seen->tag = cal->lblMemory->text();
            // Found by name, so that the same steps run on any picker.
            auto *box = cal->findChild<QLineEdit *>(QStringLiteral("txtDataDigitata"));
            seen->typedText = box ? box->text() : QString();
            seen->calendarDate = cal->calAppuntamenti->selectedDate();
        }
        if (finish == PickerFinish::Enter) {
            QWidget *focus = QApplication::focusWidget();
            QTest::keyClick(focus ? focus : cal, Qt::Key_Return);
        } else {
            QTest::mouseClick(cal->btnImportaData, Qt::LeftButton);
        }
        processEvents();
        // A picker that closed by acceptance counts as closed; a visible, unaccepted one counts as
        // still open.
        const bool open = cal->isVisible() && cal->result() != QDialog::Accepted;
        if (seen)
            seen->stillOpen = open;
        if (open)
            QTest::mouseClick(cal->btnAnnulla, Qt::LeftButton);
        return cal->result();
    };
}

} // namespace testsupport
