#pragma once
// How the windows show the stations' turns on an archive
// (common/RecordFile.h): the wait cursor while a save waits for another work
// station's turn (the few seconds at most of that wait show the program at
// work, not frozen), and the warning that a folder keeps no turns at all.
class QApplication;
class QWidget;

namespace kit {

// Installed once on the application (start-up, tests).
void waitCursorWhileStationsTakeTurns(QApplication *application);

// After a save that stored something (never one that failed or wrote
// nothing): once in a run, where a write went on without a turn because the
// folder of the archives keeps no locks, says that the folder is for one
// station at a time (the warning box, over `window`). The window then goes
// on as after any save.
void tellWhenTheFolderKeepsNoTurns(QWidget *window);

} // namespace kit
