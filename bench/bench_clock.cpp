// SPDX-License-Identifier: LicenseRef-Zahlomat
// The clock under the real event loop, side by side in one run: CPU share
// of one core and wake-ups a second of all the process's threads (voluntary
// context switches) in the game's states, against the floor of a window
// with a focused line edit (its blinking cursor is the irreducible rest) and
// against a 10 ms periodic timer; then the real duration of the finale and
// of a time-out at the least star pace, idle and with every core busy.
//   bench_clock [SECONDS]     each state measured that long (default 20)
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLineEdit>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <functional>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "SilentSound.h"
#include "app/TZahlomatF.h"
#include "support/WindowProbe.h"

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Voluntary context switches of every thread of this process: how often it woke.
long long wakeUps()
{
    long long sum = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("voluntary_ctxt_switches:"))
                sum += line.mid(24).trimmed().toLongLong();
    }
    return sum;
}

// Runs the event loop for that long; nothing else wakes the process meanwhile.
void idle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

struct Load {
    double cpuPercent;
    double wakeUpsPerSecond;
};

Load measure(int seconds)
{
    idle(1000); // let the state settle
    const double cpu = cpuSeconds();
    const long long woken = wakeUps();
    QElapsedTimer wall;
    wall.start();
    idle(seconds * 1000);
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    return {(cpuSeconds() - cpu) / elapsed * 100, double(wakeUps() - woken) / elapsed};
}

struct Game {
    SilentSound silent;
    std::unique_ptr<app::TZahlomatF> window = std::make_unique<app::TZahlomatF>(app::Services{&silent, nullptr, {}, nullptr});
    WindowProbe probe{*window};

    explicit Game(const QString& range = QStringLiteral("200"), const QString& tempo = QStringLiteral("2"))
    {
        probe.MaxM()->setPlainText(range);
        probe.TempoM()->setPlainText(tempo);
        window->show();
        idle(1500); // activated, and past the clock's first second
    }
    ~Game() { window->hide(); }
    void newTask() { probe.newB()->click(); }
    void additionsOnly()
    {
        for (ui::CheckBox* box : {probe.RechenartCB(1), probe.RechenartCB(2), probe.RechenartCB(3)})
            box->setChecked(false);
    }
    void answerRight()
    {
        probe.LoesungE()->setText(QString::number(probe.game().stand.Ergebnis));
        probe.CheckB()->click();
    }
};

// Runs the event loop until the signal comes; the seconds it took.
template <class Sender, class Signal>
double secondsUntil(Sender* sender, Signal signal, const std::function<void()>& start)
{
    QEventLoop loop;
    const auto connection = QObject::connect(sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    QElapsedTimer wall;
    wall.start();
    start();
    loop.exec();
    QObject::disconnect(connection);
    return double(wall.nsecsElapsed()) / 1e9;
}

class ShowWatch : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void shown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            emit shown();
        return QObject::eventFilter(watched, event);
    }
};

double finaleSeconds()
{
    Game game;
    game.newTask();
    for (int i = 0; i < board::tileCount; ++i)
        game.probe.uncoverTile(i);
    ShowWatch watch;
    game.probe.Ende2B()->installEventFilter(&watch);
    // A right answer that finds no tile ends the game; "Programmende" ends the finale.
    return secondsUntil(&watch, &ShowWatch::shown, [&] { game.answerRight(); });
}

double timeOutSeconds()
{
    Game game(QStringLiteral("10"), QStringLiteral("10"));
    game.additionsOnly();
    return secondsUntil(game.probe.AnzahlL(), &ui::Label::captionChanged, [&] { game.newTask(); });
}

// A busy loop on every core, each in a process of its own.
class BusyCores {
public:
    BusyCores()
    {
        for (long i = sysconf(_SC_NPROCESSORS_ONLN); i > 0; --i) {
            const pid_t pid = fork();
            if (pid == 0) {
                volatile unsigned long spin = 0;
                for (;;)
                    spin = spin + 1;
            }
            children_.push_back(pid);
        }
    }
    ~BusyCores()
    {
        for (const pid_t pid : children_) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
    }

private:
    std::vector<pid_t> children_;
};

void printLoad(const char* name, const Load& load, const char* goal)
{
    std::printf("  %-44s %6.2f %%  %7.1f /s   %s\n", name, load.cpuPercent, load.wakeUpsPerSecond, goal);
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0); // each figure as soon as it is measured
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
    std::printf("CPU of one core and wake-ups a second of all threads, %d s each:\n", seconds);

    Load floor{};
    {
        QWidget window;
        window.setGeometry(19, 15, 979, 675);
        auto* field = new QLineEdit(&window);
        field->setGeometry(295, 364, 153, 65);
        window.show();
        window.activateWindow();
        field->setFocus();
        floor = measure(seconds);
    }
    printLoad("floor: a window with a focused line edit", floor, "");
    char wakeGoal[80];
    std::snprintf(wakeGoal, sizeof wakeGoal, "(goal <= %.1f /s and %.2f %%)", 1.25 * floor.wakeUpsPerSecond + 1,
                  1.5 * floor.cpuPercent);

    {
        Game game;
        printLoad("settings shown", measure(seconds), wakeGoal);
    }
    {
        Game game(QStringLiteral("200"), QStringLiteral("0"));
        game.newTask();
        printLoad("task waiting at tempo 0, answer field focused", measure(seconds), wakeGoal);
        // For comparison, the same state with a 10 ms periodic timer driving the clock.
        QTimer periodic;
        periodic.setTimerType(Qt::PreciseTimer);
        QObject::connect(&periodic, &QTimer::timeout, game.window.get(), [&] { emit game.probe.Timer1()->timeout(); });
        periodic.start(10);
        printLoad("the same with a 10 ms periodic timer", measure(seconds), "(for comparison)");
    }
    {
        Game game;
        game.newTask();
        game.answerRight();
        printLoad("task answered right", measure(seconds), wakeGoal);
    }
    {
        Game game(QStringLiteral("10"), QStringLiteral("10"));
        game.additionsOnly();
        game.newTask();
        int stars = 0;
        QObject::connect(game.probe.ZeitL(), &ui::Label::captionChanged, game.window.get(),
                         [&] { stars += game.probe.game().stand.starRow > 0 ? 1 : 0; });
        const Load growing = measure(seconds);
        const double starsPerSecond = stars / double(seconds + 1); // counted over the settling second too
        char goal[80];
        std::snprintf(goal, sizeof goal, "(goal <= %.1f /s: floor + 3 per star, %.1f stars/s)",
                      floor.wakeUpsPerSecond + 3 * starsPerSecond, starsPerSecond);
        printLoad("row growing at tempo 10 (a star every 60 ms)", growing, goal);
    }

    const auto durations = [](const char* when) {
        const double finale = finaleSeconds();
        std::printf("  finale, %-10s %7.3f s, ratio to 21.30 s %.4f (goal 0.997 ... 1.003)\n", when, finale,
                    finale / 21.3);
        const double timeOut = timeOutSeconds();
        std::printf("  time-out at pace 6, %-10s %7.3f s (goal 2.170 ... 2.225)\n", when, timeOut);
    };
    std::printf("real durations:\n");
    durations("idle");
    {
        const BusyCores busy;
        durations("all cores busy");
    }
    return 0;
}

#include "bench_clock.moc"
