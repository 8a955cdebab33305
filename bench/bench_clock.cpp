// The clock under the real event loop: CPU used while a task waits with the
// clock running, and the real duration of the finale's 2130 ticks.
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <functional>
#include <cstdint>
#include <cstdio>
#include <poll.h>
#include <sys/resource.h>
#include <sys/timerfd.h>
#include <unistd.h>

#include "app/TZahlomatF.h"

namespace {
class Silent : public ui::Sound {
public:
    void MessageBeep(ui::Beep) override {}
};

// Runs the event loop until the condition holds or the time is up; no
// sleeping in between, so that the clock's ticks come as in the game.
bool runUntil(const std::function<bool()>& done, int ms)
{
    QEventLoop loop;
    QTimer check;
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    check.start(100);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return done();
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}
} // namespace

// 100 wake-ups a second straight from the kernel (a timerfd and poll),
// without any event loop: the floor of any 10 ms tick on this machine.
double kernelWakeUpsPercent()
{
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const itimerspec period{{0, 10'000'000}, {0, 10'000'000}};
    timerfd_settime(fd, 0, &period, nullptr);
    const double before = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    for (int i = 0; i < 500; ++i) {
        pollfd waiting{fd, POLLIN, 0};
        std::uint64_t expired = 0;
        if (poll(&waiting, 1, -1) != 1 || read(fd, &expired, sizeof expired) != sizeof expired)
            break;
    }
    close(fd);
    return (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9) * 100;
}

int main(int argc, char** argv)
{
    std::printf("CPU of 100 bare kernel wake-ups a second: %.2f %% of one core\n", kernelWakeUpsPercent());
    QApplication app(argc, argv);
    {
        // The same measurement for a bare 10 ms Qt timer, as the floor of the platform.
        QTimer bare;
        bare.setTimerType(Qt::PreciseTimer);
        bare.start(10);
        const double before = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        runUntil([] { return false; }, 5000);
        std::printf("CPU of a bare 10 ms Qt timer: %.2f %% of one core\n",
                    (cpuSeconds() - before) / (double(wall.nsecsElapsed()) / 1e9) * 100);
    }
    Silent silent;
    TZahlomatF window(Services{&silent, nullptr, {}});
    window.show();
    if (!runUntil([&] { return window.Timer1->interval() == 10; }, 5000))
        return 1;

    window.TempoM->setPlainText(QStringLiteral("1"));
    window.MaxM->setPlainText(QStringLiteral("9999"));
    window.newB->click(); // a slow pace, so the task keeps waiting
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    runUntil([] { return false; }, 10000);
    const double cpuShare = (cpuSeconds() - cpuBefore) / (double(wall.nsecsElapsed()) / 1e9);
    std::printf("CPU while a task waits: %.2f %% of one core (goal <= 0.5 %%), %d stars grown\n", cpuShare * 100,
                int(window.ZeitL->caption().size()));

    window.SpielEnde();
    QElapsedTimer finaleClock;
    finaleClock.start();
    if (!runUntil([&] { return !window.Ende2B->isHidden(); }, 60000))
        return 1;
    const double seconds = double(finaleClock.nsecsElapsed()) / 1e9;
    std::printf("finale of 2130 ticks: %.3f s, ratio to 21.3 s %.4f (goal within 1 %%)\n", seconds, seconds / 21.3);
    return 0;
}
