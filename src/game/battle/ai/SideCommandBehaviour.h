#pragma once

#include <cstdint>

#include "game/battle/ai/RandomCommandBehaviour.h"

namespace game {

// The simpler twin of RandomCommandBehaviour, installed with side 0 on a party member's unit: it strikes its
// own side once on installation and a random unit of the other side on its turns (kind 2, no able filter),
// and on its command turns uses one of the character's own abilities half the time, else a basic attack on
// its own side (side 0), or asks the outside chooser (side 1). Another side makes Init, Act and ActAlt do
// nothing; the standstill check of OnHitA runs whatever the side.
class SideCommandBehaviour final : public RandomCommandBehaviour {
public:
    using RandomCommandBehaviour::RandomCommandBehaviour;

    // Binds, then strikes its own side with kind 2.
    void Init(BattleUnit* owner, BattleUnitRoster* roster) override;
    void Act() override;
    void ActAlt() override;
    // While every foe is disabled and the battle's host has nothing pending, the owner's actions are
    // cancelled.
    void OnHitA(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                const MasterRecord* item) override;
    void OnNotice() override {}

    // Side 0's command turn (see the source). An owner that is not a party member's unit with its
    // character is an InvalidCastException.
    void CommandTurn();
    // Targets of the ability by its nature (int 7) and target kind (int 18); see the source. A single pick
    // from an empty list gives none.
    UnitList ChooseTargets(const MasterRecord& ability) const;
    // The ability alone on the targets, submitted; nothing for no targets.
    void SubmitAbility(const MasterRecord& ability, const UnitList& targets, std::int32_t kind);
};

}  // namespace game
