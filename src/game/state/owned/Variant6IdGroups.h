#pragma once

#include <cstdint>

#include "game/data/hooks/EnemyDisplayRuleProvider.h"

namespace game {

class BattleUnit;

// Build variant 6's display groups of the foes: records that stand for one foe share their group's key (the
// first group listing the id, in table order; an id no group lists is its own key); the foes of the three
// counted groups (257, 258, 287) show no count, and the two guardian records (315 and 374) take the fixed
// name while they hold a condition of kind 668.
class Variant6IdGroups : public EnemyDisplayRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kMarkConditionId = 668;

    std::int32_t VariantId() const override { return kVariantId; }

    virtual std::int32_t ToGroupKey(std::int32_t id) const;
    // Whether the id's group key (through ToGroupKey) is none of the three counted keys.
    bool IsUngrouped(std::int32_t id) const;
    // False for no unit and for a unit of another record.
    static bool HasMarkedCondition(const BattleUnit* unit);

    std::int32_t GetGroupId(std::int32_t enemyId) const override { return ToGroupKey(enemyId); }
    bool UsesFixedName(const BattleUnit* unit) const override { return HasMarkedCondition(unit); }
    bool ShowsGroupCount(std::int32_t groupKey) const override { return IsUngrouped(groupKey); }
};

}  // namespace game
