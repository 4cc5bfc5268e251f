/*
 * Times a shader switch by summing frame times in two clocks, first for the delay and then for the
 * on time, instead of reading the track's time. Prepare has to zero them before each play.
 */
#include "game/battle/effects/TimedSwitchPlayer.h"

#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

void TimedSwitchPlayer::OnPrepare() {
    delayTimer_ = 0.0f;
    onTimer_ = 0.0f;
    on_ = false;
}

void TimedSwitchPlayer::OnBeginMaterial(eng::Material* material) {
    if (material != nullptr)
        material->EnableKeyword(EffectShaderFeatures::kTimedKeyword);
}

void TimedSwitchPlayer::OnApplyMaterial(eng::Material* material, float /*value*/, float /*time*/) {
    if (material == nullptr)
        return;
    delayTimer_ += eng::Time::deltaTime();
    if (delayTimer_ < settings.switchDelay)
        return;
    // The frame that ends the delay already counts as on time. For one material with frames of
    // 0.25 and both settings at 0.5, the switch goes on in the second frame and off in the third.
    onTimer_ += eng::Time::deltaTime();
    // onTimer_ only grows during a play, so once off the switch stays off.
    if (!on_ && settings.switchOnTime > onTimer_) {
        on_ = true;
        material->SetInt(EffectShaderFeatures::kTimedSwitchProperty, 1);
    } else if (on_ && onTimer_ >= settings.switchOnTime) {
        on_ = false;
        material->SetInt(EffectShaderFeatures::kTimedSwitchProperty, 0);
    }
}

void TimedSwitchPlayer::OnEndMaterial(eng::Material* material) {
    if (material != nullptr)
        material->SetInt(EffectShaderFeatures::kTimedSwitchProperty, 0);
}

}  // namespace game
