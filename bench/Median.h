// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The median of a benchmark's rounds: one slow or one lucky round does not move it.
#include <algorithm>
#include <vector>

inline double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}
