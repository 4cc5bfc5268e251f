#pragma once

#include <cstdint>

#include "game/battle/tasks/MultiStrikeTask.h"

namespace game {

// The multi-strike task whose hand preference is the other hand for an action of kind 1: strikes as the
// kind-7 task's; its start rolls the weapon follow-ups, and a first-hand strike whose character passes the
// variant's two repeat tests queues a forced kind-1 copy of the action. No factory row gives it. Main thread
// only.
class MultiStrikeKind1Task : public MultiStrikeTask {
public:
    static constexpr const char* kName = "MultiStrikeKind1Task";
    static constexpr std::int32_t kPreferredKind = 1;

    void SetupPhaseStates() override;
    std::int32_t GetHandFlag() override;
    void OnStrike() override { StrikeWithSideFlag(); }
    bool HasMoreStrikes() override { return CanStrikeAgain() && strikeCount < DueStrikes(); }

protected:
    void OnBeforeHit() override;
};

}  // namespace game
