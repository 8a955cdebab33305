// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "exercise/Settings.h"

#include <algorithm>

#include "exercise/Task.h"
#include "runtime/Numbers.h"

namespace exercise {

std::int32_t rangeBoundFromLine(const QString& line)
{
    return std::clamp(runtime::StrToIntDef(line, 200), 10, 9999);
}

std::int32_t tempoFromLine(const QString& line)
{
    return std::clamp(runtime::StrToIntDef(line, 0), 0, 10);
}

QString kindsSummary(const TickedKinds& ticked)
{
    QString text = QStringLiteral("Typ(en): ");
    for (int kind = 0; kind < 4; ++kind) {
        if (ticked[kind])
            text += signText(static_cast<Kind>(kind));
    }
    return text;
}

int taskFontPixels(std::int32_t obergrenze)
{
    return obergrenze > 99 ? smallTaskFont : largeTaskFont;
}

} // namespace exercise
