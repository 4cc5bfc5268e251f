/*
 * Forwards start, update and end to a nested runner, and reads the runner's active count after
 * each update to decide when the task is done.
 */
#include "game/system/tasks/RunnerTask.h"

#include "engine/core/Errors.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

RunnerTask::RunnerTask() : runner_(std::make_shared<TaskRunner>(TaskRunner::kSequential)) {}

RunnerTask::RunnerTask(std::shared_ptr<TaskRunner> runner) : runner_(std::move(runner)) {
    if (!runner_)
        throw eng::ArgumentNullException("RunnerTask: no runner to run (runner is null)");
}

std::shared_ptr<RunnerTask> RunnerTask::Create(std::shared_ptr<TaskRunner> runner) {
    return std::make_shared<RunnerTask>(std::move(runner));
}

void RunnerTask::Start() {
    Task::Start();
    if (runner_)
        runner_->Start();
}

void RunnerTask::Update() {
    if (!runner_ || !IsRunning())
        return;
    runner_->Update();
    if (runner_->GetActiveCount() == 0)
        SetState(kDone);
}

// Dropping the pointer makes a second End do nothing and a later Add throw. The runner is disposed
// even when the caller still shares it.
void RunnerTask::End() {
    if (!runner_)
        return;
    runner_->Dispose();
    runner_.reset();
}

void RunnerTask::Add(TaskPtr task) {
    if (!runner_)
        throw eng::InvalidOperationException("RunnerTask: a task was added after the task ended");
    runner_->Add(std::move(task));
}

}  // namespace game
