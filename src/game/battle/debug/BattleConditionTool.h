#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/battle/debug/BattleDebugToolBase.h"
#include "game/ui/debug/DebugConditionList.h"

namespace game {

class BattleUnit;
class ConditionRecord;

// The battle page's condition tool: pick a unit (a party member or a foe), then a condition, which is added
// to the unit when it may be and removed otherwise; the low-HP and the down conditions bring the HP along.
// Then the debug menu's pages hide. Main thread only.
class BattleConditionTool : public BattleDebugToolBase {
public:
    static constexpr std::int32_t kLowHpConditionId = 4;
    static constexpr std::int32_t kDownConditionId = 5;

    // The tool's own start (a component's Start is the engine's start of it): the unit step again.
    void StartTool();
    void Hide();
    void ChooseMember(int member);
    void ChooseEnemy(int slot);
    void ChooseCondition(const ConditionRecord& condition);

    // The HP the low-HP condition leaves at a maximum with the divisor: maximum x (1 / divisor), truncated.
    // False for a divisor of 0 or less, which has no such HP: the caller keeps the HP it has.
    static bool LowHpValue(std::int32_t maxHp, std::int32_t divisor, std::int32_t& value);

    std::string TypeName() const override { return "BattleConditionTool"; }

    // Scene settings.
    eng::Ref<DebugConditionList> conditionList;
    // The unit being changed; the roster owns it.
    BattleUnit* unit = nullptr;

private:
    void UnitChosen(BattleUnit* chosen);
};

}  // namespace game
