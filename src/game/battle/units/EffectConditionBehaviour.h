#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// A condition behaviour under its own id that shows the condition's effect on a party unit while it holds.
template <std::int32_t Id>
class EffectConditionBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = Id;
    void OnStart() override {
        SetConditionId(kConditionId);
        PlayConditionEffect(kConditionId);
    }
    void OnEnd() override { StopConditionEffect(); }
};

}  // namespace game
