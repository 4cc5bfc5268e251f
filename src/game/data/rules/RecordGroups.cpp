/*
 * Groups master records by int column 1 and answers which ids, id-to-value maps or rows belong to
 * a key. The state is one Groups struct behind State(). ResetGroups and the Fill methods prepare
 * its ordered maps, and the matching getters read empty until their fill has run. GetLinkedIds,
 * GetLinkedConditions and GetConditionGroupIds fill the unordered maps per key on first request,
 * and the remaining answers scan their table through RowsOf.
 */
#include "game/data/rules/RecordGroups.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordGrouping.h"
#include "game/data/master/RecordLookup.h"

namespace game {

namespace {

// The ordered maps are emptied by ResetGroups and filled by the Fill methods. The unordered ones
// grow by one entry per key asked for, and ResetGroups leaves them alone, so their ids stay until
// the static reset replaces the whole struct.
struct Groups {
    std::map<std::int32_t, RecordGroups::IdList> memberIdsBySet;
    std::map<std::int32_t, RecordGroups::IdTable> memberKindsBySet;
    std::map<std::int32_t, RecordGroups::IdTable> conditionValuesByOwner;
    std::map<std::int32_t, RecordGroups::IdList> pairIdsA;
    std::map<std::int32_t, RecordGroups::IdList> pairIdsB;
    // Ids only: records are looked up in the master data loaded at the time of asking.
    std::unordered_map<std::int32_t, RecordGroups::IdList> linkedIdsByOwner;
    // Already in condition-table order, so GetLinkedConditions only has to look each id up again.
    std::unordered_map<std::int32_t, RecordGroups::IdList> linkedConditionIdsByOwner;
    std::unordered_map<std::int32_t, RecordGroups::IdList> conditionIdsByGroup;
};

Groups& State() {
    static Groups groups;
    // The reset assigns into the same object, so a reference from State() stays valid, but
    // iterators and references to entries inside the maps do not.
    ENG_REGISTER_STATIC_RESET([] { groups = Groups{}; });
    return groups;
}

// The generic grouping by int column 1: one dictionary entry per key of the table, made empty before the
// action puts the record into it.
template <class C, class Value, class Action>
std::size_t Group(std::map<std::int32_t, Value>& dictionary, Action&& action) {
    // The action reaches its entry through at(), which throws on a missing key, so it relies on
    // the entry being created before the record is handed over.
    RecordGrouping::GroupByKey<C, Value>(
        dictionary, {}, [](const C& record) { return record.GetInt(1); }, [] { return Value{}; },
        [&dictionary, &action](std::int32_t key, const C& record) { action(dictionary.at(key), record); });
    return dictionary.size();
}

// The table's records whose int column 1 is the key, in table order.
template <class C>
std::vector<const C*> RowsOf(std::int32_t key) {
    // Each call walks the whole table. The pointers are borrowed from the master data and should
    // not be kept across a reload.
    std::vector<const C*> rows;
    for (const C* record : RecordLookup::Records<C>())
        if (record->GetInt(1) == key)
            rows.push_back(record);
    return rows;
}

template <class Value>
Value StoredOrEmpty(const std::map<std::int32_t, Value>& dictionary, std::int32_t key) {
    // Searching with find adds nothing for an unknown key, so questions never change the key
    // counts that the fills report. The caller can't tell an unknown key from one whose stored
    // value is empty.
    const auto it = dictionary.find(key);
    return it == dictionary.end() ? Value{} : it->second;
}

// The ids (int column 2) of the key's rows, in table order.
template <class C>
RecordGroups::IdList Collect(std::int32_t key) {
    RecordGroups::IdList ids;
    for (const C* record : RowsOf<C>(key))
        ids.push_back(record->GetInt(2));
    return ids;
}

}  // namespace

void RecordGroups::ResetGroups() {
    Groups& groups = State();
    groups.memberIdsBySet.clear();
    groups.pairIdsB.clear();
    groups.memberKindsBySet.clear();
    groups.conditionValuesByOwner.clear();
    groups.pairIdsA.clear();
}

std::size_t RecordGroups::FillMemberIds() {
    // The set gets its entry whatever the kind, and the filter decides only about the id. Rows
    // (set 7, member 10, kind 0), (7, 11, 3) and (7, 12, 5) give 7 the list {10, 12}; with the
    // middle row alone, 7 would still count as a key, with an empty list.
    return Group<SetMemberRecord>(State().memberIdsBySet, [](IdList& ids, const SetMemberRecord& record) {
        const std::int32_t kind = record.GetInt(3);
        if (kind == kListedKindA || kind == kListedKindB)
            ids.push_back(record.GetInt(2));
    });
}

std::size_t RecordGroups::FillPairIdsB() {
    return Group<IdPairRecordB>(
        State().pairIdsB, [](IdList& ids, const IdPairRecordB& record) { ids.push_back(record.GetInt(2)); });
}

std::size_t RecordGroups::FillMemberKinds() {
    // Takes members of every kind, unlike FillMemberIds, so a member missing from GetMemberIds can
    // still have its kind here.
    return Group<SetMemberRecord>(State().memberKindsBySet,
                                  [](IdTable& kinds, const SetMemberRecord& record) {
                                      kinds.try_emplace(record.GetInt(2), record.GetInt(3));
                                  });
}

std::size_t RecordGroups::FillConditionValues() {
    return Group<OwnerConditionRecord>(
        State().conditionValuesByOwner, [](IdTable& values, const OwnerConditionRecord& record) {
            const std::int32_t condition = record.GetInt(2);
            // try_emplace leaves an existing entry untouched and says so in second. Rows (owner 4,
            // condition 9, value 20) and then (4, 9, 35) keep 20 and log once. Only the condition
            // id is compared, so a repeat with the same value is logged too.
            if (!values.try_emplace(condition, record.GetInt(3)).second)
                eng::Debug::Log(
                    fmt::format("Record groups: condition {} is listed twice for owner {}; the "
                                "first value stays",
                                condition, record.GetInt(1)));
        });
}

std::size_t RecordGroups::FillPairIdsA() {
    return Group<IdPairRecordA>(
        State().pairIdsA, [](IdList& ids, const IdPairRecordA& record) { ids.push_back(record.GetInt(2)); });
}

RecordGroups::IdList RecordGroups::GetMemberIds(std::int32_t setId) {
    return StoredOrEmpty(State().memberIdsBySet, setId);
}

RecordGroups::IdTable RecordGroups::GetMemberKinds(std::int32_t setId) {
    return StoredOrEmpty(State().memberKindsBySet, setId);
}

RecordGroups::IdTable RecordGroups::GetConditionValues(std::int32_t ownerId) {
    return StoredOrEmpty(State().conditionValuesByOwner, ownerId);
}

RecordGroups::IdList RecordGroups::GetPairIdsA(std::int32_t key) {
    return StoredOrEmpty(State().pairIdsA, key);
}

RecordGroups::IdList RecordGroups::GetPairIdsB(std::int32_t key) {
    return StoredOrEmpty(State().pairIdsB, key);
}

RecordGroups::IdList RecordGroups::GetLinkedIds(std::int32_t ownerId) {
    auto& cache = State().linkedIdsByOwner;
    if (const auto it = cache.find(ownerId); it != cache.end())
        return it->second;
    // Before the table has loaded the answer is not kept, so an early question leaves no empty entry behind.
    if (RecordLookup::All<OwnerConditionRecord>() == nullptr)
        return {};
    // From here the table is loaded, so an owner without rows gets an empty list that is cached
    // like any other, and later calls skip the scan.
    IdList ids;
    for (const OwnerConditionRecord* record : GetOwnerConditionRecords(ownerId))
        ids.push_back(record->GetInt(2));
    return cache.emplace(ownerId, std::move(ids)).first->second;
}

RecordGroups::ConditionList RecordGroups::GetLinkedConditions(std::int32_t ownerId) {
    const RecordDictionary<ConditionRecord>* conditions = RecordLookup::All<ConditionRecord>();
    if (conditions == nullptr)
        return {};
    auto& cache = State().linkedConditionIdsByOwner;
    auto it = cache.find(ownerId);
    if (it == cache.end()) {
        // GetLinkedIds may insert into its own cache while this runs. That is a different map, so
        // the cache reference used here is not disturbed.
        const IdList linked = GetLinkedIds(ownerId);
        IdList ids;
        // The outer loop runs over the condition table, which sets the order and drops repeats of
        // the link rows. Linked ids {30, 10, 30} against a table ordered 10, 20, 30 give {10, 30};
        // a linked id without a condition record is left out.
        for (const ConditionRecord& record : *conditions)
            if (std::find(linked.begin(), linked.end(), record.GetId()) != linked.end())
                ids.push_back(record.GetId());
        it = cache.emplace(ownerId, std::move(ids)).first;
    }
    ConditionList records;
    // The cached ids may come from an earlier load, so each is looked up in the current table. One
    // that is no longer there is skipped, and the result holds no null pointers.
    for (std::int32_t id : it->second)
        if (const ConditionRecord* record = conditions->Find(id))
            records.push_back(record);
    return records;
}

std::vector<const RecordGroups::OwnerConditionRecord*> RecordGroups::GetOwnerConditionRecords(
    std::int32_t ownerId) {
    return RowsOf<OwnerConditionRecord>(ownerId);
}

// Reads the same table as GetPairIdsA, but directly, so it does not depend on FillPairIdsA having
// run and sees the rows loaded now.
RecordGroups::IdList RecordGroups::CollectPairIdsA(std::int32_t key) {
    return Collect<IdPairRecordA>(key);
}

RecordGroups::IdList RecordGroups::CollectPairIdsC(std::int32_t key) {
    return Collect<IdPairRecordC>(key);
}

RecordGroups::IdList RecordGroups::CollectPairIdsD(std::int32_t key) {
    if (key == 0)
        return {};
    return Collect<IdPairRecordD>(key);
}

std::vector<const RecordGroups::ConditionGroupRecord*> RecordGroups::GetConditionGroupRows(
    std::int32_t group) {
    return RowsOf<ConditionGroupRecord>(group);
}

RecordGroups::IdList RecordGroups::GetConditionGroupIds(std::int32_t group) {
    auto& cache = State().conditionIdsByGroup;
    if (const auto it = cache.find(group); it != cache.end())
        return it->second;
    // As in GetLinkedIds, an answer given before the table exists is not cached. Once it has
    // loaded, a group without rows is cached as an empty list.
    if (RecordLookup::All<ConditionGroupRecord>() == nullptr)
        return {};
    return cache.emplace(group, Collect<ConditionGroupRecord>(group)).first->second;
}

std::vector<const RecordGroups::ComboCommandRecord*> RecordGroups::GetComboCommandRows(
    std::int32_t combination) {
    return RowsOf<ComboCommandRecord>(combination);
}

}  // namespace game
