/*
 * Gives a party without a leader the lowest filled slot: with slot 0 empty and slots 1 and 2
 * filled, slot 1 is chosen.
 */
#include "game/battle/windows/FieldStartRules.h"

#include "game/state/field/FieldLocationState.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"

namespace game {

void FieldStartRules::EnsureLeaderSlot() {
    FieldLocationState& location = FieldLocationState::Instance();
    if (location.location.leaderSlot != -1)
        return;
    const UserDataManager& data = UserDataManager::Instance();
    // The active formation sets how many slots are searched; characters beyond that count are not
    // considered.
    const std::int32_t slots = ConfigManager::GetPartyLayoutRule(data.GetActiveFormationId());
    for (std::int32_t slot = 0; slot < slots; ++slot)
        if (data.GetPartyCharacterAt(slot) != nullptr) {
            location.SetLeaderSlot(slot);
            return;
        }
}

}  // namespace game
