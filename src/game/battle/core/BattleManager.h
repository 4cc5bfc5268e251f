#pragma once

namespace game {

// The battle context: the one object every battle component reaches. So far only whether a battle is
// running; the sub-managers, units and clock follow with the battle core.
class BattleManager {
public:
    // Created on first use; lives for the rest of the run.
    static BattleManager& Instance();

    // A battle is running: set when an encounter starts, cleared when the battle is reset.
    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }

private:
    bool active_ = false;
};

}  // namespace game
