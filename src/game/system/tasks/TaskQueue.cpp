/*
 * Keeps tasks in a pending and a running list without starting or updating them itself. Whoever
 * takes work calls TakeNext, drives the task on its own and hands it back to Finish, which ends
 * it. The shared instance is made on first use and dropped by the static reset.
 */
#include "game/system/tasks/TaskQueue.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/ActionTaskWithArgs.h"
#include "game/system/tasks/CoroutineTask.h"

namespace game {

namespace {
std::unique_ptr<TaskQueue>& Slot() {
    static std::unique_ptr<TaskQueue> instance;
    ENG_REGISTER_STATIC_RESET([] { instance.reset(); });
    return instance;
}
}  // namespace

// Do not keep the reference across a static reset or SetInstance: both destroy the queue it refers
// to.
TaskQueue& TaskQueue::Instance() {
    auto& instance = Slot();
    if (!instance)
        instance = std::make_unique<TaskQueue>();
    return *instance;
}

void TaskQueue::SetInstance(std::unique_ptr<TaskQueue> queue) {
    Slot() = std::move(queue);
}

void TaskQueue::Add(TaskPtr task) {
    pending_.push_back(std::move(task));
}

void TaskQueue::AddAction(std::function<bool()> action) {
    Add(ActionTask::Create(std::move(action)));
}

void TaskQueue::AddActionWithArgs(std::function<bool(std::vector<std::any>&)> action,
                                  std::vector<std::any> args) {
    Add(std::make_shared<ActionTaskWithArgs>(std::move(action), std::move(args)));
}

void TaskQueue::AddCoroutine(eng::EnumeratorPtr body) {
    Add(CoroutineTask::Create(std::move(body)));
}

TaskPtr TaskQueue::Peek() const {
    return pending_.empty() ? nullptr : pending_.front();
}

TaskPtr TaskQueue::TakeNext() {
    if (pending_.empty())
        return nullptr;
    TaskPtr task = std::move(pending_.front());
    pending_.erase(pending_.begin());
    running_.push_back(task);
    return task;
}

void TaskQueue::Finish(const TaskPtr& task) {
    if (!task)
        return;
    // End runs even when the task is not in the running list, so a task that is still pending
    // would be ended yet stay pending.
    task->End();
    auto it = std::find(running_.begin(), running_.end(), task);
    if (it != running_.end())
        running_.erase(it);
}

void TaskQueue::Clear() {
    for (const TaskPtr& task : pending_)
        task->End();
    for (const TaskPtr& task : running_)
        task->End();
    pending_.clear();
    running_.clear();
}

}  // namespace game
