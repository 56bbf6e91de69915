#pragma once
// The wait cursor while a save waits for another work station's turn on an
// archive (common/RecordFile.h): the few seconds at most of that wait show
// the program at work, not frozen.
class QApplication;

namespace kit {

// Installed once on the application (start-up, tests).
void waitCursorWhileStationsTakeTurns(QApplication *application);

} // namespace kit
