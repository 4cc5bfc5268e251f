#pragma once

#include <memory>
#include <vector>

namespace game {

class BattleUnit;
class BattleUnitStatus;

// What the party's rules and the action record read of the running battle from below the battle code:
// whether a battle is running (equipment and condition rules differ in battle), the units of each side and
// the parameter object an action without an actor reads. The battle manager keeps them here, so both read
// one copy.
class BattleActivity {
public:
    // Created on first use; lives for the rest of the run.
    static BattleActivity& Instance();

    BattleActivity();
    ~BattleActivity();

    bool IsActive() const { return active_; }
    void SetActive(bool active) { active_ = active; }

    // The party's and the foes' units still in battle; empty outside battle.
    std::vector<BattleUnit*>& PartyUnits() { return partyUnits_; }
    std::vector<BattleUnit*>& EnemyUnits() { return enemyUnits_; }

    // The parameter object an action reads when it has no actor, or its actor none: the one a battle script
    // named (SetDefaultParametersOverride, null to drop it), else the context's own.
    BattleUnitStatus& GetDefaultParameters() {
        return defaultOverride_ != nullptr ? *defaultOverride_ : *defaultParameters_;
    }
    void SetDefaultParametersOverride(BattleUnitStatus* parameters) { defaultOverride_ = parameters; }

private:
    bool active_ = false;
    std::vector<BattleUnit*> partyUnits_;
    std::vector<BattleUnit*> enemyUnits_;
    std::unique_ptr<BattleUnitStatus> defaultParameters_;
    BattleUnitStatus* defaultOverride_ = nullptr;
};

}  // namespace game
