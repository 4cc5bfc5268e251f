/*
 * Collects the targets of a forced action and passes the action to the roster. The selectors and
 * the bar's buttons all end in TargetsChosen, which calls the derived tool's Execute; that in turn
 * can use RequestForcedAction. BindTargetBar belongs in set-up, once, and ShowTargetStep opens
 * each round.
 */
#include "game/battle/debug/BattleTargetToolBase.h"

#include <memory>
#include <utility>

#include "game/battle/core/BattleManager.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/BattleAction.h"
#include "game/ui/debug/DebugOverlay.h"

namespace game {

void BattleTargetToolBase::BindTargetBar() {
    if (allPartyButton) {
        allPartyButton->onClick.AddListener([this] {
            if (awaitingTargets_)
                TargetsChosen(BattleManager::Instance().GetPartyUnits(), BattleAction::kWholeParty);
        });
    }
    if (allEnemiesButton) {
        allEnemiesButton->onClick.AddListener([this] {
            if (awaitingTargets_)
                TargetsChosen(BattleManager::Instance().GetEnemyUnits(), BattleAction::kWholeEnemySide);
        });
    }
}

void BattleTargetToolBase::ShowTargetStep() {
    awaitingTargets_ = true;
    ShowSelectors([this](int member,
                         std::int32_t) { TargetsChosen({PartyUnitAt(member)}, BattleAction::kOnePartyUnit); },
                  [this](int slot, std::int32_t) {
                      TargetsChosen({DebugEnemySelector::FindEnemyAt(slot)}, BattleAction::kOneEnemyUnit);
                  },
                  0);
    UiExtensions::SetObjectActive(twoButtonBar.get(), true);
}

void BattleTargetToolBase::HideTargetBar() {
    UiExtensions::SetObjectActive(twoButtonBar.get(), false);
}

void BattleTargetToolBase::TargetsChosen(std::vector<BattleUnit*> units, std::int32_t targetType) {
    // Cleared before Execute, so a further press on the bar is ignored until the next target step.
    awaitingTargets_ = false;
    targets.insert(targets.end(), units.begin(), units.end());
    std::vector<BattleUnit*> chosen = std::move(targets);
    // A moved-from vector has no guaranteed content; clearing it makes the list surely empty for
    // the next run.
    targets.clear();
    Execute(std::move(chosen), targetType);
}

void BattleTargetToolBase::RequestForcedAction(std::vector<BattleUnit*> chosen, const MasterRecord* command,
                                               const MasterRecord* ability, std::int32_t targetType) {
    // The action's command list holds just this one ability.
    const BattleAction::CommandList commands{ability};
    BattleManager::Instance().GetRoster().RequestAction(std::make_shared<BattleAction>(
        actor, chosen, command, &commands, kForcedActionKind, targetType, 0, 0, 1, false));
    DebugOverlay::HideOpenPages();
}

}  // namespace game
