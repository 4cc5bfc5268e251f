#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "game/system/tasks/ITask.h"

namespace game {

// A small shared holder of pending and running tasks, for work that one part of the game hands over and
// another takes up when it is ready (the field takes its map requests from here). Main thread only.
class TaskQueue {
public:
    // Created on first use.
    static TaskQueue& Instance();
    static void SetInstance(std::unique_ptr<TaskQueue> queue);

    void Add(TaskPtr task);
    void AddAction(std::function<bool()> action);
    void AddActionWithArgs(std::function<bool(std::vector<std::any>&)> action, std::vector<std::any> args);
    void AddCoroutine(eng::EnumeratorPtr body);

    // The first pending task, or null.
    TaskPtr Peek() const;
    // The first pending task, moved to the running list; null when none is pending.
    TaskPtr TakeNext();
    // Ends the task and forgets it.
    void Finish(const TaskPtr& task);
    // Ends every pending and running task and empties both lists.
    void Clear();

    const std::vector<TaskPtr>& pending() const { return pending_; }
    const std::vector<TaskPtr>& running() const { return running_; }

private:
    std::vector<TaskPtr> pending_;
    std::vector<TaskPtr> running_;
};

}  // namespace game
