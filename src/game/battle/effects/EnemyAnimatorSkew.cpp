// The foes' skew (a lean and its straightening, drawn by the body renderer's shear) and their cover
// placement, hooks of EnemyAnimator.
#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/IdBehaviourBase.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/BattleUnitView.h"
#include "game/battle/units/EnemyUnitView.h"
#include "game/data/master/ConditionRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"

namespace game {

namespace {

// The lean takes 0.3 s and the straightening 0.5 s. With the factor 1.5, halfway through either
// phase (0.15 s or 0.25 s) row 10 is moved by 10 x 0.5 x 1.5 = 7.5.
constexpr float kSkewLeanTime = 0.3f;
constexpr float kSkewStraightenTime = 0.5f;
constexpr float kSkewFactor = 1.5f;
constexpr float kSkewCoverOffset = 16.0f;
// Drawing attacks: the condition whose bearer takes the hits meant for another unit.
constexpr std::int32_t kSkewCoverCondition = 612;

// The skew's time and phase as the renderer draws them: each row r moves by r x (time / duration) x factor,
// or by r x (1 - time / duration) x factor in the straightening.
void SkewWrite(BattleSpriteRenderer& body, float time, bool secondPhase) {
    body.shearAmount = time;
    body.shearReversed = secondPhase;
}

}  // namespace

// Restarts the skew from the upright picture. The foe must have a view; a view without a body is
// accepted, and SkewUpdate then runs its timer with nothing to draw. The body is kept in skewBody,
// so the later updates do not look it up again.
void EnemyAnimator::SkewBegin() {
    skewDone = false;
    skewTime = 0.0f;
    skewPhase = false;
    skewBody = GetView()->body;
    if (!skewBody)
        return;
    skewBody->shearEnabled = true;
    skewBody->shearDivisor = kSkewLeanTime;
    skewBody->shearScale = kSkewFactor;
    SkewWrite(*skewBody, skewTime, skewPhase);
}

// Adds the frame's time on each call, so it belongs once in every frame between SkewBegin and
// skewDone.
void EnemyAnimator::SkewUpdate() {
    if (skewDone)
        return;
    skewTime += eng::Time::deltaTime();
    if (!skewPhase) {
        if (skewTime >= kSkewLeanTime) {
            // The time beyond the lean is dropped: at 0.29 s a frame of 0.05 s starts the
            // straightening at 0, not at 0.04. Even a very long frame changes one phase per call,
            // so the straightening is not skipped.
            skewTime = 0.0f;
            skewPhase = true;
            // The divisor has to change together with the phase. Reversed at time 0 the shear is 1
            // - 0 / 0.5 = 1, the full lean, so the picture goes on from where the lean ended.
            if (skewBody)
                skewBody->shearDivisor = kSkewStraightenTime;
        }
    } else if (skewTime >= kSkewStraightenTime) {
        skewDone = true;
        if (skewBody)
            skewBody->shearEnabled = false;
    }
    if (skewBody)
        SkewWrite(*skewBody, skewTime, skewPhase);
}

// Puts the foe in one of two places: beside its start position, or in front of the unit it covers
// and mirrored. Covering needs a target that passes the unit test, a linked unit, the cover
// condition among the target's conditions, and a behaviour that binds it to the linked unit.
void EnemyAnimator::PlaceForCover() {
    EnemyUnitView* view = GetView();
    // Taken before the view is moved, so it holds the place the foe stood at when the call came.
    targetPosition = view->transform()->localPosition();
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    if (action == nullptr)
        throw eng::NullReferenceException("EnemyAnimator: the cover placement has no current action");

    // Each of the three tests can be replaced through its member; an empty one falls back to the
    // default given here.
    const auto unitTest =
        coverUnitTest ? coverUnitTest : [this](BattleUnit& unit) { return IsOwnUnit(unit); };
    const auto conditionTest =
        coverConditionTest ? coverConditionTest : [](const ConditionRecord& condition) {
            return condition.GetConditionId() == kSkewCoverCondition;
        };
    const auto behaviourTest =
        coverBehaviourTest
            ? coverBehaviourTest
            : [](const IdBehaviourBase& behaviour, const BattleUnit& bearer, const BattleUnit& covered) {
                  return behaviour.GetConditionId() == kSkewCoverCondition && &covered != &bearer;
              };

    // The first target that passes wins; null entries are skipped.
    BattleUnit* coverer = nullptr;
    for (BattleUnit* unit : action->targets)
        if (unit != nullptr && unitTest(*unit)) {
            coverer = unit;
            break;
        }
    // Without a covered unit no behaviour can be bound to one: the foe takes the uncovered place.
    const BattleUnit* covered = action->linkedUnit;
    bool covers = false;
    if (coverer != nullptr && covered != nullptr && coverer->GetParameters() != nullptr) {
        const auto& conditions = coverer->GetParameters()->GetConditions();
        // The condition alone is not enough: a behaviour must pass as well, and the default test
        // refuses a unit as its own covered one.
        const bool holds = std::any_of(
            conditions.begin(), conditions.end(),
            [&](const ConditionRecord* record) { return record != nullptr && conditionTest(*record); });
        const auto& behaviours = coverer->GetConditionBehaviours();
        covers = holds && std::any_of(behaviours.begin(), behaviours.end(), [&](const auto& behaviour) {
                     return behaviour != nullptr && behaviourTest(*behaviour, *coverer, *covered);
                 });
    }
    // A start x of 100 gives 116 here, and the scale is left as it is.
    if (!covers) {
        view->SetActorLocalPosition({startPosition.x + kSkewCoverOffset, startPosition.y, startPosition.z});
        return;
    }
    const auto* coveredView = dynamic_cast<const BattleUnitView*>(FindActorView(covered->GetView().get()));
    if (coveredView == nullptr)
        throw eng::NullReferenceException("EnemyAnimator: the covered unit has no view to stand before");
    // The x comes from the covered unit's view (200 gives 184), while y and z stay those of the
    // foe's start.
    view->SetActorLocalPosition(
        {coveredView->transform()->position().x - kSkewCoverOffset, startPosition.y, startPosition.z});
    mirrored = true;
    eng::Transform& own = *view->transform();
    // The flip negates the x scale it finds, so 1.2 becomes -1.2 and the size is kept.
    eng::Vector3 scale = own.localScale();
    scale.x = -scale.x;
    own.set_localScale(scale);
}

}  // namespace game
