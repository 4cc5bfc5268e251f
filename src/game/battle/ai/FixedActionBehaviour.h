#pragma once

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A behaviour that submits one action set from outside, once, and then has the unit's controller build
// the unit's behaviour anew (which replaces it).
class FixedActionBehaviour final : public AiBehaviourBase {
public:
    // Submits the set action (kind 0), then the controller's CreateBehaviour. Without a set ability it
    // submits nothing: the controller's CreateBehaviour, and the rebuilt behaviour acts in its place.
    // Without a controller, a NullReferenceException naming the unit.
    void Act() override;
    void ActAlt() override {}
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    void SetAction(const MasterRecord* ability, const UnitList& targets);
    void SetAction(const MasterRecord* ability, BattleUnit* target) { SetAction(ability, UnitList{target}); }
    // FindCommand, then the one-target SetAction.
    void SetPartyAction(const MasterRecord* ability, BattleUnit* target);
    // The first command of the unit's character's command list that uses the ability (its int 8); none for
    // a unit that is not a party member's or when no command uses it.
    void FindCommand(const MasterRecord* ability);

    // Fills the battle loop's linked-command behaviour: a unit with an action controller gets a behaviour
    // that submits the ability of the command id once at its recent targets.
    static void Register();

    const MasterRecord* GetAbility() const { return ability_; }
    const UnitList& GetTargets() const { return targets_; }
    const MasterRecord* GetCommand() const { return command_; }

private:
    const MasterRecord* ability_ = nullptr;
    UnitList targets_;
    const MasterRecord* command_ = nullptr;
};

}  // namespace game
