// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// What the Windows console files share: whether what the program writes
// shows anywhere.

namespace runtime {

// A console is attached, or the standard output or error output leads to a
// file or a pipe.
bool outputSeen();

} // namespace runtime
