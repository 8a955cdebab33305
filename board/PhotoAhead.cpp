// SPDX-License-Identifier: LicenseRef-Zahlomat
#include "board/PhotoAhead.h"

#include <condition_variable>
#include <mutex>

#include "runtime/Background.h"

namespace board {

// What the owner and its workers share: one lock for every decode, and how
// many workers are inside a task they claimed. A worker's task runs on past
// the decode (`done`, the hook after), and may call into the owner's owner.
struct PhotoAhead::Workers {
    std::mutex mutex;
    std::condition_variable changed;
    int running = 0;
};

// One decode, shared by the worker and the one who takes it: whoever claims
// it first does the work, so a worker that never starts keeps nobody waiting.
struct PhotoAhead::Decode {
    std::shared_ptr<Workers> workers;
    QByteArray name;
    QSize visible;
    DecodeHooks hooks;
    bool claimed = false;
    bool finished = false;
    DecodedPhoto photo;

    // Whether the caller claims it first; a worker that does counts itself
    // running until `workerEnded`.
    bool claim(bool byWorker = false)
    {
        const std::lock_guard lock(workers->mutex);
        if (std::exchange(claimed, true))
            return false;
        if (byWorker)
            ++workers->running;
        return true;
    }

    void workerEnded()
    {
        {
            const std::lock_guard lock(workers->mutex);
            --workers->running;
        }
        workers->changed.notify_all();
    }

    void run()
    {
        if (hooks.before)
            hooks.before();
        DecodedPhoto decoded;
        decoded.picture = runtime::loadPicture(name, visible, &decoded.file);
        {
            const std::lock_guard lock(workers->mutex);
            photo = std::move(decoded);
            finished = true;
        }
        workers->changed.notify_all();
    }

    void runAfterHook() const
    {
        if (hooks.after)
            hooks.after();
    }

    void waitUntilFinished()
    {
        std::unique_lock lock(workers->mutex);
        workers->changed.wait(lock, [this] { return finished; });
    }
};

PhotoAhead::PhotoAhead(DecodeHooks hooks)
    : hooks_(std::move(hooks))
    , workers_(std::make_shared<Workers>())
{
}

PhotoAhead::~PhotoAhead()
{
    // A decode no worker has begun is nobody's now; a worker's task under way
    // uses files and memory of this process, and its `done` what this
    // belongs to: let each end, taken decodes' included.
    std::unique_lock lock(workers_->mutex);
    if (decode_)
        decode_->claimed = true;
    workers_->changed.wait(lock, [this] { return workers_->running == 0; });
}

void PhotoAhead::start(int nr, const QByteArray& name, QSize visible, std::function<void()> done)
{
    if (decode_ && !decode_->claim())
        decode_->waitUntilFinished();
    nr_ = nr;
    decode_ = std::make_shared<Decode>();
    decode_->workers = workers_;
    decode_->name = name;
    decode_->visible = visible;
    decode_->hooks = hooks_;
    runtime::startInBackground([decode = decode_, done = std::move(done)] {
        if (!decode->claim(true))
            return;
        decode->run();
        if (done)
            done();
        decode->runAfterHook(); // after the picture is on its way
        decode->workerEnded();
    });
}

bool PhotoAhead::finished() const
{
    if (!decode_)
        return false;
    const std::lock_guard lock(workers_->mutex);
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
    const std::lock_guard lock(workers_->mutex);
    return std::move(decode->photo);
}

} // namespace board
