#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 506 gives its unit turns out of the others' time: it shows its effect, puts the unit's turns in
// the hands of the out-of-turn attacks (ConditionControlTakeOver, kOutOfTurn, the current behaviour kept)
// and registers battle-wide effect 3, the time stop, bound to the unit's parameters (the time system ignores
// its side's queue input while it runs). Its restore runs when the record's trigger cures it and again at its
// end, with the same end state either way: the controller is given back unless the unit holds 616 or 619
// (PartnerAbsent), and in every case the unit's hit counter goes to 0 and effect 3 is removed.
class ConditionBehaviour506 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 506;
    // The battle-wide effect the condition registers for its unit.
    static constexpr std::int32_t kBattleEffectId = 3;

    ConditionBehaviour506() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnBeforeTrigger() override { Restore(); }
    void OnEnd() override { Restore(); }

private:
    void Restore();
};

}  // namespace game
