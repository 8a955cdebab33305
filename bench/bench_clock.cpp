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
class Stumm : public ui::Sound {
public:
    void MessageBeep(ui::Beep) override {}
};

// Runs the event loop until the condition holds or the time is up; no
// sleeping in between, so that the clock's ticks come as in the game.
bool laufenBis(const std::function<bool()>& fertig, int ms)
{
    QEventLoop schleife;
    QTimer pruefen;
    QObject::connect(&pruefen, &QTimer::timeout, &schleife, [&] {
        if (fertig())
            schleife.quit();
    });
    pruefen.start(100);
    QTimer::singleShot(ms, &schleife, &QEventLoop::quit);
    schleife.exec();
    return fertig();
}

double cpuSekunden()
{
    rusage nutzung{};
    getrusage(RUSAGE_SELF, &nutzung);
    return double(nutzung.ru_utime.tv_sec + nutzung.ru_stime.tv_sec)
        + double(nutzung.ru_utime.tv_usec + nutzung.ru_stime.tv_usec) / 1e6;
}
} // namespace

// 100 wake-ups a second straight from the kernel (a timerfd and poll),
// without any event loop: the floor of any 10 ms tick on this machine.
double kernelWakeUpsPercent()
{
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    const itimerspec period{{0, 10'000'000}, {0, 10'000'000}};
    timerfd_settime(fd, 0, &period, nullptr);
    const double vorher = cpuSekunden();
    QElapsedTimer wand;
    wand.start();
    for (int i = 0; i < 500; ++i) {
        pollfd warten{fd, POLLIN, 0};
        std::uint64_t abgelaufen = 0;
        if (poll(&warten, 1, -1) != 1 || read(fd, &abgelaufen, sizeof abgelaufen) != sizeof abgelaufen)
            break;
    }
    close(fd);
    return (cpuSekunden() - vorher) / (double(wand.nsecsElapsed()) / 1e9) * 100;
}

int main(int argc, char** argv)
{
    std::printf("CPU of 100 bare kernel wake-ups a second: %.2f %% of one core\n", kernelWakeUpsPercent());
    QApplication app(argc, argv);
    {
        // The same measurement for a bare 10 ms Qt timer, as the floor of the platform.
        QTimer nackt;
        nackt.setTimerType(Qt::PreciseTimer);
        nackt.start(10);
        const double vorher = cpuSekunden();
        QElapsedTimer wand;
        wand.start();
        laufenBis([] { return false; }, 5000);
        std::printf("CPU of a bare 10 ms Qt timer: %.2f %% of one core\n",
                    (cpuSekunden() - vorher) / (double(wand.nsecsElapsed()) / 1e9) * 100);
    }
    Stumm stumm;
    TZahlomatF fenster(Dienste{&stumm, nullptr});
    fenster.show();
    if (!laufenBis([&] { return fenster.Timer1->interval() == 10; }, 5000))
        return 1;

    fenster.TempoM->setPlainText(QStringLiteral("1"));
    fenster.MaxM->setPlainText(QStringLiteral("9999"));
    fenster.newB->click();  // a slow pace, so the task keeps waiting
    const double cpuVorher = cpuSekunden();
    QElapsedTimer wand;
    wand.start();
    laufenBis([] { return false; }, 10000);
    const double cpuAnteil = (cpuSekunden() - cpuVorher) / (double(wand.nsecsElapsed()) / 1e9);
    std::printf("CPU while a task waits: %.2f %% of one core (goal <= 0.5 %%), %d stars grown\n", cpuAnteil * 100,
                int(fenster.ZeitL->caption().size()));

    fenster.SpielEnde();
    QElapsedTimer finale;
    finale.start();
    if (!laufenBis([&] { return !fenster.Ende2B->isHidden(); }, 60000))
        return 1;
    const double sekunden = double(finale.nsecsElapsed()) / 1e9;
    std::printf("finale of 2130 ticks: %.3f s, ratio to 21.3 s %.4f (goal within 1 %%)\n", sekunden, sekunden / 21.3);
    return 0;
}
