#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

class MenuWindowHost;

// Conditions 621 and 684 put a time limit on a party character. The remaining time is the character's
// (its saved value 156): read at the start, counted down in battle time while the condition holds, shown on
// the battle panel's gauge of the unit and written back at the end; when it runs out the condition removes
// itself. 684 is the same with a fixed full gauge that never counts down (its end stores 100). The stored
// value becomes battle seconds at rate 1 while script flag (1, 41) is set, else at rate 0.5. The first
// counting frame waits until the current action is not command 6.
class ConditionBehaviour621 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 621;
    static constexpr std::int32_t kFixedConditionId = 684;
    static constexpr std::int32_t kStoneConditionId = 604;
    static constexpr float kFixedDuration = 100.0f;
    static constexpr std::int32_t kRateVariableIndex = 41;
    static constexpr std::int32_t kHeldCommandId = 6;

    explicit ConditionBehaviour621(bool fixedDuration) : fixedDuration_(fixedDuration) {
        SetConditionId(fixedDuration ? kFixedConditionId : kConditionId);
    }
    bool IsFixedDuration() const { return fixedDuration_; }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    // The unit's gauge on the battle panel: a positive value as its share of the full duration in percent;
    // only for a party unit, and only while the menu host is there.
    void ShowTimer(float value, bool visible);

    float GetRemaining() const { return remaining_; }
    float GetTotal() const { return total_; }
    float GetRate() const { return rate_; }
    bool IsExpired() const { return expired_; }

private:
    // While the unit also holds 604, the look of both: the stone look off, the combined look on.
    void ApplyCombinedLook() const;

    MenuWindowHost* windowHost_ = nullptr;
    float remaining_ = 0.0f;
    float total_ = 0.0f;
    bool expired_ = false;
    bool fixedDuration_ = false;
    float rate_ = 1.0f;
    bool ticked_ = false;
};

}  // namespace game
