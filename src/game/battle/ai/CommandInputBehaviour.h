#pragma once

#include <vector>

#include "game/battle/ai/AiBehaviourBase.h"

namespace game {

// A command-input behaviour (one of the three the controllers count as the player's input): on the unit's
// turn it opens the command window for the unit, once the command-input gate lets it, and submits the first
// action the player chose.
class CommandInputBehaviour final : public AiBehaviourBase {
public:
    // The gate, then the command window with OnCommandsChosen.
    void Act() override;
    void ActAlt() override {}
    void OnHitA(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnHitB(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnResult(const UnitList&, BattleUnit*, const MasterRecord*, const MasterRecord*) override {}
    void OnOutcome(const UnitList&, const MasterRecord*, const MasterRecord*) override {}
    void OnNotice() override {}

    // Submits the first action (nothing for none) and resets the unit's gauge when the battle runs a time
    // system.
    void OnCommandsChosen(const std::vector<ActionPtr>& actions) override;
};

}  // namespace game
