/*
 * Highlights a material unless another highlight already holds it, and animates the highlight's
 * gradient colour. applied_ tells whether this player has set its highlight: until then each apply
 * call tries to begin again, and the end hook removes nothing.
 */
#include "game/battle/effects/HighlightPlayer.h"

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"

namespace game {

void HighlightPlayer::Highlight(eng::Material* material) {
    if (alternate_)
        EffectShaderFeatures::ApplyHighlightColor(EffectShaderFeatures::kAlternateHighlightColor, material);
    else
        EffectShaderFeatures::ApplyHighlight(settings, material);
}

void HighlightPlayer::OnBeginMaterial(eng::Material* material) {
    material_ = material;
    // A switch at 1 means a highlight is already running; leaving applied_ false keeps this player
    // from recolouring or removing it.
    if (material == nullptr || material->GetInt(EffectShaderFeatures::kHighlightSwitchProperty) == 1)
        return;
    applied_ = true;
    Highlight(material);
}

void HighlightPlayer::OnApplyMaterial(eng::Material* material, float /*value*/, float time) {
    // The call that succeeds in beginning does not write the gradient; that starts with the next
    // one.
    if (!applied_) {
        OnBeginMaterial(material);
        return;
    }
    if (material == nullptr)
        return;
    const eng::Color color = settings.gradient.Evaluate(time);
    material->SetColor(EffectShaderFeatures::kHighlightGradientProperty,
                       eng::Color(color.r * color.a, color.g * color.a, color.b * color.a, 1.0f));
}

void HighlightPlayer::OnEndMaterial(eng::Material* material) {
    if (applied_)
        EffectShaderFeatures::Remove(GetKind(), material);
}

void HighlightPlayer::OnNotify(bool flag) {
    const bool changed = flag != alternate_;
    alternate_ = flag;
    // The new colour choice is applied at once to the material begun last; before a begin, the
    // flag is just kept for Highlight to read.
    if (changed && material_ != nullptr && applied_)
        Highlight(material_.get());
}

}  // namespace game
