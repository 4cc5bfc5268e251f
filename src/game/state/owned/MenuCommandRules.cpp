/*
 * Answers menu and battle questions about command entries by joining master tables: a command's
 * int 4 is looked up as a category key, and the table80 link rows tie category groups to
 * categories. Nothing is kept between calls, so each question scans the tables again, and absent
 * tables give the refusing answer. CanUse is the full test, and CanUseWithCommandSet and
 * CanUseOwnedEntry prepare its arguments; CanSelectEntry is a separate, looser path that ends in
 * the same CanPayCost. MergeQueryResults and SetEquipmentIdList are the two that write, into the
 * character's own lists and the status's bonus set.
 */
#include "game/state/owned/MenuCommandRules.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "game/data/hooks/BlockedEntryHook.h"
#include "game/data/hooks/EntryCountThreshold.h"
#include "game/data/hooks/EquipmentMatchHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/rules/MenuCommandUser.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"

namespace game {

namespace {

using EntryPtr = std::shared_ptr<IdPairRecord>;

bool Contains(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The id of the entry's second record; 0 for none.
std::int32_t SecondIdOf(const IdPairRecord& entry) {
    // The 0 is then looked up like any other id, so a blocked list that holds 0 matches the
    // entries without a second record.
    return entry.GetSecond() != nullptr ? entry.GetSecond()->GetId() : 0;
}

// Whether a link row of the command set's group targets a category whose key is the command's.
bool IsLinkedToCommand(const MasterRecord* commandSet, const MasterRecord& command) {
    // CanSelectEntry passes its command set on untested, so a null set is refused here, and only
    // while the character uses equipment links.
    if (commandSet == nullptr || !MasterData::HasInstance())
        return false;
    const RecordDictionary<Table80Record>* links = MasterData::Instance()->GetAll<Table80Record>();
    if (links == nullptr)
        return false;
    for (const Table80Record& link : *links) {
        if (link.GetInt(1) != commandSet->GetInt(MenuCommandRules::kCategoryGroupColumn))
            continue;
        // The link's int 2 is a category's id, not its key. For a set with int 7 = 5, a row (5,
        // 12) leads to category 12, and that category's int 1 must equal the command's int 4. A
        // row whose target does not exist is skipped.
        const auto* target = MasterData::Instance()->Get<MenuCommandRules::CategoryRecord>(link.GetInt(2));
        if (target != nullptr && target->GetInt(1) == command.GetInt(MenuCommandRules::kCategoryKeyColumn))
            return true;
    }
    return false;
}

}  // namespace

std::int32_t MenuCommandRules::GetCategory(const MasterRecord* record) {
    constexpr int kKindColumn = 4;
    constexpr std::int32_t kNone = -1;
    const std::int32_t key = record == nullptr ? kNone : record->GetInt(kKindColumn);
    if (!MasterData::HasInstance())
        return kNone;
    const RecordDictionary<CategoryRecord>* categories = MasterData::Instance()->GetAll<CategoryRecord>();
    if (categories == nullptr)
        return kNone;
    // Table order settles duplicate keys: with rows (key 3, category 1) and (key 3, category 2), a
    // record whose int 4 is 3 gets category 1.
    for (const CategoryRecord& category : *categories)
        if (category.GetInt(1) == key)
            return category.GetInt(2);
    return kNone;
}

bool MenuCommandRules::CanUse(const MenuCommandUser& user, const MasterRecord* commandSet,
                              const MasterRecord* command, std::int32_t id) {
    if (commandSet == nullptr || command == nullptr)
        return false;
    // CanExecute takes the command before the set, the reverse of this method's own order. Both
    // pointers are known to be set by now.
    if (user.IsDisabled() || !user.CanExecute(command, commandSet) || Contains(user.BlockedIds(), id))
        return false;
    if (command->GetInt(kUsableColumn) == 0)
        return false;
    return CanPayCost(user, command);
}

bool MenuCommandRules::CanUseWithCommandSet(const MenuCommandUser* user, const MasterRecord* command,
                                            std::int32_t secondId) {
    if (user == nullptr || command == nullptr)
        return false;
    // FindCommandSet may give null when no set fits; CanUse turns that into false, so it needs no
    // test here.
    return CanUse(*user, FindCommandSet(*user, command), command, secondId);
}

const MasterRecord* MenuCommandRules::FindCommandSet(const MenuCommandUser& user,
                                                     const MasterRecord* command) {
    if (command == nullptr || !MasterData::HasInstance())
        return nullptr;
    const RecordDictionary<CategoryRecord>* categories = MasterData::Instance()->GetAll<CategoryRecord>();
    const RecordDictionary<Table80Record>* links = MasterData::Instance()->GetAll<Table80Record>();
    if (categories == nullptr || links == nullptr)
        return nullptr;
    const CategoryRecord* category = nullptr;
    // Only the first category with the key is followed. If a second one shares the key, links to
    // that one are not considered, whereas IsLinkedToCommand starts from the links and accepts
    // either.
    for (const CategoryRecord& candidate : *categories)
        if (candidate.GetInt(1) == command->GetInt(kCategoryKeyColumn)) {
            category = &candidate;
            break;
        }
    if (category == nullptr)
        return nullptr;
    // The sets form the outer loop, so the character's order decides between two fitting sets, not
    // the order of the link rows.
    for (const MasterRecord* set : user.CommandSets()) {
        if (set == nullptr)
            continue;
        for (const Table80Record& link : *links)
            if (link.GetInt(1) == set->GetInt(kCategoryGroupColumn) && link.GetInt(2) == category->GetId())
                return set;
    }
    return nullptr;
}

bool MenuCommandRules::CanPayCost(const MenuCommandUser& user, const MasterRecord* command) {
    const std::int32_t cost = RecordValueSelector::GetValue(command);
    switch (user.CostRule()) {
        case 0:
            // Points are held against the cost as CostFor adjusts it for this character; the
            // charges below are held against the unadjusted cost.
            return user.CurrentPoints() >= user.CostFor(cost);
        case 1: {
            std::int32_t count = 0;
            // The result of ChargesOf must be tested before the count. With a cost of 0 and no
            // charges recorded, count would still be 0 and 0 >= 0 would pass.
            return command != nullptr && user.ChargesOf(command->GetInt(kChargeKindColumn), count) &&
                   count >= cost;
        }
        default:
            return true;
    }
}

bool MenuCommandRules::HasMatchingEquipment(const MasterRecord* command, const MenuCommandUser& user,
                                            bool restrict) {
    if (command == nullptr || !MasterData::HasInstance())
        return false;
    const RecordDictionary<Table80Record>* allLinks = MasterData::Instance()->GetAll<Table80Record>();
    if (allLinks == nullptr)
        return false;
    // The group's rows are picked out once, so the loops below do not rescan the table for each
    // entry. The pointers refer to the table's own rows and are not kept after the call.
    std::vector<const Table80Record*> links;
    for (const Table80Record& link : *allLinks)
        if (link.GetInt(1) == command->GetInt(kCategoryGroupColumn))
            links.push_back(&link);
    const ServiceHub& hub = ServiceHub::Instance();
    std::vector<std::shared_ptr<IdPairRecord>> entries = user.OwnedEntries();
    // The erase works on a local copy of the list, so the user's entries stay as they are. Null
    // entries go too; with a threshold of 10, a value of 9 is dropped and 10 is kept.
    if (restrict) {
        const std::int32_t threshold = hub.GetSideHook<EntryCountThreshold>().Get();
        std::erase_if(entries, [threshold](const std::shared_ptr<IdPairRecord>& entry) {
            return entry == nullptr || entry->GetValue() < threshold;
        });
    }
    if (user.UsesEquipmentLinks()) {
        const EquipmentMatchHook& match = hub.GetSideHook<EquipmentMatchHook>();
        // When the hook accepts the character its answer is final: neither the link rows nor the
        // entries filtered by `restrict` are looked at.
        if (match.AcceptsCharacter(user.CharacterId()))
            return !match.GetEntries(command).empty();
        for (const Table80Record* link : links) {
            const CategoryRecord* target = MasterData::Instance()->Get<CategoryRecord>(link->GetInt(2));
            if (target == nullptr)
                continue;
            for (const std::shared_ptr<IdPairRecord>& entry : entries)
                if (entry != nullptr && entry->GetFirst() != nullptr &&
                    target->GetInt(1) == entry->GetFirst()->GetInt(kCategoryKeyColumn))
                    return true;
        }
        return false;
    }
    constexpr int kEntryGroupColumn = 3;
    // Each collected row has the command's group in int 1, so the test amounts to the entry's int
    // 3 against that group. The rows still matter: for group 5 without a link row the answer is
    // false, even if an entry's int 3 is 5.
    for (const Table80Record* link : links)
        for (const std::shared_ptr<IdPairRecord>& entry : entries)
            if (entry != nullptr && entry->GetFirst() != nullptr &&
                entry->GetFirst()->GetInt(kEntryGroupColumn) == link->GetInt(1))
                return true;
    return false;
}

bool MenuCommandRules::CanSelectEntry(const MenuCommandUser* user, const MasterRecord* commandSet,
                                      const IdPairRecord* entry, bool ignoreCost) {
    if (entry == nullptr || entry->GetFirst() == nullptr || user == nullptr)
        return false;
    const MasterRecord& command = *entry->GetFirst();
    const std::int32_t gateId = command.GetInt(kGateColumn);
    if (gateId == 0 || !user->CanExecute(&command, commandSet))
        return false;
    const std::int32_t secondId = SecondIdOf(*entry);
    const BlockedEntryHook& blocked = ServiceHub::Instance().GetSideHook<BlockedEntryHook>();
    // Being blocked is not final here, unlike in CanUse: the hook first filters the ids, and a
    // blocked entry may still pass both tests below. CanUse reads the unfiltered list, so an entry
    // that can be selected may still be refused on use.
    if (Contains(blocked.FilterIds(user->BlockedIds()), secondId)) {
        const EffectSetRecord* gate = RecordLookup::Find<EffectSetRecord>(gateId);
        // A gate id without an effect set does not refuse by itself; the decision then falls to
        // IsStillBlocked.
        if (gate != nullptr && gate->GetInt(1) == kRefusingGateKind)
            return false;
        if (blocked.IsStillBlocked(secondId))
            return false;
    }
    if (user->UsesEquipmentLinks() && !IsLinkedToCommand(commandSet, command))
        return false;
    // The usable flag in int 28 is not part of this answer; only CanUse looks at it.
    return ignoreCost || CanPayCost(*user, &command);
}

bool MenuCommandRules::CanUseOwnedEntry(const MenuCommandUser* user, const MasterRecord* commandSet,
                                        const IdPairRecord* entry) {
    if (entry == nullptr || entry->GetFirst() == nullptr || user == nullptr)
        return false;
    const std::int32_t secondId = SecondIdOf(*entry);
    // CanUse looks the same id up in the same list again, so this test changes no result and only
    // answers sooner.
    if (Contains(user->BlockedIds(), secondId))
        return false;
    return CanUse(*user, commandSet, entry->GetFirst(), secondId);
}

bool MenuCommandRules::IsColumnSet(const MasterRecord* record, int column) {
    constexpr int kFirstColumn = 1;
    constexpr int kLastColumn = 22;
    if (record == nullptr || column < kFirstColumn || column > kLastColumn)
        return false;
    // Only the exact value 1 counts as set; a column holding 2 gives false.
    return record->GetInt(column) == 1;
}

bool MenuCommandRules::HasEntryWithSecondId(const OwnedCharacter* owner, std::int32_t id) {
    if (owner == nullptr)
        return false;
    const OwnedCharacter::PairList& entries = owner->Pairs();
    return std::any_of(entries.begin(), entries.end(), [id](const EntryPtr& entry) {
        return entry != nullptr && entry->GetSecond() != nullptr && entry->GetSecond()->GetId() == id;
    });
}

void MenuCommandRules::MergeQueryResults(OwnedCharacter& character, const MenuCommandUser& view) {
    constexpr int kListedColumn = 3;
    const auto firstIdOf = [](const EntryPtr& entry) {
        return entry != nullptr && entry->GetFirst() != nullptr ? entry->GetFirst()->GetId() : 0;
    };
    const auto secondIdOf = [](const EntryPtr& entry) {
        return entry != nullptr && entry->GetSecond() != nullptr ? entry->GetSecond()->GetId() : 0;
    };
    // A reference to the character's own table, so every change below takes effect on the
    // character at once.
    OwnedCharacter::PairGroupTable& lists = character.PairGroups();
    for (const MasterRecord* set : character.LinkedRecords()) {
        if (set == nullptr)
            continue;
        OwnedCharacter::PairList found = view.QueryEntries(set, character.Pairs());
        std::erase_if(found, [](const EntryPtr& entry) {
            return entry == nullptr || entry->GetFirst() == nullptr ||
                   entry->GetFirst()->GetInt(kListedColumn) == 0;
        });
        // A query that finds nothing neither creates an empty list nor shortens a kept one.
        if (found.empty())
            continue;
        const auto kept = lists.find(set);
        if (kept == lists.end()) {
            // `found` is moved from here, so the loop must go on to the next set without reading
            // it again.
            lists.emplace(set, std::move(found));
            continue;
        }
        OwnedCharacter::PairList& stored = kept->second;
        for (const EntryPtr& entry : found) {
            // Replacement matches on the first record's id and changes only the first such place,
            // so the order of the kept list survives. Entries without a match are not added in
            // this pass.
            const auto same = std::find_if(stored.begin(), stored.end(), [&](const EntryPtr& place) {
                return place != nullptr && firstIdOf(place) == firstIdOf(entry);
            });
            if (same != stored.end())
                *same = entry;
        }
        // The lengths are compared once, before anything is appended. Three kept against three
        // found adds nothing, even if a found entry is new; two kept against three found lets
        // every new entry in, so the list can end up longer than the query.
        if (stored.size() >= found.size())
            continue;
        for (const EntryPtr& entry : found) {
            // This pass compares second record ids, not first ones. Entries without a second
            // record all count as id 0, so at most one of them is appended.
            const bool listed = std::any_of(stored.begin(), stored.end(), [&](const EntryPtr& place) {
                return place != nullptr && secondIdOf(place) == secondIdOf(entry);
            });
            if (!listed)
                stored.push_back(entry);
        }
    }
}

MenuCommandRules::IdList MenuCommandRules::GetItemIdList(const OwnedItem* item, std::int32_t listKind) {
    constexpr std::int32_t kIdListItemKind = 2;
    if (item == nullptr || item->GetKind() != kIdListItemKind)
        return {};
    // A detail record that is null gives an empty list through GetRecordIdList's own test.
    return GetRecordIdList(item->GetKindTwoDetail(), listKind);
}

MenuCommandRules::IdList MenuCommandRules::GetRecordIdList(const MasterRecord* record,
                                                           std::int32_t listKind) {
    constexpr int kMemberSetColumn = 22;
    constexpr int kPairColumn = 23;
    if (record == nullptr)
        return {};
    switch (listKind) {
        case 0:
            return RecordGroups::GetMemberIds(record->GetInt(kMemberSetColumn));
        case 1:
            return RecordGroups::CollectPairIdsA(record->GetInt(kPairColumn));
        default:
            return {};
    }
}

void MenuCommandRules::SetEquipmentIdList(PartyMemberStatus& status, IdList ids, std::int32_t listKind) {
    // The setters' letters run one ahead of the kinds: kind 0 goes to list B, kind 1 to list C.
    // For other kinds the ids, taken by value, are simply dropped.
    if (listKind == 0)
        status.GetRefreshBonusSet().SetListBPart(std::move(ids));
    else if (listKind == 1)
        status.GetRefreshBonusSet().SetListCPart(std::move(ids));
}

}  // namespace game
