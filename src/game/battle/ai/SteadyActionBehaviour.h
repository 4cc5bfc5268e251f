#pragma once

#include <cstdint>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

class AbilityRecord;

// A unit whose will a condition has taken that uses one set ability on one set unit at each of its turns
// (kind 0), for as long as it is installed; it answers nothing else. Without an ability or a target it
// submits nothing. The condition take-overs install its two forms: PatternAiBehaviour (a pattern row's
// ability) and Condition685AiBehaviour (ability 685 on the unit itself).
class SteadyActionBehaviour : public AiBehaviourBase {
public:
    void Act() override;
    void ActAlt() override {}
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    void SetAction(const AbilityRecord* ability, BattleUnit* target);
    const AbilityRecord* GetAbility() const { return ability_; }
    BattleUnit* GetTarget() const { return target_; }

private:
    const AbilityRecord* ability_ = nullptr;
    BattleUnit* target_ = nullptr;
};

// Acts from a row of the pattern table (table60): the row's ability (int 2) on the given unit. A row that
// is not there leaves it with nothing to do.
class PatternAiBehaviour final : public SteadyActionBehaviour {
public:
    void Configure(const MasterRecord* entry, BattleUnit* target);
    const MasterRecord* GetEntry() const { return entry_; }

private:
    const MasterRecord* entry_ = nullptr;
};

// Uses its command value (ability 685) on its own unit at each turn.
class Condition685AiBehaviour final : public SteadyActionBehaviour {
public:
    static constexpr std::int32_t kCommandValue = 685;

    // Binds, then aims the command value at the owner.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
};

}  // namespace game
