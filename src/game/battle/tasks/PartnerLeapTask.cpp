/*
 * Moves two unit views through a chain of timed leaps, split over both phases of the task. Loading
 * picks the units and waits for the task's own effect, the wait stage of phase 1 carries the actor
 * to its partner, and phase 2 runs a small state machine: partner to target, actor back, partner
 * back, end. Each leg sets its start and end points on entry and its update interpolates between
 * them, so a later leg relies on the points an earlier one left. The saved positions are taken
 * before a view first moves and are put back at the end.
 */
#include "game/battle/tasks/PartnerLeapTask.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {
namespace {

// Heights for ArcPoint, whose peak is a quarter of the value: 64 lifts the actor by 16, 128 lifts
// the partner by 32.
constexpr float kActorArc = 64.0f;
constexpr float kPartnerArc = 128.0f;
// Landing offsets in the moving view's parent space: x is signed by Facing, z is subtracted. With
// the partner at x 100, z 50 and facing +1, the actor lands at x 108, z 30.
constexpr float kActorStepX = 8.0f;
constexpr float kActorStepZ = 20.0f;
constexpr float kPartnerStepX = 5.0f;
constexpr float kPartnerStepZ = 10.0f;

// A missing unit or character gives -1, so two units without characters compare as the same one in
// DrawPartner.
std::int32_t CharacterIdOf(const BattleUnit* unit) {
    const OwnedCharacter* character = unit == nullptr ? nullptr : unit->GetCharacter();
    return character == nullptr ? -1 : character->GetCharacterId();
}

}  // namespace

// The own effect set uses the same player as the base task's effect table, which must therefore
// exist by the time this body runs.
PartnerLeapTask::PartnerLeapTask() : ownEffects(std::make_unique<BattleResourceSet>()) {
    ownEffects->player = effectTable->player;
}

// Defined here, where BattleResourceSet is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
PartnerLeapTask::~PartnerLeapTask() = default;

eng::Vector3 PartnerLeapTask::ArcPoint(const eng::Vector3& start, const eng::Vector3& end, float b,
                                       float height) {
    // From b = 1 on the exact end is returned, so a long frame cannot carry the view past it or
    // below it.
    if (b >= 1.0f)
        return end;
    eng::Vector3 p = eng::Vector3::Lerp(start, end, b);
    // b - b² is 0 at both ends and 0.25 at b = 0.5, so the lift vanishes at the start and the
    // landing.
    p.y += (b - b * b) * height;
    return p;
}

void PartnerLeapTask::OnLoadEnter() {
    BattleActionTask::OnLoadEnter();
    BattleAction& action = RequireAction("PartnerLeapTask::OnLoadEnter");
    actor = action.actor;
    actorView = ViewOf(actor);
    target = action.targets.empty() ? nullptr : action.targets.front();
    targetView = ViewOf(target);
    // Needs actor and actorView set above: the draw filters by the actor and falls back to both.
    DrawPartner();
    ownEffects->StartLoadAtAction(action, kOwnEffect);
}

// Gathers the party units, the actor included, and lets BattleUtility pick one at random. In the
// split formation only units with the actor's extra value qualify, so without an actor the list
// stays empty.
void PartnerLeapTask::DrawPartner() {
    BattleManager& battle = BattleManager::Instance();
    std::vector<BattleUnit*> candidates;
    for (BattleUnit* unit : battle.GetPartyUnits())
        if (unit != nullptr && (battle.GetFormationKind() != kSplitFormationKind ||
                                (actor != nullptr && unit->GetExtraValue() == actor->GetExtraValue())))
            candidates.push_back(unit);
    BattleUnit* drawn = BattleUtility::PickRandomMatching(candidates);
    if (drawn == nullptr) {
        partner = actor;
        partnerView = actorView;
        alone = true;
        return;
    }
    partner = drawn;
    partnerView = ViewOf(partner);
    // Compared by character id rather than by pointer, so a different unit of the same character
    // also counts as alone.
    alone = CharacterIdOf(partner) == CharacterIdOf(actor);
}

void PartnerLeapTask::OnLoadUpdate() {
    if (ownEffects->AllLoaded())
        ChangePhase1State(1);
}

float PartnerLeapTask::Facing(const BattleUnitView* moving) const {
    if (BattleManager::Instance().GetFormationKind() != kFacingFormationKind)
        return 1.0f;
    // The sign is +1 when exactly one of the two flags is set. A target with extra value 0 and an
    // unmirrored view give +1; a target with another value, or none, and an unmirrored view give
    // -1.
    const bool first = target == nullptr || target->GetExtraValue() != 0;
    const bool mirrorClear =
        moving == nullptr || !ActorStateMachineBase::IsMirroredActor(moving->GetBodyRenderer());
    return first != mirrorClear ? 1.0f : -1.0f;
}

// Needed because the leaps write local positions while the goal belongs to a view that may have
// another parent. The view must not be null; the callers check it first.
eng::Vector3 PartnerLeapTask::ToParentSpace(const BattleUnitView* view, const eng::Vector3& world) {
    const eng::Transform* parent = view->transform()->parent();
    return parent == nullptr ? world : parent->InverseTransformPoint(world);
}

void PartnerLeapTask::PutAt(BattleUnitView* view, const eng::Vector3& local, bool grounded) {
    view->transform()->set_localPosition(local);
    view->depthFromHeight = grounded;
}

// A unit without a motion controller or state machine is passed over, and the leap goes on without
// the pose.
void PartnerLeapTask::RequestActorState(BattleUnit* unit, std::int32_t state) {
    const UnitMotionController* motion = MotionOf(unit);
    if (ActorStateMachineBase* machine = motion == nullptr ? nullptr : motion->GetActorStateMachine())
        machine->RequestState(state);
}

void PartnerLeapTask::OnWaitEnter() {
    if (alone || actorView == nullptr || partnerView == nullptr) {
        ChangePhase1State(2);
        return;
    }
    // Saved before PutAt moves the view; the return leg aims at this place and the final step
    // restores it.
    actorSaved = actorView->transform()->localPosition();
    actorEnd = ToParentSpace(actorView, partnerView->transform()->position());
    actorEnd.x += kActorStepX * Facing(actorView);
    actorEnd.z -= kActorStepZ;
    actorStart = actorSaved;
    // The start takes the landing depth at once, so z stays constant during the leap and only x
    // and y change.
    actorStart.z = actorEnd.z;
    PutAt(actorView, actorStart, false);
    actorTimerA = 0.0f;
    RequestActorState(actor, kActorLeapState);
}

void PartnerLeapTask::OnWaitUpdate() {
    if (actorView == nullptr || partnerView == nullptr)
        return;
    actorTimerA += eng::Time::deltaTime();
    actorCurrent = ArcPoint(actorStart, actorEnd, actorTimerA / kActorLeapSeconds, kActorArc);
    actorView->transform()->set_localPosition(actorCurrent);
    // ArcPoint has already returned the exact end in this frame, so the actor stands on its
    // landing place before the effect stages begin.
    if (actorTimerA >= kActorLeapSeconds) {
        RequestActorState(partner, kStandState);
        ChangePhase1State(2);
    }
}

void PartnerLeapTask::OnEffectEnter() {
    leapStates.AddState(
        0, [this] { EnterPartnerLeap(); }, [this] { UpdatePartnerLeap(); });
    leapStates.AddState(
        1, [this] { EnterActorReturn(); }, [this] { UpdateActorReturn(); });
    leapStates.AddState(
        2, [this] { EnterPartnerReturn(); }, [this] { UpdatePartnerReturn(); });
    leapStates.AddState(3, [this] { ChangePhase2State(6); });
    leapStates.ChangeState(0);
}

void PartnerLeapTask::EnterPartnerLeap() {
    // Reset before the early return, because the update still counts the leap's time and applies
    // the results when a view is missing.
    partnerTimerA = 0.0f;
    if (partnerView == nullptr || targetView == nullptr)
        return;
    partnerSaved = partnerStart = partnerView->transform()->localPosition();
    partnerEnd = ToParentSpace(partnerView, targetView->transform()->position());
    partnerEnd.x += kPartnerStepX * Facing(partnerView);
    partnerEnd.z -= kPartnerStepZ;
    partnerStart.z = partnerEnd.z;
    PutAt(partnerView, partnerStart, false);
    RequestActorState(partner, kPartnerLeapState);
}

void PartnerLeapTask::UpdatePartnerLeap() {
    partnerTimerA += eng::Time::deltaTime();
    if (partnerView != nullptr && targetView != nullptr)
        partnerView->transform()->set_localPosition(
            eng::Vector3::Lerp(partnerStart, partnerEnd, partnerTimerA / kPartnerLeapSeconds));
    if (partnerTimerA < kPartnerLeapSeconds)
        return;
    // Reached once per leap, since the state changes in the same call; the results thus apply at
    // the moment of landing.
    ownEffects->PlayExtraEffectAtAction();
    ApplyResults();
    leapStates.ChangeState(1);
}

void PartnerLeapTask::EnterActorReturn() {
    // The delay runs for a lone actor too, so this timer is reset before the early return.
    phaseTimer = 0.0f;
    if (alone || actorView == nullptr)
        return;
    actorTimerB = 0.0f;
    // The way back starts where the first leap ended. It aims at the saved place moved 20 forward
    // in z; the exact saved place comes back only when the leg is settled.
    actorStart = actorEnd;
    actorEnd = actorSaved;
    actorEnd.z -= kActorStepZ;
    PutAt(actorView, actorStart, false);
    actorLanded = false;
    RequestActorState(actor, kReturnState);
}

// Adds the frame's time to the caller's timer and places the actor on its arc. Both return states
// pass actorTimerB, so the arc goes on unbroken from one to the next.
void PartnerLeapTask::ArcActor(float& timer) {
    if (actorView == nullptr)
        return;
    timer += eng::Time::deltaTime();
    actorCurrent = ArcPoint(actorStart, actorEnd, timer / kActorLeapSeconds, kActorArc);
    actorView->transform()->set_localPosition(actorCurrent);
}

void PartnerLeapTask::UpdateActorReturn() {
    phaseTimer += eng::Time::deltaTime();
    if (!alone)
        ArcActor(actorTimerB);
    // The partner sets off while the actor is still in the air: at 0.2 s the actor has covered two
    // thirds of its 0.3 s arc.
    if (phaseTimer >= kReturnDelaySeconds)
        leapStates.ChangeState(2);
}

void PartnerLeapTask::EnterPartnerReturn() {
    partnerTimerB = 0.0f;
    if (partnerView == nullptr || targetView == nullptr)
        return;
    partnerStart = partnerEnd;
    partnerEnd = partnerSaved;
    partnerEnd.z -= kPartnerStepZ;
    PutAt(partnerView, partnerStart, false);
    RequestActorState(partner, kReturnState);
}

void PartnerLeapTask::SettlePartner() {
    UnitMotionController* motion = MotionOf(partner);
    if (motion == nullptr || motion->IsLockedForMotion())
        return;
    motion->TrySetMotionValue(0, false);
    motion->SetMode(0);
}

void PartnerLeapTask::UpdatePartnerReturn() {
    partnerTimerB += eng::Time::deltaTime();
    if (alone) {
        actorLanded = true;
    } else if (!actorLanded) {
        ArcActor(actorTimerB);
        // The actor's arc ends about 0.1 s into this state; it then holds the end point until the
        // partner's 0.4 s are over. This block runs before the final check, so both can finish in
        // the same frame.
        if (partnerTimerB >= kPartnerLeapSeconds) {
            SettlePartner();
            if (actorView != nullptr)
                PutAt(actorView, actorSaved, true);
            actorLanded = true;
        }
    }
    const bool moves = partnerView != nullptr && targetView != nullptr;
    if (moves)
        partnerView->transform()->set_localPosition(
            ArcPoint(partnerStart, partnerEnd, partnerTimerB / kPartnerLeapSeconds, kPartnerArc));
    if (partnerTimerB < kPartnerLeapSeconds || !actorLanded)
        return;
    SettlePartner();
    // Restores the exact saved place, undoing the z offset of the arc's end, and turns
    // depthFromHeight on again.
    if (moves)
        PutAt(partnerView, partnerSaved, true);
    leapStates.ChangeState(3);
}

}  // namespace game
