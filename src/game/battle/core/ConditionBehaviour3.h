#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The behaviour of condition 3, which takes its unit out of the battle (an escape). Its start raises the
// unit's busy counter, and nothing lowers it again while the battle lasts: a busy unit fills no gauge and is
// never offered a turn, so a unit that escaped stays out. The condition record's targeting mark is what keeps
// the others from picking it as a target. The start also sends the unit's picture on its escape run (the
// motion hold) and locks its standing motion, through the unit's motion controller.
class ConditionBehaviour3 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 3;
    // Commands whose escape the variant-6 battle plays its own way: 340 keeps the unit's motion as it is,
    // 371 sends it running even while the unit is busy.
    static constexpr std::int32_t kKeepMotionCommand = 340;
    static constexpr std::int32_t kAlwaysRunCommand = 371;
    // The motion the hold gives back when it ends.
    static constexpr std::int32_t kHoldReleaseMotion = 5;

    ConditionBehaviour3() { SetConditionId(kConditionId); }

    // The motion hold (unless the command keeps the motion), the lock and the busy counter raised once;
    // nothing without a unit, no hold or lock without a motion controller.
    void OnStart() override;
};

}  // namespace game
