#pragma once

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// The behaviour of a unit that must not choose for itself: every hook does nothing, so the unit never acts
// on its own. The controllers install it while the battle takes a side's choice away.
class IdleBehaviour final : public AiBehaviourBase {
public:
    void Act() override {}
    void ActAlt() override {}
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}
};

}  // namespace game
