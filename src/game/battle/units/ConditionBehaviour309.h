#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 309 (and every record that names this class with another id in its column 1) shows the
// condition's effect on any unit, a foe's too, while it holds; its end clears the unit's condition switch
// and, for condition 309 itself, drops the effect.
class ConditionBehaviour309 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 309;

    void OnStart() override;
    void OnEnd() override;
    // Loads the effect whatever side the unit stands on.
    void PlayConditionEffect(std::int32_t effectId) override { LoadConditionEffect(effectId); }
};

}  // namespace game
