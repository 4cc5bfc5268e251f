/*
 * Passes the same stored argument list to each call, so changes the function makes there last
 * until End.
 */
#include "game/system/tasks/ActionTaskWithArgs.h"

namespace game {

void ActionTaskWithArgs::Update() {
    if (!action_ || !IsRunning())
        return;
    if (action_(args_)) {
        action_ = nullptr;
        SetState(kDone);
    }
}

void ActionTaskWithArgs::End() {
    action_ = nullptr;
    for (std::any& arg : args_)
        arg.reset();
    args_.clear();
}

}  // namespace game
