#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The behaviour of condition 3, which takes its unit out of the battle (an escape). Its start raises the
// unit's busy counter, and nothing lowers it again while the battle lasts: a busy unit fills no gauge and is
// never offered a turn, so a unit that escaped stays out. The condition record's targeting mark is what keeps
// the others from picking it as a target.
class ConditionBehaviour3 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 3;

    ConditionBehaviour3() { SetConditionId(kConditionId); }

    // The busy counter raised once; nothing without a unit.
    void OnStart() override;
};

}  // namespace game
