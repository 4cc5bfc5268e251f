#pragma once

namespace game {

// Whether a battle is running. The party's rules ask it (equipment and condition rules differ in battle)
// from below the battle code; the battle manager keeps it, so both read one flag.
class BattleActivity {
public:
    // Created on first use; lives for the rest of the run.
    static BattleActivity& Instance();

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }

private:
    bool active_ = false;
};

}  // namespace game
