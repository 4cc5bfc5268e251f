/*
 * Keeps submitted actions in a waiting list and gives them all out at the next collection, in the
 * order they came. The static helpers do not touch that list: they work on the action's actor,
 * either changing the remembered actions of its character or setting its motion kind.
 */
#include "game/battle/core/BattleSystemBase.h"

#include <utility>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {
constexpr int kDelayColumn = 33;
constexpr std::int32_t kAppendingChainKind = 14;
}  // namespace

// Null is refused on entry, so this list never hands a null action to whoever collects it.
void BattleSystemBase::SubmitAction(ActionPtr action) {
    if (action == nullptr)
        throw eng::NullReferenceException("BattleSystemBase::SubmitAction: the action is null");
    waiting_.push_back(std::move(action));
}

std::vector<BattleSystemBase::ActionPtr> BattleSystemBase::CollectReadyActions() {
    // The exchange leaves an empty list behind, so each submission is given out once, and an
    // action submitted while the caller works through the result waits for the next collection.
    return std::exchange(waiting_, {});
}

void BattleSystemBase::OnUnitBusy(BattleUnit& unit) {
    if (BattleLoopSeams::MenuCurrentView() == &unit)
        BattleLoopSeams::MenuCloseMenu();
}

// The collection in this class does not consult this value; it gives out every waiting action
// whatever its delay.
float BattleSystemBase::GetActionDelay(const BattleAction& action) const {
    const MasterRecord* command = action.GetFirstCommand();
    return command == nullptr ? 0.0f : static_cast<float>(command->GetInt(kDelayColumn));
}

void BattleSystemBase::Reset() {
    waiting_.clear();
}

void BattleSystemBase::RecordCharacterAction(const BattleAction& action) {
    if (action.actor == nullptr || !action.actor->IsPartyUnit() || action.sourceRecord == nullptr)
        return;
    OwnedCharacter* character = action.actor->GetCharacter();
    if (character == nullptr)
        return;
    RememberedActions& remembered = character->GetRememberedActions();
    // After action A, an action B of chain kind 14 leaves A and B in the list; a following C of
    // another kind leaves C alone.
    if (action.chainKind != kAppendingChainKind)
        remembered.Clear();
    // The list gets a copy, so it does not depend on how long the caller keeps the action passed
    // in.
    remembered.AddActions({BattleAction::InitCopy(&action)});
}

void BattleSystemBase::SetActorMotionKind(const BattleAction& action) {
    constexpr std::int32_t kBattleSystemBaseVariantSix = 6;
    constexpr std::int32_t kHeldMotionCondition = 501;
    BattleUnit* actor = action.actor;
    if (actor == nullptr || actor->GetMotionControl() == nullptr)
        return;
    // The variant is tested first, so the actor's conditions are looked up in variant 6 alone.
    if (ConfigManager::GetVariantId() == kBattleSystemBaseVariantSix &&
        BattleUtility::UnitHasConditionMatching(actor, kHeldMotionCondition))
        return;
    actor->SetMotionKindForAction(action);
}

void BattleSystemBase::ClearCharacterActions(const BattleAction& action) {
    if (action.actor == nullptr || !action.actor->IsPartyUnit() || action.sourceRecord == nullptr)
        return;
    if (OwnedCharacter* character = action.actor->GetCharacter())
        character->GetRememberedActions().Clear();
}

}  // namespace game
