/*
 * Calls the held function once per update while started; a true answer releases it and marks the
 * task done.
 */
#include "game/system/tasks/ActionTask.h"

namespace game {

std::shared_ptr<ActionTask> ActionTask::Create(Action action) {
    return std::make_shared<ActionTask>(std::move(action));
}

void ActionTask::Update() {
    if (!action_ || !IsRunning())
        return;
    if (action_()) {
        action_ = nullptr;
        SetState(kDone);
    }
}

}  // namespace game
