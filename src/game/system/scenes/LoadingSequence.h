#pragma once

#include <memory>

#include "game/system/tasks/ITask.h"

namespace game {

// The long loading sequence the loading scene set runs while its screens come up. Its steps are not known
// yet: the task Build gives runs them (none so far) and then marks the sequence done, which the title menu
// and a system menu screen read through SceneSetHostD::IsLoadingSequenceDone. Main thread only.
class LoadingSequence : public std::enable_shared_from_this<LoadingSequence> {
public:
    // The sequence's task; it does nothing once the sequence is released or gone.
    TaskPtr Build();
    bool IsDone() const { return done_; }
    // Drops the sequence's work; it is not done any more.
    void Release();

private:
    bool done_ = false;
    bool released_ = false;
};

}  // namespace game
