#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace game {

// What the achievement checks read of the game state, which lives above the tracker: the running game
// installs the party's reader (AchievementTracker::SetStateSource); tests give their own. Every answer is
// built afresh on each call.
class AchievementStateSource {
public:
    // What the checks read of one owned character.
    struct Character {
        std::int32_t characterId = 0;
        std::int32_t linkedValue = 0;
        // (ability id, learn value) of each learn entry, in order.
        std::vector<std::pair<std::int32_t, std::int32_t>> learnEntries;
        // (job id, counter) of each job entry, in order.
        std::vector<std::pair<std::int32_t, std::int32_t>> jobEntries;
        // The character's counter map.
        std::map<std::int32_t, std::int32_t> counters;
    };
    // A row of the mark table: its int 6 (the mark's index) and int 7 (1: the row counts).
    struct MarkRow {
        std::int32_t markIndex = 0;
        std::int32_t counted = 0;
    };
    // A row of the kind-20 table: its id and int 3.
    struct KindRow {
        std::int32_t id = 0;
        std::int32_t column3 = 0;
    };

    // The threshold constants of kinds 10, 11, 13 and 14.
    static constexpr std::int32_t kThresholdKinds[] = {10, 11, 13, 14};

    virtual ~AchievementStateSource() = default;

    // The 1024 script flags, entry i the flag of kind i / 256, index i % 256.
    virtual std::vector<bool> FlagBlock() const = 0;
    // The available characters, or all of them.
    virtual std::vector<Character> Characters(bool includeInactive) const = 0;
    // The user data's kind-9 and kind-6 registered ids, its known ability ids and the master ids of its first
    // item list.
    virtual std::vector<std::int32_t> IntListA() const = 0;
    virtual std::vector<std::int32_t> IntListB() const = 0;
    virtual std::vector<std::int32_t> KnownAbilityIds() const = 0;
    virtual std::vector<std::int32_t> OwnedItemIds() const = 0;
    virtual std::int32_t MoneyEarnedTotal() const = 0;
    // The threshold constant of kind 10, 11, 13 or 14; 0 when absent.
    virtual std::int32_t Threshold(std::int32_t kind) const = 0;
    // A value resolved from master data (group, amount, curve).
    virtual std::int32_t ResolveValue(std::int32_t group, std::int32_t amount, std::int32_t curve) const = 0;
    // The field's flag tallies: two counts of master rows whose script flag is set, and whether every id's
    // is.
    virtual std::int32_t CountFlagsA() const = 0;
    virtual std::int32_t CountFlagsB() const = 0;
    virtual bool AllFlagged(const std::vector<std::int32_t>& ids) const = 0;
    // How many collection groups have their first flag set.
    virtual std::int32_t CountFlaggedGroups() const = 0;
    virtual std::vector<MarkRow> MarkRows() const = 0;
    // Whether the system record's flag at the index is set (false outside its list).
    virtual bool IsSystemMarked(std::int32_t index) const = 0;
    // The ids of the kind-19 table's rows, and the kind-20 table's rows.
    virtual std::vector<std::int32_t> Kind19RowIds() const = 0;
    virtual std::vector<KindRow> Kind20Rows() const = 0;
};

}  // namespace game
