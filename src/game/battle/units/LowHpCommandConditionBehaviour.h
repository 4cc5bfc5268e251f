#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// A condition under its own id that, once its unit holds condition 4 (low HP), queues one command for the
// unit on itself: at most once in the behaviour's life, even when condition 4 leaves and comes back. The
// command is the ability record of that id, which the action's task performs.
class LowHpCommandConditionBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kTriggerConditionId = 4;

    void OnStart() override { SetConditionId(ownId_); }
    void OnUpdate() override;
    bool IsQueued() const { return queued_; }

protected:
    LowHpCommandConditionBehaviour(std::int32_t ownId, std::int32_t commandId)
        : ownId_(ownId), commandId_(commandId) {}

private:
    std::int32_t ownId_;
    std::int32_t commandId_;
    bool queued_ = false;
};

}  // namespace game
