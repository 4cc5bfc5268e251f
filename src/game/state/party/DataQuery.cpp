#include "game/state/party/DataQuery.h"

#include <algorithm>

#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ResultFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/QueryPredicates.h"
#include "game/system/config/ConfigManager.h"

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

DataQuery::ItemList DataQuery::FindUsableItems(const OwnedCharacter&, const MasterRecord*,
                                               const ItemList& items) {
    ItemList usable;
    for (const std::shared_ptr<OwnedItem>& item : items)
        if (item != nullptr && item->GetKind() == 1 && item->GetCount() > 0)
            usable.push_back(item);
    return usable;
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

DataQuery::EntryList DataQuery::Query(const MasterRecord* record, const EntryList& candidates, bool byKind) {
    constexpr int kLinkKeyColumn = 7;
    constexpr int kThresholdColumn = 1;
    constexpr int kKindColumn = 4;
    constexpr int kLevelColumn = 2;
    EntryList found;
    if (record == nullptr)
        return found;
    const RecordDictionary<LinkRecord>* links =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<LinkRecord>() : nullptr;
    const auto abilityOf = [](const std::shared_ptr<IdPairRecord>& entry) {
        return entry == nullptr ? nullptr : entry->GetFirst();
    };
    if (links != nullptr) {
        for (const LinkRecord& link : *links) {
            if (link.GetInt(1) != record->GetInt(kLinkKeyColumn))
                continue;
            if (ConfigManager::GetRuleFlag21()) {
                const GroupRecord* group = RecordLookup::Find<GroupRecord>(link.GetInt(2));
                if (group == nullptr)
                    continue;
                for (const auto& entry : candidates)
                    if (const MasterRecord* ability = abilityOf(entry);
                        ability != nullptr && ability->GetInt(kKindColumn) == group->GetInt(1))
                        found.push_back(entry);
            } else {
                for (const auto& entry : candidates) {
                    const MasterRecord* ability = abilityOf(entry);
                    if (ability == nullptr)
                        continue;
                    if ((!byKind || ability->GetInt(kKindColumn) == link.GetInt(2)) &&
                        record->GetInt(kThresholdColumn) >= ability->GetInt(kLevelColumn))
                        found.push_back(entry);
                }
            }
        }
    }
    const auto* filter = ServiceHub::Instance().Hook<ResultFilterHook>();
    return filter != nullptr ? filter->Filter(found) : found;
}

}  // namespace game
