#pragma once

#include <cstdint>

#include "game/battle/units/ConditionEffectWatch.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 679, the doom: holds its unit (locked, busy, its actions stopped, unable to act) while its
// effect plays, then takes itself off the unit and sets its HP to 0 (in a frame in which the unit's motion
// controller is in mode 0; a foe plays motion 4 when the effect has played). A doom whose effect fails to
// load kills by its clock alone. Until it has killed, no unit of the battle collapses under 602
// (HasKilled).
class ConditionBehaviour679 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 679;

    ConditionBehaviour679() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    virtual bool HasKilled() const { return killed; }
    bool WasInQueue() const { return wasInQueue; }

private:
    ConditionEffectWatch watch;
    bool killed = false;
    bool wasInQueue = false;
};

}  // namespace game
