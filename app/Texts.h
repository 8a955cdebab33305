// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Texts go through Qt's translation system with German as the source, each
// in a context of its own that no class name decides:
//   "Window"       captions of the window and its tiles
//   "Verdicts"     what the feedback label says
//   "Help"         the help text, one message per paragraph
//   "ScreenReader" names and descriptions for screen readers
//   "CommandLine"  --help, the options and the command line's errors
//   "Exercise"     the signs of the tasks (exercise/)
//   "Errors"       the error box (ui/)
// A label breaks its lines at "\r"; the catalogues keep "\n", which a
// translator sees and types, and labelText turns it back.
#include <QString>

#include "app/Language.h"
#include "runtime/Digits.h"

namespace app {

// A text's numbers in the digits of the child's language.
inline QString inShownDigits(const QString& text)
{
    return runtime::inDigits(text, shownDigits());
}

inline QString labelText(QString text)
{
    text.replace(u'\n', u'\r');
    return text;
}

} // namespace app
