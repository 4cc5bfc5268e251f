#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/Vector.h"
#include "game/battle/tasks/PlainCommandTask.h"
#include "game/core/StateMachine.h"

namespace game {

class BattleResourceSet;

// The task of command kind 622 with command id 200: the actor leaps onto a party partner drawn among the
// members able to act (0.3 s arc), the partner leaps onto the target (0.4 s, straight) where the task's own
// effect 1161 plays and the results apply, then both come back along arcs (the actor's 0.3 s, the partner's
// 0.4 s) and stand on their saved places again. With no able member, or when the draw gives the actor
// itself, the actor is alone: its first leap is skipped and it makes the partner's moves. A missing view
// does not move. Main thread only.
class PartnerLeapTask : public PlainCommandTask {
public:
    static constexpr const char* kName = "PartnerLeapTask";
    static constexpr std::int32_t kOwnEffect = 1161;
    static constexpr float kActorLeapSeconds = 0.3f;
    static constexpr float kPartnerLeapSeconds = 0.4f;
    static constexpr float kReturnDelaySeconds = 0.2f;
    // The actor states of the leaps: the actor's first leap, the partner standing, the partner's leap,
    // the way back.
    static constexpr std::int32_t kActorLeapState = 17;
    static constexpr std::int32_t kStandState = 0;
    static constexpr std::int32_t kPartnerLeapState = 25;
    static constexpr std::int32_t kReturnState = 79;
    static constexpr std::int32_t kSplitFormationKind = 5;
    static constexpr std::int32_t kFacingFormationKind = 4;

    PartnerLeapTask();
    ~PartnerLeapTask() override;

    // The point b (0 to 1) of an arc from start to end rising up to height / 4 in its middle.
    static eng::Vector3 ArcPoint(const eng::Vector3& start, const eng::Vector3& end, float b, float height);

    std::int32_t LeapState() const { return leapStates.CurrentKey(); }

    StateMachine<std::int32_t> leapStates;
    std::unique_ptr<BattleResourceSet> ownEffects;
    BattleUnit* actor = nullptr;
    BattleUnit* partner = nullptr;
    BattleUnit* target = nullptr;
    BattleUnitView* actorView = nullptr;
    BattleUnitView* partnerView = nullptr;
    BattleUnitView* targetView = nullptr;
    bool alone = false;
    bool actorLanded = false;
    eng::Vector3 actorStart, actorEnd, actorCurrent, actorSaved;
    eng::Vector3 partnerStart, partnerEnd, partnerCurrent, partnerSaved;
    float actorTimerA = 0.0f;
    float partnerTimerA = 0.0f;
    float phaseTimer = 0.0f;
    float partnerTimerB = 0.0f;
    float actorTimerB = 0.0f;

protected:
    void OnLoadEnter() override;
    void OnLoadUpdate() override;
    void OnWaitEnter() override;
    void OnWaitUpdate() override;
    void OnStepInEnter() override {}
    void OnHitEnter() override { OnBeforeHit(); }
    void OnEffectEnter() override;
    void OnEffectUpdate() override { leapStates.Update(); }

private:
    void DrawPartner();
    // +1 when the view faces right (every view outside formation kind 4), else -1.
    float Facing(const BattleUnitView* moving) const;
    // The world point in the view's parent space (the point itself for a view without a parent).
    static eng::Vector3 ToParentSpace(const BattleUnitView* view, const eng::Vector3& world);
    static void PutAt(BattleUnitView* view, const eng::Vector3& local, bool grounded);
    static void RequestActorState(BattleUnit* unit, std::int32_t state);
    // The partner's motion back to standing: value 0 and idle-driven mode, unless it is locked for its
    // motion.
    void SettlePartner();
    void EnterPartnerLeap();
    void UpdatePartnerLeap();
    void EnterActorReturn();
    void UpdateActorReturn();
    void EnterPartnerReturn();
    void UpdatePartnerReturn();
    void ArcActor(float& timer);
};

}  // namespace game
