// Start-up from outside: each run is a process of its own, started by this
// program, which times it from the start to the line the process prints when
// its first window is painted. Four kinds of process, in turns, so all meet
// the same machine:
//   bare   a QApplication and one plain window (the floor);
//   text   the same window with one line of text: what any window with text
//          pays once for the fonts (fontconfig reads its configuration);
//   login  the program's own start-up to the login shown;
//   eager  the same with every screen built before the login is shown, as
//          the start-up did before screens were built on first use.
// Each process also times itself from the QApplication to the window painted.
// Then three processes of each kind stay idle a second after their window
// (login and eager after logging in, with the main menu shown) and print
// their resident memory.
//
//   build-bench/bench/rotalis_startup [runs]        (default 15 of each)
// Run it where windows are drawn (xvfb-run, or QT_QPA_PLATFORM=offscreen).
#include "app/PasswordStore.h"
#include "app/frmAvvio.h"
#include "app/frmPassword.h"
#include "app/ui/Application.h"
#include "app/ui/Screens.h"
#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

double residentMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    return -1;
}

// Calls `done` once, at the first paint of `w`.
class FirstPaint : public QObject
{
public:
    FirstPaint(QWidget *w, std::function<void()> done) : m_done(std::move(done)) { w->installEventFilter(this); }
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && m_done) {
            o->removeEventFilter(this);
            // After the paint itself has run.
            QTimer::singleShot(0, [d = std::move(m_done)] { d(); });
            m_done = nullptr;
        }
        return false;
    }

private:
    std::function<void()> m_done;
};

// One process: prints "shown <ms from QApplication>" and, with `memory`,
// "rss <MB>" after the idle second.
int child(int argc, char **argv, const std::string &kind, bool memory)
{
    // The program folder, with the initial password, is made before the clock
    // starts: an installed program finds both there.
    QTemporaryDir dir;
    if (kind != "bare" && kind != "text") {
        platform::setProgramFolder(dir.path());
        passwordstore::write(QStringLiteral("ROTALIS"));
    }
    QElapsedTimer t;
    t.start();
    if (kind == "bare" || kind == "text") {
        QApplication app(argc, argv);
        QWidget w;
        w.resize(420, 260);
        if (kind == "text")
            new QLabel(QStringLiteral("Immetti la password e premi OK."), &w);
        FirstPaint fp(&w, [&] {
            std::printf("shown %.2f\n", t.nsecsElapsed() / 1e6);
            std::fflush(stdout);
            if (!memory)
                QCoreApplication::exit(0);
            else
                QTimer::singleShot(1000, [] {
                    std::printf("rss %.1f\n", residentMB());
                    QCoreApplication::exit(0);
                });
        });
        w.show();
        return app.exec();
    }
    // As runRotalis starts the program.
    const auto app = startRotalis(argc, argv);
    // The login is built by showLogin: watch it from its first show on.
    std::unique_ptr<FirstPaint> menu;
    std::unique_ptr<FirstPaint> login;
    if (kind == "eager") {
        createScreens();
        allScreens();
    }
    showLogin();
    login = std::make_unique<FirstPaint>(frmPassword, [&] {
        std::printf("shown %.2f\n", t.nsecsElapsed() / 1e6);
        std::fflush(stdout);
        if (!memory) {
            QCoreApplication::exit(0);
            return;
        }
        frmPassword->txtPassword->setText(QStringLiteral("ROTALIS"));
        frmPassword->cmdOKClick();
        menu = std::make_unique<FirstPaint>(frmAvvio, [] {
            QTimer::singleShot(1000, [] {
                std::printf("rss %.1f\n", residentMB());
                QCoreApplication::exit(0);
            });
        });
    });
    const int rc = app->exec();
    destroyScreens();
    return rc;
}

struct Run
{
    double outside = -1; // ms, process start to the line "shown"
    double inside = -1;  // ms, QApplication to the window painted
    double rss = -1;     // MB
};

// Starts this program as a child of `kind`, timing it from outside.
Run spawn(const char *self, const char *kind, bool memory)
{
    Run r;
    int fd[2];
    if (pipe(fd) != 0)
        return r;
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fd[1], 1);
        close(fd[0]);
        close(fd[1]);
        execl(self, self, "--child", kind, memory ? "memory" : "time", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fd[1]);
    FILE *in = fdopen(fd[0], "r");
    char line[128];
    while (std::fgets(line, sizeof line, in)) {
        if (std::strncmp(line, "shown ", 6) == 0) {
            r.outside = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            r.inside = std::atof(line + 6);
        } else if (std::strncmp(line, "rss ", 4) == 0) {
            r.rss = std::atof(line + 4);
        }
    }
    std::fclose(in);
    int status = 0;
    waitpid(pid, &status, 0);
    return r;
}

struct Stats
{
    double median, low, high;
};

Stats stats(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    const double m = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {m, v.front(), v.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (argc >= 4 && std::strcmp(argv[1], "--child") == 0)
        return child(argc, argv, argv[2], std::strcmp(argv[3], "memory") == 0);

    const int runs = argc >= 2 ? std::max(1, std::atoi(argv[1])) : 15;
    const char *const kinds[] = {"bare", "text", "login", "eager"};
    constexpr int kKinds = 4;
    std::vector<double> outside[kKinds], inside[kKinds];
    for (int i = 0; i < runs; ++i)
        for (int k = 0; k < kKinds; ++k) {
            const Run r = spawn(argv[0], kinds[k], false);
            if (r.outside < 0) {
                std::fprintf(stderr, "a process (%s) showed no window\n", kinds[k]);
                return 1;
            }
            outside[k].push_back(r.outside);
            inside[k].push_back(r.inside);
        }
    std::printf("%d runs of each, medians (ranges), ratio to the bare window's median:\n", runs);
    const auto show = [&](const char *what, const std::vector<double> *v) {
        const double floor = stats(v[0]).median;
        std::printf("%s\n", what);
        for (int k = 0; k < kKinds; ++k) {
            const Stats s = stats(v[k]);
            std::printf("  %-6s %8.1f ms (%.1f to %.1f)  ratio %.2f\n", kinds[k], s.median, s.low, s.high,
                        s.median / floor);
        }
    };
    show("process start to the window shown", outside);
    show("QApplication to the window shown", inside);

    std::printf("resident memory, idle, a second after the window (login and eager: logged in, main menu shown):\n");
    for (int k = 0; k < kKinds; ++k) {
        std::vector<double> rss;
        for (int i = 0; i < 3; ++i)
            rss.push_back(spawn(argv[0], kinds[k], true).rss);
        const Stats s = stats(rss);
        std::printf("  %-6s %6.1f MB (%.1f to %.1f)\n", kinds[k], s.median, s.low, s.high);
    }
    return 0;
}
