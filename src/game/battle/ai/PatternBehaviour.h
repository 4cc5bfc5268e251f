#pragma once

#include <cstdint>
#include <optional>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A unit that acts from its monster record's second pattern group (int 65), on installation (kind 2) and on
// every turn (kind 0). Both sides are kept to the units able to act.
class PatternBehaviour final : public AiBehaviourBase {
public:
    static constexpr int kPatternGroupColumn = 65;
    static constexpr int kTargetKindColumn = 18;

    explicit PatternBehaviour(std::int32_t monsterId) : monsterId_(monsterId) {}

    // Binds, then chooses with kind 2.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override { Choose(0); }
    void ActAlt() override {}
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // Rolls the ability, picks its targets by its target kind (int 18) and submits it. A missing monster
    // record writes a line to the battle log; no row, no ability or no target: nothing.
    void Choose(std::int32_t kind);
    // The targets the owner's ability takes by its target kind (int 18): the party side is the foes' and
    // both sides are kept to the units able to act. None when the kind means no action.
    static std::optional<UnitList> TargetsFor(BattleUnit& owner, const MasterRecord& ability);

private:
    std::int32_t monsterId_;
};

}  // namespace game
