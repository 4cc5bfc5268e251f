#include "game/state/party/DataQuery.h"

#include <algorithm>

#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/QueryPredicates.h"

namespace game {

namespace {

// The column of an armour record that names its job permissions (a weapon's is its type-flags column).
constexpr int kArmourPermissionColumn = 3;

// The job permissions of a weapon or a piece of armour; null for other items and a missing record.
const TypeFlagsRecord* JobPermissionsOf(const OwnedItem& item) {
    if (item.GetKind() == 2 && item.GetKindTwoDetail() != nullptr)
        return RecordLookup::Find<TypeFlagsRecord>(item.GetKindTwoDetail()->GetTypeFlagsId());
    if (item.GetKind() == 3 && item.GetKindThreeDetail() != nullptr)
        return RecordLookup::Find<TypeFlagsRecord>(
            item.GetKindThreeDetail()->GetInt(kArmourPermissionColumn));
    return nullptr;
}

bool JobMayUse(const OwnedCharacter& character, const OwnedItem& item, const TypeFlagsRecord& permissions) {
    if (TypeFlagsRecord::GetValueByType(&permissions, character.GetProgressId()) == 1)
        return true;
    const EquipRuleHook* hook = ServiceHub::Instance().Hook<EquipRuleHook>();
    return hook != nullptr && hook->CanEquipOverride(character, item.GetId());
}

}  // namespace

std::shared_ptr<OwnedItem> DataQuery::Select3(const ItemList& items, std::int32_t slot, std::int32_t handKind,
                                              bool eitherHand) {
    ItemList kept;
    for (const auto& item : items)
        if (item != nullptr && QueryPredicates::IsHeld(*item) && QueryPredicates::HasPermission(*item) &&
            QueryPredicates::CanEquipInCapturedSlot(*item, slot, handKind, eitherHand) &&
            QueryPredicates::IsEmptyItem(*item))
            kept.push_back(item);
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return QueryPredicates::ItemKindKey(*a) < QueryPredicates::ItemKindKey(*b);
    });
    return kept.empty() ? nullptr : kept.front();
}

DataQuery::ItemList DataQuery::FindByKind(const ItemList& items, std::int32_t slot,
                                          const OwnedCharacter& character) {
    const bool eitherHand = CharacterEquipment::HasTwoWeaponTrait(character);
    ItemList found;
    for (const auto& item : items) {
        if (item == nullptr || item->GetCount() == 0 || item->GetCount() == item->CountIdListEntries())
            continue;
        if (!QueryPredicates::HasPermission(*item) ||
            !QueryPredicates::CanEquipInCapturedSlot(*item, slot, character.GetClassKind(), eitherHand))
            continue;
        if (QueryPredicates::IsEmptyItem(*item))
            continue;
        const TypeFlagsRecord* permissions = JobPermissionsOf(*item);
        if (permissions == nullptr || !JobMayUse(character, *item, *permissions))
            continue;
        found.push_back(item);
    }
    // The price stands for how good a piece of equipment is.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->GetStatF() > b->GetStatF(); });
    return found;
}

}  // namespace game
