#pragma once

#include <cstdint>
#include <optional>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// Condition 612, drawing attacks: the bearer steps in front of an action whose command's flag group
// (GameRules' list of its column 21) holds flag 3. The battle's cover step asks it for the unit it moves
// the action onto and arms it with the bearer's share of the command's value; the column recovery takes
// that armed amount back once (TakeArmedAmount). While the condition holds, a party bearer's view shows
// the cover icon (131) in its icon row.
class ConditionBehaviour612 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 612;
    // The flag in a command's flag group that draws the action to the bearer.
    static constexpr std::int32_t kDrawnFlag = 3;
    static constexpr std::int32_t kCoverIcon = 131;

    ConditionBehaviour612() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;
    // The bearer alone when the action's command (or, for an item, the command the item performs) has flag
    // 3 in its flag group; none otherwise, and none for an action without records.
    UnitList GetInterceptingUnits(const BattleAction& action) const override;

    void Arm(std::int32_t value);
    void ClearArm();
    void ClearFlag() { flag_ = false; }
    bool IsArmed() const { return armed_; }
    std::int32_t GetArmValue() const { return armValue_; }
    bool GetFlag() const { return flag_; }
    // The armed amount, once: the arm is cleared as it is taken; none while unarmed.
    std::optional<std::int32_t> TakeArmedAmount();
    // The unit's first behaviour of this class; null without one.
    static ConditionBehaviour612* FindOn(const BattleUnit& unit);
    // Removes this behaviour's condition record from the unit's current condition list.
    void RemoveSelf();

private:
    void SetIcons(bool shown) const;

    bool armed_ = false;
    std::int32_t armValue_ = 0;
    bool flag_ = false;
    BattleUnit* bearer_ = nullptr;
};

}  // namespace game
