// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Where the command line's answers go: the console the program was started
// from, or, for a Windows program started without one (from the Start menu
// or Explorer), a message box, so that no answer is lost.
#include <QString>

namespace runtime {

// What the command line answers: help and version on the standard output,
// errors on the standard error output.
enum class Answer { Usage, Error };

// Text for the user, written as it is, or shown in a box (information or
// error) where no output would show it.
void tellUser(const QString& text, Answer kind);

} // namespace runtime
