// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "exercise/Settings.h"

#include <QCoreApplication>
#include <algorithm>

#include "exercise/Answer.h"
#include "runtime/Digits.h"
#include "exercise/Kind.h"
#include "runtime/Numbers.h"

namespace exercise {

namespace {
std::int32_t settingFromLine(const QString& line, const SettingRange& range)
{
    return std::clamp(runtime::StrToIntDef(runtime::westernDigits(line), range.notANumber), range.lowest,
                      range.highest);
}
} // namespace

std::int32_t rangeBoundFromLine(const QString& line)
{
    return settingFromLine(line, rangeBounds);
}

std::int32_t tempoFromLine(const QString& line)
{
    return settingFromLine(line, tempos);
}

QString kindsSummary(const TickedKinds& ticked)
{
    QString signs;
    for (int kind = 0; kind < kindCount; ++kind) {
        if (ticked[kind])
            signs += signText(static_cast<Kind>(kind));
    }
    //: A tile, 242 x 74 px, Times New Roman 13 px: %1 is the signs of the kinds ticked, each
    //: between blanks (" +  - ").
    return QCoreApplication::translate("Exercise", "Typ(en): %1").arg(signs);
}

int taskFontPixels(std::int32_t obergrenze)
{
    return obergrenze > 99 ? smallTaskFont : largeTaskFont;
}

} // namespace exercise
