// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
#include <QString>

namespace app {

// The help text, 87 lines: sixteen paragraphs on how to play, then the credits.
QString hilfeText();

} // namespace app
