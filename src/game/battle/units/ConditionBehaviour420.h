#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 420: pauses the unit's timed conditions 10 and 407 while it holds. At its end they run again,
// the unit's waiting action is dropped, a unit holding condition 5 or 34 has its actor's second hold flag
// cleared, and a foe's sprite gets its ordinary tint back (opaque white, full amount).
class ConditionBehaviour420 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 420;
    // The sprite material's ordinary tint keys (condition 14's copy takes the same two).
    static constexpr const char* kTintColourProperty = "_TintColor";
    static constexpr const char* kTintAmountProperty = "_TintAmount";

    void OnStart() override;
    void OnEnd() override;

private:
    void PauseTimed(bool paused);
};

}  // namespace game
