// The enemy animator's defeat sequences: what a defeated foe shows until it is gone (actor state 23).

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/battle/core/BattleRules.h"
#include "game/battle/effects/EnemyAnimator.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/core/HorizontalShaker.h"
#include "game/core/log/Log.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// On entering the defeat state, DefeatBegin picks a sound and prepares one of five sequences;
// DefeatUpdate then advances that sequence by the frame time. Both branch on GetDefeatKind, so
// preparation and stepping agree on the sequence. Progress is kept in the animator's fields:
// effectTimer for dissolves, timer with the start and target positions for the slide,
// effectRequest and defeatStep for the effects. A finished sequence changes to kGoneState, and
// defeatTime forces that change when an effect kind runs too long. RunHandler connects these
// methods, and the other states' hooks, to the state machine.
constexpr int kDefeatKindColumn = 4;
constexpr std::int32_t kDissolve = 1;
constexpr std::int32_t kSinkingDissolve = 2;
constexpr std::int32_t kEffect = 3;
constexpr std::int32_t kSlide = 4;
constexpr std::int32_t kVariantEffect = 5;
constexpr std::int32_t kSlideSound = 17;
constexpr float kSlideDistance = 300.0f;
constexpr float kSlideSpeed = 0.7f;
// Seconds a dissolve takes to bring the fade level from 1 to 0: kind 1 uses the short length,
// kinds 2 and 5 the long one.
constexpr float kShortDissolve = 1.0f;
constexpr float kLongDissolve = 10.0f;
constexpr std::int32_t kFadingMonster = 297;
constexpr std::int32_t kFadeOnlyMonster = 287;
std::int32_t MonsterId(const MasterRecord* monster) {
    return MasterRecord::IntOrZero(monster, 0);
}

void SetFadeLevel(EnemyUnitView& view, float level) {
    view.body->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, level);
    if (view.shadow)
        view.shadow->SetFloat(BattleSpriteRenderer::kFadeLevelProperty, level);
}

// The pan is taken from where the foe stands as the sound starts. An installed playSe replaces
// BattleUtility's player, so the sound is not played twice.
void PlayDefeatSound(EnemyAnimator& animator, std::int32_t id, EnemyUnitView& view) {
    const float pan = BattleUtility::GetPan(view.transform()->position());
    if (animator.playSe)
        animator.playSe(id, pan);
    else
        BattleUtility::PlaySe(id, pan);
}

}  // namespace

const eng::Color EnemyAnimator::kDissolveTint = eng::Color(1.0f, 0.25f, 0.25f, 1.0f);

// Handler and method names do not always match: the brighten state enters through DarkBegin, and
// the entrance advances through QuickStepUpdate. ActWithTexture2, CastWithTexture2 and their
// siblings call this directly to reuse the state 3 and state 8 cases, so remapping those changes
// them too. Numbers without a case go to the base class.
void EnemyAnimator::RunHandler(std::int32_t handler) {
    switch (handler) {
        case kDefeatEnter:
            DefeatBegin();
            return;
        case kDefeatUpdate:
            DefeatUpdate();
            return;
        case kEntranceEnter:
            AppearBegin();
            return;
        case kEntranceUpdate:
            QuickStepUpdate();
            return;
        case kState3Enter:
            ClearLook();
            return;
        case kState3Update:
            FadeInUpdate();
            return;
        case kBrightenEnter:
            DarkBegin();
            return;
        case kBrightenUpdate:
            BrightenUpdate();
            return;
        case kStepOutEnter:
            LungeBegin();
            return;
        case kStepOutUpdate:
            LungeUpdate();
            return;
        case kStepBackUpdate:
            ReturnToIdle();
            return;
        case kState8Enter:
            FleeBegin();
            return;
        case kState8Update:
            FleeUpdate();
            return;
        default:
            ActorStateMachineBase::RunHandler(handler);
    }
}

// Column 4 of the monster record, forced into 1 to 5: a stored 0 or 7 gives 1, a stored 4 stays 4.
std::int32_t EnemyAnimator::GetDefeatKind() const {
    const std::int32_t kind = MasterRecord::IntOrZero(monster, kDefeatKindColumn);
    return kind < kDissolve || kind > kVariantEffect ? kDissolve : kind;
}

void EnemyAnimator::DefeatBegin() {
    EnemyUnitView* view = GetView();
    defeatTime = 0.0f;
    // A foe that cannot be seen has nothing to show, so it skips both sound and sequence.
    if (view->body->IsFullyTransparent() || !view->body->enabled()) {
        ChangeState(kGoneState);
        return;
    }
    // The raw value is kept beside GetDefeatKind's corrected one, both for the warning and for the
    // sound choice: a stored 0 dissolves as kind 1 and takes the kDefeatSoundKey sound. Kind 5
    // stays silent here because StepVariantDefeat plays its sound when the dissolve starts.
    const std::int32_t stored = MasterRecord::IntOrZero(monster, kDefeatKindColumn);
    if (stored < kDissolve || stored > kVariantEffect)
        Log::Instance().WriteWarning(
            LogLevel::General,
            fmt::format("monster {}: defeat kind {} has no sequence; it dissolves as kind 1",
                        MonsterId(monster), stored));
    std::int32_t sound = 0;
    if (stored == kSinkingDissolve)
        sound = GameConstants::GetInt(kDissolveSoundKey);
    else if (stored == kSlide)
        sound = kSlideSound;
    else if (stored != kVariantEffect)
        sound = GameConstants::GetInt(kDefeatSoundKey);
    if (sound != 0 && PlaysDefeatSound())
        PlayDefeatSound(*this, sound, *view);
    switch (GetDefeatKind()) {
        case kDissolve:
        case kSinkingDissolve:
            StartDissolve();
            break;
        case kEffect:
            StartDefeatEffect();
            break;
        case kSlide:
            ResetTimer();
            startPosition = view->GetActorLocalPosition();
            targetPosition = startPosition;
            targetPosition.x -= kSlideDistance;
            break;
        case kVariantEffect:
            StartVariantDefeatEffect();
            break;
        default:
            break;
    }
}

void EnemyAnimator::DefeatUpdate() {
    EnemyUnitView* view = GetView();
    // This fade has its own timer and runs beside the monster's normal sequence. For a dissolving
    // kind, StepSinkDissolve writes the level again later in the same frame unless suspended.
    if (MonsterId(monster) == kFadingMonster && fadeTimer <= 1.0f) {
        fadeTimer += eng::Time::deltaTime();
        SetFadeLevel(*view, std::min(1.0f, 1.0f - fadeTimer));
    }
    switch (GetDefeatKind()) {
        case kDissolve:
        case kSinkingDissolve:
            StepSinkDissolve();
            break;
        case kEffect:
            StepDefeatEffect();
            break;
        case kSlide: {
            timer += eng::Time::deltaTime() * kSlideSpeed;
            // A duration of zero counts as finished, which also avoids the division. At speed 0.7,
            // a duration of 1.4 takes 2 seconds.
            const float t = duration > 0.0f ? std::clamp(timer / duration, 0.0f, 1.0f) : 1.0f;
            view->SetActorLocalPosition(eng::Vector3::Lerp(startPosition, targetPosition, t));
            if (t >= 1.0f)
                ChangeState(kGoneState);
            break;
        }
        case kVariantEffect:
            StepVariantDefeat();
            break;
        default:
            break;
    }
    // An effect that never reports done does not keep the foe on the field.
    const std::int32_t kind = GetDefeatKind();
    // The state is checked again because the step above may already have ended the sequence. For
    // kind 5, defeatTime covers the effect and the dissolve after it, so the limit applies to
    // their sum.
    if ((kind == kEffect || kind == kVariantEffect) && GetCurrentState() != kGoneState) {
        defeatTime += eng::Time::deltaTime();
        if (defeatTime > kDefeatTimeLimit) {
            effectRequest.reset();
            if (view->shaker && view->shaker->IsActive())
                view->shaker->Stop();
            ChangeState(kGoneState);
        }
    }
}

void EnemyAnimator::ClearFadeLevelForDissolve() {
    const std::int32_t kind = GetDefeatKind();
    if (kind == kDissolve || kind == kSinkingDissolve)
        SetFadeLevel(*GetView(), 0.0f);
}

// Resetting defeatStep makes StepVariantDefeat wait for the effect first. With effect id 0 or no
// startEffect the request stays empty, and the dissolve begins on the next step.
void EnemyAnimator::StartVariantDefeatEffect() {
    defeatStep = 0;
    effectRequest.reset();
    const std::int32_t effectId = BattleRules::Current().GetDefeatEffectId();
    if (effectId != 0 && startEffect)
        effectRequest = startEffect(effectId, *GetView());
}

// Shared by kinds 1 and 2 at once and by kind 5 after its effect. It sets the material switches,
// returns body and shadow to white and zeroes effectTimer, from which StepSinkDissolve computes
// the fade.
void EnemyAnimator::StartDissolve() {
    EnemyUnitView* view = GetView();
    const std::int32_t kind = GetDefeatKind();
    view->body->SetFloatB(BattleSpriteRenderer::kBlendSwitchProperty, 0);
    view->body->DisableKeyword(BattleSpriteRenderer::kFadeKeyword);
    view->body->SetFloatB(BattleSpriteRenderer::kFadeSwitchProperty, 1);
    view->body->SetColor(BattleSpriteRenderer::kBodyColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (view->shadow)
        view->shadow->SetColor(BattleSpriteRenderer::kBodyColorProperty, eng::Color(1.0f, 1.0f, 1.0f, 1.0f));
    if (kind == kSinkingDissolve || kind == kVariantEffect) {
        if (view->shaker)
            view->shaker->Start(0.2f, 1, 0.0f, 0);
        // Records where the foe stood before sinking; kind 1 dissolves in place and does not need
        // it.
        keptPosition = view->GetActorLocalPosition();
    }
    effectTimer = 0.0f;
}

// Suspension holds effectTimer, so the dissolve resumes where it stopped.
void EnemyAnimator::StepSinkDissolve() {
    if (suspended)
        return;
    EnemyUnitView* view = GetView();
    effectTimer += eng::Time::deltaTime();
    const std::int32_t kind = GetDefeatKind();
    float length = kShortDissolve;
    if (kind == kSinkingDissolve || kind == kVariantEffect) {
        SinkBy(effectTimer / GetSinkDivisor());
        length = kLongDissolve;
    }
    view->body->SetColor(BattleSpriteRenderer::kTintColorProperty, kDissolveTint);
    // At 2.5 seconds a sinking foe has level 1 - 2.5 / 10 = 0.75, which a plain dissolve reaches
    // at 0.25 seconds.
    SetFadeLevel(*view, std::max(1.0f - effectTimer / length, 0.0f));
    if (effectTimer > length) {
        if (view->shaker && view->shaker->IsActive())
            view->shaker->Stop();
        ChangeState(kGoneState);
    }
}

void EnemyAnimator::StartDefeatEffect() {
    EnemyUnitView* view = GetView();
    std::int32_t effectId = 0;
    switch (MonsterId(monster)) {
        case 161:
            effectId = 1163;
            break;
        case 256:
            effectId = 1043;
            break;
        case 299:
            effectId = 1041;
            break;
        // This monster starts no effect: StepDefeatEffect fades it over one second by effectTimer,
        // so the case returns before effectRequest is assigned.
        case kFadeOnlyMonster:
            SetFadeLevel(*view, 0.0f);
            effectTimer = 0.0f;
            view->body->ApplyOverlayKind(2);
            return;
        default:
            effectId = GameConstants::GetInt(kDefeatEffectKey);
            break;
    }
    // A null request is allowed: StepDefeatEffect then does nothing, and the foe leaves through
    // DefeatUpdate's time limit.
    effectRequest = effectId != 0 && startEffect ? startEffect(effectId, *view) : nullptr;
}

void EnemyAnimator::StepDefeatEffect() {
    EnemyUnitView* view = GetView();
    if (MonsterId(monster) == kFadeOnlyMonster) {
        effectTimer += eng::Time::deltaTime();
        SetFadeLevel(*view, std::min(1.0f, 1.0f - effectTimer));
        if (effectTimer > 1.0f) {
            if (view->shaker && view->shaker->IsActive())
                view->shaker->Stop();
            ChangeState(kGoneState);
        }
        return;
    }
    if (effectRequest == nullptr)
        return;
    effectRequest->Update();
    if (effectRequest->IsDone()) {
        effectRequest.reset();
        ChangeState(kGoneState);
    }
}

// Step 0 waits for the effect, or passes straight on without one, then plays the sound and
// prepares the dissolve once. Later calls go to StepSinkDissolve, which ends the state.
void EnemyAnimator::StepVariantDefeat() {
    if (defeatStep == 0) {
        if (effectRequest != nullptr) {
            effectRequest->Update();
            if (!effectRequest->IsDone())
                return;
            effectRequest.reset();
        }
        defeatStep = 1;
        const std::int32_t sound = GameConstants::GetInt(kDissolveSoundKey);
        if (sound != 0 && PlaysDefeatSound())
            PlayDefeatSound(*this, sound, *GetView());
        StartDissolve();
        return;
    }
    StepSinkDissolve();
}

}  // namespace game
