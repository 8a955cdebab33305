// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// Work done ahead on a thread of its own where the platform has threads, so
// that nothing waits for it: on the desktop Qt's shared pool; in the
// browser's single-threaded WebAssembly there is none, and whoever needs the
// result does the work when it needs it.
#include <functional>
#include <future>

namespace runtime {

// Starts the task on a worker; false where no worker can run it, and the
// task is dropped.
bool startInBackground(std::function<void()> task);

// The policy for std::async: a thread of its own where there are threads,
// else the work is deferred to the first wait for it.
std::launch aheadPolicy();

} // namespace runtime
