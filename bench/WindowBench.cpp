#include "bench/WindowBench.h"

#include "common/ui/ListDialog.h"
#include "platform/Fonts.h"

#include <QApplication>
#include <QEvent>
#include <QListView>

#include <benchmark/benchmark.h>

#include <vector>

namespace benchwin {

namespace {

// Notes a paint of the watched widget.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

std::vector<std::function<void()>> &ends()
{
    static std::vector<std::function<void()>> e;
    return e;
}

// The offscreen platform's notes on what it does not do, one per window shown.
QtMessageHandler nextHandler = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("does not support")))
        return;
    if (nextHandler)
        nextHandler(type, context, message);
}

} // namespace

void atEnd(std::function<void()> end)
{
    ends().push_back(std::move(end));
}

// The events a show or a first fill posts (layout, paint).
static void settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

void show(QWidget *window)
{
    window->resize(1366, 768);
    window->show();
    settle();
}

void untilPainted(QWidget *view, const std::function<void()> &command)
{
    PaintWatch watch;
    view->installEventFilter(&watch);
    command();
    // The paint runs inside processEvents, so once the flag is up the rows
    // are on the window's backing store.
    for (int spins = 0; !watch.painted && spins < 100000; ++spins)
        QApplication::processEvents();
    view->removeEventFilter(&watch);
}

void searchAll(benchmark::State &state, lists::ListDialog &window)
{
    show(&window);
    // Once before measuring: the result panel comes into view and the glyphs
    // of the list's face are drawn a first time.
    window.btnCercaClick();
    settle();
    for (auto _ : state)
        untilPainted(window.lstRecords->viewport(), [&] { window.btnCercaClick(); });
    state.counters["lines"] = double(window.lineCount());
}

} // namespace benchwin

// The windows need an application; the benchmarks without a window run as
// before. Without a display the windows are drawn offscreen.
int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchwin::nextHandler = qInstallMessageHandler(benchwin::quietPlatform);
    QApplication::setQuitOnLastWindowClosed(false);
    installFontSubstitutes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    for (const auto &end : benchwin::ends())
        end();
    benchmark::Shutdown();
    return 0;
}
