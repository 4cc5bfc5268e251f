#pragma once

#include <array>
#include <cstdint>
#include <utility>

namespace game {

class BattleUnit;
class MasterRecord;

// The fixed tests that the battle core's rules and the condition behaviours filter their record lists with.
// An entry is a master record (its column 0 the id); an entry without a record counts as id 0.
class RecordIdPredicates {
public:
    RecordIdPredicates() = delete;

    // The battle core's two fixed id sets: A the records the core rules single out, B the records they
    // leave out (the game's fixed lists; no sample record is in either).
    static constexpr std::array<std::int32_t, 4> kFixedSetA = {9401, 9402, 9403, 9404};
    static constexpr std::array<std::int32_t, 4> kFixedSetB = {9411, 9412, 9413, 9414};

    static bool InFixedSetA(const MasterRecord* entry);
    static bool NotInFixedSetB(const MasterRecord* entry);
    // Column 0 is 1; a null record is a NullReferenceException.
    static bool IsIdOne(const MasterRecord* record);
    // The unit can pay the entry's cost (RecordValueSelector::GetValue, 0 without a record) from its current
    // MP; without a unit or its parameters only a cost of 0 or less is affordable.
    static bool IsAffordable(const MasterRecord* entry, const BattleUnit* unit);
};

// The tests the conditions that look up records by their kind use.
class ConditionKindPredicates {
public:
    ConditionKindPredicates() = delete;

    using RecordPair = std::pair<const MasterRecord*, std::int32_t>;

    static std::int32_t SelectValue(const RecordPair& pair) { return pair.second; }
    // Column 7 is 19; a null record is a NullReferenceException.
    static bool IsColumn7Kind19(const MasterRecord* record);
    // Column 4 of the pair's record is 38; a pair without a record is a NullReferenceException.
    static bool IsColumn4Kind38(const RecordPair& pair);
};

}  // namespace game
