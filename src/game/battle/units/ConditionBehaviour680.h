#pragma once

#include <cstdint>

#include "game/battle/units/ConditionEffectWatch.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 680: keeps its unit busy in the forced state 22 and holds the action queue (it starts no further
// action) while the condition's effect plays; once the effect has played (watched once a frame on the stack
// clock: the hold keeps the queue from going idle, so an idle step would never come), the hold is released
// and the condition takes itself off the unit, whose look comes back and whose HP is full again unless it
// holds 34. An effect that fails to load ends it by the watch's clock alone.
class ConditionBehaviour680 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 680;
    static constexpr std::int32_t kKeepsHpConditionId = 34;

    ConditionBehaviour680() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnStackClock() override;
    void OnEnd() override;

private:
    void RestoreLook();

    ConditionEffectWatch watch;
    // Whether the effect has played and the record has been taken off (the hold released with it).
    bool played_ = false;
};

}  // namespace game
