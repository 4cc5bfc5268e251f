#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 515 links its unit to the unit it is linked with (BattleUnit::GetLinkedUnit): while it holds,
// its unit carries the link flag and is busy. The link breaks, once, when the flag is cleared (by another
// rule) or when either unit holds a condition of the breaking set (BreakingSet): every condition 501 then
// leaves the linked unit. Its end takes one record of
// condition 501 off the linked unit, clears the link flag and lowers the busy count its start raised.
class ConditionBehaviour515 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 515;
    static constexpr std::int32_t kLinkedCondition = 501;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    // The conditions that break the link, game data (up to 16 ids); none until the game's data fills it.
    static std::vector<std::int32_t>& BreakingSet();

    bool IsDone() const { return done_; }
    BattleUnit* GetLinkedUnit() const { return linked_; }
    BattleUnit* GetSourceUnit() const { return source_; }

private:
    // Every condition 501 off the linked unit; the link is done.
    void BreakLink();

    bool done_ = false;
    bool busyRaised_ = false;
    BattleUnit* linked_ = nullptr;
    BattleUnit* source_ = nullptr;
};

}  // namespace game
