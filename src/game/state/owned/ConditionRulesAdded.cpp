// The condition rules' answer to a condition just added to a holder, and a party member's granted list.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "engine/core/Debug.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

using AddedConditionList = ConditionRules::ConditionList;

// In any other variant both granted-condition tests below are false, so ApplyRemovals leaves the
// granted list alone.
constexpr std::int32_t kAddedConditionVariant = 6;
// The condition record that clears granted conditions whatever its condition id.
constexpr std::int32_t kAddedClearingRecordId = 5;
constexpr int kAddedLinkKindColumn = 3;
constexpr int kAddedLinkTargetColumn = 4;

// The record the id names. A caller hands the id of a record it has just appended, so a miss is a data
// fault: it is logged and the caller changes nothing.
const ConditionRecord* AddedRecord(std::int32_t recordId) {
    const RecordDictionary<ConditionRecord>* table =
        MasterData::HasInstance() ? MasterData::Instance()->GetAll<ConditionRecord>() : nullptr;
    const ConditionRecord* record = table == nullptr ? nullptr : table->Find(recordId);
    if (record == nullptr)
        eng::Debug::LogWarningFormat("No condition record has id {}; the condition list is left as it is",
                                     recordId);
    return record;
}

// Counts by record id, while the removal helpers compare pointers. Loops that pair the two rely on
// list entries being the master table's own objects, one for each id.
std::size_t CountWithId(const AddedConditionList& list, std::int32_t id) {
    return static_cast<std::size_t>(std::count_if(
        list.begin(), list.end(),
        [id](const ConditionRecord* entry) { return entry != nullptr && entry->GetId() == id; }));
}

// Takes the first match. The result tells whether something left, which lets CancelOpposed repeat
// the call until no copy remains.
bool RemoveOne(AddedConditionList& list, const ConditionRecord* record) {
    const auto it = std::find(list.begin(), list.end(), record);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

// The copies of the new record leave from the back: the one just appended goes, the held ones keep their
// places (and their behaviours their order).
void RemoveLast(AddedConditionList& list, const ConditionRecord* record) {
    const auto it = std::find(list.rbegin(), list.rend(), record);
    // The base of a reverse iterator lies one past its element, so the step forward is needed to
    // hit the element itself. In {A, B, A} the match is index 2 and its base is 3; after the step
    // the base is 2, and {A, B} remains.
    if (it != list.rend())
        list.erase(std::next(it).base());
}

bool Holds(const AddedConditionList& list, const ConditionRecord* record) {
    return std::find(list.begin(), list.end(), record) != list.end();
}

// Uses find, not indexing, so that asking for an unknown group does not add it to the table. The
// static empty list gives the returned reference something that outlives the call.
const AddedConditionList& TargetsOf(const ConditionRules::TargetTable& table, std::int32_t group) {
    static const AddedConditionList none;
    const auto it = table.find(group);
    return it == table.end() ? none : it->second;
}

// Searches the list filled at start-up, not the master table, so it finds nothing until
// FillConditionLists has run.
const ConditionRecord* FirstWithId(std::int32_t id) {
    const AddedConditionList& all = ConditionRules::GetAllConditions();
    const auto it = std::find_if(all.begin(), all.end(), [id](const ConditionRecord* entry) {
        return entry != nullptr && entry->GetId() == id;
    });
    return it == all.end() ? nullptr : *it;
}

bool InIdSet(const ConditionRules::IdList& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Null for a null holder or one that is not a party member's. Otherwise it points at the member's
// live list, so edits through it take effect directly.
AddedConditionList* GrantedListOf(CharacterParameter* holder) {
    auto* member = dynamic_cast<PartyMemberStatus*>(holder);
    return member == nullptr ? nullptr : &member->GetRefreshBonusSet().GrantedRecords();
}

}  // namespace

// Expects the record to be in the holder's list already. The order matters: take {A, B, A} with
// the last A new, not stacking, and cancelling against B. Cancelling first leaves {A}; dropping
// extra copies first would leave {A, B}, and cancelling would then empty the list. The last two
// steps also run after a cancellation, so the record's links still remove their targets.
void ConditionRules::ResolveAddedCondition(CharacterParameter& holder, std::int32_t recordId) {
    if (AddedRecord(recordId) == nullptr)
        return;
    if (RemoveIfBlocked(holder, recordId))
        return;
    CancelOpposed(holder, recordId);
    RemoveExtraCopies(holder, recordId);
    ApplyRemovals(holder, recordId);
}

bool ConditionRules::RemoveIfBlocked(CharacterParameter& holder, std::int32_t recordId) {
    const ConditionRecord* added = AddedRecord(recordId);
    if (added == nullptr)
        return false;
    // A copy: the list below changes while the held set is walked.
    AddedConditionList held;
    // The holder's own list already contains the new record, so a record whose group blocks itself
    // is removed too.
    if (const AddedConditionList* granted = GrantedListOf(&holder)) {
        held = *granted;
        held.insert(held.end(), holder.Conditions().begin(), holder.Conditions().end());
    } else {
        held = holder.GetConditions();
    }
    AddedConditionList& conditions = holder.Conditions();
    const TargetTable& blocks = GetBlockTargetsByGroup();
    bool removed = false;
    for (const ConditionRecord* condition : held) {
        if (condition == nullptr || !Holds(TargetsOf(blocks, condition->GetConditionGroup()), added))
            continue;
        // The count is taken afresh for each blocker. With two copies and two blockers, the first
        // removes both and the second finds 0, yet the answer stays true.
        for (std::size_t n = CountWithId(conditions, added->GetId()); n > 0; --n)
            RemoveLast(conditions, added);
        removed = true;
    }
    return removed;
}

// Takes one entry of the new record out of a copy of the list, so that the entry just added is not
// mistaken for its own opponent. An older copy of it stays and can match if the group names the
// record itself.
bool ConditionRules::IsCancelledByPresent(CharacterParameter& holder, std::int32_t recordId) {
    const ConditionRecord* added = AddedRecord(recordId);
    if (added == nullptr)
        return false;
    AddedConditionList others = holder.Conditions();
    RemoveOne(others, added);
    const AddedConditionList& targets = TargetsOf(GetCancelTargetsByGroup(), added->GetConditionGroup());
    return std::any_of(targets.begin(), targets.end(),
                       [&others](const ConditionRecord* target) { return Holds(others, target); });
}

void ConditionRules::CancelOpposed(CharacterParameter& holder, std::int32_t recordId) {
    if (!IsCancelledByPresent(holder, recordId))
        return;
    // Not null here: the test above is false for an id without a record.
    const ConditionRecord* added = AddedRecord(recordId);
    AddedConditionList& conditions = holder.Conditions();
    // Just one entry of the new record goes, so older copies stay, whereas the loop below clears
    // every copy of each target. The targets come from the shared table, so erasing from the
    // holder's list does not disturb the walk.
    RemoveLast(conditions, added);
    for (const ConditionRecord* target : TargetsOf(GetCancelTargetsByGroup(), added->GetConditionGroup()))
        while (RemoveOne(conditions, target)) {
        }
}

// The flag marks a record that stacks, and its copies are left alone. Otherwise three copies mean
// two passes, for n = 3 and n = 2, and the earliest entry stays.
void ConditionRules::RemoveExtraCopies(CharacterParameter& holder, std::int32_t recordId) {
    const ConditionRecord* added = AddedRecord(recordId);
    if (added == nullptr || added->IsFlag4Set())
        return;
    AddedConditionList& conditions = holder.Conditions();
    for (std::size_t n = CountWithId(conditions, added->GetId()); n > 1; --n)
        RemoveLast(conditions, added);
}

// Names what the links would remove from the whole set of conditions, held or not; the caller
// matches that against what is held. The given list serves just to count the record's own entries
// for a link of kind 3.
ConditionRules::ConditionList ConditionRules::GetRemovedConditions(const ConditionRecord& record,
                                                                   const ConditionList& list) {
    ConditionList result;
    ConditionList keepOnly;
    const LinkTable& links = GetLinksByGroup();
    const auto group = links.find(record.GetConditionGroup());
    if (group != links.end())
        for (const ConditionLinkRecord* link : group->second) {
            if (link == nullptr)
                continue;
            const std::int32_t targetId = link->GetInt(kAddedLinkTargetColumn);
            switch (link->GetInt(kAddedLinkKindColumn)) {
                // Every known record is added and one occurrence of the record itself is taken
                // back out, so the new condition survives its own link.
                case kRemovesEveryOther:
                    result.insert(result.end(), GetAllConditions().begin(), GetAllConditions().end());
                    RemoveOne(result, &record);
                    break;
                case kRemovesTarget:
                    // A record that removes itself leaves its only entry alone.
                    if (targetId == record.GetId() && CountWithId(list, targetId) == 1)
                        break;
                    if (const ConditionRecord* target = FirstWithId(targetId))
                        result.push_back(target);
                    break;
                // Collected first and applied after the loop, because the links of kind 5 act
                // together. If they were applied one by one, each would remove the targets of the
                // others.
                case kKeepsOnlyTarget:
                    if (const ConditionRecord* target = FirstWithId(targetId))
                        keepOnly.push_back(target);
                    break;
                default:
                    break;
            }
        }
    // With records A, B, C and D, and A keeping B and C, the result is D. Only one occurrence of
    // each kept record is taken out, so one that another link has also named stays in the result.
    if (!keepOnly.empty()) {
        result.insert(result.end(), GetAllConditions().begin(), GetAllConditions().end());
        RemoveOne(result, &record);
        for (const ConditionRecord* kept : keepOnly)
            RemoveOne(result, kept);
    }
    return result;
}

// Takes the first record in table order when several share the condition id. The ids are not made
// unique: a record named by two links appears twice.
ConditionRules::IdList ConditionRules::GetRemovedConditionIds(std::int32_t conditionId,
                                                              const ConditionList& list) {
    const ConditionList& all = GetAllConditions();
    const auto first = std::find_if(all.begin(), all.end(), [conditionId](const ConditionRecord* entry) {
        return entry != nullptr && entry->GetConditionId() == conditionId;
    });
    IdList ids;
    if (first == all.end())
        return ids;
    for (const ConditionRecord* removed : GetRemovedConditions(**first, list))
        ids.push_back(removed->GetConditionId());
    return ids;
}

// The records to remove are worked out before the first erasure, so the count behind the kind 3
// exception reflects the list as it was on entry.
void ConditionRules::ApplyRemovals(CharacterParameter& holder, std::int32_t recordId) {
    const ConditionRecord* added = AddedRecord(recordId);
    if (added == nullptr)
        return;
    AddedConditionList& conditions = holder.Conditions();
    for (const ConditionRecord* removed : GetRemovedConditions(*added, conditions)) {
        // A record found in the holder's own list leaves it with all its copies, and the granted
        // list is then not touched for that record.
        if (const std::size_t n = CountWithId(conditions, removed->GetId()); n > 0) {
            for (std::size_t i = 0; i < n; ++i)
                RemoveOne(conditions, removed);
            continue;
        }
        // Both tests must pass, and they look at different records: the new one must be able to
        // clear granted conditions, and the one being removed must be open to clearing.
        if (!ClearsGrantedConditions(*added) || !IsGrantedClearable(*removed))
            continue;
        // The own list holds no copy at this point, so what is counted comes from outside it. One
        // granted entry is dropped for each; for a holder that is not a party member's the call
        // does nothing.
        for (std::size_t m = CountWithId(holder.GetConditions(), removed->GetId()); m > 0; --m)
            RemoveGrantedCondition(&holder, removed);
    }
}

// The variant is tested first, so the id set is not fetched in other variants. The clearing id is
// compared with the record's id, the set with its condition id.
bool ConditionRules::ClearsGrantedConditions(const ConditionRecord& record) {
    return ConfigManager::GetVariantId() == kAddedConditionVariant &&
           (record.GetId() == kAddedClearingRecordId || InIdSet(GetIdSetB(), record.GetConditionId()));
}

bool ConditionRules::IsGrantedClearable(const ConditionRecord& record) {
    return ConfigManager::GetVariantId() == kAddedConditionVariant &&
           InIdSet(GetIdSetA(), record.GetConditionId());
}

// Appends without looking for an existing entry, so granting a record twice gives two entries and
// takes two single removals to undo. The blocking and cancelling steps are not run.
void ConditionRules::AddGrantedCondition(CharacterParameter* holder, const ConditionRecord* record) {
    if (AddedConditionList* granted = GrantedListOf(holder); granted != nullptr && record != nullptr)
        granted->push_back(record);
}

// Matches the pointer and takes the first occurrence: of two entries for the same record, one
// remains.
void ConditionRules::RemoveGrantedCondition(CharacterParameter* holder, const ConditionRecord* record) {
    if (AddedConditionList* granted = GrantedListOf(holder); granted != nullptr && record != nullptr)
        RemoveOne(*granted, record);
}

void ConditionRules::RemoveGrantedConditionAll(CharacterParameter* holder, const ConditionRecord* record) {
    AddedConditionList* granted = GrantedListOf(holder);
    if (granted == nullptr || record == nullptr)
        return;
    const std::int32_t id = record->GetId();
    // Matches by record id, so all copies go in one pass and the remaining entries keep their
    // order.
    std::erase_if(*granted,
                  [id](const ConditionRecord* entry) { return entry != nullptr && entry->GetId() == id; });
}

}  // namespace game
