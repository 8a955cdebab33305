// SPDX-License-Identifier: LicenseRef-Zahlomat
#pragma once
// The photo decoded in the background, so that nothing waits for it before
// it can show: the decode runs on a worker (runtime/Background.h), and
// whoever needs the picture takes it, waiting for the worker, or decoding it
// on the spot when no worker has begun (no thread to be had, or none at all
// in the browser). The creation starts it for
// the photo the activation is going to draw; the activation starts it anew
// for another.
#include <QByteArray>
#include <QSize>
#include <functional>
#include <memory>
#include <optional>

#include "runtime/Files.h"
#include "runtime/Pictures.h"

namespace board {

// Called around the decode, on the thread that decodes: a worker's, or the
// caller's when `take()` claims the decode before a worker does. A test holds
// the decode back with `before` or learns with `after` that it is done (and
// its picture on its way to whoever waits for it).
struct DecodeHooks {
    std::function<void()> before;
    std::function<void()> after;
};

struct DecodedPhoto {
    runtime::LoadedPicture picture;
    std::optional<runtime::FileIdentity> file; // the file as it was read
};

class PhotoAhead {
public:
    explicit PhotoAhead(DecodeHooks hooks = {});
    ~PhotoAhead();
    PhotoAhead(const PhotoAhead&) = delete;
    PhotoAhead& operator=(const PhotoAhead&) = delete;

    // `done` runs on the worker once a worker has decoded it; the destructor
    // waits for every `done` under way.
    void start(int nr, const QByteArray& name, QSize visible, std::function<void()> done = {});
    // The photo being decoded or decoded, 0 for none.
    int nr() const { return nr_; }
    // Whether the photo has been decoded and not yet taken: taking it does not wait.
    bool finished() const;
    // The decoded photo, once; waits for the worker or decodes here.
    std::optional<DecodedPhoto> take();

private:
    struct Workers;
    struct Decode;
    DecodeHooks hooks_;
    std::shared_ptr<Workers> workers_;
    int nr_ = 0;
    std::shared_ptr<Decode> decode_;
};

} // namespace board
