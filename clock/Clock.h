// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The clock's rules: the tick counter and when a star is due. The clock's
// namespace is uhr: a namespace clock would clash with the C library's ::clock().
#include <cstdint>

namespace uhr {

constexpr int tickPeriodMs = 10;

// The remainder is taken only while the limit runs, when the pace is at least 6.
bool starDue(std::int32_t ticks, std::int32_t tempo, bool zeitLaeuft, std::int32_t sternTakt);

} // namespace uhr
