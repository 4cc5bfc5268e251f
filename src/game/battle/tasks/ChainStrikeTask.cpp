/*
 * Plays one weapon strike of a party actor and, for a chained actor, queues the strike that
 * follows it as a new action. Setup branches on the action's mode, and the count of strikes left
 * travels from action to action, so a task handles just its own strike. PickTargets settles
 * noTarget and ChooseWeaponEffect settles weaponKind, which the effect stage reads. That stage
 * runs on localStates: 0 is the pose and hit wait, 1 waits for playback to end, 2 closes and moves
 * phase 2 on.
 */
#include "game/battle/tasks/ChainStrikeTask.h"

#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/BattleSpriteHolders.h"
#include "game/battle/effects/BattleActionFactory.h"
#include "game/battle/effects/EffectWeaponSprite.h"
#include "game/battle/tasks/WeaponTaskBase.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr int kChainIdColumn = 0;
constexpr int kStrikeWeaponKindColumn = 3;
constexpr std::int32_t kChainKnockOut = 5;
constexpr std::int32_t kChainCollapse = 34;

// The weapon sprite of each weapon kind that shows one, in the kind markers' order (kind 14 is listed but
// shows none).
int WeaponSpriteIndex(std::int32_t kind) {
    return KindMarker::MarkerIndex(kind);
}

// Kind 14 counts as listed, so it gets the weapon message and stays in weaponKind, yet
// SetWeaponSprite shows no sprite for it.
bool IsListedWeaponKind(std::int32_t kind) {
    return WeaponSpriteIndex(kind) >= 0 || kind == 14;
}

bool HoldsWeapon(const MasterRecord* record) {
    return record != nullptr && record->GetInt(BattleUtility::kHandKindColumn) == 1;
}

}  // namespace

std::int32_t ChainStrikeTask::chainCounter = 0;

void ChainStrikeTask::ResetChain() {
    // The registered hook puts the counter back to 0 on a static reset; the line after it does the
    // same at once for the battle now starting.
    ENG_REGISTER_STATIC_RESET([] { chainCounter = 0; });
    chainCounter = 0;
}

// A foe's action is only rebuilt and takes no chain step. PrepareStrike, which settles the hand
// and runs the weapon follow-up, is reached by an unchained first strike and by the last strike of
// a chain. The strikes before the last one only queue their successor and leave attackHand as they
// found it.
void ChainStrikeTask::Setup() {
    BattleActionTask::SetupPhaseStates();
    BattleAction& action = BattleActionFactory::Create(RequireAction("ChainStrikeTask::Setup"));
    BattleUnit* actor = action.actor;
    if (actor == nullptr || !actor->IsPartyUnit())
        return;
    const BattleRules& rules = BattleRules::Current();
    chained = rules.IsChained(*actor);
    switch (action.modeValue) {
        case 0:
            if (!chained) {
                PrepareStrike();
                break;
            }
            // The count must be in the action before QueueNextStrike reads it. A draw of 3 gives a
            // chain of modes 0, 15, 15 and 16 with 3, 2, 1 and 0 strikes left, four strikes in
            // all; a draw of 1 gives modes 0 and 16.
            action.chainStrikesLeft = RandomUtil::RangeInclusiveFrom(1, kMostFurtherStrikes);
            chainCounter = action.chainStrikesLeft;
            QueueNextStrike();
            rules.OnChainStart();
            break;
        case kFurtherStrike:
            // A further strike without a target ends the chain here: it queues nothing more.
            if (noTarget) {
                rules.OnChainEnd();
                break;
            }
            QueueNextStrike();
            break;
        case kLastStrike:
            rules.OnChainEnd();
            PrepareStrike();
            break;
        default:
            break;
    }
}

void ChainStrikeTask::PrepareStrike() {
    BattleAction& action = RequireAction("ChainStrikeTask::PrepareStrike");
    // A hand other than 0 is already settled, for example by the strike that queued this action,
    // and is kept. Only 0 asks for a choice.
    if (action.attackHand != 0) {
        RunWeaponFollowUp(action.attackHand);
        return;
    }
    bool other = false;
    if (action.actor != nullptr && BattleRules::Current().HasTwoWeapons(*action.actor))
        other = RandomUtil::RangeInclusive(1) == 0;
    action.attackHand = BattleUtility::ChooseStrikeHand(action.actor, other);
    RunWeaponFollowUp(action.attackHand);
}

void ChainStrikeTask::RunWeaponFollowUp(std::int32_t hand) {
    WeaponTaskBase::WeaponProc(hand, RequireAction("ChainStrikeTask::RunWeaponFollowUp"), effectPlayer.get());
}

void ChainStrikeTask::QueueNextStrike() {
    BattleAction& action = RequireAction("ChainStrikeTask::QueueNextStrike");
    // An action without commands gives the next strike nothing to carry out, so the chain stops
    // here and chainCounter keeps its value.
    if (action.commands == nullptr || action.commands->empty())
        return;
    const std::int32_t left = action.chainStrikesLeft;
    auto next = std::make_shared<BattleAction>(action.actor, action.targets, nullptr, action.commands.get(),
                                               1, 0, action.attackHand, 0, 1, false);
    // The last strike is queued once at most one is left, so no count, however it came, chains forever.
    next->modeValue = left <= 1 ? kLastStrike : kFurtherStrike;
    // A count already at 0 or below is stored as 0, so it does not turn negative along the chain.
    next->chainStrikesLeft = left <= 1 ? 0 : left - 1;
    chainCounter = next->chainStrikesLeft;
    BattleManager::Instance().GetActionQueue().Enqueue(next);
}

// A mode 0 strike keeps the targets it came with. Later strikes arrive with the targets of the
// strike before, which may be down by now, so they draw again. The base's step comes last and
// therefore works on the final targets.
void ChainStrikeTask::PickTargets() {
    BattleAction& action = RequireAction("ChainStrikeTask::PickTargets");
    if (action.modeValue != 0) {
        BattleUnit* actor = action.actor;
        const bool ownSide = BattleUtility::IsSideSwapped(actor);
        BattleManager& battle = BattleManager::Instance();
        std::vector<BattleUnit*> candidates;
        for (BattleUnit* unit : ownSide ? battle.GetPartyUnits() : battle.GetEnemyUnits()) {
            if (unit == nullptr || BattleUtility::IsUnitUnableToAct(unit))
                continue;
            // The actor is recognised by looking up the unit that owns these parameters, which
            // keeps a confused actor from drawing itself.
            if (ownSide && BattleUtility::FindUnitOfParameter(unit->GetParameters()) == actor)
                continue;
            candidates.push_back(unit);
        }
        // The draw needs at least one candidate, as its result is used as an index. When there is
        // none the inherited targets are cleared, since otherwise this strike would still carry
        // the units of the one before.
        noTarget = candidates.empty();
        if (!noTarget)
            action.SetTarget(
                candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))]);
        else
            action.targets.clear();
    }
    BattleActionTask::OnPhaseStatesReady();
}

void ChainStrikeTask::ChooseWeaponEffect() {
    BattleAction& action = RequireAction("ChainStrikeTask::ChooseWeaponEffect");
    BattleUnit* actor = action.actor;
    if (actor == nullptr || !actor->IsPartyUnit()) {
        effectTable->Prepare(action);
        return;
    }
    chained = BattleRules::Current().IsChained(*actor);
    const MasterRecord* first = BattleUtility::GetHandRecord(actor, 1);
    const MasterRecord* second = BattleUtility::GetHandRecord(actor, 2);
    // The second hand counts only if the action strikes with hand 2 and its record is a weapon.
    // Otherwise the first hand's record is used, and the second one only when the first hand is
    // empty. So hand 2 with a non-weapon in it falls back to the first hand's record if there is
    // one.
    const MasterRecord* striking = action.attackHand == 2 && HoldsWeapon(second) ? second
                                   : first != nullptr                            ? first
                                                                                 : second;
    weaponKind = striking == nullptr ? 0 : striking->GetInt(kStrikeWeaponKindColumn);
    // An unlisted kind is stored as 0, which tells SetWeaponSprite to leave the effect's sprite
    // alone; the action's message is then not changed either.
    if (IsListedWeaponKind(weaponKind))
        action.messageId = kWeaponMessage;
    else
        weaponKind = 0;
    effectTable->Prepare(action);
    // The last strike of a chain loads the single asset although its actor is chained; the first
    // and further ones load the chained asset.
    effectTable->StartLoad(actor->GetView().get(),
                           chained && action.modeValue != kLastStrike ? kChainedAsset : kSingleAsset);
}

void ChainStrikeTask::SetWeaponSprite() {
    const BattleAction& action = RequireAction("ChainStrikeTask::SetWeaponSprite");
    // The extra effect's object is preferred, and the main effect's asset is used when no extra
    // effect is there. If neither gives a weapon sprite component, the sprite step is skipped and
    // the local stage still starts.
    const BattleResourceSet::Effect* loaded = effectTable->GetExtraEffect();
    eng::GameObject* object = loaded != nullptr ? loaded->Object() : effectTable->GetMainEffectAsset();
    EffectWeaponSprite* weapon =
        object == nullptr ? nullptr : object->GetComponentInChildren<EffectWeaponSprite>(true);
    if (weapon != nullptr) {
        if (action.actor != nullptr && action.actor->IsPartyUnit()) {
            if (weaponKind != 0) {
                if (const int index = WeaponSpriteIndex(weaponKind); index >= 0)
                    weapon->ShowSprite(static_cast<std::size_t>(index));
                const MasterRecord* command = action.GetFirstCommand();
                if (command != nullptr && command->GetInt(kChainIdColumn) == kWeaponSpriteCommand)
                    weapon->SetShown(true);
            }
        } else {
            weapon->SetShown(false);
        }
    }
    // The states capture only this task and stay valid between entries, so they are added once and
    // a later entry just restarts at 0.
    if (!stageRegistered_) {
        localStates.AddState(
            0, [this] { EnterPose(); }, [this] { UpdatePose(); });
        localStates.AddState(
            1,
            [this] {
                // When nothing is playing on entry the stage closes at once; otherwise the
                // inherited after update runs on each step of this state.
                if (effectTable != nullptr && BattleResourceSet::IsPlaybackIdle())
                    localStates.ChangeState(2);
            },
            [this] { OnAfterUpdate(); });
        localStates.AddState(2, [this] { EnterClose(); });
        stageRegistered_ = true;
    }
    localStates.ChangeState(0);
}

void ChainStrikeTask::OnEffectUpdate() {
    // Asked on every update, so an actor that goes down in the middle of its strike is sent to the
    // close before the stage steps again.
    if (IsDisabled())
        localStates.ChangeState(2);
    localStates.Update();
}

void ChainStrikeTask::EnterPose() {
    // A strike without a target, or an actor that is down, only waits for the effects' end.
    if (noTarget || IsDisabled()) {
        localStates.ChangeState(2);
        return;
    }
    BattleUnit* actor = GetAction()->actor;
    if (Moves(actor))
        actor->PlayMotionDirect(2);
    // The stage's return asset: no command of the game loads one, so nothing plays.
}

void ChainStrikeTask::UpdatePose() {
    if (IsHitTimeReached())
        localStates.ChangeState(1);
}

void ChainStrikeTask::EnterClose() {
    const BattleAction& action = *GetAction();
    ActorStateMachineBase* machine = ActorOf(action.actor);
    // Only the action that closes the sequence swaps the hold flags: mode 16 for a chained actor,
    // mode 0 for a single strike. Modes 0 and 15 of a chain leave hold B set, and while it is set
    // IsDisabled answers no, so the actor is not reported as down between strikes.
    const std::int32_t closingMode = chained ? kLastStrike : 0;
    if (action.modeValue == closingMode && machine != nullptr && machine->GetHoldB()) {
        machine->SetHoldB(false);
        machine->SetHoldA(true);
    }
    ChangePhase2State(6);
}

// This question has a side effect: a yes clears hold A, and it is asked on each effect update as
// well as by the queue. Hold B is tested first, so while it is set neither the conditions nor the
// HP matter and no flag changes.
bool ChainStrikeTask::IsDisabled() {
    BattleUnit* actor = RequireAction("ChainStrikeTask::IsDisabled").actor;
    ActorStateMachineBase* machine = ActorOf(actor);
    if (machine != nullptr && machine->GetHoldB())
        return false;
    const BattleUnitStatus* parameters = actor == nullptr ? nullptr : actor->GetParameters();
    const bool disabled = BattleUtility::UnitHasConditionMatching(actor, kChainKnockOut) ||
                          BattleUtility::UnitHasConditionMatching(actor, kChainCollapse) ||
                          (parameters != nullptr && parameters->GetCurrentHp() == 0);
    if (disabled && machine != nullptr)
        machine->SetHoldA(false);
    return disabled;
}

void ChainStrikeTask::OnReturnEnter() {
    BattleUnit* actor = RequireAction("ChainStrikeTask::OnReturnEnter").actor;
    if (Moves(actor)) {
        actor->SetMotion(0);
        // Action-driven while it plays the standing motion, then back to idle-driven and standing.
        actor->SetMotionMode(1);
        actor->PlayMotionDirect(0);
    }
    // Runs even for an actor that Moves turns down, unlike the motion calls above.
    TurnBackAndStand(actor);
    NotifyConditionBehaviours();
}

}  // namespace game
