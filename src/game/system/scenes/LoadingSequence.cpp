#include "game/system/scenes/LoadingSequence.h"

#include "game/system/tasks/ActionTask.h"

namespace game {

TaskPtr LoadingSequence::Build() {
    released_ = false;
    return ActionTask::Create([weak = weak_from_this()] {
        if (const std::shared_ptr<LoadingSequence> sequence = weak.lock(); sequence && !sequence->released_)
            sequence->done_ = true;
        return true;
    });
}

void LoadingSequence::Release() {
    released_ = true;
    done_ = false;
}

}  // namespace game
