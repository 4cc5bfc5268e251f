/*
 * Selects from lists the caller passes in or from the stored user data: items for a command, a
 * slot or teaching, learn entries by link or by absence from the slots, and the enemy list. The
 * item queries narrow a list through shared predicates, and the command ones meet in
 * CommandTargetFilters, where the command's ability picks the last filters. Slot queries also
 * weigh the character's job permissions and then sort. The results share the item, entry and
 * record objects with their source, so changing an item or entry through a result changes the
 * original.
 */
#include "game/state/party/DataQuery.h"

#include <algorithm>
#include <map>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/hooks/EquipRuleHook.h"
#include "game/data/hooks/ResultFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyListGroupRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/PairSlotTable.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/master/TypeFlagsRecord.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/QueryPredicates.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"

namespace game {

namespace {

// The column of an armour record that names its job permissions (a weapon's is its type-flags column).
constexpr int kArmourPermissionColumn = 3;
// A command's ability; the ability's column that chooses how an item command filters the items.
constexpr int kCommandAbilityColumn = 8;
constexpr int kSelectionCodeColumn = 4;
// An effect set of this type (its int 1) teaches the ability its int 3 names.
constexpr std::int32_t kTeachingEffectType = 47;
constexpr int kTaughtAbilityColumn = 3;

// Both public command selections call this before they read a column, so a null command ends in an
// exception and not in an empty result.
void RequireCommand(const MasterRecord* command) {
    if (command == nullptr)
        throw eng::NullReferenceException("DataQuery: an item selection needs its command record");
}

// The effect set of an item that teaches an ability; null for an item without an effect set or with one of
// another type. A missing set is a data error naming the item.
const EffectSetRecord* TeachingEffectOf(const OwnedItem& item) {
    // Without kind one detail the effect set id is taken as 0, which ends the lookup quietly. A
    // nonzero id with no record throws instead, so broken data is not mistaken for an item that
    // teaches nothing.
    const std::int32_t effectId =
        item.GetKindOneDetail() != nullptr ? item.GetKindOneDetail()->GetEffectSetId() : 0;
    if (effectId == 0)
        return nullptr;
    const EffectSetRecord* effect = RecordLookup::Find<EffectSetRecord>(effectId);
    if (effect == nullptr)
        throw DataNotFoundException(fmt::format(
            "Item {} names effect set {}, which EffectSetRecord has no record of", item.GetId(), effectId));
    return effect->GetInt(1) == kTeachingEffectType ? effect : nullptr;
}

// The job permissions of a weapon or a piece of armour; null for other items and a missing record.
const TypeFlagsRecord* JobPermissionsOf(const OwnedItem& item) {
    // The two kinds reach the same permission table through different columns of their own detail
    // record. A null result makes FindByKind reject the item.
    if (item.GetKind() == 2 && item.GetKindTwoDetail() != nullptr)
        return RecordLookup::Find<TypeFlagsRecord>(item.GetKindTwoDetail()->GetTypeFlagsId());
    if (item.GetKind() == 3 && item.GetKindThreeDetail() != nullptr)
        return RecordLookup::Find<TypeFlagsRecord>(
            item.GetKindThreeDetail()->GetInt(kArmourPermissionColumn));
    return nullptr;
}

// The hook can only widen the permission: it is asked after the table has refused, and its no
// cannot take back a yes from the table.
bool JobMayUse(const OwnedCharacter& character, const OwnedItem& item, const TypeFlagsRecord& permissions) {
    if (EquipRules::IsAllowed(&permissions, character.GetProgressId()))
        return true;
    const EquipRuleHook* hook = ServiceHub::Instance().Hook<EquipRuleHook>();
    return hook != nullptr && hook->CanEquipOverride(character, item.GetId());
}

}  // namespace

// Finds the item satisfying IsEmptyItem that fits the slot, the very items FindByKind leaves out.
// Null when none of the held, permitted items qualifies.
std::shared_ptr<OwnedItem> DataQuery::Select3(const ItemList& items, std::int32_t slot, std::int32_t handKind,
                                              bool eitherHand) {
    ItemList kept;
    for (const auto& item : items)
        if (item != nullptr && QueryPredicates::IsHeld(*item) && QueryPredicates::HasPermission(*item) &&
            QueryPredicates::CanEquipInCapturedSlot(*item, slot, handKind, eitherHand) &&
            QueryPredicates::IsEmptyItem(*item))
            kept.push_back(item);
    // The lowest key wins, and the stable sort keeps list order among equal keys: keys 4, 2, 2
    // give the first of the two items with key 2.
    std::stable_sort(kept.begin(), kept.end(), [](const auto& a, const auto& b) {
        return QueryPredicates::ItemKindKey(*a) < QueryPredicates::ItemKindKey(*b);
    });
    return kept.empty() ? nullptr : kept.front();
}

ItemView DataQuery::SelectForCommand(const OwnedCharacter& actor, const MasterRecord* command,
                                     const ItemList& items) {
    RequireCommand(command);
    // The test is on the id, not on whether an ability record exists. A command naming an ability
    // skips the offer hook, and the actor plays no part in its selection; a command with 0 here
    // goes through the hook below.
    if (command->GetInt(kCommandAbilityColumn) != 0)
        return FilterForCommandTarget(command, items);
    const EquipRuleHook* hook = ServiceHub::Instance().Hook<EquipRuleHook>();
    return CommandTargetFilters(*command, ItemView(items)
                                              .Where([hook, &actor](const OwnedItem& item) {
                                                  // Without a hook every item may be offered.
                                                  return hook == nullptr || hook->MayOfferItem(actor, item);
                                              })
                                              .Where(&QueryPredicates::HasSpareCopy));
}

ItemView DataQuery::FilterForCommandTarget(const MasterRecord* command, const ItemList& items) {
    RequireCommand(command);
    return CommandTargetFilters(*command, ItemView(items));
}

// Being held and having a spare copy are required on every path, then one branch adds its own
// conditions. Each filter takes over the view it is called on, so the view is moved into exactly
// one branch and must not be read afterwards.
ItemView DataQuery::CommandTargetFilters(const MasterRecord& command, ItemView items) {
    const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(command.GetInt(kCommandAbilityColumn));
    ItemView view = std::move(items).Where(&QueryPredicates::IsHeld).Where(&QueryPredicates::HasSpareCopy);
    // Reached for ability 0 and for an id without a record alike. This is the strictest of the
    // general branches: it also shuts out items with use column 14 or use flag 17, which the
    // default case below lets through.
    if (ability == nullptr)
        return std::move(view)
            .Where(&QueryPredicates::IsNotUseFlag16)
            .Where(&QueryPredicates::IsNotUseColumn14)
            .Where(&QueryPredicates::IsNotUseFlag17)
            .Where(&QueryPredicates::IsNotEmptyItem)
            .Where(&QueryPredicates::HasFlag);
    // The listed codes turn an exclusion round: use flag 16 bars an item in the default case but
    // is what codes 25 and 506 ask for, and flag 17, barred without an ability, is required by
    // 623. These cases do not test HasFlag, so an item may pass one of them and fail the default.
    switch (ability->GetInt(kSelectionCodeColumn)) {
        case 20:
        case 609:
            return std::move(view)
                .Where(&QueryPredicates::IsNotEmptyItem)
                .Where(&QueryPredicates::HasColumn14Or15Flag);
        case 25:
        case 506:
            return std::move(view)
                .Where(&QueryPredicates::IsNotEmptyItem)
                .Where(&QueryPredicates::IsUseFlag16);
        case 505:
            return std::move(view)
                .Where(&QueryPredicates::IsNotEmptyItem)
                .Where(&QueryPredicates::IsUseFlag15);
        case 623:
            return std::move(view)
                .Where(&QueryPredicates::IsNotEmptyItem)
                .Where(&QueryPredicates::IsUseFlag17);
        default:
            return std::move(view)
                .Where(&QueryPredicates::IsNotUseFlag16)
                .Where(&QueryPredicates::IsNotEmptyItem)
                .Where(&QueryPredicates::HasFlag);
    }
}

ItemView DataQuery::WithItemKind(const ItemList& items, std::int32_t kind) {
    return ItemView(items).Where([kind](const OwnedItem& item) { return item.GetKind() == kind; });
}

ItemView DataQuery::ExcludeSecondListItems(const ItemList& items) {
    return ItemView(items).Where(&QueryPredicates::IsNotUseKind2);
}

ItemView DataQuery::OnlySecondListItems(const ItemList& items) {
    return ItemView(items).Where(&QueryPredicates::IsUseKind2);
}

// The missing-record exception of TeachingEffectOf is not caught here, so one item with a broken
// effect set ends the whole listing.
DataQuery::ItemList DataQuery::ListTeachingItems(const ItemList& items) {
    ItemList teaching;
    for (const auto& item : ExcludeSecondListItems(items))
        if (TeachingEffectOf(*item) != nullptr)
            teaching.push_back(item);
    return teaching;
}

DataQuery::ItemList DataQuery::ListTeachingItemsNotKnown(const ItemList& items,
                                                         const OwnedCharacter& character) {
    // Compares ability ids and not record addresses. Null entries and entries without an ability
    // count as knowing nothing.
    const auto knows = [&character](std::int32_t abilityId) {
        return std::any_of(character.Pairs().begin(), character.Pairs().end(),
                           [abilityId](const auto& entry) {
                               return entry != nullptr && entry->GetFirst() != nullptr &&
                                      entry->GetFirst()->GetId() == abilityId;
                           });
    };
    ItemList teaching;
    // An item is dropped only when the character already has a learn entry for the ability it
    // teaches. If the character knows ability 12, an item teaching 12 goes and one teaching 15
    // stays; two different items teaching 15 are both listed.
    for (const auto& item : ExcludeSecondListItems(items))
        if (const EffectSetRecord* effect = TeachingEffectOf(*item);
            effect != nullptr && !knows(effect->GetInt(kTaughtAbilityColumn)))
            teaching.push_back(item);
    return teaching;
}

// Counts list entries and not copies: an entry with a count of 5 adds 1.
std::int32_t DataQuery::CountWithValue(const ItemList& items, std::int32_t value) {
    return static_cast<std::int32_t>(std::count_if(items.begin(), items.end(), [value](const auto& item) {
        return item != nullptr && item->GetMark() == value;
    }));
}

// Lists what the character could put in the slot, highest GetStatF first; equal values keep the
// order of the input. The cheap count tests run first, then the slot fit, then the job permission,
// which may need a table lookup and a hook.
DataQuery::ItemList DataQuery::FindByKind(const ItemList& items, std::int32_t slot,
                                          const OwnedCharacter& character) {
    const bool eitherHand = CharacterEquipment::HasTwoWeaponTrait(character);
    ItemList found;
    for (const auto& item : items) {
        // An item is left out when its id list has as many entries as it has copies: 3 copies with
        // 3 entries are skipped, 3 copies with 2 entries go on.
        if (item == nullptr || item->GetCount() == 0 || item->GetCount() == item->CountIdListEntries())
            continue;
        if (!QueryPredicates::HasPermission(*item) ||
            !QueryPredicates::CanEquipInCapturedSlot(*item, slot, character.GetClassKind(), eitherHand))
            continue;
        if (QueryPredicates::IsEmptyItem(*item))
            continue;
        const TypeFlagsRecord* permissions = JobPermissionsOf(*item);
        // Missing permissions refuse the item, so only kinds 2 and 3 with a permission record can
        // be found. The null test must come first because JobMayUse takes a reference.
        if (permissions == nullptr || !JobMayUse(character, *item, *permissions))
            continue;
        found.push_back(item);
    }
    // The price stands for how good a piece of equipment is.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a->GetStatF() > b->GetStatF(); });
    return found;
}

// Collects the candidates that match through the link rows whose int 1 equals the record's int 7.
// Results are grouped by link in table order, and within one link keep the candidate order. An
// entry that matches two links is added twice.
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
            // With the rule flag on, a link leads to a group and only the ability's kind is
            // compared with it; byKind and the level test have no effect. With it off, the link's
            // int 2 is itself the kind.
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
                    // The record's int 1 is an inclusive upper bound on the ability's int 2: at 5,
                    // abilities of 3 and 5 pass and 6 fails. Turning byKind off drops the kind
                    // comparison but not this bound.
                    if ((!byKind || ability->GetInt(kKindColumn) == link.GetInt(2)) &&
                        record->GetInt(kThresholdColumn) >= ability->GetInt(kLevelColumn))
                        found.push_back(entry);
                }
            }
        }
    }
    // The filter also sees an empty result, for example when the link table is not loaded. Only a
    // null record returns before reaching it.
    const auto* filter = ServiceHub::Instance().Hook<ResultFilterHook>();
    return filter != nullptr ? filter->Filter(found) : found;
}

// Answers the learn entries whose ability sits in none of the character's slot tables. An unknown
// or inactive character gives an empty list.
DataQuery::EntryList DataQuery::GetUnlinkedEntries(std::int32_t characterId) {
    EntryList unlinked;
    // The stored characters themselves (not the copies GetCharacters answers), so the entries are theirs.
    const auto& characters = UserDataManager::Instance().Characters();
    const auto found =
        std::find_if(characters.begin(), characters.end(), [characterId](const auto& character) {
            return character != nullptr && character->IsActive() && character->GetId() == characterId;
        });
    if (found == characters.end())
        return unlinked;
    const OwnedCharacter& character = **found;
    const auto abilityIdOf = [](const IdPairRecord* entry) -> std::optional<std::int32_t> {
        if (entry == nullptr || entry->GetFirst() == nullptr)
            return std::nullopt;
        return entry->GetFirst()->GetId();
    };
    const auto isLinked = [&](const IdPairRecord& entry) {
        // Linking goes by ability id, so a slot holding a different entry object of the same
        // ability still counts. Two missing ids compare equal: an entry without an ability counts
        // as linked once some slot is empty or holds an entry without one.
        const std::optional<std::int32_t> id = abilityIdOf(&entry);
        for (const auto& table : character.SlotTables())
            if (table != nullptr)
                for (const auto& [slot, held] : table->GetSlots())
                    if (abilityIdOf(held.get()) == id)
                        return true;
        return false;
    };
    // Duplicates are removed by pointer, so two separate entries of the same ability both stay.
    for (const auto& entry : character.Pairs())
        if (entry != nullptr && !isLinked(*entry) &&
            std::find(unlinked.begin(), unlinked.end(), entry) == unlinked.end())
            unlinked.push_back(entry);
    return unlinked;
}

// Runs in two passes: the rows are first gathered by their int 1, then each group becomes one list
// entry. The ordered map makes the list ascend by group number whatever the table order, while
// members inside a group keep the table order.
std::vector<EnemyListEntry> DataQuery::BuildEnemyList(const std::map<std::int32_t, std::int32_t>& counters,
                                                      const std::vector<bool>& flags) {
    std::vector<EnemyListEntry> list;
    const auto* rows = RecordLookup::All<EnemyListGroupRecord>();
    if (rows == nullptr)
        return list;
    std::map<std::int32_t, std::pair<EnemyListEntry::EntryRecords, EnemyListEntry::Enemies>> groups;
    for (const EnemyListGroupRecord& row : *rows) {
        const EnemyListEntryRecord* entry = RecordLookup::Find<EnemyListEntryRecord>(row.GetEntryId());
        const EnemyRecord* enemy =
            entry != nullptr ? RecordLookup::Find<EnemyRecord>(entry->GetEnemyId()) : nullptr;
        if (enemy == nullptr)
            continue;
        // The group is created only after both lookups succeed. That keeps every group non-empty,
        // which the front() calls below depend on, and keeps the two vectors the same length with
        // matching positions.
        auto& [entries, enemies] = groups[row.GetInt(1)];
        entries.push_back(entry);
        enemies.push_back(enemy);
    }
    for (auto& [number, group] : groups) {
        // The first member speaks for the group: its enemy gives the name and the counter, and its
        // entry record the condition. Counters of later members are not looked at.
        const EnemyRecord& first = *group.second.front();
        const auto counted = counters.find(first.GetId());
        const std::int32_t condition = group.first.front()->GetCondition();
        // The condition is used directly as an index into the flags, with 0 meaning no condition,
        // so flags[0] is never read. With 4 flags, condition 3 reads flags[3], while 4 and any
        // negative number count as not met.
        const bool conditionMet =
            condition == 0 || (condition > 0 && static_cast<std::size_t>(condition) < flags.size() &&
                               flags[static_cast<std::size_t>(condition)]);
        std::string name =
            MessageTable::HasInstance() ? MessageTable::Instance()->Get(first.GetNameKey(), true) : "";
        // Having a counter and its value are passed separately, so a counter of 0 differs from
        // none. The vectors are moved out, so the group must not be used after this.
        list.emplace_back(number, std::move(name), counted != counters.end(), conditionMet,
                          counted != counters.end() ? counted->second : 0, std::move(group.first),
                          std::move(group.second));
    }
    return list;
}

}  // namespace game
