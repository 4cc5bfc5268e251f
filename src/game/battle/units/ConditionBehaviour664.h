#pragma once

#include <cstdint>

#include "game/battle/units/ConditionBehaviour404.h"

namespace game {

// Condition 664: condition 404's countdown, also frozen by the battle data's second list; while it runs the
// unit's marked items hold item 14 (unless its own items do), and its end removes the display.
class ConditionBehaviour664 : public ConditionBehaviour404 {
public:
    static constexpr std::int32_t kConditionId = 664;
    static constexpr std::int32_t kMarkedItem = 14;
    ConditionBehaviour664() { SetConditionId(kConditionId); }

protected:
    bool IsFrozen() const override;
    void OnCountdownStart() override;
    void OnStoppedWhenDown() override;
    void Finish() override;
};

}  // namespace game
