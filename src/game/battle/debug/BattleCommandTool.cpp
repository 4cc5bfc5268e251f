/*
 * Runs a forced command in steps: StartTool offers both selectors, the picked unit becomes the
 * actor, the number panel follows, and its callback opens the base class's target step. A target
 * choice comes back through Execute, which looks up the records and hands the action on. Setup has
 * to come first, since it binds the target bar.
 */
#include "game/battle/debug/BattleCommandTool.h"

#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/MasterData.h"

namespace game {

void BattleCommandTool::Setup() {
    BindTargetBar();
    Hide();
}

// An earlier run may have stopped halfway, so the actor and the gathered targets are dropped
// before the first step.
void BattleCommandTool::StartTool() {
    actor = nullptr;
    targets.clear();
    UiExtensions::SetComponentActive(this, true);
    SetPrompt("Choose the actor");
    ShowSelectors([this](int member, std::int32_t) { ActorChosen(PartyUnitAt(member)); },
                  [this](int slot, std::int32_t) { ActorChosen(DebugEnemySelector::FindEnemyAt(slot)); }, 0);
}

void BattleCommandTool::Hide() {
    UiExtensions::SetComponentActive(this, false);
    HideSelectors();
    if (numberPanel) {
        numberPanel->Hide();
    }
}

void BattleCommandTool::ActorChosen(BattleUnit* unit) {
    actor = unit;
    HideSelectors();
    SetPrompt("Enter the number");
    if (numberPanel) {
        numberPanel->Show([this] {
            SetPrompt("Choose the targets");
            ShowTargetStep();
        });
    }
}

void BattleCommandTool::Execute(std::vector<BattleUnit*> chosen, std::int32_t chosenType) {
    targetType = chosenType;
    HideSelectors();
    HideTargetBar();
    UiExtensions::SetComponentActive(promptLabel.get(), false);
    const CommandRecord& command = MasterData::GetRequired<CommandRecord>(kForcedCommandId);
    // The ability comes from the command record, so changing that record changes what the actor
    // does.
    const AbilityRecord& ability = MasterData::GetRequired<AbilityRecord>(command.GetAbilityId());
    RequestForcedAction(std::move(chosen), &command, &ability, targetType);
}

}  // namespace game
