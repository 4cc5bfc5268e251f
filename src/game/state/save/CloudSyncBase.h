#pragma once

#include <cstdint>
#include <memory>

#include "game/state/save/CloudSyncContext.h"
#include "game/system/tasks/ITask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

// A request of the cloud copy: one integer, 0 when made.
struct CloudSyncRequest {
    std::int32_t value = 0;
};

// What the cloud-copy component is built on: its context and a task runner of its own in queued mode (tasks
// handed over start on the next update), through which its cloud work runs a step each frame. Main thread
// only.
class CloudSyncBase {
public:
    virtual ~CloudSyncBase() = default;

    // Creates the context and the runner and starts the runner. Called once, by start-up.
    void Init();
    // Queues a task; it starts on the next update. InvalidOperationException before Init.
    void Enqueue(TaskPtr task);
    // One step of the runner; nothing before Init.
    void Update();

    static CloudSyncRequest CreateRequest() { return CloudSyncRequest{}; }
    // Reads the name and size of every file in the platform's cloud storage, in index order. False at once
    // when cloud storage cannot be used; otherwise whether the last name read was there (false without
    // files). The platform service must exist.
    static bool ListCloudFiles();

    CloudSyncContext* GetState() const { return state_.get(); }
    TaskRunner* GetRunner() const { return runner_.get(); }

protected:
    CloudSyncBase() = default;

private:
    std::unique_ptr<CloudSyncContext> state_;
    std::unique_ptr<TaskRunner> runner_;
};

}  // namespace game
