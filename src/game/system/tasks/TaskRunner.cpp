/*
 * Drives each task through Start, Update and End according to the mode. Finished tasks are
 * gathered in a list during the update and ended together by RetireFinished, so the walk over the
 * tasks is not disturbed by removals. After Dispose, adding or starting throws, while Update
 * quietly does nothing.
 */
#include "game/system/tasks/TaskRunner.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"

namespace game {

TaskRunner::TaskRunner(std::int32_t mode) : mode_(mode) {}

void TaskRunner::RequireUsable(const char* operation) const {
    if (disposed_)
        throw eng::InvalidOperationException(std::string("TaskRunner::") + operation +
                                             " on a runner that was disposed");
}

void TaskRunner::Add(TaskPtr task) {
    RequireUsable("Add");
    active_.push_back(std::move(task));
}

void TaskRunner::AddRange(const std::vector<TaskPtr>& tasks) {
    RequireUsable("AddRange");
    active_.insert(active_.end(), tasks.begin(), tasks.end());
}

void TaskRunner::Enqueue(TaskPtr task) {
    RequireUsable("Enqueue");
    queued_.push_back(std::move(task));
}

void TaskRunner::Start() {
    RequireUsable("Start");
    if (mode_ == kSequential) {
        if (active_.empty() || !active_.front())
            throw eng::NullReferenceException(
                "TaskRunner::Start: the sequential runner has no task to start");
        active_.front()->Start();
        return;
    }
    // A task's Start may add further tasks; those are not started here.
    const std::vector<TaskPtr> starting = active_;
    for (const TaskPtr& task : starting)
        task->Start();
}

void TaskRunner::Update() {
    if (disposed_)
        return;
    switch (mode_) {
        case kSequential:
            UpdateSequential();
            break;
        case kParallel:
            UpdateParallel();
            break;
        case kQueued:
            StartQueued();
            UpdateParallel();
            break;
        default:
            break;
    }
}

void TaskRunner::UpdateSequential() {
    while (!active_.empty()) {
        // The copy keeps the task alive after its entry is erased from the list below.
        const TaskPtr task = active_.front();
        task->Update();
        if (!task->IsDone())
            break;
        finished_.push_back(task);
        active_.erase(active_.begin());
        // The next task starts before the finished one is ended. With A and B both done at their
        // first update, the order is A.Update, B.Start, B.Update, A.End, B.End.
        if (!active_.empty())
            active_.front()->Start();
    }
    RetireFinished();
}

void TaskRunner::UpdateParallel() {
    // Tasks added while the runner updates wait for the next update.
    const std::vector<TaskPtr> running = active_;
    for (const TaskPtr& task : running) {
        task->Update();
        if (task->IsDone())
            finished_.push_back(task);
    }
    RetireFinished();
}

void TaskRunner::RetireFinished() {
    // The index and the copied pointer stay usable if a task's End makes the list grow, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < finished_.size(); ++i) {
        const TaskPtr task = finished_[i];
        task->End();
        auto it = std::find(active_.begin(), active_.end(), task);
        if (it != active_.end())
            active_.erase(it);
    }
    finished_.clear();
}

TaskPtr TaskRunner::DequeueQueued() {
    if (disposed_ || queued_.empty())
        return nullptr;
    TaskPtr task = std::move(queued_.front());
    queued_.erase(queued_.begin());
    return task;
}

void TaskRunner::StartQueued() {
    // A task enqueued by another task's Start is picked up by this same loop, not left for the
    // next update.
    while (TaskPtr task = DequeueQueued()) {
        task->Start();
        active_.push_back(std::move(task));
    }
}

void TaskRunner::AbortAll(std::vector<TaskPtr>& tasks) {
    for (std::size_t i = 0; i < tasks.size(); ++i)
        if (tasks[i])
            tasks[i]->End();
    tasks.clear();
}

void TaskRunner::EndAll() {
    AbortAll(active_);
    AbortAll(finished_);
    AbortAll(queued_);
}

void TaskRunner::Dispose() {
    if (disposed_)
        return;
    EndAll();
    // Set last: if a task's End throws, the runner does not count as disposed and Dispose can be
    // called again.
    disposed_ = true;
}

}  // namespace game
