// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The photo that the activation is going to draw, decoded on a worker thread
// while the window is still being built and shown. The activation draws the
// photo as before; when it draws the one foreseen and the file is still the
// one that was read, it takes the decoded picture (waiting for it if need
// be), otherwise it loads the photo on the spot.
#include <QByteArray>
#include <QSize>
#include <functional>
#include <future>
#include <optional>

#include "runtime/Files.h"
#include "runtime/Pictures.h"

namespace board {

// Called on the worker around the decode; a test holds the worker back with
// `before` or learns with `after` that the file has been read.
struct DecodeHooks {
    std::function<void()> before;
    std::function<void()> after;
};

class PhotoAhead {
public:
    explicit PhotoAhead(DecodeHooks hooks = {});
    void start(int nr, const QByteArray& name, QSize visible);
    // The picture decoded ahead for nr, once; nothing for any other number
    // or when the file has changed since.
    std::optional<runtime::LoadedPicture> take(int nr);

private:
    struct Result {
        runtime::LoadedPicture picture;
        std::optional<runtime::FileIdentity> file;
    };
    DecodeHooks hooks_;
    int nr_ = 0;
    QByteArray name_;
    std::future<Result> result_;
};

} // namespace board
