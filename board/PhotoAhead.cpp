// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "board/PhotoAhead.h"

#include <QThreadPool>
#include <condition_variable>
#include <mutex>

namespace board {

// One decode, shared by the worker and the one who takes it: whoever claims
// it first does the work, so a worker that never starts keeps nobody waiting.
struct PhotoAhead::Decode {
    QByteArray name;
    QSize visible;
    DecodeHooks hooks;
    std::mutex mutex;
    std::condition_variable finishedChanged;
    bool claimed = false;
    bool finished = false;
    DecodedPhoto photo;

    bool claim()
    {
        const std::lock_guard lock(mutex);
        return !std::exchange(claimed, true);
    }

    void run()
    {
        if (hooks.before)
            hooks.before();
        DecodedPhoto decoded;
        decoded.picture = runtime::loadPicture(name, visible, &decoded.file);
        {
            const std::lock_guard lock(mutex);
            photo = std::move(decoded);
            finished = true;
        }
        finishedChanged.notify_all();
    }

    void runAfterHook() const
    {
        if (hooks.after)
            hooks.after();
    }

    void waitUntilFinished()
    {
        std::unique_lock lock(mutex);
        finishedChanged.wait(lock, [this] { return finished; });
    }
};

PhotoAhead::PhotoAhead(DecodeHooks hooks)
    : hooks_(std::move(hooks))
{
}

PhotoAhead::~PhotoAhead()
{
    // A decode under way uses files and memory of this process: let it end.
    if (decode_ && !decode_->claim())
        decode_->waitUntilFinished();
}

void PhotoAhead::start(int nr, const QByteArray& name, QSize visible, std::function<void()> done)
{
    if (decode_ && !decode_->claim())
        decode_->waitUntilFinished();
    nr_ = nr;
    decode_ = std::make_shared<Decode>();
    decode_->name = name;
    decode_->visible = visible;
    decode_->hooks = hooks_;
    QThreadPool::globalInstance()->start([decode = decode_, done = std::move(done)] {
        if (!decode->claim())
            return;
        decode->run();
        if (done)
            done();
        decode->runAfterHook(); // after the picture is on its way
    });
}

bool PhotoAhead::finished() const
{
    if (!decode_)
        return false;
    const std::lock_guard lock(decode_->mutex);
    return decode_->finished;
}

std::optional<DecodedPhoto> PhotoAhead::take()
{
    if (!decode_)
        return std::nullopt;
    const std::shared_ptr<Decode> decode = std::exchange(decode_, nullptr);
    if (decode->claim()) {
        decode->run();
        decode->runAfterHook();
    } else {
        decode->waitUntilFinished();
    }
    const std::lock_guard lock(decode->mutex);
    return std::move(decode->photo);
}

} // namespace board
