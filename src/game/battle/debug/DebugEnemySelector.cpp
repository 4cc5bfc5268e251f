/*
 * Shows the foes of the running battle as slot buttons and hands one click back to the caller.
 * Setup must run once before the first Show, since it attaches the listeners; those read the
 * stored callback and value at click time, so Show only has to swap the two. Foes are read from
 * the battle manager on each Show, so the buttons reflect the battle at that moment and do not
 * follow later changes.
 */
#include "game/battle/debug/DebugEnemySelector.h"

#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

void DebugEnemySelector::Setup() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        eng::Button* button = buttons[i].get();
        if (button == nullptr) {
            continue;
        }
        // Captured by value, so each listener keeps its own slot: index 0 reports slot 1, index 8
        // slot 9.
        const int slot = static_cast<int>(i) + 1;
        button->onClick.AddListener([this, slot] {
            // Dropped before the call, so a callback that shows the selector again keeps its new one.
            PickedCallback picked = std::move(onPicked);
            onPicked = nullptr;
            UiExtensions::SetComponentActive(this, false);
            if (picked) {
                picked(slot, value);
            }
        });
    }
    UiExtensions::SetComponentActive(this, false);
}

void DebugEnemySelector::Show(PickedCallback picked, std::int32_t shownValue) {
    onPicked = std::move(picked);
    value = shownValue;
    UiExtensions::SetComponentActive(this, true);
    // The loop below only switches buttons on, so without this pass a foe gone since the last Show
    // would keep its button.
    for (const eng::Ref<eng::Button>& button : buttons) {
        UiExtensions::SetComponentActive(button.get(), false);
    }
    for (BattleUnit* enemy : BattleManager::Instance().GetEnemyUnits()) {
        const std::int32_t slot = enemy->GetSlotIndex();
        // Slots count from 1. Slot 0 or 10 would index outside the nine buttons, so such a foe
        // gets none.
        if (slot < 1 || static_cast<std::size_t>(slot) > buttons.size()) {
            continue;
        }
        UiExtensions::SetComponentActive(buttons[slot - 1].get(), true);
        UiExtensions::SetTextSafe(labels[slot - 1].get(), EnemyName(*enemy));
    }
}

void DebugEnemySelector::Hide() {
    UiExtensions::SetComponentActive(this, false);
}

BattleUnit* DebugEnemySelector::FindEnemyAt(int slot) {
    for (BattleUnit* enemy : BattleManager::Instance().GetEnemyUnits()) {
        if (enemy->GetSlotIndex() == slot) {
            return enemy;
        }
    }
    return nullptr;
}

std::string DebugEnemySelector::EnemyName(const BattleUnit& enemy) {
    const MasterRecord* record = enemy.GetUnitRecord();
    if (record == nullptr) {
        // A foe without a record still gets its button, with an empty label.
        return std::string();
    }
    const std::string& key = record->GetString(0);
    // Without a message table the raw key is shown instead of a text.
    return TextMarkup::StripTags(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key);
}

}  // namespace game
