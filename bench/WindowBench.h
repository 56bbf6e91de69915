#pragma once
// Lists measured as the user sees them: the real window, made and shown once
// (1366 x 768, offscreen), then on each iteration the command that fills it
// and the events it posts, up to the first painted rows of its list or grid.
// The same window over an archive of a few records gives the window's fixed
// cost (the command, the layout and one paint of the window), to be taken off.
#include <QWidget>

#include <functional>

namespace benchmark {
class State;
}
namespace lists {
class ListDialog;
}

namespace benchwin {

// Shows `window` at 1366 x 768 and lets it settle (layout, first paint).
void show(QWidget *window);

// Runs `command`, then the events it posted, until `view` (the viewport of
// the list or grid) has been painted.
void untilPainted(QWidget *view, const std::function<void()> &command);

// A search window's "Cerca" with no filter typed (every record listed): the
// window shown, searched and painted once, then each iteration to the first
// painted lines.
void searchAll(benchmark::State &state, lists::ListDialog &window);

// Runs `end` once the benchmarks are done, while the application still is
// (a window kept for the whole run is deleted there).
void atEnd(std::function<void()> end);

} // namespace benchwin
