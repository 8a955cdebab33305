// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "board/PhotoAhead.h"

#include <system_error>

namespace board {

PhotoAhead::PhotoAhead(DecodeHooks hooks)
    : hooks_(std::move(hooks))
{
}

void PhotoAhead::start(int nr, const QByteArray& name, QSize visible)
{
    nr_ = nr;
    name_ = name;
    try {
        result_ = std::async(std::launch::async, [name, visible, hooks = hooks_] {
            if (hooks.before)
                hooks.before();
            Result r;
            r.picture = runtime::loadPicture(name, visible, &r.file);
            if (hooks.after)
                hooks.after();
            return r;
        });
    } catch (const std::system_error&) {
        // No thread to be had (an address-space or process limit): nothing is
        // decoded ahead, and the activation loads the photo itself.
        result_ = {};
    }
}

std::optional<runtime::LoadedPicture> PhotoAhead::take(int nr)
{
    if (!result_.valid())
        return std::nullopt;
    Result r = result_.get(); // also ends the worker when nr was not foreseen
    if (nr != nr_ || !r.file || r.file != runtime::identityOf(name_))
        return std::nullopt;
    return r.picture;
}

} // namespace board
