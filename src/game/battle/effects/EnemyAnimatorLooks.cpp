// The foes' shakes, darkness and texture sets, the centre shrink, the effects they play and load on
// themselves and the appearances that wait for an effect (EnemyAnimator's hooks; its state handlers call
// them).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleResourceSet.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/effects/UnitEffectDirector.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/battle/units/UnitMotionController.h"
#include "game/core/HorizontalShaker.h"
#include "game/core/MathUtil.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// These hooks extend the animator's moves and fades with shakes, overlay sets, a shrink toward the
// centre and effects. Timed ones follow the same pattern as the others, with a Begin that stores a
// starting point and an Update that advances legTimer, timer or effectTimer, so they cannot
// overlap hooks that use the same field. Effects take two paths: PlayOwnEffect leaves a request
// that WaitEffectToGone polls, while the appearances hand a routine to the unit's
// UnitEffectDirector. Hooks that concern the foe's battle unit look it up with FindOwnUnit and do
// nothing if it is not found.
constexpr float kLooksShakePeriod = 0.2f;
constexpr float kLooksShakePause = 999.0f;
constexpr float kLooksShakeDelay = 0.5f;
constexpr float kLooksStrongShakeDelay = 0.6f;
constexpr float kLooksShrinkDelay = 2.0f;
constexpr float kLooksDarkLevel = 0.15f;
constexpr float kLooksBrightHeight = 128.0f;
constexpr std::int32_t kLooksGoneAfterShrinkMonster = 161;
constexpr std::int32_t kLooksFormSlot = 5;
constexpr std::int32_t kLooksHalfShadowMonster = 302;
constexpr std::int32_t kLooksSecondFormEffect = 1193;
constexpr std::int32_t kLooksHeldCondition = 602;
constexpr std::int32_t kLooksReleasedConditionKey = 659;
constexpr std::int32_t kLooksAddedConditionKey = 5;
const eng::Color kLooksClearWhite(1.0f, 1.0f, 1.0f, 0.0f);

bool LooksPartyCanAct(const BattleUnit& unit) {
    return !BattleUtility::IsUnitUnableToAct(&unit);
}

}  // namespace

// --- shakes ------------------------------------------------------------------------------------------------

void EnemyAnimator::ShakeOnceBegin() {
    // Needs a shaker on the view. The resting position is stored before the shake starts, so it is
    // not a displaced one.
    EnemyUnitView* view = GetView();
    keptPosition = view->transform()->localPosition();
    HorizontalShaker& shaker = *view->shaker;
    shaker.Start(kLooksShakePeriod, -2, kLooksShakePause, 1);
    shaker.SetOneSided(true);
}

void EnemyAnimator::ShakeAfterDelayUpdate() {
    if (WaitLegDelay(kLooksShakeDelay))
        return;
    EnemyUnitView* view = GetView();
    HorizontalShaker& shaker = *view->shaker;
    // The shake rests for its long pause after its cycles and stays active meanwhile: it starts once.
    if (shaker.IsActive())
        return;
    // Being behind the active check, this is read once, just before the shake starts, and not
    // again while it runs.
    keptPosition = view->transform()->localPosition();
    shaker.Start(kLooksShakePeriod, static_cast<std::int32_t>(ApplyFacing(-2.0f)), kLooksShakePause, 5);
}

// Shakes with -10 where ShakeAfterDelayUpdate uses -2, and to one side. It does not update
// keptPosition.
void EnemyAnimator::StrongShakeUpdate() {
    if (WaitLegDelay(kLooksStrongShakeDelay))
        return;
    HorizontalShaker& shaker = *GetView()->shaker;
    if (shaker.IsActive())
        return;
    shaker.Start(kLooksShakePeriod, static_cast<std::int32_t>(ApplyFacing(-10.0f)), kLooksShakePause, 5);
    shaker.SetOneSided(true);
}

// May be called for a foe without a shaker; the hooks that start a shake require one.
void EnemyAnimator::StopShake() {
    if (HorizontalShaker* shaker = GetView()->shaker.get())
        shaker->Stop();
}

// --- darkness and texture sets -----------------------------------------------------------------------------

void EnemyAnimator::SetBodyTextureSet(std::int32_t set) {
    GetView()->body->ApplyOverlayKind(set);
}

// Gives BrightenUpdate its starting point: body colour at 0.15 grey, fade level 0, overlay 1 and a
// zero timer. The shadow is left as it is.
void EnemyAnimator::DarkBegin() {
    BattleSpriteRenderer& body = *GetView()->body;
    body.SetColor(BattleSpriteRenderer::kBodyColorProperty,
                  eng::Color(kLooksDarkLevel, kLooksDarkLevel, kLooksDarkLevel, 1.0f));
    body.SetFloat(BattleSpriteRenderer::kFadeLevelProperty, 0.0f);
    SetBodyTextureSet(1);
    effectTimer = 0.0f;
}

void EnemyAnimator::BrightenUpdate() {
    BattleSpriteRenderer& body = *GetView()->body;
    effectTimer += eng::Time::deltaTime();
    const float a = std::min(1.0f, effectTimer);
    // Not clamped: a quad lower than 128 pixels passes white before the fade is complete.
    const float height = static_cast<float>(body.GetQuadHeight());
    // The quad's height sets how fast grey turns to white. At 128 pixels, a = 0.5 gives 0.15 + 0.5
    // * 0.85 = 0.575; at 64 pixels the same a already gives 1.
    const float b = MathUtil::Remap(a, 0.0f, height / kLooksBrightHeight, kLooksDarkLevel, 1.0f);
    body.SetColor(BattleSpriteRenderer::kBodyColorProperty, eng::Color(b, b, b, 1.0f));
    body.SetFloat(BattleSpriteRenderer::kFadeLevelProperty, a);
    if (effectTimer <= 1.0f)
        return;
    // After the one-second fade the foe keeps overlay 1 until some party unit passes the test,
    // which is repeated on each update. An empty party does not pass. brightenPartyTest, when set,
    // replaces the default check that a unit is able to act.
    const auto& test = brightenPartyTest ? brightenPartyTest : LooksPartyCanAct;
    const std::vector<BattleUnit*> party = BattleManager::Instance().GetPartyUnits();
    if (std::any_of(party.begin(), party.end(),
                    [&test](const BattleUnit* unit) { return unit != nullptr && test(*unit); })) {
        SetBodyTextureSet(0);
        SetUnitMotion(0);
    }
}

void EnemyAnimator::HideWithTexture() {
    SetViewFadeLevel(0.0f);
    effectTimer = 0.0f;
    SetBodyTextureSet(2);
}

// --- the centre shrink -------------------------------------------------------------------------------------

void EnemyAnimator::CentreShrinkBegin() {
    eng::Transform& own = *GetView()->transform();
    startPosition = own.localPosition();
    float x = 0.0f;
    // Subtracting the ancestors' x offsets cancels them: parents at 40 and -100 give a local x of
    // 60, which adds up to 0. Positions alone are summed, so this holds for ancestors without
    // scaling or rotation.
    for (const eng::Transform* up = own.parent(); up != nullptr; up = up->parent())
        x -= up->localPosition().x;
    targetPosition = {x, 0.0f, 0.0f};
    keptScale = own.localScale();
    endScale = eng::Vector3::zero();
    OnTargetSet();
    legTimer = 0.0f;
}

void EnemyAnimator::CentreShrinkUpdate() {
    if (WaitLegDelay(kLooksShrinkDelay))
        return;
    StepToTargetScaling(1.0f);
}

void EnemyAnimator::StepToTargetScaling(float speed) {
    EnemyUnitView* view = GetView();
    timer += eng::Time::deltaTime() * speed;
    float t = timer / duration;
    // A zero timer over a zero duration gives NaN, which clamp would pass through into the
    // position and scale. A positive timer over zero gives infinity, which clamps to 1 and
    // finishes the move.
    if (std::isnan(t))
        t = 0.0f;
    t = std::clamp(t, 0.0f, 1.0f);
    view->SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
    view->transform()->set_localScale(eng::Vector3::Lerp(keptScale, endScale, t));
    const eng::Vector3 left = view->GetActorLocalPosition() - targetPosition;
    // Arrival is judged by position, not scale: the squared distance must fall below 1e-10, so
    // within 0.00001 units. Monster 161 then leaves the field and other foes go idle.
    if (left.x * left.x + left.y * left.y + left.z * left.z >= 1e-10f)
        return;
    if (MasterRecord::IntOrZero(monster, 0) == kLooksGoneAfterShrinkMonster)
        ChangeState(kGoneState);
    else
        SetUnitMotion(0);
}

// --- actions -----------------------------------------------------------------------------------------------

void EnemyAnimator::ActWithTexture2() {
    RunHandler(kState3Enter);
    SetBodyTextureSet(2);
}

void EnemyAnimator::ActWithTexture3() {
    RunHandler(kState3Enter);
    SetBodyTextureSet(3);
}

// Despite the name, state 8's entry is FleeBegin: it sets a step target and restarts the delay,
// and CastUpdate then moves the foe through FleeUpdate.
void EnemyAnimator::CastWithTexture2() {
    RunHandler(kState8Enter);
    SetBodyTextureSet(2);
}

void EnemyAnimator::CastWithTexture3() {
    RunHandler(kState8Enter);
    SetBodyTextureSet(3);
}

void EnemyAnimator::CastUpdate() {
    RunHandler(kState8Update);
}

void EnemyAnimator::ActUpdate() {
    RunHandler(kState3Update);
}

// Returns the first enemy unit that IsOwnUnit accepts, or null, so callers must check the result.
// The list is searched afresh on each call.
BattleUnit* EnemyAnimator::FindOwnUnit() {
    for (BattleUnit* unit : BattleManager::Instance().GetEnemyUnits())
        if (unit != nullptr && IsOwnUnit(*unit))
            return unit;
    return nullptr;
}

void EnemyAnimator::ConditionReset() {
    // A condition's hold leaves nothing on the foe's animator but its move timers.
    ResetTimer();
    legTimer = 0.0f;
}

// Condition 602 is the trigger and is not itself removed here; the change drops 659 and adds 5.
// The controller check comes before these edits, so a throw leaves the unit's conditions
// unchanged, though the move timers are already cleared.
void EnemyAnimator::CheckCondition602() {
    BattleUnit* own = FindOwnUnit();
    if (own == nullptr || !BattleUtility::UnitHasConditionMatching(own, kLooksHeldCondition))
        return;
    ConditionReset();
    EnemyUnitView* view = GetView();
    if (view->motion == nullptr)
        throw eng::NullReferenceException("EnemyAnimator: the foe's view has no motion controller");
    view->motion->SetKind(0);
    BattleUtility::RemoveUnitCondition(own, kLooksReleasedConditionKey);
    BattleUtility::AddUnitCondition(own, kLooksAddedConditionKey);
}

// --- effects and loads -------------------------------------------------------------------------------------

void EnemyAnimator::PlayOwnEffect(std::int32_t id) {
    effectRequest = startEffect(id, *GetView());
}

void EnemyAnimator::PlayEffect2917() {
    PlayOwnEffect(2917);
}

void EnemyAnimator::PlayEffect1163() {
    PlayOwnEffect(1163);
}

void EnemyAnimator::PlayEffect1041() {
    PlayOwnEffect(1041);
}

void EnemyAnimator::PlayEffect1043() {
    PlayOwnEffect(1043);
}

// Updates the request from PlayOwnEffect until it reports done, then removes the foe. Without a
// request it returns at once and the state does not change.
void EnemyAnimator::WaitEffectToGone() {
    if (effectRequest == nullptr)
        return;
    effectRequest->Update();
    if (!effectRequest->IsDone())
        return;
    effectRequest = nullptr;
    ChangeState(kGoneState);
    SetUnitMotion(0);
}

// Begins a load without touching effectRequest, so WaitEffectToGone does not wait for it.
void EnemyAnimator::LoadOwnEffect(std::int32_t id) {
    GetEffectTable().StartLoad(GetView(), id);
}

void EnemyAnimator::LoadEffect1036() {
    LoadOwnEffect(1036);
}

void EnemyAnimator::LoadEffect1037() {
    LoadOwnEffect(1037);
}

void EnemyAnimator::LoadEffect1164() {
    LoadOwnEffect(1164);
}

// Concerns the foe in slot 5 alone. White with alpha 0 as the shadow's tint hides the shadow
// without disabling its renderer.
void EnemyAnimator::SecondFormLook() {
    const BattleUnit* own = FindOwnUnit();
    if (own == nullptr || own->GetSlotIndex() != kLooksFormSlot)
        return;
    LoadOwnEffect(kLooksSecondFormEffect);
    GetView()->shadow->SetColor(BattleSpriteRenderer::kTintColorProperty, kLooksClearWhite);
}

// Both the slot and the monster id must match. The alpha of 127 / 255 is about 0.498, so the
// shadow is drawn at roughly half strength.
void EnemyAnimator::HalfShadowFor302() {
    const BattleUnit* own = FindOwnUnit();
    if (own == nullptr || own->GetSlotIndex() != kLooksFormSlot ||
        MasterRecord::IntOrZero(monster, 0) != kLooksHalfShadowMonster)
        return;
    GetView()->shadow->SetColor(BattleSpriteRenderer::kTintColorProperty,
                                eng::Color(1.0f, 1.0f, 1.0f, 127.0f / 255.0f));
}

// --- the asynchronous appearances --------------------------------------------------------------------------

void EnemyAnimator::AppearWithEffect1164() {
    UnitEffectDirector& director = UnitEffectDirector::Of(*GetView());
    director.Run(director.AppearRoutine());
}

void EnemyAnimator::AppearWithMonsterEffect() {
    // The director chooses the effect by the record's id: the monster's here.
    UnitEffectDirector& director = UnitEffectDirector::Of(*GetView());
    // Set before the routine is created, so the routine finds the monster's record and not an
    // earlier one.
    director.commandRecord = monster;
    director.Run(director.CommandEffectRoutine());
}

void EnemyAnimator::FadeInAsync() {
    UnitEffectDirector& director = UnitEffectDirector::Of(*GetView());
    // Hands over the progress already made: with effectTimer at 0.3 the routine is given 0.3
    // rather than 0.
    director.fadeProgress = effectTimer;
    director.Run(director.FadeInRoutine());
}

// The fade is handed to the director before the controller is checked, so a missing controller
// throws after the routine has been passed on.
void EnemyAnimator::FadeInAsyncIdle() {
    FadeInAsync();
    EnemyUnitView* view = GetView();
    if (view->motion == nullptr)
        throw eng::NullReferenceException("EnemyAnimator: the foe's view has no motion controller");
    view->motion->TrySetMotionValue(0, false);
}

}  // namespace game
