#include "common/ui/WaitCursor.h"

#include "common/ArchiveNavigator.h"
#include "common/RecordFile.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

namespace kit {

void waitCursorWhileStationsTakeTurns(QApplication *application)
{
    const QPointer<QApplication> app(application);
    recordfile::quandoAttendeTurno([app](bool attende) {
        // Only the windows' own thread touches the cursor (the cursor is set
        // at once, while the thread that set it waits).
        if (!app || QThread::currentThread() != app->thread())
            return;
        if (attende)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    });
}

void tellWhenTheFolderKeepsNoTurns(QWidget *window)
{
    if (recordfile::senzaTurniDaDire())
        platform::avviso(archive::EditorTexts::noTurnsText(), window);
}

} // namespace kit
