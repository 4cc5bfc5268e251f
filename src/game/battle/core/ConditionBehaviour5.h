#pragma once

#include <cstdint>
#include <functional>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The behaviour of condition 5, the knock-out: the unit falls to 0 HP and stays busy while the condition
// holds. A foe knocked out during its own action defers the fall (the deferred flag) until the action queue
// finishes that action and calls KnockOut itself.
class ConditionBehaviour5 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 5;
    static constexpr std::int32_t kHeldDownCondition = 34;
    static constexpr std::int32_t kHeldDownVariant = 6;

    ConditionBehaviour5() { SetConditionId(kConditionId); }

    // The fall: HP 0, the unit's busy counter raised once and its modifier tables emptied; a foe's record and
    // money go to the battle's defeat tally (once a battle, BattleConditionManager::RecordDefeatedFoe); the
    // unit's motion holds its collapsed standing state. Does nothing without a unit.
    void KnockOut();

    // The knock-out takes hold as the condition is added: at once for a party member, and for a foe that is
    // already disabled, has no action in the queue or is listed in the run's current entries (by its record's
    // id); a foe still to act falls once that action is done (the deferred flag).
    void OnStart() override;
    // The party character's collapse effect (PlayPartyCharacterEffect).
    void OnUpdate() override;
    // The revival: the busy count its falls raised lowered again and the collapsed state left, the view shown
    // again (the view revival battle/units registers), then 1 HP for a unit still at 0 HP, unless build
    // variant 6 keeps it down under condition 34.
    void OnEnd() override;

    // What the revival shows on the unit's view: the views live in battle/units, above this folder, which
    // registers it at start-up (KnockOutViewSteps::Register). Nothing while none is registered.
    using ViewRevival = std::function<void(BattleUnit&)>;
    static void SetViewRevival(ViewRevival revival);

    bool IsKnockOutDeferred() const { return knockOutDeferred_; }
    void SetKnockOutDeferred(bool deferred) { knockOutDeferred_ = deferred; }

private:
    bool knockOutDeferred_ = false;
    std::int32_t busyRaises_ = 0;
};

}  // namespace game
