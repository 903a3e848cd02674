/*
 * Decodes JPEG files on worker threads and hands the results back. Submit queues a task, a worker
 * runs it outside the lock, and the result waits in the task for Take or, when a delivery was
 * given, for a queued call to Deliver on the interface thread. One lock in the core guards the
 * queues and the tasks' states and results; the state decides who gets a result when Take, Deliver
 * and Cancel meet. TDecodeStream submits its jobs a few at a time, which keeps their order and
 * bounds memory.
 */
#include "platform/graphics/DecodePool.h"

#include <pthread.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QObject>
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>

#include "platform/app/TApplication.h"

std::optional<TFileIdentity> FileIdentityOf(const std::string& path) {
    struct stat s {};
    if (::stat(path.c_str(), &s) != 0) return std::nullopt;
    // Seconds and nanoseconds become one number, so 2 s and 5 ns give 2000000005; two writes
    // within the same second can still differ.
    return TFileIdentity{
        static_cast<std::uint64_t>(s.st_dev), static_cast<std::uint64_t>(s.st_ino),
        static_cast<std::int64_t>(s.st_size),
        static_cast<std::int64_t>(s.st_mtim.tv_sec) * 1000000000 + s.st_mtim.tv_nsec};
}

// What the pool and its tasks share; a task may outlive its pool.
struct TDecodeTask::Core {
    mutable std::mutex lock;
    std::condition_variable work;      // a job was queued, or the pool stops
    std::condition_variable finished;  // a job finished or was cancelled
    std::deque<std::shared_ptr<TDecodeTask>> queue;
    std::deque<std::shared_ptr<TDecodeTask>> undelivered;  // finished, with a delivery
    // Jobs now in RunJob; they are in neither deque, so Drain and Busy need this count to know of
    // them.
    int running = 0;
    bool deliveryPosted = false;
    bool stopping = false;
    QObject* context = nullptr;  // null once the pool is going
};

namespace {

// Runs without the lock. Nothing may escape from here, since an exception leaving a thread's
// function ends the process; it travels in Error instead. Path and Tag are set first, so a failed
// result can still be matched to its job.
TDecodeResult RunJob(const TDecodeJob& job) {
    TDecodeResult result;
    result.Path = job.Path;
    result.Tag = job.Tag;
    try {
        const std::optional<TFileIdentity> before = FileIdentityOf(job.Path);
        auto jpeg = std::make_unique<TJPEGImage>();
        jpeg->LoadFromFile(job.Path);
        // Rewritten while it was read: what was read stands for no version of the file.
        if (before && FileIdentityOf(job.Path) == before) result.Identity = before;
        jpeg->SetDecodeOptions(job.Options);
        // Adjust comes after SetDecodeOptions, or the job's options would overwrite what it chose.
        if (job.Adjust) job.Adjust(*jpeg);
        jpeg->DecodeAtOnce();
        result.Picture = std::move(jpeg);
        if (job.Finish) job.Finish(result);
    } catch (...) {
        // This also covers a Finish that threw after a good decode: the picture goes too, so Ok()
        // and Error never contradict each other.
        result.Picture.reset();
        result.Extra.reset();
        result.Error = std::current_exception();
    }
    return result;
}

}  // namespace

TDecodeTask::TDecodeTask(std::shared_ptr<Core> core, TDecodeJob job,
                         std::function<void(TDecodeResult&)> done)
    : core_(std::move(core)), job_(std::move(job)), done_(std::move(done)) {}

// Only a queued task is taken out of a queue. A running decode goes on to its end, and Work drops
// the result when it finds the state changed. A finished task may stay in undelivered, where
// Deliver skips it.
void TDecodeTask::Cancel() {
    TDecodeResult dropped;  // freed after the lock is let go
    {
        std::lock_guard guard(core_->lock);
        if (state_ == State::Cancelled || state_ == State::Taken) return;
        if (state_ == State::Queued) {
            auto& queue = core_->queue;
            queue.erase(std::remove_if(queue.begin(), queue.end(),
                                       [this](const auto& t) { return t.get() == this; }),
                        queue.end());
        }
        if (state_ == State::Finished) dropped = std::move(result_);
        state_ = State::Cancelled;
    }
    // Take waits for this task to leave Queued or Running, and Drain for the queue to empty; a
    // cancel can bring about either.
    core_->finished.notify_all();
}

bool TDecodeTask::Cancelled() const {
    std::lock_guard guard(core_->lock);
    return state_ == State::Cancelled;
}

bool TDecodeTask::Started() const {
    std::lock_guard guard(core_->lock);
    return state_ != State::Queued && state_ != State::Cancelled;
}

bool TDecodeTask::Ready() const {
    std::lock_guard guard(core_->lock);
    return state_ == State::Finished;
}

std::optional<TDecodeResult> TDecodeTask::Take() {
    std::unique_lock guard(core_->lock);
    core_->finished.wait(guard,
                         [this] { return state_ != State::Queued && state_ != State::Running; });
    if (state_ != State::Finished) return std::nullopt;
    // Set under the same lock as the check, so a Deliver that comes later finds the task taken and
    // skips it.
    state_ = State::Taken;
    return std::move(result_);
}

int TDecodePool::DefaultWorkers() {
    // One core is left to the interface thread, which decodes the shown picture.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // Examples: 4 cores give 3 workers and 16 give 8. hardware_concurrency may return 0 when it
    // cannot tell; the clamp turns the resulting -1 into 1.
    return std::clamp(cores - 1, 1, 8);
}

TDecodePool::TDecodePool(int workers)
    : workers_(std::max(workers, 1)),
      core_(std::make_shared<TDecodeTask::Core>()),
      context_(std::make_unique<QObject>()) {
    // Set before the first thread starts, since a worker reads it to post a delivery.
    core_->context = context_.get();
    for (int i = 0; i < workers_; ++i) threads_.emplace_back([this] { Work(); });
}

TDecodePool::~TDecodePool() {
    {
        std::lock_guard guard(core_->lock);
        // Changed under the lock, so a worker cannot miss it between testing its wait condition
        // and going to sleep.
        core_->stopping = true;
        core_->context = nullptr;
    }
    // Queued work is cancelled before the running decodes are waited for, so
    // none of it starts while the pool goes.
    CancelAll();
    core_->work.notify_all();
    for (std::thread& t : threads_) t.join();
    CancelAll();
}

std::shared_ptr<TDecodeTask> TDecodePool::Submit(TDecodeJob job, TDelivery done) {
    // The task's constructor is private, which rules out make_shared.
    std::shared_ptr<TDecodeTask> task(new TDecodeTask(core_, std::move(job), std::move(done)));
    {
        std::lock_guard guard(core_->lock);
        if (core_->stopping) {
            task->state_ = TDecodeTask::State::Cancelled;
            return task;
        }
        core_->queue.push_back(task);
    }
    core_->work.notify_one();
    return task;
}

void TDecodePool::CancelAll() {
    std::deque<std::shared_ptr<TDecodeTask>> all;
    {
        std::lock_guard guard(core_->lock);
        // Copied, because Cancel takes this same lock and erases from the queue.
        all = core_->queue;
        all.insert(all.end(), core_->undelivered.begin(), core_->undelivered.end());
    }
    for (const auto& task : all) task->Cancel();
    // Running jobs are not reachable from here: their tasks' owners cancel them.
}

void TDecodePool::Work() {
    pthread_setname_np(pthread_self(), "lumirel-decode");
    for (;;) {
        std::shared_ptr<TDecodeTask> task;
        {
            std::unique_lock guard(core_->lock);
            core_->work.wait(guard, [this] { return core_->stopping || !core_->queue.empty(); });
            // Tested before the queue is looked at, so a stopping pool starts no further job even
            // if some are still queued.
            if (core_->stopping) return;
            task = std::move(core_->queue.front());
            core_->queue.pop_front();
            task->state_ = TDecodeTask::State::Running;
            ++core_->running;
        }
        TDecodeResult result = RunJob(task->job_);
        {
            std::lock_guard guard(core_->lock);
            --core_->running;
            // A task cancelled meanwhile keeps nothing; result goes after the lock.
            if (task->state_ == TDecodeTask::State::Running && !core_->stopping) {
                task->result_ = std::move(result);
                task->state_ = TDecodeTask::State::Finished;
                if (task->done_) {
                    core_->undelivered.push_back(task);
                    // One posted call serves a whole batch: if three jobs finish before the
                    // interface thread gets to it, only the first posts and Deliver hands out all
                    // three.
                    if (!core_->deliveryPosted && core_->context != nullptr) {
                        core_->deliveryPosted = true;
                        QMetaObject::invokeMethod(
                            core_->context, [this] { Deliver(); }, Qt::QueuedConnection);
                    }
                }
            } else if (task->state_ == TDecodeTask::State::Running) {
                // The pool is stopping; leaving the state at Running would keep a caller in Take
                // waiting forever.
                task->state_ = TDecodeTask::State::Cancelled;
            }
        }
        core_->finished.notify_all();
    }
}

void TDecodePool::Deliver() {
    std::deque<std::shared_ptr<TDecodeTask>> ready;
    {
        std::lock_guard guard(core_->lock);
        ready.swap(core_->undelivered);
        // Cleared together with the swap, so a job finishing from now on posts a new call.
        core_->deliveryPosted = false;
    }
    for (const auto& task : ready) {
        std::optional<TDecodeResult> result;
        {
            std::lock_guard guard(core_->lock);
            // Tested for each task just before its turn, since an earlier delivery in this batch
            // may have cancelled or taken it.
            if (task->state_ != TDecodeTask::State::Finished) continue;
            task->state_ = TDecodeTask::State::Taken;
            result = std::move(task->result_);
        }
        // The lock is not held here, so a delivery may itself submit, cancel or take.
        if (!TComponent::Destroying()) Application->Dispatch([&] { task->done_(*result); });
    }
}

void TDecodePool::Drain() {
    for (;;) {
        {
            std::unique_lock guard(core_->lock);
            core_->finished.wait(guard,
                                 [this] { return core_->queue.empty() && core_->running == 0; });
            if (core_->undelivered.empty()) return;
        }
        // A delivery may queue new work, which is drained in its turn.
        Deliver();
    }
}

bool TDecodePool::Busy() const {
    std::lock_guard guard(core_->lock);
    return !core_->queue.empty() || core_->running > 0 || !core_->undelivered.empty();
}

TDecodePool& TDecodePool::Shared() {
    static std::unique_ptr<TDecodePool> shared;
    if (!shared) {
        shared = std::make_unique<TDecodePool>();
        // The workers end while Qt still stands, before the windows go.
        if (QCoreApplication::instance() != nullptr) qAddPostRoutine([] { shared.reset(); });
    }
    return *shared;
}

TDecodeStream::TDecodeStream(TDecodePool& pool, std::vector<TDecodeJob> jobs, int window)
    : pool_(pool), jobs_(std::move(jobs)), window_(static_cast<std::size_t>(std::max(window, 1))) {
    Refill();
}

TDecodeStream::~TDecodeStream() {
    for (const auto& task : tasks_) task->Cancel();
}

void TDecodeStream::Refill() {
    // With a window of 2, jobs 0 and 1 are submitted at first, and job 2 once Next has raised
    // next_ to 1.
    while (submitted_ < jobs_.size() && submitted_ < next_ + window_) {
        tasks_.push_back(pool_.Submit(std::move(jobs_[submitted_])));
        ++submitted_;
    }
}

TDecodeResult TDecodeStream::Next() {
    if (AtEnd()) throw std::logic_error("TDecodeStream::Next past the end");
    std::shared_ptr<TDecodeTask> task = std::move(tasks_.front());
    tasks_.pop_front();
    ++next_;
    // Refilled before the wait, so the workers have the next job while the caller waits for this
    // one.
    Refill();
    std::optional<TDecodeResult> result = task->Take();
    if (!result) {
        TDecodeResult cancelled;
        // Taken from the task, because Refill moved the job out of jobs_.
        cancelled.Path = task->Job().Path;
        cancelled.Tag = task->Job().Tag;
        cancelled.Error = std::make_exception_ptr(std::runtime_error("decode cancelled"));
        return cancelled;
    }
    return std::move(*result);
}
