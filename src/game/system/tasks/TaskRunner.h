#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/system/tasks/ITask.h"

namespace game {

// Steps tasks once per frame on the main thread, in one of three modes:
// - sequential: only the first task runs; when it finishes, the next one starts and runs in the same
//   update, so a chain of tasks that finish at once costs one frame, not one each;
// - parallel: every active task is updated each frame; finished ones are ended in the same update;
// - queued: tasks handed to Enqueue are started at the beginning of the next update, then run in parallel.
// An exception from a task passes out of Update to the caller. Main thread only.
class TaskRunner {
public:
    static constexpr std::int32_t kSequential = 0;
    static constexpr std::int32_t kParallel = 1;
    static constexpr std::int32_t kQueued = 2;

    explicit TaskRunner(std::int32_t mode);
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    std::int32_t GetMode() const { return mode_; }

    // InvalidOperationException once the runner is disposed.
    void Add(TaskPtr task);
    void AddRange(const std::vector<TaskPtr>& tasks);
    void Enqueue(TaskPtr task);

    // Sequential: starts the first task (NullReferenceException when there is none); otherwise starts every
    // active task in order.
    void Start();
    void Update();

    // 0 once disposed.
    std::size_t GetActiveCount() const { return disposed_ ? 0 : active_.size(); }
    std::size_t GetQueuedCount() const { return disposed_ ? 0 : queued_.size(); }
    // The first queued task, taken off the queue; null when none.
    TaskPtr DequeueQueued();
    // Starts every queued task and makes it active: the first half of a queued update.
    void StartQueued();

    // Ends every task of the list in order, then empties it. An exception from a task's End stops the walk
    // and leaves the list as it is.
    static void AbortAll(std::vector<TaskPtr>& tasks);
    // Ends the active, the finished and the queued tasks, in that order.
    void EndAll();
    // EndAll, then the runner is unusable.
    void Dispose();
    bool IsDisposed() const { return disposed_; }

private:
    void UpdateSequential();
    void UpdateParallel();
    void RetireFinished();
    void RequireUsable(const char* operation) const;

    std::vector<TaskPtr> active_;
    std::vector<TaskPtr> finished_;
    std::vector<TaskPtr> queued_;
    std::int32_t mode_;
    bool disposed_ = false;
};

}  // namespace game
