#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 622: the unit does nothing but forced attacks while the condition holds (its effect shows on a
// party unit); its end gives the unit back what its other conditions force, else its own choosing.
class ConditionBehaviour622 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 622;

    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
