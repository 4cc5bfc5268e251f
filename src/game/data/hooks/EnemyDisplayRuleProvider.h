#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class BattleUnit;

// Provider base of EnemyDisplayRule, a hook beside the hub's slots: how the battle windows name the foes.
// The defaults are the base game's: an enemy record id is its own display group, no unit's name is
// replaced by the fixed name, and every group shows its count.
class EnemyDisplayRuleProvider : public virtual RuleProvider {
public:
    virtual std::int32_t GetGroupId(std::int32_t enemyId) const { return enemyId; }
    virtual bool UsesFixedName(const BattleUnit* /*unit*/) const { return false; }
    virtual bool ShowsGroupCount(std::int32_t /*groupKey*/) const { return true; }
};

}  // namespace game
