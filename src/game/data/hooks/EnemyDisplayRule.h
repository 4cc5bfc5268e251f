#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/EnemyDisplayRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The enemy display rules the hub holds, asked by the battle windows' enemy group panel: a foe's display
// group, whether its name is replaced by the fixed name, whether a group's count shows. Without a provider
// the base game's answers (its own id, no, yes).
class EnemyDisplayRule final : public SideHookOf<EnemyDisplayRuleProvider> {
public:
    std::string Name() const override { return "EnemyDisplayRule"; }
    std::int32_t GetGroupId(std::int32_t enemyId) const {
        return Provider() != nullptr ? Provider()->GetGroupId(enemyId) : enemyId;
    }
    bool UsesFixedName(const BattleUnit* unit) const {
        return Provider() != nullptr && Provider()->UsesFixedName(unit);
    }
    bool ShowsGroupCount(std::int32_t groupKey) const {
        return Provider() == nullptr || Provider()->ShowsGroupCount(groupKey);
    }
};

}  // namespace game
