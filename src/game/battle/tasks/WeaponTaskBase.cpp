/*
 * Works out which hand strikes and queues the extra actions that the struck weapon may set off.
 * TriggerWeaponProc refreshes the hand preference, picks the hand and passes both the action and
 * the effect player's results to WeaponProc, which rolls the battle data's table and fills the
 * action queue. HandHitToAnimation instead leaves a hit on the actor for its animation to run,
 * guarded by a token that lives as long as the task. The remaining helpers answer for units,
 * targets or controllers that may be absent.
 */
#include "game/battle/tasks/WeaponTaskBase.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"

#include "game/battle/core/ActionEffectPlayer.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleDataHolder.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace game {
namespace {

constexpr std::int32_t kWeaponUnaffectedResult = 2;
constexpr std::int32_t kWeaponNoResult = -1;
// The condition whose holder rises again after a fall (its behaviour is the revival).
constexpr std::int32_t kWeaponRevivalCondition = 5;
constexpr std::int32_t kWeaponFollowUpKind = 1;
constexpr std::int32_t kWeaponVariantSix = 6;

// A missing player, target or result gives 0, the same as a result of kind 0, and WeaponProc lets
// 0 through.
std::int32_t WeaponResultKindOf(const ActionEffectPlayer* player, BattleUnit* target) {
    if (player == nullptr || target == nullptr)
        return 0;
    const ActionResult* result = player->GetResult(target);
    return result == nullptr ? 0 : result->GetKind();
}

// The item id in the hand's equipment slot (hand 1: slot 1, any other: slot 2); 0 for none.
std::int32_t WeaponIdInHand(const BattleUnit& actor, std::int32_t hand) {
    const OwnedCharacter* character = actor.GetCharacter();
    const std::int32_t slot = hand == 1 ? 1 : 2;
    if (character == nullptr || !character->Equipment().contains(slot))
        return 0;
    const std::shared_ptr<OwnedItem>& item = character->Equipment().at(slot);
    return item == nullptr ? 0 : item->GetId();
}

}  // namespace

std::int32_t WeaponTaskBase::GetStrikeHand() const {
    const BattleAction& action = RequireAction("WeaponTaskBase::GetStrikeHand");
    // A hand named by the action wins; handFlag matters only when attackHand is 0.
    if (action.attackHand != 0)
        return action.attackHand;
    return BattleUtility::ChooseStrikeHand(action.actor, handFlag != 0);
}

void WeaponTaskBase::TriggerWeaponProc() {
    // Must come before GetStrikeHand, which reads handFlag when the action names no hand.
    handFlag = GetHandFlag();
    WeaponProc(GetStrikeHand(), RequireAction("WeaponTaskBase::TriggerWeaponProc"), effectPlayer.get());
}

void WeaponTaskBase::HandHitToAnimation(BattleUnit& actor, std::function<void()> hit) {
    BattleUnit* target = FirstTarget();
    // The pointer is built on an empty owner, so the state data refers to the view without keeping
    // it alive.
    actor.SetStateData(target == nullptr
                           ? nullptr
                           : std::shared_ptr<void>(std::shared_ptr<void>(), target->GetView().get()));
    // The callback holds only a weak reference to the token. When the task is destroyed the token
    // expires, and a late animation call skips the hit instead of running code that may use the
    // task.
    const std::weak_ptr<bool> alive = alive_;
    actor.SetStateTarget(std::make_shared<std::function<void()>>([alive, hit = std::move(hit)] {
        if (!alive.expired())
            hit();
    }));
}

bool WeaponTaskBase::HasRevivalCondition(const BattleUnit& unit) {
    return BattleUtility::UnitHasConditionMatching(&unit, kWeaponRevivalCondition);
}

void WeaponTaskBase::WeaponProc(std::int32_t hand, BattleAction& action, const ActionEffectPlayer* player) {
    BattleUnit* actor = action.actor;
    BattleUnit* target = action.targets.empty() ? nullptr : action.targets.front();
    const std::vector<BattleDataHolder::WeaponFollowUp>* table =
        BattleManager::Instance().GetBattleData().GetWeaponFollowUps();
    const std::int32_t kind = WeaponResultKindOf(player, target);
    // Only the first target's result decides, even though the follow-up is later aimed at the
    // whole target list.
    if (actor == nullptr || !actor->IsPartyUnit() || table == nullptr || kind == kWeaponUnaffectedResult ||
        kind == kWeaponNoResult || target == nullptr)
        return;
    // A target at 0 HP still counts when the action is chained or the target holds the revival
    // condition.
    const bool counts = (target->GetParameters() != nullptr && target->GetParameters()->GetCurrentHp() > 0) ||
                        action.modeValue == kChainedMode || HasRevivalCondition(*target);
    if (!counts)
        return;
    const std::int32_t weapon = WeaponIdInHand(*actor, hand);
    if (weapon == 0)
        return;
    BattleActionQueue& queue = BattleManager::Instance().GetActionQueue();
    // The queue reads the triggering action only while it replaces; it does not keep it.
    const std::shared_ptr<BattleAction> triggering(std::shared_ptr<void>(), &action);
    for (const BattleDataHolder::WeaponFollowUp& entry : *table) {
        // The weapon is compared first, so a random number is drawn only for this weapon's
        // entries. A chance of 30 succeeds on rolls 0 to 29, and a chance of 0 never does. Several
        // entries may succeed in one strike.
        if (entry.weaponId != weapon || RandomUtil::RangeInclusive(100) >= entry.chance)
            continue;
        const AbilityRecord* command = RecordLookup::Find<AbilityRecord>(entry.commandId);
        if (command == nullptr) {
            eng::Debug::LogError("WeaponTaskBase: the weapon follow-up of weapon " + std::to_string(weapon) +
                                 " names command " + std::to_string(entry.commandId) +
                                 ", which the master data lacks; nothing is queued");
            // Only this entry is dropped; the later ones still get their roll.
            continue;
        }
        const BattleAction::CommandList commands{command};
        auto followUp = std::make_shared<BattleAction>(actor, action.targets, nullptr, &commands,
                                                       kWeaponFollowUpKind, 0, 0, 0, 1, false);
        followUp->forced = true;
        followUp->flagsAtoE[1] = action.flagsAtoE[1];
        if (ConfigManager::GetVariantId() == kWeaponVariantSix && action.flagsAtoE[2])
            followUp->flagsAtoE[2] = true;
        // The two state values tell the halves of a chain apart: 2 on the triggering action, 3 on
        // its follow-up. The follow-up keeps the chained mode, so if it goes through WeaponProc
        // itself, a target at 0 HP still counts. This writes to the caller's action.
        if (action.modeValue == kChainedMode) {
            BattleRules::Current().OnChainedFollowUp();
            action.stateValue = 2;
            followUp->stateValue = 3;
            followUp->modeValue = kChainedMode;
        }
        // Ownership of the follow-up moves to the queue here, so its fields must be set before
        // this call.
        queue.ReplaceOrEnqueue(triggering, std::move(followUp), true);
    }
}

// No controller counts as free, so a caller waiting on this is not held up by a unit that shows no
// motion.
bool WeaponTaskBase::IsMotionFree(BattleUnit* unit) {
    const UnitMotionController* motion = MotionOf(unit);
    return motion == nullptr || motion->GetMotionOverride() == 0;
}

void WeaponTaskBase::PlayMotion(BattleUnit* unit, std::int32_t phase) {
    if (unit != nullptr && unit->GetMotionControl() != nullptr)
        unit->PlayMotionDirect(phase);
}

// Uses GetAction rather than RequireAction: a task without an action yields null, and
// FirstTargetResultKind then yields 0.
BattleUnit* WeaponTaskBase::FirstTarget() const {
    const BattleAction* action = GetAction();
    return action == nullptr || action->targets.empty() ? nullptr : action->targets.front();
}

std::int32_t WeaponTaskBase::FirstTargetResultKind() const {
    return WeaponResultKindOf(effectPlayer.get(), FirstTarget());
}

}  // namespace game
