#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "game/system/tasks/Task.h"

namespace game {

// A task around a function and the arguments it is called with, once per update until it answers true.
class ActionTaskWithArgs : public Task {
public:
    using Args = std::vector<std::any>;
    using Action = std::function<bool(Args&)>;

    ActionTaskWithArgs(Action action, Args args) : action_(std::move(action)), args_(std::move(args)) {}

    void Update() override;
    // Drops the function and every argument, so the task keeps nothing alive once retired.
    void End() override;

    const Args& args() const { return args_; }

private:
    Action action_;
    Args args_;
};

}  // namespace game
