#pragma once

#include <functional>
#include <memory>

#include "game/system/tasks/Task.h"

namespace game {

// A task around a function called once per update until it answers true.
class ActionTask : public Task {
public:
    using Action = std::function<bool()>;

    explicit ActionTask(Action action) : action_(std::move(action)) {}
    static std::shared_ptr<ActionTask> Create(Action action);

    void Update() override;
    void End() override { action_ = nullptr; }

private:
    Action action_;
};

}  // namespace game
