// SPDX-License-Identifier: LicenseRef-Zahlomat
// Prints what Windows reports of each monitor, the primary first, one line
// each: its rectangle and its work area (MONITORINFO's rcMonitor and
// rcWork), "X Y W H X Y W H".
#include <algorithm>
#include <cstdio>
#include <vector>
#include <windows.h>

namespace {

BOOL CALLBACK collect(HMONITOR monitor, HDC, LPRECT, LPARAM found)
{
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info))
        reinterpret_cast<std::vector<MONITORINFO>*>(found)->push_back(info);
    return TRUE;
}

void print(const RECT& r)
{
    std::printf("%ld %ld %ld %ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
}

} // namespace

int main()
{
    std::vector<MONITORINFO> monitors;
    EnumDisplayMonitors(nullptr, nullptr, collect, reinterpret_cast<LPARAM>(&monitors));
    std::stable_partition(monitors.begin(), monitors.end(),
                          [](const MONITORINFO& m) { return (m.dwFlags & MONITORINFOF_PRIMARY) != 0; });
    for (const MONITORINFO& m : monitors) {
        print(m.rcMonitor);
        std::printf(" ");
        print(m.rcWork);
        std::printf("\n");
    }
    return monitors.empty() ? 1 : 0;
}
