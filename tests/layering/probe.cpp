// SPDX-License-Identifier: LicenseRef-Zahlomat
// A file of a folder that includes a header of a folder, or a Qt module, its
// library does not reach: built with the folder's library alone, it must not
// build. PROBE_HEADER names a header of the folder, PROBE_USE a use of it,
// CROSSING the header planted when CROSS_THE_LAYER is defined.
#include PROBE_HEADER
#ifdef CROSS_THE_LAYER
#include CROSSING
#endif

int main()
{
    return (PROBE_USE) ? 0 : 1;
}
