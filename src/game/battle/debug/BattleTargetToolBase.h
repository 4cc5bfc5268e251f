#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "game/battle/debug/BattleDebugToolBase.h"

namespace game {

class BattleUnit;
class MasterRecord;

// The tools that force an action: an actor, then targets (one party member, the whole party, one foe or
// every foe, from the two pickers and the two-button bar), then an action of kind 3 handed to the roster
// as a unit's own choice would be. Main thread only.
class BattleTargetToolBase : public BattleDebugToolBase {
public:
    static constexpr std::int32_t kForcedActionKind = 3;
    // The command table's record the forced actions name.
    static constexpr std::int32_t kForcedCommandId = 1;

    // Scene settings: the bar and its two buttons.
    eng::Ref<eng::GameObject> twoButtonBar;
    eng::Ref<eng::Button> allPartyButton;
    eng::Ref<eng::Button> allEnemiesButton;

    // The acting unit (the roster owns it) and the targets gathered.
    BattleUnit* actor = nullptr;
    std::vector<BattleUnit*> targets;

protected:
    // Binds the bar's buttons to the whole-side target choices, taken while this tool waits for targets.
    void BindTargetBar();
    // The pickers and the bar offer the targets; a choice adds them and executes.
    void ShowTargetStep();
    void HideTargetBar();
    // The targets moved out (the list is empty again), with the target type of the choice.
    virtual void Execute(std::vector<BattleUnit*> chosen, std::int32_t targetType) = 0;
    // Builds the action and requests it from the roster, then hides the debug menu's pages.
    void RequestForcedAction(std::vector<BattleUnit*> chosen, const MasterRecord* command,
                             const MasterRecord* ability, std::int32_t targetType);

private:
    // The tools may share one bar: only the one waiting for its targets takes the bar's press.
    bool awaitingTargets_ = false;
    void TargetsChosen(std::vector<BattleUnit*> units, std::int32_t targetType);
};

}  // namespace game
