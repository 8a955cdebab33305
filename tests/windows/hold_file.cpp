// SPDX-License-Identifier: LicenseRef-Zahlomat
// Holds a file open without sharing it, as an editor or a virus scanner may,
// until it is ended; says "held" once it holds it.
//   hold_file FILE
#include <cstdio>
#include <windows.h>

int wmain(int argc, wchar_t** argv)
{
    if (argc != 2)
        return 2;
    const HANDLE file = CreateFileW(argv[1], GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return 1;
    std::puts("held");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}
