#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 657, hiding: the unit takes a motion lock and a busy count, its actions are cancelled and its
// view disappears (the body deactivated, the second renderer disabled). Its end gives back the lock and the
// count, releases the effect, starts the gauge again from empty and shows the view with its fade at 1 and its
// body opaque white.
class ConditionBehaviour657 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 657;

    void OnStart() override;
    void OnEnd() override;
};

}  // namespace game
