/*
 * Runs a fade from the track's time, not its curve value, writing the amount to each target
 * material while the actor's material gets a fixed one. Prepare must run before each play, since
 * it rearms the signal that the hold sends. With steppedFade off, apply and end return at once.
 */
#include "game/battle/effects/SteppedFadePlayer.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {

void SteppedFadePlayer::Signal() {
    if (context != nullptr)
        context->SendActorValuePair(targetActor, settings.steppedValue, 2);
}

void SteppedFadePlayer::OnPrepare() {
    signalled_ = false;
    // The peak is forced to full here, whatever the settings held before.
    if (settings.steppedFade)
        settings.steppedPeak = 1.0f;
}

void SteppedFadePlayer::OnBeginMaterial(eng::Material* material) {
    if (!settings.steppedFade) {
        Signal();
        return;
    }
    if (targetActor != nullptr)
        if (eng::Material* actor = targetActor->GetMaterial()) {
            actor->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, settings.fadeActorAmount);
            actor->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color::black());
        }
    if (material != nullptr)
        material->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color(0.0f, 0.0f, 0.0f, 1.0f));
}

void SteppedFadePlayer::OnApplyMaterial(eng::Material* material, float /*value*/, float time) {
    if (!settings.steppedFade || material == nullptr)
        return;
    // With time running from 0 to 1: 0.2 gives step 0.6 and 0.6 of the peak, 0.5 gives step 1.5
    // and the full peak, 0.9 gives step 2.7 and 0.3 of the peak.
    const float step = 3.0f * time;
    const float peak = settings.steppedPeak;
    float amount = step * peak;
    if (step >= 1.0f) {
        // This is reached for each material on each tick from step 1 on; the flag lets only the
        // first one signal.
        if (!signalled_) {
            signalled_ = true;
            Signal();
        }
        amount = step <= 2.0f ? peak : (3.0f - step) * peak;
    }
    material->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, amount);
    eng::Debug::Log(fmt::format("SteppedFadePlayer: step {} at {}", step, time));
}

void SteppedFadePlayer::OnEndMaterial(eng::Material* /*material*/) {
    if (!settings.steppedFade || targetActor == nullptr)
        return;
    if (eng::Material* actor = targetActor->GetMaterial())
        actor->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 0.0f);
}

}  // namespace game
