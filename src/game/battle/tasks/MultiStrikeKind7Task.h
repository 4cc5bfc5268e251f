#pragma once

#include <cstdint>

#include "game/battle/tasks/MultiStrikeTask.h"

namespace game {

// The multi-strike task whose hand preference is the other hand for an action of kind 7: its strikes
// follow the hand with the side flag and never take a second-hand pass (foes strike too). No factory row
// gives it. Main thread only.
class MultiStrikeKind7Task : public MultiStrikeTask {
public:
    static constexpr const char* kName = "MultiStrikeKind7Task";
    static constexpr std::int32_t kPreferredKind = 7;

    std::int32_t GetHandFlag() override;
    void OnStrike() override { StrikeWithSideFlag(); }
    bool HasMoreStrikes() override { return CanStrikeAgain() && strikeCount < DueStrikes(); }
};

}  // namespace game
