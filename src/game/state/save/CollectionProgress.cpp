/*
 * Builds a collection list by joining three tables and marking each group with the player's
 * counters and flags, then works out a completion percentage from it. The tables are reached
 * through function objects, so the same joining code runs on the game's master data or on any
 * other source given to it. Records are passed as plain pointers into those tables, so the entries
 * are usable only while the tables keep their records.
 */
#include "game/state/save/CollectionProgress.h"

#include <map>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/EnemyListEntryRecord.h"
#include "game/data/master/EnemyListGroupRecord.h"
#include "game/data/master/EnemyRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/save/SystemRecord.h"
#include "game/system/messages/MessageTable.h"

namespace game {

CollectionProgress::Tables CollectionProgress::MasterTables() {
    Tables tables;
    tables.grouped = [] { return RecordLookup::Rows<EnemyListGroupRecord>(); };
    tables.first = [](std::int32_t id) -> const MasterRecord* {
        return RecordLookup::Find<EnemyListEntryRecord>(id);
    };
    tables.second = [](std::int32_t id) -> const MasterRecord* {
        return RecordLookup::Find<EnemyRecord>(id);
    };
    // Before the message table exists the key itself serves as the text, so entries can still be
    // built.
    tables.text = [](const std::string& key) {
        return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key) : key;
    };
    return tables;
}

// The tables are made on the first call and made anew on a static reset, which also drops any
// replacement put in through the returned reference.
CollectionProgress::Tables& CollectionProgress::GameTables() {
    static Tables tables = MasterTables();
    ENG_REGISTER_STATIC_RESET([] { tables = MasterTables(); });
    return tables;
}

std::vector<CollectionEntry> CollectionProgress::BuildEntries() {
    return BuildEntries(GameTables(), SystemDataStore::Instance().GetRecord());
}

std::vector<CollectionEntry> CollectionProgress::BuildEntries(const Tables& tables,
                                                              const SystemRecord& data) {
    std::vector<CollectionEntry> entries;
    if (!tables.grouped)
        return entries;
    // Groups in the order their keys first appear, each keeping its records in table order.
    std::vector<std::int32_t> order;
    // The map alone would give the groups sorted by key, so the order is kept apart. Rows with
    // keys 5, 3, 5 give the order 5, 3, and group 5 holds the first and third rows.
    std::map<std::int32_t, std::vector<const MasterRecord*>> groups;
    for (const MasterRecord* record : tables.grouped()) {
        if (record == nullptr)
            continue;
        const std::int32_t key = record->GetInt(1);
        auto [it, added] = groups.try_emplace(key);
        if (added)
            order.push_back(key);
        it->second.push_back(record);
    }
    for (std::int32_t key : order)
        entries.push_back(BuildEntry(key, groups[key], tables, data));
    return entries;
}

// The two record lists run in step, one element per member. A missing second record is stored as
// null to keep the positions matched, so readers must test for it.
CollectionEntry CollectionProgress::BuildEntry(std::int32_t key,
                                               const std::vector<const MasterRecord*>& members,
                                               const Tables& tables, const SystemRecord& data) {
    CollectionEntry entry;
    entry.key = key;
    for (const MasterRecord* member : members) {
        const std::int32_t firstId = member->GetInt(2);
        const MasterRecord* first = tables.first ? tables.first(firstId) : nullptr;
        if (first == nullptr)
            throw eng::NullReferenceException("CollectionProgress: the member of group " +
                                              std::to_string(key) + " names the missing record " +
                                              std::to_string(firstId));
        entry.firstRecords.push_back(first);
        entry.secondRecords.push_back(tables.second ? tables.second(first->GetInt(1)) : nullptr);
    }
    // The first member alone decides the id, the name and the flag of the whole group. Without a
    // second record the id falls back to 0 and the name key to an empty string.
    const MasterRecord* collected = entry.secondRecords.empty() ? nullptr : entry.secondRecords.front();
    const std::int32_t id = collected != nullptr ? collected->GetInt(0) : 0;
    const auto counter = data.counters.find(id);
    // Having a counter is what counts as obtained, so a counter that stands at 0 still gives an
    // obtained entry with count 0.
    entry.obtained = counter != data.counters.end();
    entry.count = entry.obtained ? counter->second : 0;
    const MasterRecord* first = entry.firstRecords.empty() ? nullptr : entry.firstRecords.front();
    const std::int32_t flag = first != nullptr ? first->GetInt(3) : 0;
    // Flag 0 means no condition and reads as set. A negative number or one past the end reads as
    // not set: with 8 flags, 7 is looked up and 8 is not.
    entry.flagSet = flag == 0 || (flag > 0 && static_cast<std::size_t>(flag) < data.flags.size() &&
                                  data.flags[static_cast<std::size_t>(flag)]);
    const std::string nameKey = collected != nullptr ? collected->GetString(0) : std::string();
    entry.name = tables.text ? tables.text(nameKey) : nameKey;
    return entry;
}

std::int32_t CollectionProgress::GetCompletionPercent(const std::vector<CollectionEntry>& entries) {
    std::size_t got = 0;
    for (const CollectionEntry& entry : entries)
        if (entry.obtained)
            ++got;
    // This also covers an empty list, so the division below has no zero divisor. With 2 of 3
    // obtained the result is 66.
    if (got == 0)
        return 0;
    return static_cast<std::int32_t>(static_cast<double>(got) / static_cast<double>(entries.size()) * 100.0);
}

}  // namespace game
