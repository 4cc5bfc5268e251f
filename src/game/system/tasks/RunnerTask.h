#pragma once

#include <memory>

#include "game/system/tasks/Task.h"

namespace game {

class TaskRunner;

// A task around a nested runner, so that loads can be written as trees of sequential and parallel groups.
// It is done once the nested runner has no active task left after an update.
class RunnerTask : public Task {
public:
    // A new sequential runner of its own.
    RunnerTask();
    // ArgumentNullException for a null runner.
    explicit RunnerTask(std::shared_ptr<TaskRunner> runner);
    static std::shared_ptr<RunnerTask> Create(std::shared_ptr<TaskRunner> runner);

    // Starts the nested runner too (a sequential one without tasks refuses, as TaskRunner::Start does).
    void Start() override;
    void Update() override;
    // Disposes the nested runner.
    void End() override;

    void Add(TaskPtr task);
    const std::shared_ptr<TaskRunner>& runner() const { return runner_; }

private:
    std::shared_ptr<TaskRunner> runner_;
};

}  // namespace game
