#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/state/save/CollectionEntry.h"

namespace game {

class MasterRecord;
struct SystemRecord;

// Turns the grouped table of a collection into its entries, one per group key in the order the keys first
// appear, each told obtained from the system data kept apart from the save slots (its counters and flags).
// The tables are given by role: every record of the grouped table (int 1 group key, int 2 id in the first
// linked table), the first linked table by id (int 1 id in the second linked table, int 3 flag number, 0 for
// none) and the second linked table by id (int 0 its id, the key of the counters; string 0 its name's message
// key). Main thread only.
class CollectionProgress {
public:
    struct Tables {
        std::function<std::vector<const MasterRecord*>()> grouped;
        std::function<const MasterRecord*(std::int32_t id)> first;
        std::function<const MasterRecord*(std::int32_t id)> second;
        // The text of a message key (the message tables' in the game).
        std::function<std::string(const std::string& key)> text;
    };

    // The foes' collection over the master tables (our reading; no data names them): the enemy list's group
    // rows (enemy_list_group), its entries (enemy_list_entry: int 1 the enemy, int 3 the condition flag) and
    // the enemies, whose ids are the keys a won battle counts its defeated foes under. Without master data,
    // or before those tables loaded, there are no entries.
    static Tables MasterTables();
    // The running game's collection tables (MasterTables, which a test may replace).
    static Tables& GameTables();

    // Over the game's tables and the system data store's record.
    static std::vector<CollectionEntry> BuildEntries();
    static std::vector<CollectionEntry> BuildEntries(const Tables& tables, const SystemRecord& data);
    // A member whose first-linked record is missing is a NullReferenceException naming its id.
    static CollectionEntry BuildEntry(std::int32_t key, const std::vector<const MasterRecord*>& members,
                                      const Tables& tables, const SystemRecord& data);
    // The obtained share of the entries in whole percent, truncated; 0 for none obtained or no entries.
    static std::int32_t GetCompletionPercent(const std::vector<CollectionEntry>& entries);
};

}  // namespace game
