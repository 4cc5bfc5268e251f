#include "engine/core/ThreadPool.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"

namespace eng {

namespace {

// The engine's worker threads: started on the first job, joined when the engine goes.
class WorkerThreads {
public:
    ~WorkerThreads() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stopping_ = true;
            inFlight_ -= static_cast<int>(queue_.size());
            queue_.clear();
        }
        wake_.notify_all();
        for (std::thread& worker : workers_)
            worker.join();
    }

    void Submit(int threadCount, WorkerJobEnd end, std::function<void()> job) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            queue_.push_back(std::move(job));
            ++inFlight_;
            holdUntilWaited_ = end == WorkerJobEnd::WhenWaitedFor;
        }
        while (static_cast<int>(workers_.size()) < threadCount)
            workers_.emplace_back([this] { Work(); });
        wake_.notify_one();
        if (end == WorkerJobEnd::BeforeRunReturns)
            WaitIdle(ThreadPool::kFrameWaitSeconds);
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
                if (stopping_)
                    return;
                job = std::move(queue_.front());
                queue_.pop_front();
                // A held job runs only while the main thread waits for it (or the workers stop).
                wake_.wait(lock, [this] { return !holdUntilWaited_ || waiters_ > 0 || stopping_; });
            }
            job();
            {
                std::lock_guard<std::mutex> lock(mutex_);
                --inFlight_;
            }
            idle_.notify_all();
        }
    }

public:
    bool WaitIdle(double seconds) {
        std::unique_lock<std::mutex> lock(mutex_);
        // Nothing queued or running: the idle workers sleep on, as a wake of theirs would find no job (the
        // frame's own wait comes every frame, mostly with nothing in flight).
        if (inFlight_ == 0)
            return true;
        ++waiters_;
        wake_.notify_all();
        const bool idle =
            idle_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return inFlight_ == 0; });
        --waiters_;
        return idle;
    }

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    int inFlight_ = 0;
    int waiters_ = 0;
    bool holdUntilWaited_ = false;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> workers_;
    bool stopping_ = false;
};

}  // namespace

bool detail::SubmitToWorkers(std::function<void()> job) {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr || engine->config().workerThreads <= 0)
        return false;
    engine->Service<WorkerThreads>().Submit(engine->config().workerThreads, engine->config().workerJobEnd,
                                            std::move(job));
    return true;
}

bool detail::WaitForWorkers(double seconds) {
    Engine* engine = Engine::CurrentOrNull();
    if (engine == nullptr || engine->config().workerThreads <= 0)
        return true;
    return engine->Service<WorkerThreads>().WaitIdle(seconds);
}

}  // namespace eng
