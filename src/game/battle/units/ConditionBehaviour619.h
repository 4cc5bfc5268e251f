#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 619 makes its unit repeat one command: its start finds the command (the unit's set command when
// it is of kind 603, else the newest waiting action of a party unit of the same character with a command of
// kind 603, else the current action's command; 0 when none is found) and puts the behaviour that repeats it
// into the unit's controller. Its end gives the unit its own choosing back, unless the unit holds condition
// 506, and stops the condition's effect.
class ConditionBehaviour619 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 619;
    static constexpr std::int32_t kLinkedKind = 603;
    // The battle effect whose presence keeps the unit's current behaviour beside the new one.
    static constexpr std::int32_t kKeepBehaviourEffect = 3;

    void OnStart() override;
    void OnEnd() override;

    std::int32_t GetLinkedCommandId() const { return linkedCommandId_; }

private:
    std::int32_t FindLinkedCommandId() const;

    std::int32_t linkedCommandId_ = 0;
};

}  // namespace game
