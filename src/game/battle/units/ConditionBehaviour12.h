#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 12, automatic control: a party member's controller chooses for it automatically (through
// ConditionControlTakeOver; a transformed member, 616, only has its form behaviour's mode switched to 1, and
// back to 0 at the end) and it stands in motion value 3 while the condition holds; a foe gets the
// variant's automatic-control visuals (UnitVisualSwitch) and its queued actions new
// targets. At the end the unit's own choosing comes back and its actions are settled: kept while it waits
// in the time system, re-aimed at random able foes when the condition ends during the unit's own
// self-targeted command of the two battle id lists (BattleCommandFlow::IsMirroredSpriteCommand), else
// cancelled.
class ConditionBehaviour12 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 12;
    static constexpr std::int32_t kControlledMotionValue = 3;
    static constexpr std::int32_t kRepeatCondition = 619;

    ConditionBehaviour12() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    void SetDisplayVisible(bool visible) override;

    bool IsParty() const { return isParty_; }

private:
    // The end's settling of the unit's actions (see the class comment).
    void SettleActions();

    bool isParty_ = false;
};

}  // namespace game
