// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "exercise/Task.h"

#include <QCoreApplication>
#include <algorithm>

#include "runtime/Numbers.h"

namespace exercise {

Kind drawKind(const TickedKinds& ticked, const Draw& random)
{
    if (std::none_of(ticked.begin(), ticked.end(), [](bool b) { return b; }))
        return Kind::Addition;
    // Needs a source that in time returns a ticked index; one stuck on an unticked kind would
    // never leave the loop.
    for (;;) {
        const int kind = random(kindCount);
        if (ticked[kind])
            return static_cast<Kind>(kind);
    }
}

std::uint8_t levelAfter(std::uint8_t versuche)
{
    // Rounded down: checks 0 to 2 give level 0, 3 to 5 level 1.
    return versuche / 3;
}

std::int32_t span(std::uint8_t stufe, std::int32_t obergrenze)
{
    // The product is formed in int, with ample room for bounds up to 9999. Bound 200 at level 0
    // gives 2200 / 20 = 110, and level 9 reaches the bound itself.
    const std::int32_t t = (stufe + 11) * obergrenze;
    return static_cast<std::int32_t>(runtime::Round(t / 20.0));
}

std::int32_t nearestSquareRoot(std::int32_t n)
{
    std::int32_t m = 0;
    // Compares m * (m + 1) with n, which keeps to integers: for 30 it stops at 5, for 31 at 6.
    while ((m + 1) * (m + 1) - (m + 1) < n)
        ++m;
    return m;
}

Task drawNumbers(Kind kind, std::int32_t n, const Draw& random)
{
    Task task;
    switch (kind) {
    case Kind::Addition: {
        const std::int32_t h = n / 2;
        task.Zahl1 = 1 + random(h);
        task.Zahl2 = 1 + random(h);
        task.Ergebnis = task.Zahl1 + task.Zahl2;
        break;
    }
    case Kind::Subtraction: {
        const std::int32_t first = 1 + random(n);
        // Drawn from 1 to first, so the answer can't be negative; 5 - 5 becomes 6 - 5 = 1 below.
        task.Zahl2 = 1 + random(first);
        task.Ergebnis = first - task.Zahl2;
        // An answer of 0 is no exercise: shift the first number up by one.
        if (task.Ergebnis == 0) {
            task.Zahl1 = first + 1;
            task.Ergebnis = 1;
        } else {
            task.Zahl1 = first;
        }
        break;
    }
    case Kind::Multiplication:
        task.Zahl2 = 1 + random(nearestSquareRoot(n));
        // The answer ends above n, by at most Zahl2: 110 / 8 + 1 = 14, and 14 * 8 = 112.
        task.Zahl1 = n / task.Zahl2 + 1;
        task.Ergebnis = task.Zahl1 * task.Zahl2;
        break;
    case Kind::Division:
        task.Zahl2 = 1 + random(nearestSquareRoot(n));
        task.Ergebnis = n / task.Zahl2 + 1;
        task.Zahl1 = task.Ergebnis * task.Zahl2;
        break;
    }
    return task;
}

QString taskText(Kind kind, const Task& task)
{
    return runtime::IntToStr(task.Zahl1) + signText(kind) + runtime::IntToStr(task.Zahl2) + QStringLiteral(" = ");
}

bool tasksReadFromTheRight()
{
    //: How this language's primary schools write a task: "LTR" with its first number at the left
    //: (42 - 17 = ), "RTL" with it at the right, read from the right. Only these two values.
    return QCoreApplication::translate("Exercise", "LTR") == QLatin1StringView("RTL");
}

std::int32_t tempoFactor(std::int32_t tempo)
{
    return tempo * ((tempo + 2) / 3);
}

std::int32_t starPace(const Task& task, std::int32_t tempo, std::int32_t previous)
{
    std::int32_t pace = previous;
    if (tempo > 0) {
        const std::int32_t s = task.Zahl1 + task.Zahl2 + task.Ergebnis;
        // Reached only with a tempo above 0, as tempoFactor(0) is 0. For 14 · 8 = 112 the sum is
        // 134, and at tempo 4 the factor is 8: 16.75 gives 17 ticks.
        pace = static_cast<std::int32_t>(runtime::Round(static_cast<double>(s) / tempoFactor(tempo)));
    }
    return std::max(pace, 6);
}

} // namespace exercise
