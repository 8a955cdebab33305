// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "runtime/Background.h"

#include <QThreadPool>

namespace runtime {

bool startInBackground(std::function<void()> task)
{
    QThreadPool::globalInstance()->start(std::move(task));
    return true;
}

std::launch aheadPolicy()
{
    // Deferred as well, so that the work is still done where no thread can be started.
    return std::launch::async | std::launch::deferred;
}

} // namespace runtime
