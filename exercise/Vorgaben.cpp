/*
 * Turns typed setting lines into numbers within their limits and works out the kinds' summary and
 * the task font size. No state is kept.
 */
#include "exercise/Vorgaben.h"

#include <algorithm>

#include "exercise/Aufgabe.h"
#include "ui/Numbers.h"

namespace exercise {

std::int32_t obergrenzeAus(const QString& zeile)
{
    return std::clamp(ui::StrToIntDef(zeile, 200), 10, 9999);
}

std::int32_t tempoAus(const QString& zeile)
{
    return std::clamp(ui::StrToIntDef(zeile, 0), 0, 10);
}

QString typenText(const Angekreuzt& angekreuzt)
{
    QString text = QStringLiteral("Typ(en): ");
    // The index is both the position in angekreuzt and the value of Art, so the two orders must
    // match.
    for (int art = 0; art < 4; ++art) {
        if (angekreuzt[art])
            text += zeichenText(static_cast<Art>(art));
    }
    return text;
}

int aufgabenSchrift(std::int32_t obergrenze)
{
    return obergrenze > 99 ? kleineAufgabenSchrift : grosseAufgabenSchrift;
}

} // namespace exercise
