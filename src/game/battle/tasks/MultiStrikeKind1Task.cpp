/*
 * Adds a weapon follow-up at set-up, and a possible repeat of the whole action at the hit, to the
 * multi-strike loop. Both depend on the hand flag, which comes from the action's kind and is
 * worked out anew at each point.
 */
#include "game/battle/tasks/MultiStrikeKind1Task.h"

#include <memory>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

std::int32_t MultiStrikeKind1Task::GetHandFlag() {
    return RequireAction("MultiStrikeKind1Task::GetHandFlag").kind == kPreferredKind ? 1 : 0;
}

void MultiStrikeKind1Task::SetupPhaseStates() {
    MultiStrikeTask::SetupPhaseStates();
    handFlag = GetHandFlag();
    WeaponProc(GetStrikeHand(), RequireAction("MultiStrikeKind1Task::SetupPhaseStates"), effectPlayer.get());
}

void MultiStrikeKind1Task::OnBeforeHit() {
    MultiStrikeTask::OnBeforeHit();
    // The step-in puts the flag back to 0, so it is set again before the hand is chosen.
    handFlag = GetHandFlag();
    BattleAction& action = RequireAction("MultiStrikeKind1Task::OnBeforeHit");
    const OwnedCharacter* character = action.actor == nullptr ? nullptr : action.actor->GetCharacter();
    if (BattleUtility::ChooseStrikeHand(action.actor, handFlag != 0) != 1 || character == nullptr)
        return;
    const BattleRules& rules = BattleRules::Current();
    // Both tests must give nonzero; a 0 from the first skips the second.
    if (rules.RepeatTest(*character, 1) == 0 || rules.RepeatTest(*character, 0) == 0)
        return;
    // The changes below go to the copy, so the running action keeps its own kind.
    std::shared_ptr<BattleAction> repeat = BattleAction::InitCopy(&action);
    repeat->kind = kPreferredKind;
    repeat->forced = true;
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(repeat));
}

}  // namespace game
