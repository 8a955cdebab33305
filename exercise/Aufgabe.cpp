/*
 * Makes the arithmetic tasks from a random source handed in. The level and the bound give the span
 * n, from which zahlenZiehen draws the numbers; these in turn give the text and, with the tempo,
 * the pace of the stars. No state is kept, so the caller passes the previous pace in.
 */
#include "exercise/Aufgabe.h"

#include <algorithm>

#include "ui/Numbers.h"

namespace exercise {

Art rechenartZiehen(const Angekreuzt& angekreuzt, const Ziehung& zufall)
{
    if (std::none_of(angekreuzt.begin(), angekreuzt.end(), [](bool b) { return b; }))
        return Art::Addition;
    // Can end only because at least one kind is ticked, which the test above ensures.
    for (;;) {
        const int art = zufall(4);
        if (angekreuzt[art])
            return static_cast<Art>(art);
    }
}

std::int32_t spanne(std::uint8_t stufe, std::int32_t obergrenze)
{
    const std::int32_t t = (stufe + 11) * obergrenze;
    return static_cast<std::int32_t>(ui::Round(t / 20.0));
}

std::int32_t wurzel(std::int32_t n)
{
    std::int32_t m = 0;
    // Stops at the smallest m with m * (m + 1) >= n: 110 gives 10, 111 gives 11.
    while ((m + 1) * (m + 1) - (m + 1) < n)
        ++m;
    return m;
}

Aufgabe zahlenZiehen(Art art, std::int32_t n, const Ziehung& zufall)
{
    Aufgabe a;
    switch (art) {
    case Art::Addition: {
        const std::int32_t h = n / 2;
        a.Zahl1 = 1 + zufall(h);
        a.Zahl2 = 1 + zufall(h);
        a.Ergebnis = a.Zahl1 + a.Zahl2;
        break;
    }
    case Art::Subtraktion: {
        const std::int32_t erster = 1 + zufall(n);
        a.Zahl2 = 1 + zufall(erster);
        a.Ergebnis = erster - a.Zahl2;
        // An answer of 0 is no exercise: shift the first number up by one.
        if (a.Ergebnis == 0) {
            a.Zahl1 = erster + 1;
            a.Ergebnis = 1;
        } else {
            a.Zahl1 = erster;
        }
        break;
    }
    case Art::Multiplikation:
        a.Zahl2 = 1 + zufall(wurzel(n));
        // n / Zahl2 rounds down, so the + 1 lifts the product just above n: 110 and 7 give 16 * 7
        // = 112.
        a.Zahl1 = n / a.Zahl2 + 1;
        a.Ergebnis = a.Zahl1 * a.Zahl2;
        break;
    case Art::Division:
        a.Zahl2 = 1 + zufall(wurzel(n));
        a.Ergebnis = n / a.Zahl2 + 1;
        // Multiplied back from the answer, so the division leaves no remainder.
        a.Zahl1 = a.Ergebnis * a.Zahl2;
        break;
    }
    return a;
}

QString zeichenText(Art art)
{
    switch (art) {
    case Art::Addition: return QStringLiteral(" + ");
    case Art::Subtraktion: return QStringLiteral(" - ");
    case Art::Multiplikation: return QStringLiteral(" · ");
    case Art::Division: return QStringLiteral(" : ");
    }
    return {};
}

QString aufgabenText(Art art, const Aufgabe& aufgabe)
{
    return ui::IntToStr(aufgabe.Zahl1) + zeichenText(art) + ui::IntToStr(aufgabe.Zahl2) + QStringLiteral(" = ");
}

std::int32_t tempoFaktor(std::int32_t tempo)
{
    return tempo * ((tempo + 2) / 3);
}

std::int32_t sternTakt(const Aufgabe& aufgabe, std::int32_t tempo, std::int32_t bisher)
{
    std::int32_t takt = bisher;
    // The test also keeps the divisor from being 0, as tempoFaktor(0) is 0.
    if (tempo > 0) {
        const std::int32_t s = aufgabe.Zahl1 + aufgabe.Zahl2 + aufgabe.Ergebnis;
        takt = static_cast<std::int32_t>(ui::Round(static_cast<double>(s) / tempoFaktor(tempo)));
    }
    return std::max(takt, 6);
}

} // namespace exercise
