#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The behaviour of condition 612, a guard: the unit steps in front of the action's targets, each guard
// taking its share of the command's value. What it steps in front of comes with its condition's class; the
// base keeps the share it was given.
class GuardBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 612;

    GuardBehaviour() { SetConditionId(kConditionId); }

    void SetShare(std::int32_t share) { share_ = share; }
    std::int32_t GetShare() const { return share_; }

private:
    std::int32_t share_ = 0;
};

}  // namespace game
