#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "game/data/master/TableRecords.h"

namespace game {

class BattleAction;
class BattleUnit;
class MasterRecord;

// What the pattern-table choosers share: the pattern rows and their weighted roll, the two ways of picking
// units, and the action they build. Main thread only.
class PatternChoice {
public:
    using UnitList = std::vector<BattleUnit*>;
    // The pattern rows: int 1 the pattern group (a monster record's int 65 or 66), int 2 an ability id, int 3
    // the row's weight (not negative).
    using PatternRecord = Table60Record;

    PatternChoice() = delete;

    // The ability id of the row a roll of RandomUtil::Range (the group's total weight) falls in, walking the
    // rows of the group in table order; none when the group has no rows or its weights add up to 0.
    static std::optional<std::int32_t> RollPattern(std::int32_t group);
    // The first row, in table order, whose int 4 is the key (the row a condition's take-over acts from);
    // null when none is.
    static const PatternRecord* FindEntry(std::int32_t key);
    // One unit drawn uniformly; none from an empty list.
    static UnitList PickOne(const UnitList& units);
    // The units able to act.
    static UnitList Able(const UnitList& units);
    // The units joined, first then second.
    static UnitList Joined(UnitList first, const UnitList& second);
    // An action of the owner with the ability alone on the targets, of the kind; none for no targets.
    static std::shared_ptr<BattleAction> Build(BattleUnit& owner, const UnitList& targets,
                                               const MasterRecord& ability, std::int32_t kind);
};

}  // namespace game
