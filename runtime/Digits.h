// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The digits a school writes numbers in: 0-9, the Arabic-Indic "٠".."٩" of
// the Mashriq, or the Persian "۰".."۹". Numbers are counted and judged in
// 0-9; they are shown in the digits of the child's language.
#include <QString>

namespace runtime {

enum class Digits { western, arabicIndic, persian };

// The Arabic-Indic and the Persian digits as "0".."9"; every other
// character as it is. "٤٢", "۴۲", "4٢" and "42" are then the same number.
QString westernDigits(QString text);

// Every "0".."9" in the text as the digit of the same value in `digits`.
QString inDigits(QString text, Digits digits);

} // namespace runtime
