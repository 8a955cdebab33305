// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Number services of the run time: rounding, and the conversions between
// text and 32-bit integers that the settings and the answer check use.
#include <QString>
#include <cstdint>
#include <optional>

namespace runtime {

// Nearest integer; a tie goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
std::int64_t Round(double value);

QString IntToStr(std::int64_t value);

// The text is a number only in this form: leading blanks (spaces only), one
// optional sign, then decimal digits or a hex prefix ("$", "x", "X", "0x",
// "0X") with hex digits taken as a 32-bit two's-complement value, and nothing
// after the digits.
std::optional<std::int32_t> parseInteger(const QString& text);

std::int32_t StrToIntDef(const QString& text, std::int32_t fallback);

} // namespace runtime
