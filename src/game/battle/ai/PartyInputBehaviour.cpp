#include "game/battle/ai/PartyInputBehaviour.h"

#include <algorithm>

#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/AutoBattleBehaviour.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/ai/PartyAutoBehaviour.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/VariantBehaviourFactory.h"

namespace game {

void PartyInputBehaviour::Register() {
    VariantBehaviourFactory::SetPartyInputMaker([] { return std::make_shared<PartyInputBehaviour>(); });
}

void PartyInputBehaviour::Act() {
    UpdateModes();
    if (autoMode_ || variantMode_)
        return;
    RequestCommandInput("PartyInputBehaviour::Act");
}

void PartyInputBehaviour::UpdateModes() {
    BattleUnit& owner = RequireOwner("PartyInputBehaviour::UpdateModes");
    BattleUnitRoster* roster = GetRoster();
    if (const bool open = BehaviourSeams::MenuIsOpen(); open != autoMode_) {
        autoMode_ = open;
        autoBehaviour_ = std::make_shared<AutoBattleBehaviour>();
        autoBehaviour_->Init(&owner, roster);
    }
    if (const bool flagged = BattleManager::Instance().IsVariant6Flagged(); flagged != variantMode_) {
        variantMode_ = flagged;
        variantBehaviour_ = std::make_shared<PartyAutoBehaviour>();
        variantBehaviour_->Init(&owner, roster);
    }
    if (!autoMode_ && !variantMode_)
        return;
    if (!BattleCommandFlow::IsInputEnabled())
        return;
    if (BehaviourSeams::MenuCurrentView() != nullptr)
        BehaviourSeams::CloseMenu();
    if (owner.GetStateValue() >= kBusyState)
        return;
    std::vector<ActionPtr> chosen;
    if (autoMode_) {
        autoBehaviour_->PlanAndSubmit();
        chosen = autoBehaviour_->GetChosenActions();
    } else {
        variantBehaviour_->Choose();
        chosen = variantBehaviour_->GetSubmittedActions();
    }
    if (!chosen.empty())
        OnCommandsChosen(chosen);
}

void PartyInputBehaviour::OnCommandsChosen(const std::vector<ActionPtr>& actions) {
    const std::int32_t kind = actions.size() > 1 ? kMultipleInputKind : kSingleInputKind;
    for (const ActionPtr& action : actions) {
        if (action == nullptr)
            continue;
        if (!IsSpecialCommand(*action))
            action->regularCommand = true;
        if (!autoMode_ && !variantMode_)
            SubmitAction(action);
        action->kind = kind;
    }
}

bool PartyInputBehaviour::CanTakeInput() {
    BattleUnit& owner = RequireOwner("PartyInputBehaviour::CanTakeInput");
    const bool settled = AreFoesSettled();
    if (owner.GetStateValue() < kBusyState && !settled && owner.GetParameters() != nullptr) {
        const std::vector<std::int32_t> held = BattleUtility::GetHolderConditionIds(*owner.GetParameters());
        if (std::find(held.begin(), held.end(), kInputCondition) != held.end())
            return true;
    }
    BattleSystemBase* system = BattleManager::Instance().GetBattleSystem();
    return system != nullptr && system->IsFirstReadyUnit(owner);
}

bool PartyInputBehaviour::IsSpecialCommand(const BattleAction& action) {
    const MasterRecord* first = action.GetFirstCommand();
    if (first == nullptr)
        return false;
    const std::int32_t kind = first->GetInt(4);
    return std::find(std::begin(kSpecialKinds), std::end(kSpecialKinds), kind) != std::end(kSpecialKinds);
}

}  // namespace game
