#pragma once

#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A command-input behaviour (one of the three the controllers count as the player's input): on the unit's
// turn it opens the command window, once the command-input gate lets it, and submits every action of the
// chosen list, which it leaves with the action queue; a unit that hits it gets a counter attempt.
class QueuedInputBehaviour final : public AiBehaviourBase {
public:
    // The gate, then the command window with OnCommandsChosen.
    void Act() override;
    void ActAlt() override {}
    // The hit's units are listed to OnUnitsListed.
    void OnHitA(const UnitList& targets, BattleUnit* attacker, const MasterRecord* command,
                const MasterRecord* item) override;
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}
    // The battle system's answer to whether the unit is first in line; no without a battle system.
    bool QueryState() override { return QueryTimeSystem(); }

    // Keeps the list as the action queue's list of chosen actions, then submits each in order.
    void OnCommandsChosen(const std::vector<ActionPtr>& actions) override;
    // A counter attempt of the owner on the first unit listed; submitted when it gives an action.
    void OnUnitsListed(const UnitList& units);
    bool QueryTimeSystem();
};

}  // namespace game
