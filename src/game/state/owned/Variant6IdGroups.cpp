/*
 * Folds several record ids into one group key and answers display questions from that key or from
 * a unit's record. The lookups scan small fixed tables, and an id found in no table passes through
 * as its own key.
 */
#include "game/state/owned/Variant6IdGroups.h"

#include <algorithm>
#include <array>
#include <initializer_list>

#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

struct IdGroup {
    std::int32_t key;
    std::initializer_list<std::int32_t> ids;
};

const std::array<IdGroup, 4>& IdGroupTable() {
    static const std::array<IdGroup, 4> groups{{
        {257, {257, 309}},
        {258, {258, 310}},
        {295, {295, 353, 354, 355}},
        {287, {287, 329}},
    }};
    return groups;
}

constexpr std::array<std::int32_t, 3> kCountedGroupKeys{257, 258, 287};
constexpr std::array<std::int32_t, 2> kMarkedUnitRecords{315, 374};

}  // namespace

std::int32_t Variant6IdGroups::ToGroupKey(std::int32_t id) const {
    // Every group lists its own key, so a key given in again comes back unchanged: 354 gives 295,
    // and 295 gives 295.
    for (const IdGroup& group : IdGroupTable())
        if (std::find(group.ids.begin(), group.ids.end(), id) != group.ids.end())
            return group.key;
    return id;
}

bool Variant6IdGroups::IsUngrouped(std::int32_t id) const {
    const std::int32_t key = ToGroupKey(id);
    // Id 309 folds to 257, a counted key, so the answer is false; 354 folds to 295, which is not
    // counted, so it is true.
    return std::find(kCountedGroupKeys.begin(), kCountedGroupKeys.end(), key) == kCountedGroupKeys.end();
}

bool Variant6IdGroups::HasMarkedCondition(const BattleUnit* unit) {
    const MasterRecord* record = unit != nullptr ? unit->GetUnitRecord() : nullptr;
    // The record is tested first, so conditions are looked up only for units of the two listed
    // records.
    if (record == nullptr || std::find(kMarkedUnitRecords.begin(), kMarkedUnitRecords.end(),
                                       record->GetId()) == kMarkedUnitRecords.end())
        return false;
    return BattleUtility::UnitHasConditionMatching(unit, kMarkConditionId);
}

}  // namespace game
