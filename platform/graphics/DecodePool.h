#pragma once

#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/graphics/TBitmap.h"
#include "platform/graphics/TJPEGImage.h"

class QObject;

// What tells one file from another, or from itself rewritten: a picture
// decoded from the file is still good while these are unchanged.
struct TFileIdentity {
    std::uint64_t Device = 0;
    std::uint64_t Inode = 0;
    std::int64_t Size = 0;
    std::int64_t ModifiedNs = 0;
    bool operator==(const TFileIdentity&) const = default;
};

// Nothing when the path names nothing that can be examined.
std::optional<TFileIdentity> FileIdentityOf(const std::string& path);

// How a worker decodes: the options of a TJPEGImage. ProgressiveDisplay is
// kept on the picture for its later decodes; a worker decodes the whole
// picture at once.
using TDecodeOptions = TJPEGDecodeOptions;

struct TDecodeResult;

// One file to decode on a worker.
struct TDecodeJob {
    std::string Path;
    TDecodeOptions Options;
    // The caller's own mark: what the picture is for (a generation, a list index).
    std::uint64_t Tag = 0;
    // Run on the worker once the header is read and the options are set, before
    // the decode: may change the options from what the header tells (a scale
    // chosen from the size). Both hooks run off the interface thread and must
    // touch nothing shared.
    std::function<void(TJPEGImage&)> Adjust;
    // Run on the worker after a successful decode (to make a reduced copy into
    // Extra, say).
    std::function<void(TDecodeResult&)> Finish;
};

struct TDecodeResult {
    std::string Path;
    std::uint64_t Tag = 0;
    // The file as read; empty when it changed while it was read. Compare with
    // FileIdentityOf(Path) before the picture stands for the file.
    std::optional<TFileIdentity> Identity;
    // Decoded, with the options it was decoded with; null when the file could
    // not be read or decoded, and then Error holds what that raised.
    std::unique_ptr<TJPEGImage> Picture;
    std::exception_ptr Error;
    // Whatever the job's Finish made.
    std::unique_ptr<TBitmap> Extra;

    bool Ok() const { return Picture != nullptr; }
    // Raises the error of a failed job on the caller's thread.
    void RaiseError() const {
        if (Error) std::rethrow_exception(Error);
    }
};

class TDecodePool;

// One submitted job. Any thread may cancel it; its result is taken once, by
// Take or by the delivery given at submission, whichever comes first.
class TDecodeTask {
public:
    const TDecodeJob& Job() const { return job_; }

    // A queued job never runs, a running one's result is thrown away, a
    // finished one is neither delivered nor taken.
    void Cancel();
    bool Cancelled() const;
    // A worker has begun (or finished) it.
    bool Started() const;
    // Finished, not cancelled, and its result not yet taken.
    bool Ready() const;
    // Waits until the job has run and takes its result; nothing when the task
    // was cancelled or its result already taken (also when its pool is gone).
    std::optional<TDecodeResult> Take();

private:
    friend class TDecodePool;
    struct Core;
    enum class State { Queued, Running, Finished, Taken, Cancelled };

    TDecodeTask(std::shared_ptr<Core> core, TDecodeJob job,
                std::function<void(TDecodeResult&)> done);

    std::shared_ptr<Core> core_;
    TDecodeJob job_;
    std::function<void(TDecodeResult&)> done_;
    State state_ = State::Queued;  // guarded by the core's lock
    TDecodeResult result_;
};

// The program's decode workers: a few threads, each decode with a libjpeg
// decompressor of its own into plain pixels (TJPEGImage and TBitmap, never a
// widget). Results come back either to a delivery function, run on the
// interface thread by a queued call through the dispatch point, or to a
// caller that takes them (TDecodeStream takes them in order).
class TDecodePool {
public:
    explicit TDecodePool(int workers = DefaultWorkers());
    // Cancels what is left and waits for the running decodes.
    ~TDecodePool();
    TDecodePool(const TDecodePool&) = delete;
    TDecodePool& operator=(const TDecodePool&) = delete;

    using TDelivery = std::function<void(TDecodeResult&)>;
    // Queues a job (first come, first served). With done, the result reaches
    // done on the interface thread once decoded, unless the task is cancelled
    // or taken first; without it the caller takes the result from the task.
    std::shared_ptr<TDecodeTask> Submit(TDecodeJob job, TDelivery done = nullptr);
    void CancelAll();

    // Waits until no job is queued or running, then delivers the finished
    // results at once, in the order they finished. For tests and benchmarks,
    // which must not wait on the clock.
    void Drain();
    // Some job is queued or running, or a result waits for its delivery.
    bool Busy() const;

    int Workers() const { return workers_; }
    static int DefaultWorkers();
    // The one pool of the program (guide copy, read-ahead, thumbnails); made
    // on first use on the interface thread, ended with the application.
    static TDecodePool& Shared();

private:
    void Work();
    void Deliver();

    int workers_;
    std::shared_ptr<TDecodeTask::Core> core_;
    std::unique_ptr<QObject> context_;  // lives on the interface thread; receives the deliveries
    std::vector<std::thread> threads_;
};

// Decodes a list of jobs on the pool and hands the results back in the list's
// order. At most Window results are decoded ahead of the one taken last, so
// memory stays bounded however long the list.
class TDecodeStream {
public:
    TDecodeStream(TDecodePool& pool, std::vector<TDecodeJob> jobs, int window);
    // Cancels the jobs not taken.
    ~TDecodeStream();
    TDecodeStream(const TDecodeStream&) = delete;
    TDecodeStream& operator=(const TDecodeStream&) = delete;

    bool AtEnd() const { return next_ >= jobs_.size(); }
    // The next result in order, waiting for it.
    TDecodeResult Next();

private:
    void Refill();

    TDecodePool& pool_;
    std::vector<TDecodeJob> jobs_;
    std::size_t window_;
    std::size_t next_ = 0;       // index of the next result to hand out
    std::size_t submitted_ = 0;  // jobs given to the pool so far
    std::deque<std::shared_ptr<TDecodeTask>> tasks_;
};
