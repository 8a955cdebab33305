// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "exercise/Answer.h"

#include "exercise/StarRow.h"
#include "runtime/Numbers.h"

namespace exercise {

void LeerzeichenEntfernen(QString& Text)
{
    while (!Text.isEmpty() && Text.front() == u' ')
        Text.remove(0, 1);
    while (!Text.isEmpty() && Text.back() == u' ')
        Text.chop(1);
}

bool digitsOnly(const QString& text)
{
    bool right = !text.isEmpty();
    for (const QChar c : text)
        right = right && c.unicode() >= u'0' && c.unicode() <= u'9';
    return right;
}

QString westernDigits(QString text)
{
    for (QChar& c : text) {
        const char16_t code = c.unicode();
        if (code >= u'\u0660' && code <= u'\u0669')
            c = QChar(u'0' + (code - u'\u0660'));
        else if (code >= u'\u06F0' && code <= u'\u06F9')
            c = QChar(u'0' + (code - u'\u06F0'));
    }
    return text;
}

bool answerIsRight(const QString& trimmed, std::int32_t ergebnis)
{
    const QString number = westernDigits(trimmed);
    if (!digitsOnly(number))
        return false;
    // Too long for 32 bits: judged wrong, so that no error box stops a child's game.
    const auto value = runtime::parseInteger(number);
    return value && *value == ergebnis;
}

Outcome outcome(std::int32_t starRow, bool richtig)
{
    if (rowFull(starRow))
        return Outcome::TimeOut;
    return richtig ? Outcome::Right : Outcome::Wrong;
}

} // namespace exercise
