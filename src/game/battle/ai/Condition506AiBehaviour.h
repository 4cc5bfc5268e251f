#pragma once

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// What a unit under condition 506 does with the turns the condition gives it (it stays ready after each
// action): every turn one basic attack (kind 0) on a unit able to act of the other side, drawn at random
// from the roster's list (the foes for a party unit, the party for a foe). Nothing when no such unit is
// left. Installed over the unit's kept behaviour (ConditionControlTakeOver, kOutOfTurn); the condition's end
// gives the controller back.
class Condition506AiBehaviour final : public AiBehaviourBase {
public:
    void Act() override;
    void ActAlt() override {}
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // The turn's action, not submitted: the owner's basic attack on a drawn unit of the other side; null
    // when none is able to act.
    ActionPtr BuildAction() const;
};

}  // namespace game
