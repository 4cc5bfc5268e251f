/*
 * Toggles a condition on one unit. StartTool offers the selectors, either choice ends in
 * UnitChosen, and the condition list then calls ChooseCondition, which works on the stored unit
 * and closes the debug pages.
 */
#include "game/battle/debug/BattleConditionTool.h"

#include <algorithm>

#include "game/core/UiExtensions.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/ui/debug/DebugOverlay.h"

namespace game {

void BattleConditionTool::StartTool() {
    unit = nullptr;
    SetPrompt("Choose the unit");
    UiExtensions::SetComponentActive(this, true);
    ShowSelectors([this](int member, std::int32_t) { ChooseMember(member); },
                  [this](int slot, std::int32_t) { ChooseEnemy(slot); }, 0);
}

void BattleConditionTool::Hide() {
    UiExtensions::SetComponentActive(this, false);
    HideSelectors();
    if (conditionList) {
        conditionList->Hide();
    }
}

void BattleConditionTool::ChooseMember(int member) {
    UnitChosen(PartyUnitAt(member));
}

void BattleConditionTool::ChooseEnemy(int slot) {
    UnitChosen(DebugEnemySelector::FindEnemyAt(slot));
}

void BattleConditionTool::UnitChosen(BattleUnit* chosen) {
    unit = chosen;
    HideSelectors();
    SetPrompt("Choose the condition");
    if (conditionList) {
        conditionList->Refresh();
        // The callback is in place before the list shows, so a press has a handler from the start.
        conditionList->SetCallback([this](const ConditionRecord& condition) { ChooseCondition(condition); });
        conditionList->Show();
    }
}

// Without a unit or its status nothing changes, but the prompt, selectors and pages still close.
void BattleConditionTool::ChooseCondition(const ConditionRecord& condition) {
    BattleUnitStatus* parameters = unit != nullptr ? unit->GetParameters() : nullptr;
    if (parameters != nullptr) {
        const std::int32_t divisor = GameConstants::GetInt(BattleUtility::kLowHpDivisorKey);
        const std::int32_t maxHp = parameters->GetMaxHp();
        std::int32_t lowHp = 0;
        CharacterParameter::ConditionList& conditions = parameters->Conditions();
        if (parameters->CanReceiveCondition(condition)) {
            conditions.push_back(&condition);
            // LowHpValue stands before the divisions so that a divisor of 0 or less ends the test.
            // HP is only lowered: with a maximum of 100 and a divisor of 4, HP 60 (0.6 > 0.25)
            // drops to 25, while HP 20 stays.
            if (condition.GetConditionId() == kLowHpConditionId && LowHpValue(maxHp, divisor, lowHp) &&
                static_cast<double>(parameters->GetCurrentHp()) / static_cast<double>(maxHp) >
                    1.0 / static_cast<double>(divisor)) {
                parameters->SetCurrentHp(lowHp);
            }
        } else {
            // The search compares record addresses. A refused condition need not be held, so the
            // erase depends on finding it.
            const auto held = std::find(conditions.begin(), conditions.end(), &condition);
            if (held != conditions.end()) {
                conditions.erase(held);
            }
            if (condition.GetConditionId() == kDownConditionId) {
                parameters->SetCurrentHp(1);
            } else if (condition.GetConditionId() == kLowHpConditionId && LowHpValue(maxHp, divisor, lowHp)) {
                // One above the truncated value is just over the threshold: a maximum of 100 with
                // divisor 4 gives 26.
                parameters->SetCurrentHp(lowHp + 1);
            }
        }
    }
    UiExtensions::SetComponentActive(promptLabel.get(), false);
    HideSelectors();
    DebugOverlay::HideOpenPages();
}

bool BattleConditionTool::LowHpValue(std::int32_t maxHp, std::int32_t divisor, std::int32_t& value) {
    // A divisor of 0 would turn an infinite HP into an integer; such a constant leaves the HP alone.
    if (divisor <= 0) {
        return false;
    }
    // The cast drops the fraction: a maximum of 10 with divisor 4 is 2.5 and gives 2.
    value = static_cast<std::int32_t>(static_cast<double>(maxHp) * (1.0 / static_cast<double>(divisor)));
    return true;
}

}  // namespace game
