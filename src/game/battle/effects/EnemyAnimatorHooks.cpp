// The foes' entrance, movement and look hooks of EnemyAnimator (its state handlers call them).
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleObjectSpawner.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// State handlers call these hooks in pairs: a Begin method records positions or clears a timer,
// and an Update method advances from there by the frame time. Moves share startPosition,
// targetPosition and timer, with legTimer and legIndex added for lunges, while fades and flashes
// share effectTimer. Starting one move or fade therefore overwrites the values of the one before,
// and an Update needs its matching Begin first. Many hooks end by asking for motion 0 through
// SetUnitMotion; those that remove the foe change to kGoneState.
constexpr float kHookSlideDistance = 300.0f;
constexpr float kHookLungeDistance = -35.0f;
constexpr float kHookShortLungeDistance = -30.0f;
constexpr float kHookDropHeight = 105.0f;
constexpr float kHookPlacedEntranceOffset = 200.0f;
constexpr float kHookFormationOffset = 136.0f;
constexpr float kHookSlideOutSpeed = 0.7f;
constexpr float kHookFleeSpeed = 1.3f;
// A flash is lit for the first 0.1 of its 0.2 seconds. FlashUpdate runs two of them, 0.4 seconds
// in total.
constexpr float kHookFlashPeriod = 0.2f;
constexpr float kHookFlashOnTime = 0.1f;
constexpr float kHookFlashArmTime = 0.4f;
constexpr std::int32_t kHookPlacedFormation = 453;
constexpr std::int32_t kHookAnchorMonster = 282;
constexpr std::int32_t kHookPlacedMonster = 128;
constexpr std::int32_t kHookVariant6 = 6;
constexpr std::int32_t kHookVariantCommand = 337;
constexpr std::int32_t kHookVariantCommandState = 67;

const eng::Color kHookWhite(1.0f, 1.0f, 1.0f, 1.0f);
const eng::Color kHookBlack(0.0f, 0.0f, 0.0f, 1.0f);

std::int32_t HookMonsterIdOf(const MasterRecord* record) {
    return MasterRecord::IntOrZero(record, 0);
}

eng::Vector3 HookLocalPosition(EnemyUnitView& view) {
    return view.transform()->localPosition();
}

// This toggles the mirroring, so a second call undoes the first. Callers have to know whether the
// foe is currently flipped.
void HookNegateScaleX(eng::Transform& transform) {
    eng::Vector3 scale = transform.localScale();
    scale.x = -scale.x;
    transform.set_localScale(scale);
}

}  // namespace

// --- entrance and placement --------------------------------------------------------------------------------

void EnemyAnimator::AppearBegin() {
    // Placement comes first because StartEntrance reads the foe's resulting position as its target
    // and checks formationPlaced.
    PlaceForFormation();
    StartEntrance();
}

// Acts in formation 453 alone, and there just for monster 128 when a monster 282 is among the
// enemies. The foe is put 136 units to the right of the first such anchor in world space and
// mirrored. Without a formation, an anchor or a suitable anchor view, it stays where it is.
void EnemyAnimator::PlaceForFormation() {
    if (monster == nullptr)
        return;
    BattleManager& battle = BattleManager::Instance();
    const BattleObjectSpawner* spawner = battle.GetSpawner();
    const MasterRecord* formation = spawner != nullptr ? spawner->GetFormationRecord() : nullptr;
    if (HookMonsterIdOf(formation) != kHookPlacedFormation)
        return;
    BattleUnit* anchor = nullptr;
    for (BattleUnit* unit : battle.GetEnemyUnits())
        if (unit != nullptr && HookMonsterIdOf(unit->GetUnitRecord()) == kHookAnchorMonster) {
            anchor = unit;
            break;
        }
    if (anchor == nullptr || HookMonsterIdOf(monster) != kHookPlacedMonster)
        return;
    const ActorView* anchorView = FindActorView(anchor->GetView().get());
    const auto* anchorUnitView = dynamic_cast<const BattleUnitView*>(anchorView);
    if (anchorUnitView == nullptr)
        return;
    // Kept for RestoreFormationPlacement, which has no other source for the anchor's position.
    anchorPosition = anchorUnitView->transform()->position();
    eng::Transform& own = *GetView()->transform();
    own.set_position(anchorPosition + eng::Vector3(kHookFormationOffset, 0.0f, 0.0f));
    HookNegateScaleX(own);
    formationPlaced = true;
}

// The position on entry is the place the foe should end up. Kinds 2 to 4 choose a start away from
// it and leave the switch for the shared setup below; the others hand the entrance to a motion or
// an effect and return early.
void EnemyAnimator::StartEntrance() {
    EnemyUnitView* view = GetView();
    const eng::Vector3 p = HookLocalPosition(*view);
    switch (entranceKind) {
        case 2:
            // W: half the battle view's width.
            startPosition = {p.x - BattleUtility::GetScreenPointOfCamera3(), p.y, p.z};
            break;
        case 3: {
            const float w = BattleUtility::GetScreenPointOfCamera3();
            // Starts further left the nearer the foe stands to the centre. With w = 500 and p.x =
            // 100 the shift is 2 * 400 + 500 = 1300, so the start is x = -1200.
            startPosition = {p.x - (2.0f * (w - std::abs(p.x)) + w), p.y, p.z};
            break;
        }
        case 4:
            startPosition = {p.x, p.y + kHookDropHeight, p.z};
            break;
        case 5:
            SetUnitMotion(7);
            return;
        case 6:
            SetUnitMotion(8);
            return;
        case 8:
            SetUnitMotion(11);
            return;
        case 7:
            // The appearance waits on the monster's effect (the view hidden meanwhile); the foe stands where
            // it is.
            AppearWithMonsterEffect();
            SetUnitMotion(0);
            // The target equals the current position, so the entrance update has no distance to
            // cover.
            targetPosition = p;
            OnTargetSet();
            return;
        default:
            SetUnitMotion(0);
            return;
    }
    targetPosition = p;
    OnTargetSet();
    ResetTimer();
    // A formation-placed foe comes from 200 units to the right, replacing the start its entrance
    // kind chose, and its view is not moved yet. Other foes go to their start now; otherwise they
    // would stand at the target until the first step.
    if (formationPlaced)
        startPosition = p + eng::Vector3(kHookPlacedEntranceOffset, 0.0f, 0.0f);
    else
        view->SetActorLocalPosition(startPosition);
}

// Clearing mirrored along with the flip keeps a repeated call from mirroring the foe again.
void EnemyAnimator::SnapToTarget() {
    EnemyUnitView* view = GetView();
    view->SetActorLocalPosition(targetPosition);
    if (mirrored) {
        mirrored = false;
        HookNegateScaleX(*view->transform());
    }
}

// Needs a completed PlaceForFormation, which supplies the anchor position and the first flip. The
// foe goes to the anchor's own position, without the 136-unit offset.
void EnemyAnimator::RestoreFormationPlacement() {
    eng::Transform& own = *GetView()->transform();
    own.set_position(anchorPosition);
    HookNegateScaleX(own);
}

// Puts back the position and scale that CentreShrinkBegin stored. Lunges and slides overwrite
// startPosition too, so this has to run before another move begins. Making the target equal to the
// start leaves no remaining distance.
void EnemyAnimator::RestorePose() {
    EnemyUnitView* view = GetView();
    view->SetActorLocalPosition(startPosition);
    view->transform()->set_localScale(keptScale);
    targetPosition = startPosition;
}

// --- moves
// ---------------------------------------------------------------------------------------------------

void EnemyAnimator::LungeBy(float distance) {
    legTimer = 0.0f;
    ResetTimer();
    legIndex = 0;
    const eng::Vector3 p = HookLocalPosition(*GetView());
    startPosition = p;
    returnPosition = p;
    targetPosition = p;
    targetPosition.x += ApplyFacing(distance);
}

void EnemyAnimator::LungeBegin() {
    LungeBy(kHookLungeDistance);
}

void EnemyAnimator::LungeShortBegin() {
    LungeBy(kHookShortLungeDistance);
}

// Adds a stop at 30 units, short of the 35-unit target, with both distances passed through
// ApplyFacing. The view has not moved between the two reads, so both points are measured from the
// same place.
void EnemyAnimator::HopLungeBegin() {
    LungeBy(kHookLungeDistance);
    hopPosition = HookLocalPosition(*GetView());
    hopPosition.x += ApplyFacing(kHookShortLungeDistance);
}

// Returns true while the caller must still wait. The call that reaches the delay also returns
// true: with a delay of 0.4 and frames of 0.25, calls one and two wait and the third proceeds.
// legTimer then stays past the delay until something resets it.
bool EnemyAnimator::WaitLegDelay(float delay) {
    if (legTimer < delay) {
        legTimer += eng::Time::deltaTime();
        return true;
    }
    return false;
}

void EnemyAnimator::LungeUpdate() {
    if (WaitLegDelay(0.4f))
        return;
    switch (legIndex) {
        case 0:
            StepLeg(1.0f, startPosition, targetPosition, false);
            break;
        case 1:
            StepLeg(5.0f, targetPosition, returnPosition, true);
            break;
        default:
            break;
    }
}

// Leg 1 uses hopPosition, so this update needs HopLungeBegin rather than LungeBegin.
void EnemyAnimator::DelayedLungeUpdate() {
    if (WaitLegDelay(1.7f))
        return;
    switch (legIndex) {
        case 0:
            StepLeg(0.8f, startPosition, targetPosition, true);
            break;
        case 1:
            StepLeg(1.3f, hopPosition, hopPosition, false);
            break;
        case 2:
            StepLeg(5.0f, targetPosition, returnPosition, true);
            break;
        default:
            break;
    }
}

void EnemyAnimator::HopLungeUpdate() {
    if (WaitLegDelay(0.3f))
        return;
    switch (legIndex) {
        case 0:
            StepLeg(3.0f, startPosition, hopPosition, false);
            break;
        case 1:
            // Start and end are the same point, so this leg holds the foe at the hop position
            // instead of moving it.
            StepLeg(3.0f, hopPosition, hopPosition, false);
            break;
        case 2:
            StepLeg(1.0f, hopPosition, targetPosition, false);
            break;
        case 3:
            StepLeg(6.0f, targetPosition, returnPosition, true);
            break;
        default:
            break;
    }
}

// The slides differ just in direction: each covers 300 units from where the foe stands, measured
// in local space.
void EnemyAnimator::SlideBy(const eng::Vector3& shift) {
    ResetTimer();
    startPosition = HookLocalPosition(*GetView());
    targetPosition = startPosition + shift;
}

void EnemyAnimator::SlideLeftBegin() {
    SlideBy({-kHookSlideDistance, 0.0f, 0.0f});
}

void EnemyAnimator::RiseBegin() {
    SlideBy({0.0f, kHookSlideDistance, 0.0f});
}

void EnemyAnimator::SinkBegin() {
    SlideBy({0.0f, -kHookSlideDistance, 0.0f});
}

// The timer runs at 0.7 of real time, so a duration of 0.7 takes one second. Reaching the end
// removes the foe instead of returning it to idle.
void EnemyAnimator::SlideOutUpdate() {
    timer += eng::Time::deltaTime() * kHookSlideOutSpeed;
    const float t = timer / duration;
    GetView()->SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
    if (t >= 1.0f)
        ChangeState(kGoneState);
}

void EnemyAnimator::SlowStepUpdate() {
    StepToTarget(0.7f);
}

// Also the entrance state's update, moving the foe toward the target StartEntrance set.
void EnemyAnimator::QuickStepUpdate() {
    StepToTargetChecked(1.3f);
}

void EnemyAnimator::FleeBegin() {
    SetStepTarget(*GetView());
    // The run waits its second afresh each time.
    delayTimer = 0.0f;
    OnTargetSet();
}

void EnemyAnimator::FleeUpdate() {
    MoveToTargetAfterDelay(*GetView(), kHookFleeSpeed);
}

// The result is false in every case; the work is clearing the leg delay and the move timer
// together.
bool EnemyAnimator::ResetLegTimers() {
    legTimer = 0.0f;
    ResetTimer();
    return false;
}

// --- fades and colours -------------------------------------------------------------------------------------

void EnemyAnimator::SetViewFadeLevel(float level) {
    EnemyUnitView* view = GetView();
    view->body->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, level);
    view->shadow->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, level);
}

void EnemyAnimator::SetBodyColour(const eng::Color& colour) {
    EnemyUnitView* view = GetView();
    view->body->SetColor(BattleSpriteRenderer::kBodyColorProperty, colour);
    view->shadow->SetColor(BattleSpriteRenderer::kBodyColorProperty, colour);
}

// Starts from the zero level and zero effectTimer that ClearLook leaves. The foe is fully visible
// after one second, and the idle motion is requested once the timer has passed that point.
void EnemyAnimator::FadeInUpdate() {
    effectTimer += eng::Time::deltaTime();
    SetViewFadeLevel(std::min(1.0f, effectTimer));
    if (effectTimer > 1.0f)
        SetUnitMotion(0);
}

// Changes the look alone: unlike FadeOutToGoneUpdate, it neither leaves the state nor requests a
// motion.
void EnemyAnimator::FadeOutUpdate() {
    effectTimer += eng::Time::deltaTime();
    SetViewFadeLevel(std::min(1.0f, 1.0f - effectTimer));
}

void EnemyAnimator::FadeOutToGoneUpdate() {
    effectTimer += eng::Time::deltaTime();
    SetViewFadeLevel(1.0f - effectTimer);
    if (effectTimer > 1.0f) {
        ChangeState(kGoneState);
        SetUnitMotion(0);
    }
}

// Uses fadeTimer, not effectTimer, so other hooks clearing effectTimer do not restart it.
// DefeatUpdate's extra fade for monster 297 reads the same field, so a foe already faded out here
// does not fade a second time there.
void EnemyAnimator::FadeOutOnceUpdate() {
    if (fadeTimer > 1.0f)
        return;
    fadeTimer += eng::Time::deltaTime();
    SetViewFadeLevel(std::min(1.0f, 1.0f - fadeTimer));
}

void EnemyAnimator::ShowSolid() {
    SetViewFadeLevel(1.0f);
    SetUnitMotion(0);
}

// A foe whose body is disabled when it is defeated goes straight to kGoneState, because
// DefeatBegin checks for this.
void EnemyAnimator::HideRenderers() {
    EnemyUnitView* view = GetView();
    view->body->set_enabled(false);
    view->shadow->set_enabled(false);
}

// Enabling the renderers does not make the foe visible yet: ClearLook sets the fade level to 0,
// and a later fade-in has to raise it.
void EnemyAnimator::ResetLook() {
    EnemyUnitView* view = GetView();
    view->body->set_enabled(true);
    view->shadow->set_enabled(true);
    ClearLook();
}

void EnemyAnimator::WhitenBodies() {
    effectTimer = 0.0f;
    SetBodyColour(kHookWhite);
}

void EnemyAnimator::ClearLook() {
    SetBodyColour(kHookWhite);
    SetViewFadeLevel(0.0f);
    effectTimer = 0.0f;
}

// Prepares a white flash and remembers what it will disturb. A foe with a fade value below 1 is
// made fully visible for the flash, so its flash colours, switch, level and fade value are saved
// under kFlashOverrideKey before anything is written. A foe without a material gets white and
// black as its saved colours.
void EnemyAnimator::FlashBegin() {
    BattleSpriteRenderer& body = *GetView()->body;
    savedFadeValue = body.GetFloat(fadePropertyName);
    if (savedFadeValue < 1.0f) {
        const bool hasMaterial = body.GetMaterial() != nullptr;
        savedFlashColor = hasMaterial ? body.GetColor(EffectShaderFeatures::kFlashColorProperty) : kHookWhite;
        savedFlashShade = hasMaterial ? body.GetColor(EffectShaderFeatures::kFlashShadeProperty) : kHookBlack;
        body.SaveProperty(kFlashOverrideKey, EffectShaderFeatures::kFlashColorProperty, savedFlashColor);
        body.SaveProperty(kFlashOverrideKey, EffectShaderFeatures::kFlashShadeProperty, savedFlashShade);
        body.SaveProperty(kFlashOverrideKey, EffectShaderFeatures::kFlashSwitchProperty,
                          body.GetFloat(EffectShaderFeatures::kFlashSwitchProperty));
        body.SaveProperty(kFlashOverrideKey, EffectShaderFeatures::kFlashLevelProperty,
                          body.GetFloat(EffectShaderFeatures::kFlashLevelProperty));
        body.SaveProperty(kFlashOverrideKey, fadePropertyName, savedFadeValue);
        body.SetFloat(fadePropertyName, 1.0f);
    }
    body.SetColor(EffectShaderFeatures::kFlashColorProperty, kHookWhite);
    body.SetColor(EffectShaderFeatures::kFlashShadeProperty, kHookBlack);
    // Read before the zero is written, because FlashUpdate puts this level back at the end.
    savedFlashLevel = body.GetFloat(EffectShaderFeatures::kFlashLevelProperty);
    body.SetFloat(EffectShaderFeatures::kFlashLevelProperty, 0.0f);
    effectTimer = 0.0f;
}

void EnemyAnimator::FlashUpdate() {
    BattleSpriteRenderer& body = *GetView()->body;
    effectTimer += eng::Time::deltaTime();
    // The excess is carried over, so an uneven frame does not stretch the rhythm: 0.25 becomes
    // 0.05 of the next flash. One call counts at most one period.
    if (effectTimer >= kHookFlashPeriod) {
        ++flashCount;
        effectTimer -= kHookFlashPeriod;
    }
    const bool faded = savedFadeValue < 1.0f;
    // The second completed period ends the flash. flashCount is cleared here because FlashBegin
    // does not clear it.
    if (flashCount > 1) {
        flashCount = 0;
        flashDone = true;
        body.SetFloat(EffectShaderFeatures::kFlashSwitchProperty, 0.0f);
        body.SetFloat(EffectShaderFeatures::kFlashLevelProperty, savedFlashLevel);
        if (faded) {
            // The saved properties return first; the fade value and the switch are then written on
            // top, so a faded foe ends with its switch on whatever value was saved.
            body.RestoreProperties(kFlashOverrideKey);
            body.SetFloat(fadePropertyName, savedFadeValue);
            body.SetFloat(EffectShaderFeatures::kFlashSwitchProperty, 1.0f);
        }
        SetUnitMotion(0);
    } else if (effectTimer < kHookFlashOnTime) {
        body.SetFloat(EffectShaderFeatures::kFlashSwitchProperty, 1.0f);
        if (faded) {
            body.SetFloat(fadePropertyName, 1.0f);
            body.SetColor(EffectShaderFeatures::kFlashColorProperty, kHookWhite);
            body.SetColor(EffectShaderFeatures::kFlashShadeProperty, kHookBlack);
        }
    } else {
        // A faded foe gets its switch back on a few lines below, so its dark half differs from the
        // lit one by its own fade value and colours, not by the switch.
        body.SetFloat(EffectShaderFeatures::kFlashSwitchProperty, 0.0f);
        if (faded) {
            body.SetFloat(fadePropertyName, savedFadeValue);
            body.SetColor(EffectShaderFeatures::kFlashColorProperty, savedFlashColor);
            body.SetColor(EffectShaderFeatures::kFlashShadeProperty, savedFlashShade);
            body.SetFloat(EffectShaderFeatures::kFlashSwitchProperty, 1.0f);
        }
    }
}

void EnemyAnimator::FlashArmUpdate() {
    effectTimer += eng::Time::deltaTime();
    if (effectTimer > kHookFlashArmTime)
        flashDone = true;
}

// --- actions -----------------------------------------------------------------------------------------------

void EnemyAnimator::ReturnToIdle() {
    SetUnitMotion(0);
}

// Applies in variant 6 alone, when the current action's first command has id 337. With no current
// action the state stays as it is.
void EnemyAnimator::CheckVariantCommand337() {
    if (ConfigManager::GetVariantId() != kHookVariant6)
        return;
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    if (action != nullptr && MasterRecord::IntOrZero(action->GetFirstCommand(), 0) == kHookVariantCommand)
        ChangeState(kHookVariantCommandState);
}

// Motion 0 is an idle request to the view and works without a motion controller. Other motions
// need the controller, and its absence throws.
void EnemyAnimator::SetUnitMotion(std::int32_t motion) {
    EnemyUnitView* view = GetView();
    if (motion == 0) {
        view->RequestIdleMotion();
        return;
    }
    if (view->motion == nullptr)
        throw eng::NullReferenceException("EnemyAnimator: the foe's view has no motion controller");
    view->motion->SetMotion(motion);
}

}  // namespace game
