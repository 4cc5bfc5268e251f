#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/PartyDataAccess.h"

namespace game {

namespace {

// The catalogue ids of the pieces the character wears that move with it, in slot order.
std::vector<std::int32_t> MovableEquipment(PartyDataAccess& access, std::int32_t characterId) {
    for (const auto& character : access.GetCharacterList()) {
        if (character == nullptr || character->GetId() != characterId)
            continue;
        std::vector<std::int32_t> ids;
        for (const auto& [slot, item] : character->Equipment()) {
            if (item != nullptr && !item->IsSubKind2())
                ids.push_back(item->GetItemId());
        }
        return ids;
    }
    throw eng::ArgumentException(
        fmt::format("No stored character has the id {}; its equipment cannot move", characterId));
}

}  // namespace

void PartyRules::ReturnEquipment(std::int32_t characterId) {
    for (const std::int32_t itemId : MovableEquipment(Access(), characterId))
        AddItemById(itemId, 1);
}

void PartyRules::TakeEquipment(std::int32_t characterId) {
    for (const std::int32_t itemId : MovableEquipment(Access(), characterId))
        RemoveItemById(itemId, 1);
}

}  // namespace game
