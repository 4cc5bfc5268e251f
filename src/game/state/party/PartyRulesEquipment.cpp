/*
 * Moves worn equipment between a character and the item list, and keeps the marks that say who
 * wears which item in which slot. The two halves do not call each other: moves go through
 * AddItemById and RemoveItemById by catalogue id, while marks go either to the store's item list
 * or to a list the caller passes in. Moves find the character in the stored list first and throw
 * when it is not there. Rebuilding treats the equipment slots as the truth: old marks are dropped
 * before new ones are written from the occupied slots.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/PartyDataAccess.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The stored character with the instance id; ArgumentException naming the id when there is none.
const OwnedCharacter& StoredCharacter(PartyDataAccess& access, std::int32_t characterId) {
    for (const auto& character : access.GetCharacterList())
        if (character != nullptr && character->GetId() == characterId)
            return *character;
    // Throwing here stops a move before any item is added or removed, because the character is
    // looked up before the first id is gathered.
    throw eng::ArgumentException(
        fmt::format("No stored character has the id {}; its equipment cannot move", characterId));
}

// The catalogue ids of the pieces the character wears that move with it, in slot order.
std::vector<std::int32_t> MovableEquipment(PartyDataAccess& access, std::int32_t characterId) {
    // Ids are collected into a separate list, so callers change the item list only after the walk
    // over the equipment has ended. An id worn in two slots appears twice: slots 1 and 2 both
    // holding item 50 give {50, 50}, and two copies move.
    std::vector<std::int32_t> ids;
    for (const auto& [slot, item] : StoredCharacter(access, characterId).Equipment()) {
        if (item != nullptr && !item->IsSubKind2())
            ids.push_back(item->GetItemId());
    }
    return ids;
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

// The Equipment lookup uses find, so asking for a slot the character lacks does not create one. A
// missing character throws, whereas an empty slot simply returns.
void PartyRules::TakeEquipmentAt(std::int32_t characterId, std::int32_t slot) {
    const OwnedCharacter& character = StoredCharacter(Access(), characterId);
    const auto held = character.Equipment().find(slot);
    if (held == character.Equipment().end() || held->second == nullptr || held->second->IsSubKind2())
        return;
    RemoveItemById(held->second->GetItemId(), 1);
}

// --- holder marks
// ----------------------------------------------------------------------------------------------

void PartyRules::MarkHolder(std::int32_t itemId, std::int32_t characterId, std::int32_t slot) {
    // Works on the stored records by id; MarkHolderIn instead changes only the entries of the list
    // it is given.
    UserDataManager::Instance().StoredItemsA().Mark(itemId, characterId, slot);
}

void PartyRules::MarkHolderIn(std::vector<std::shared_ptr<OwnedItem>>& items, std::int32_t itemId,
                              std::int32_t characterId, std::int32_t slot) {
    CharacterEquipment::MarkEquipped(items, itemId, characterId, slot);
}

void PartyRules::UnmarkHolder(std::int32_t itemId, std::int32_t characterId, std::int32_t slot) {
    if (!UserDataManager::Instance().StoredItemsA().Unmark(itemId, characterId, slot))
        eng::Debug::LogError(fmt::format("Item {} is not in the item list; its holder mark stays", itemId));
}

void PartyRules::UnmarkHolderIn(std::vector<std::shared_ptr<OwnedItem>>& items, std::int32_t itemId,
                                std::int32_t characterId, std::int32_t slot) {
    CharacterEquipment::UnmarkEquipped(items, itemId, characterId, slot);
}

void PartyRules::AddToHolderMap(OwnedItem* entry, std::int32_t characterId, std::int32_t slot) {
    if (entry == nullptr)
        return;
    // Indexing creates an empty slot list for a character not marked before. With marks {7: [2]},
    // adding slot 2 for character 7 changes nothing, and adding slot 3 gives {7: [2, 3]}.
    std::vector<std::int32_t>& slots = entry->GetIdLists()[characterId];
    if (std::find(slots.begin(), slots.end(), slot) == slots.end())
        slots.push_back(slot);
}

void PartyRules::RebuildAllHolderMaps() {
    UserDataManager& store = UserDataManager::Instance();
    // Clearing has to come first: MarkHolder only adds, so marks of pieces taken off since would
    // otherwise survive.
    store.StoredItemsA().ClearHolders();
    for (const auto& character : store.GetCharacters(false)) {
        if (character == nullptr)
            continue;
        for (const auto& [slot, item] : character->Equipment())
            if (item != nullptr)
                MarkHolder(item->GetItemId(), character->GetId(), slot);
    }
}

void PartyRules::RebuildHolderMaps(std::vector<std::shared_ptr<OwnedItem>>& items,
                                   const std::vector<std::shared_ptr<OwnedCharacter>>& characters) {
    std::vector<std::shared_ptr<OwnedItem>> copies;
    copies.reserve(items.size());
    for (const auto& item : items) {
        // Null entries are carried over as null, so each entry keeps its position in the list.
        if (item == nullptr) {
            copies.push_back(nullptr);
            continue;
        }
        auto copy = std::make_shared<OwnedItem>(*item);
        // The copy starts without marks; those copied from the old entry would otherwise mix with
        // the rebuilt ones.
        copy->SetIdLists({});
        copies.push_back(std::move(copy));
    }
    for (const auto& character : characters) {
        if (character == nullptr)
            continue;
        for (const auto& [slot, item] : character->Equipment()) {
            if (item == nullptr)
                continue;
            const std::int32_t itemId = item->GetItemId();
            // With entries of ids 5, 5 and 8 and character 3 wearing item 5 in slot 1, the first
            // entry gets {3: [1]} and the second stays unmarked. A worn item that the list lacks
            // is passed over silently.
            const auto first = std::find_if(copies.begin(), copies.end(), [itemId](const auto& entry) {
                return entry != nullptr && entry->GetItemId() == itemId;
            });
            if (first != copies.end())
                AddToHolderMap(first->get(), character->GetId(), slot);
        }
    }
    // The list is swapped only once all marks are written. Anyone still holding a pointer to an
    // old entry keeps the old marks and must fetch the entry again.
    items = std::move(copies);
}

}  // namespace game
