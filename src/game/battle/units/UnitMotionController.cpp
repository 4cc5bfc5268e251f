/*
 * Turns motion ids, action phases and standing flags into state numbers and requests them from the
 * actor through Show. SetMotion and PlayActionMotion serve the explicit layer, TrySetMotionValue
 * the standing one. The setters store their value first and then call ReapplyStanding, which runs
 * the whole choice again, so a flag that cannot show yet takes effect at a later reapply. Start
 * must have supplied an actor, or one must have been set, before a state is shown.
 */
#include "game/battle/units/UnitMotionController.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <utility>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/core/ReplaceableSpriteActor.h"
#include "game/battle/core/VariantSelectorD.h"
#include "game/battle/units/ConditionBehaviour602.h"
#include "game/battle/units/PartyBattleUnit.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/data/hooks/MotionIdHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr std::int32_t kVariant6 = 6;

// The actor state of explicit motions 1 to 21.
constexpr std::array<std::int32_t, 22> kMotionStates{-1, 7,  6,  2,  8,  9,  11, 3,  4,  20, 27,
                                                     68, 69, 70, 71, 82, 80, 81, 84, 85, 86, 87};

// Motion 0 is on the list so that an explicit motion can be ended under a lock. Motions 3 and 4
// pass for foes alone, which matches SetHold, where a locked party unit is not given motion 4.
// Motion 5, for example, is refused for both sides.
bool PassesLock(std::int32_t motionId, bool isParty) {
    constexpr std::array<std::int32_t, 11> kPassing{0, 7, 8, 11, 12, 13, 14, 18, 19, 20, 21};
    if (std::find(kPassing.begin(), kPassing.end(), motionId) != kPassing.end())
        return true;
    return !isParty && (motionId == 3 || motionId == 4);
}

}  // namespace

UnitMotionController::~UnitMotionController() {
    // The back pointer is cleared only while it still names this controller, so one that has since
    // taken its place on the view stays attached.
    if (BattleUnitView* view = view_.get(); view != nullptr && view->motion == this)
        view->motion = nullptr;
}

void UnitMotionController::SetView(BattleUnitView* view) {
    view_ = view;
}

void UnitMotionController::Start() {
    if (actor_ != nullptr)
        return;
    const VariantSelectorD& selector = VariantSelectorD::InstanceD();
    if (isParty_)
        actor_ = ConfigManager::GetVariantId() == kVariant6 ? selector.CreateVariant6PartyActor()
                                                            : selector.CreatePartyActor();
    else
        actor_ = selector.CreateEnemyActor();
    if (actor_ == nullptr)
        return;
    if (BattleUnitView* view = view_.get()) {
        if (isParty_ && dynamic_cast<PartyUnitView*>(view) == nullptr)
            throw eng::NullReferenceException(
                "UnitMotionController::Start: a party unit's view is not a party unit view");
        actor_->Setup(view, view->transform());
    }
    // The actor's states are built (and state 0 entered) before the first motion asks for one.
    actor_->Initialize();
}

// The controller keeps no pointer to its unit, so each call searches the battle's units for the
// one whose motion control is this object.
BattleUnit* UnitMotionController::FindOwnUnit() const {
    for (BattleUnit* unit : BattleManager::Instance().GetAllUnits())
        if (unit != nullptr && IsControllerOf(*unit))
            return unit;
    return nullptr;
}

std::int32_t UnitMotionController::ProviderPhaseState(std::int32_t phase) const {
    const MotionIdHook* hook = ServiceHub::Instance().Hook<MotionIdHook>();
    if (hook == nullptr)
        return kNoState;
    const BattleUnit* unit = FindOwnUnit();
    switch (phase) {
        case 1:
            return hook->MotionA(unit);
        case 2:
            return hook->MotionB(unit);
        case 3:
            return hook->MotionC(unit);
        default:
            return hook->MotionD(unit);
    }
}

void UnitMotionController::RefreshSideFlag(const BattleUnit& unit) {
    if (!unit.IsPartyUnit())
        return;
    const auto holdsWeapon = [&unit](std::int32_t hand) {
        return MasterRecord::IntOrZero(BattleUtility::GetHandRecord(&unit, hand),
                                       BattleUtility::kHandKindColumn) == 1;
    };
    // Only the flag changes here. PlayIdle reads it, so a switch between states 25 and 0 shows the
    // next time the idle is played.
    sideFlag_ = holdsWeapon(1) && holdsWeapon(2);
}

// Without an actor the target is dropped, not kept for a later Start.
void UnitMotionController::SetStateTarget(std::shared_ptr<void> target) {
    if (actor_ != nullptr)
        actor_->targetObject = std::move(target);
}

void UnitMotionController::SetStateData(std::shared_ptr<void> data) {
    if (actor_ != nullptr)
        actor_->refA = std::move(data);
}

void UnitMotionController::Update() {
    if (actor_ != nullptr)
        actor_->Update();
}

std::int32_t UnitMotionController::GetPendingMotion() const {
    return actor_ != nullptr ? actor_->pendingValue : 0;
}

void UnitMotionController::Show(std::int32_t state) {
    if (actor_ == nullptr)
        throw eng::NullReferenceException("UnitMotionController: the unit has no actor state machine");
    actor_->RequestState(state);
}

// Skips the lock, hold and repeat checks of SetMotion, so callers make their own. The state passed
// in has to agree with kMotionStates: 4 goes with 8, 5 with 9, 6 with 11 and 10 with 27.
void UnitMotionController::ApplyExplicit(std::int32_t motionId, std::int32_t state) {
    motionOverride_ = motionId;
    appliedMotion_ = motionId;
    Show(state);
}

bool UnitMotionController::SetMotion(std::int32_t motionId) {
    if (LockApplies() && !PassesLock(motionId, isParty_))
        return false;
    // A held unit accepts only the end of its motion (0) and the hold's own motion (4).
    if (hold_ && motionId != 0 && motionId != 4)
        return false;
    // The applied id starts at 0, so SetMotion(0) on a fresh controller answers false and shows
    // nothing.
    if (motionId == appliedMotion_)
        return false;
    motionOverride_ = motionId;
    appliedMotion_ = motionId;
    // Both fallbacks return early while motionOverride_ is set, so it has to be 0 before they are
    // called. Mode 1 plays the stored phase again and mode 0 the standing motion; with another
    // mode the actor keeps its state.
    if (motionId == 0) {
        specialMotion_ = 0;
        if (mode_ == 1)
            PlayActionMotion(actionPhase_);
        else if (mode_ == 0)
            ReapplyStanding();
        return true;
    }
    // Keeps the table index within 0 to 21. An id such as 30 shows no state but is still recorded
    // and answers true, so it holds back the standing motion until motion 0.
    if (motionId < 0 || motionId > 21)
        return true;
    // When motion 0 later ends this one in mode 1, the replayed phase is then 0, which shows state
    // 0, and not the phase that ran before.
    if (motionId == 10)
        actionPhase_ = 0;
    // Keeps state 80 for motion 16 or 81 for motion 17, until motion 0 resets it.
    if (motionId == 16 || motionId == 17)
        specialMotion_ = kMotionStates[static_cast<std::size_t>(motionId)];
    Show(kMotionStates[static_cast<std::size_t>(motionId)]);
    return true;
}

void UnitMotionController::PlayActionMotion(std::int32_t phase) {
    // A phase that arrives under a lock is lost: it is not stored for a later replay.
    if (LockApplies())
        return;
    // Stored before the mode check, so a phase given too early is played once SetMode(1) or the
    // end of an explicit motion asks for it.
    actionPhase_ = phase;
    if (mode_ != 1 || motionOverride_ != 0)
        return;
    switch (phase) {
        case 0:
            Show(0);
            return;
        case 1:
        case 2:
            break;
        case 3:
        case 4:
            Show(ProviderPhaseState(phase));
            return;
        default:
            return;
    }
    std::int32_t state = kNoState;
    // Phases 1 and 2 share this choice. Kinds 0, 7 and 11 can tell them apart; the other kinds
    // give both the same result.
    switch (kind_) {
        case 0:
        case 7:
            // The service hub's motion provider gives these (for kind 0 its 72 means none).
            state = ProviderPhaseState(phase);
            break;
        case 2:
        case 9:
        case 10:
            state = 17;
            break;
        case 3:
            state = 21;
            break;
        case 5:
            state = 60;
            break;
        case 6:
            state = 74;
            break;
        case 8:
            state = 32;
            break;
        case 11:
            state = phase == 1 ? 17 : 0;
            break;
        // Kind 12 requests nothing, so the actor stays in the state it is in.
        case 12:
            return;
        default:
            // Kinds 1 and 4 and those above 12.
            state = 16;
            break;
    }
    if (state == kNoState && kind_ == 0)
        return;
    Show(state);
}

// Entering mode 0 or 1 shows that mode's motion at once. Other values are stored and show nothing.
void UnitMotionController::SetMode(std::int32_t mode) {
    mode_ = mode;
    if (mode == 0)
        ReapplyStanding();
    else if (mode == 1)
        PlayActionMotion(actionPhase_);
}

// The kind selects the state for action phases 1 and 2 and the ready motion for motion value 1.
// Command 9, for example, gives kind 2 and so state 17 in phase 1; command 604 gives kind 5 and
// state 60.
std::int32_t UnitMotionController::KindForCommand(std::int32_t commandId, const BattleAction* action) {
    switch (commandId) {
        case 1:
        case 2:
        case 10:
        case 17:
        case 22:
        case 36:
        case 617:
            return 1;
        case 9:
        case 14:
        case 19:
        case 20:
        case 23:
        case 24:
        case 27:
        case 28:
        case 30:
        case 31:
        case 32:
        case 33:
            return 2;
        case 29:
        case 305:
            return 3;
        case 4:
        case 5:
        case 18:
            return 0;
        case 604:
            return 5;
        case 611:
            return 6;
        case 608:
            return 7;
        case 620:
            return 9;
        case 504:
        case 601:
        case 605:
        case 610:
        case 613:
            return 10;
        case 602:
            return 11;
        case 607:
        case 614:
        case 615:
        case 623:
            return 12;
        // Command 609 depends on its actor: a party unit with a non-zero displayValueB gets kind
        // 0, so the motion provider chooses. A null action, a null actor or a foe gets 12, which
        // shows nothing.
        case 609:
            if (const auto* party =
                    action == nullptr ? nullptr : dynamic_cast<const PartyBattleUnit*>(action->actor))
                if (party->displayValueB != 0)
                    return 0;
            return 12;
        default:
            return 4;
    }
}

void UnitMotionController::SetKindForCommand(std::int32_t commandId, const BattleAction* action) {
    // Stored even while the kind is frozen, because the ready check for motion value 1 goes by the
    // command id.
    currentCommandId_ = commandId;
    SetKind(KindForCommand(commandId, action));
}

// The checks below run from the strongest to the weakest: forced state 22, type motion, run,
// stance, collapse, then the motion value. The first that applies decides, so moving one changes
// which flag wins when several are set.
void UnitMotionController::TrySetMotionValue(std::int32_t value, bool force) {
    if (LockApplies() && !force)
        return;
    motionValue_ = value;
    // The value is already stored, so it shows once the explicit layer ends. Types 8 and 9 go on
    // even during an action or an explicit motion.
    if ((mode_ != 0 || motionOverride_ != 0) && !IsSpecialType())
        return;
    if (forceState22_) {
        Show(22);
        return;
    }
    if (flagTypeMotion_ && unitType_ != 0) {
        PlayTypeMotion();
        return;
    }
    if (flagRun_) {
        Show(ConfigManager::GetVariantId() == kVariant6 ? 61 : 24);
        return;
    }
    // The lock test matters for forced calls, where PushLock wants a locked party unit out of its
    // stance. The test for motion 2 matters for types 8 and 9, since other units get here only
    // with no explicit motion set.
    if ((flagStanceA_ || flagStanceB_) && !LockApplies() && appliedMotion_ != 2) {
        Show(5);
        return;
    }
    if (StaysCollapsed()) {
        Show(23);
        return;
    }
    switch (motionValue_) {
        case 0:
            PlayIdle();
            return;
        case 1:
            // If the rules grant no ready motion, the kind decides: 1 and 2 show state 10, while
            // 4, 5, 8 and those above 12 stay idle. The remaining kinds, such as 0 and 3, show
            // state 1 all the same.
            if (BattleRules::Current().ShowsReadyMotion(currentCommandId_))
                Show(1);
            else if (kind_ == 1 || kind_ == 2)
                Show(10);
            else if (kind_ == 4 || kind_ == 5 || kind_ == 8 || kind_ > 12)
                PlayIdle();
            else
                Show(1);
            return;
        case 3:
            Show(59);
            return;
        default:
            return;
    }
}

bool UnitMotionController::StaysCollapsed() const {
    // The state test comes first, so the search through units and behaviours runs only after a
    // change from 23 to 3.
    if (actor_ == nullptr || !actor_->HasStateMachine() || actor_->GetCurrentState() != 3 ||
        actor_->GetPreviousState() != 23)
        return false;
    const BattleUnit* unit = FindOwnUnit();
    if (unit == nullptr)
        return false;
    // The unit's first behaviour of condition 602 decides.
    for (const auto& behaviour : unit->GetConditionBehaviours()) {
        if (behaviour == nullptr || behaviour->GetConditionId() != ConditionBehaviour602::kConditionId)
            continue;
        const auto* collapse = dynamic_cast<const ConditionBehaviour602*>(behaviour.get());
        return collapse != nullptr && collapse->IsCollapsed();
    }
    return false;
}

void UnitMotionController::PlayIdle() {
    Show(hasCounter_ && !sideFlag_ ? 25 : 0);
}

void UnitMotionController::PlayTypeMotion() {
    constexpr std::array<std::int32_t, 15> kTypeStates{-1, 18, 19, 21, 28, 73, 31, 32,
                                                       33, 34, 88, 89, 90, 91, 92};
    // Entry 0 only fills the index. Type 8 shows 33 and type 14 shows 92; a type outside 1 to 14
    // shows nothing, and the caller does not fall through to the weaker choices.
    if (unitType_ >= 1 && unitType_ <= 14)
        Show(kTypeStates[static_cast<std::size_t>(unitType_)]);
}

void UnitMotionController::SetForceState22(bool value) {
    forceState22_ = value;
    ReapplyStanding();
}

void UnitMotionController::SetTypeMotion(bool value) {
    flagTypeMotion_ = value;
    ReapplyStanding();
}

void UnitMotionController::ChangeCounter(bool increment) {
    // Calls nest: two raises need two lowers before the counter flag clears. A lower at 0 stays at
    // 0, so a surplus one does not swallow the next raise.
    counter_ = increment ? counter_ + 1 : std::max(0, counter_ - 1);
    hasCounter_ = counter_ > 0;
    ReapplyStanding();
}

void UnitMotionController::SetRun(bool value) {
    flagRun_ = value;
    // In mode 1 TrySetMotionValue would return before it reached the run flag, except for types 8
    // and 9.
    mode_ = 0;
    ReapplyStanding();
    ReapplyStanding();
}

void UnitMotionController::SetStanceA(bool value) {
    flagStanceA_ = value;
    ReapplyStanding();
    // The unit faces unmirrored during the stance; afterwards the facing comes from the stored
    // turn.
    SetFlip(value ? false : turned_);
}

void UnitMotionController::SetHold(bool hold, std::int32_t motionId) {
    hold_ = hold;
    if (hold) {
        // ApplyExplicit does not filter repeats, so the test for motion 4 keeps a second hold from
        // requesting state 8 again.
        if (!(LockApplies() && isParty_) && appliedMotion_ != 4)
            ApplyExplicit(4, 8);
        SetFlip(false);
    } else {
        // The hold flag is already clear here, so the hold check lets the motion through. A lock
        // can still refuse it, but the facing is restored either way.
        SetMotion(motionId);
        SetFlip(turned_);
    }
}

void UnitMotionController::SetFlip(bool mirrored) {
    auto* sprite = dynamic_cast<ReplaceableSpriteActor*>(actor_.get());
    eng::GameObject* object = sprite != nullptr ? sprite->GetSpriteObject() : nullptr;
    if (object == nullptr)
        return;
    eng::Transform& transform = *object->transform();
    eng::Vector3 scale = transform.localScale();
    // Taking the absolute value first makes repeated calls harmless: a scale of 2 becomes -2 when
    // mirrored, stays -2 on a second call and returns to 2.
    scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x);
    transform.set_localScale(scale);
}

void UnitMotionController::SetTurned(bool value) {
    // Recorded before the early returns, so that SetHold and PushLock can bring the turn back once
    // the hold or lock ends.
    turned_ = value;
    if (hold_ || LockApplies())
        return;
    if (ConfigManager::GetVariantId() == kVariant6 && isParty_)
        return;
    if (value) {
        if (appliedMotion_ != 10) {
            actionPhase_ = 0;
            ApplyExplicit(10, 27);
        }
    } else if (stanceFlagC_ || stanceFlagD_) {
        // Motions 5 and 6 are explicit too: after a turn back they keep the standing motion from
        // showing until motion 0 clears them, except for types 8 and 9.
        if (appliedMotion_ != 5)
            ApplyExplicit(5, 9);
    } else if (appliedMotion_ != 6) {
        ApplyExplicit(6, 11);
    }
    SetFlip(turned_);
}

void UnitMotionController::SetStanceC(bool value) {
    stanceFlagC_ = value;
    SetTurned(true);
}

void UnitMotionController::PushLock(bool increment) {
    if (increment) {
        ++lockCount_;
    } else {
        if (lockCount_ > 0)
            --lockCount_;
        // The last release also drops a waiting value such as 1 or 3, so the reapply below starts
        // from the idle value.
        if (lockCount_ == 0)
            motionValue_ = 0;
    }
    locked_ = lockCount_ > 0;
    // Force is needed because the lock just set would reject the call. The stance is skipped under
    // a lock, so a party unit in stance A can fall back to idle.
    if (locked_ && isParty_ && (motionValue_ == 1 || motionValue_ == 3 || flagStanceA_)) {
        TrySetMotionValue(0, true);
        return;
    }
    ReapplyStanding();
    SetTurned(turned_);
}

// Frees the unit whatever the count was. Unlike the last PushLock release it keeps the motion
// value and does not apply the turn again.
void UnitMotionController::ResetLocks() {
    lockCount_ = 0;
    locked_ = false;
    ReapplyStanding();
}

bool UnitMotionController::IsMotionFree() const {
    // A locked unit counts as free even in mode 1 or with an explicit motion set, so a true answer
    // does not mean that a new motion would be accepted.
    return LockApplies() || (motionOverride_ == 0 && mode_ != 1);
}

std::int32_t UnitMotionController::GetActorStateKey() const {
    if (actor_ == nullptr)
        throw eng::NullReferenceException(
            "UnitMotionController::GetActorStateKey: the unit has no actor state machine");
    return actor_->GetCurrentState();
}

void UnitMotionController::ForwardToActor(std::int32_t value) {
    if (actor_ == nullptr)
        throw eng::NullReferenceException(
            "UnitMotionController::ForwardToActor: the unit has no actor state machine");
    actor_->ReceiveValue(value);
}

}  // namespace game
