#pragma once

#include "game/state/owned/BattleActivity.h"

namespace game {

// The battle context: the one object every battle component reaches. So far only whether a battle is
// running; the sub-managers, units and clock follow with the battle core.
class BattleManager {
public:
    // Created on first use; lives for the rest of the run.
    static BattleManager& Instance();

    // A battle is running: set when an encounter starts, cleared when the battle is reset.
    // The flag itself lives with the party's rules, which ask it from below the battle code.
    bool IsActive() const { return BattleActivity::Instance().IsActive(); }
    void SetActive(bool active) { BattleActivity::Instance().SetActive(active); }
};

}  // namespace game
