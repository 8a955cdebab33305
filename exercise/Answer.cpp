// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "exercise/Answer.h"

#include "runtime/Digits.h"
#include "exercise/StarRow.h"
#include "runtime/Numbers.h"

namespace exercise {

void LeerzeichenEntfernen(QString& Text)
{
    // Changes the caller's text in place and strips spaces only; a tab stays and later fails
    // digitsOnly.
    while (!Text.isEmpty() && Text.front() == u' ')
        Text.remove(0, 1);
    while (!Text.isEmpty() && Text.back() == u' ')
        Text.chop(1);
}

bool digitsOnly(const QString& text)
{
    // Empty text is refused here, since the loop would have nothing to object to.
    bool right = !text.isEmpty();
    for (const QChar c : text)
        right = right && c.unicode() >= u'0' && c.unicode() <= u'9';
    return right;
}

bool answerIsRight(const QString& trimmed, std::int32_t ergebnis)
{
    // The digits are converted before the check, because digitsOnly accepts 0 to 9 alone; a sign
    // fails it too.
    const QString number = runtime::westernDigits(trimmed);
    if (!digitsOnly(number))
        return false;
    // Too long for 32 bits: judged wrong, so that no error box stops a child's game.
    const auto value = runtime::parseInteger(number);
    return value && *value == ergebnis;
}

Outcome outcome(bool timeUp, bool richtig)
{
    // Time is tested first, so even a right answer counts as TimeOut once the time is up.
    if (timeUp)
        return Outcome::TimeOut;
    return richtig ? Outcome::Right : Outcome::Wrong;
}

} // namespace exercise
