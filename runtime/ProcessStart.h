// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What the process sets up before anything else runs.
//   Linux: one malloc arena. Every thread that allocates would reserve an
//   arena of its own, 64 MB of address space each: under an address-space
//   limit that a bare Qt window fits in, the X connection's thread could
//   then not start.
//   Windows: the console of the program that started this one, for the
//   command line's answers.

namespace runtime {

void prepareProcess();

} // namespace runtime
