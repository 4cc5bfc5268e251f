/*
 * Wraps the prompt and the two unit selectors for the step-by-step tools, skipping a selector that
 * is absent. Both selectors open and close together, so either side can answer a step.
 */
#include "game/battle/debug/BattleDebugToolBase.h"

#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/core/UiExtensions.h"

namespace game {

void BattleDebugToolBase::SetPrompt(std::string_view text) {
    UiExtensions::SetComponentActive(promptLabel.get(), true);
    UiExtensions::SetTextSafe(promptLabel.get(), text);
}

void BattleDebugToolBase::ShowSelectors(DebugMemberSelector::PickedCallback member,
                                        DebugEnemySelector::PickedCallback enemy, std::int32_t value) {
    if (memberSelector) {
        memberSelector->Show(std::move(member), value);
    }
    if (enemySelector) {
        enemySelector->Show(std::move(enemy), value);
    }
}

void BattleDebugToolBase::HideSelectors() {
    if (memberSelector) {
        memberSelector->Hide();
    }
    if (enemySelector) {
        enemySelector->Hide();
    }
}

BattleUnit* BattleDebugToolBase::PartyUnitAt(int member) {
    // Members count from 1: member 1 is index 0. Member 0 becomes a huge unsigned index, which
    // at() rejects with an exception.
    return BattleManager::Instance().GetPartyUnits().at(static_cast<std::size_t>(member - 1));
}

}  // namespace game
