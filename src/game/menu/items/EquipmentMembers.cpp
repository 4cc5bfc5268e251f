/*
 * Looks up characters and steps between them, where an index is either a position in the member
 * order or a party formation slot, as the rule says at each call. Find takes its single step
 * through Next, which asks the same rule again. An index obtained under one order must not be kept
 * for the other, because the same number can mean another character there.
 */
#include "game/menu/items/EquipmentMembers.h"

#include <vector>

#include "game/menu/items/EquipmentRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"

namespace game::items {

namespace {
std::shared_ptr<OwnedCharacter> At(std::int32_t index, bool memberOrder) {
    const UserDataManager& user = UserDataManager::Instance();
    return memberOrder ? user.GetMemberAt(index) : user.GetPartyCharacterAt(index);
}
}  // namespace

std::shared_ptr<OwnedCharacter> EquipmentMembers::Find(std::int32_t& index) {
    const bool memberOrder = EquipmentRules::UsesMemberOrder();
    if (auto character = At(index, memberOrder))
        return character;
    index = Next(index);
    return At(index, memberOrder);
}

std::int32_t EquipmentMembers::Next(std::int32_t index) {
    const UserDataManager& user = UserDataManager::Instance();
    return EquipmentRules::UsesMemberOrder() ? user.NextMemberIndex(index) : user.NextOccupiedSlot(index);
}

std::int32_t EquipmentMembers::Previous(std::int32_t index) {
    const UserDataManager& user = UserDataManager::Instance();
    if (EquipmentRules::UsesMemberOrder())
        return user.PreviousMemberIndex(index);
    // From below the first occupied slot the step wraps to the last one too, never onto an empty slot.
    const std::vector<std::int32_t> slots = user.GetOccupiedSlots();
    // With slots 1, 3 and 4 occupied, index 1 or 0 gives 4; with none occupied the store's own
    // step decides.
    if (!slots.empty() && index <= slots.front())
        return slots.back();
    return user.PreviousOccupiedSlot(index);
}

std::vector<std::int32_t> EquipmentMembers::Indices() {
    const UserDataManager& user = UserDataManager::Instance();
    return EquipmentRules::UsesMemberOrder() ? user.GetMemberPositions() : user.GetOccupiedSlots();
}

}  // namespace game::items
