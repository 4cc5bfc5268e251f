#pragma once

#include "game/battle/tasks/WeaponTaskBase.h"

namespace game {

// A task with the action task's behaviour that rolls the weapon follow-ups at its start (for a party
// actor's action with a command and the proc flag, unless the variant holds them back), and skips an
// unaffected target that is disabled or whose view sets its skip flag. No factory row gives it. Main thread
// only.
class WeaponProcTask : public WeaponTaskBase {
public:
    static constexpr const char* kName = "WeaponProcTask";

    void SetupPhaseStates() override;

protected:
    bool ShouldSkipTarget(BattleUnit& unit) override;
};

}  // namespace game
