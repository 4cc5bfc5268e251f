#pragma once

#include <cstdint>
#include <vector>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 515 links its unit to the unit it is linked with (BattleUnit::GetLinkedUnit): while it holds,
// its unit carries the link flag and is busy, and the variant's unit visual provider (UnitVisualRegistry,
// when one is selected as the condition starts) shows the link on the unit's view. The link breaks, once,
// when the flag is cleared (by another rule) or when either unit holds a condition of the battle data's
// breaking set (BattleContextData::linkBreakingIds): every condition 501 then leaves the linked unit. Its end
// turns the view back, takes one record of condition 501 off the linked unit, clears the link flag and
// lowers the busy count its start raised.
class ConditionBehaviour515 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 515;
    static constexpr std::int32_t kLinkedCondition = 501;

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    // The conditions that break the link: the run's battle data, none without a run.
    static const std::vector<std::int32_t>& BreakingSet();

    bool IsDone() const { return done_; }
    BattleUnit* GetLinkedUnit() const { return linked_; }
    BattleUnit* GetSourceUnit() const { return source_; }

private:
    // Every condition 501 off the linked unit; the link is done.
    void BreakLink();

    bool done_ = false;
    bool busyRaised_ = false;
    bool displayShown_ = false;
    BattleUnit* linked_ = nullptr;
    BattleUnit* source_ = nullptr;
};

}  // namespace game
