#pragma once

#include <array>
#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

class BattleSpriteRenderer;

// Condition 604 turns its unit's body to a special look while it holds: a party unit the stone look, a foe
// half the status amount, a unit that also holds 621 the combined look; the look's colour goes transparent.
// The start records the body's amount and colour (under kSavedLookKey) and the end writes them back and
// clears both looks. Commands whose record id it lists never affect the unit; any other command does when
// its category is the condition record's column 5.
class ConditionBehaviour604 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 604;
    static constexpr std::int32_t kCombinedConditionId = 621;
    static constexpr float kEnemyAmount = 0.5f;
    // The key the body's amount and colour are recorded under while the look is on.
    static constexpr const char* kSavedLookKey = "condition604";

    ConditionBehaviour604();

    void OnStart() override;
    void OnEnd() override;
    bool AcceptsCommand(const MasterRecord* command, bool strict) const override;

    const std::array<std::int32_t, 12>& GetExcludedIds() const { return excludedIds_; }

private:
    // The unit's body renderer; null without a view or a body (a bare unit shows no look).
    BattleSpriteRenderer* Body() const;

    // The command records that never affect a unit under the look (the game's fixed list: the records of
    // the breaking and the restoring commands; none of them is a sample record).
    std::array<std::int32_t, 12> excludedIds_{};
};

}  // namespace game
