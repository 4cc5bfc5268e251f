/*
 * Offers the battle party as a row of buttons and passes the picked position on. Setup attaches
 * listeners that read the callback and value last stored by Show, so it runs once while Show may
 * run many times. Buttons follow the order of the party list, not a slot stored in the unit.
 */
#include "game/battle/debug/DebugMemberSelector.h"

#include <vector>

#include "game/battle/core/BattleManager.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

void DebugMemberSelector::Setup() {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        eng::Button* button = buttons[i].get();
        if (button == nullptr) {
            continue;
        }
        const int slot = static_cast<int>(i) + 1;
        button->onClick.AddListener([this, slot] {
            if (onPicked) {
                onPicked(slot, value);
            }
            UiExtensions::SetComponentActive(this, false);
        });
    }
    UiExtensions::SetComponentActive(this, false);
}

void DebugMemberSelector::Show(PickedCallback picked, std::int32_t shownValue) {
    onPicked = std::move(picked);
    value = shownValue;
    UiExtensions::SetComponentActive(this, true);
    // Clears buttons left on by an earlier, larger party.
    for (const eng::Ref<eng::Button>& button : buttons) {
        UiExtensions::SetComponentActive(button.get(), false);
    }
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    // Bounded by both sizes: a party of three lights buttons 0 to 2, which report 1 to 3.
    for (std::size_t i = 0; i < party.size() && i < buttons.size(); ++i) {
        UiExtensions::SetComponentActive(buttons[i].get(), true);
        const OwnedCharacter* character = party[i]->GetCharacter();
        // A unit without a character stays pickable under an empty label.
        UiExtensions::SetTextSafe(labels[i].get(),
                                  character != nullptr ? character->GetName() : std::string());
    }
}

void DebugMemberSelector::Hide() {
    UiExtensions::SetComponentActive(this, false);
}

}  // namespace game
