/*
 * Slides a target from where it stands to an offset place and fades the sides it has moved past.
 * Beginning on a transform records start, end and sprite size in world units; each apply then
 * advances a private clock, ignoring the track's value and time, and stores the new place in
 * current_. The material hook derives its four edge factors from that stored place, so it depends
 * on the transform hook having run. Ending switches the keyword off and puts the place back.
 */
#include "game/battle/effects/EdgeFadeSlidePlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "game/battle/effects/EffectShaderFeatures.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MathUtil.h"

namespace game {

// Falls linearly from 1 at the limit to 0 one full size beyond it: with limit 2, p 3 and size 4
// the distance past is 1, giving (4 - 1) / 4 = 0.75.
float EdgeFadeSlidePlayer::EdgeFactor(float limit, float p, float size) {
    if (p <= limit)
        return 1.0f;
    const float past = std::abs(p - limit);
    if (size + past == 0.0f)
        return 1.0f;
    return (size - past) / size;
}

void EdgeFadeSlidePlayer::OnPrepare() {
    elapsed_ = 0.0f;
}

void EdgeFadeSlidePlayer::OnBeginMaterial(eng::Material* material) {
    if (material != nullptr)
        material->EnableKeyword(EffectShaderFeatures::kEdgeFadeKeyword);
}

// The start is read from the live position here rather than in OnPrepare, so the slide sets out
// from wherever the target stands when the effect begins.
void EdgeFadeSlidePlayer::OnBeginTransform(eng::Transform* transform) {
    if (transform == nullptr)
        return;
    const eng::Vector3 at = transform->position();
    start_ = {at.x, at.y};
    current_ = start_;
    end_ = {start_.x + settings.offset.x, start_.y + settings.offset.y};
    const auto* sprite = transform->gameObject()->GetComponent<BattleSpriteRenderer>();
    const eng::Vector3 size = sprite != nullptr ? sprite->GetSpriteBounds().size : eng::Vector3::zero();
    size_ = {size.x, size.y};
}

void EdgeFadeSlidePlayer::OnApplyTransform(eng::Transform* transform, float /*value*/, float /*time*/) {
    if (transform == nullptr)
        return;
    elapsed_ += eng::Time::deltaTime();
    // The cap at 1 holds the target at the curves' end once the time is up: with a duration of
    // 0.5, an elapsed 0.25 gives 0.5 and an elapsed 0.8 gives 1.
    const float t = settings.edgeDuration > 0.0f ? std::min(elapsed_ / settings.edgeDuration, 1.0f) : 1.0f;
    current_ = {MathUtil::Remap(settings.offsetCurveX.Evaluate(t), 0.0f, 1.0f, start_.x, end_.x),
                MathUtil::Remap(settings.offsetCurveY.Evaluate(t), 0.0f, 1.0f, start_.y, end_.y)};
    transform->set_position({current_.x, current_.y, 0.0f});
}

void EdgeFadeSlidePlayer::OnApplyMaterial(eng::Material* material, float /*value*/, float /*time*/) {
    if (material == nullptr)
        return;
    // Each axis has two mirrored tests, one per direction of travel. With start 1, margin 0.5,
    // size 2 and current 2.5 in x, the first limit is 1.5, so the factor is (2 - 1) / 2 = 0.5; the
    // second has 1 against 2.5 plus its margin and stays 1 for a margin of 0 or more.
    const auto& m = settings.edgeMargins;
    material->SetFloat(EffectShaderFeatures::kEdgeFadeAProperty,
                       EdgeFactor(start_.x + m[3], current_.x, size_.x));
    material->SetFloat(EffectShaderFeatures::kEdgeFadeBProperty,
                       EdgeFactor(current_.x + m[2], start_.x, size_.x));
    material->SetFloat(EffectShaderFeatures::kEdgeFadeCProperty,
                       EdgeFactor(start_.y + m[0], current_.y, size_.y));
    material->SetFloat(EffectShaderFeatures::kEdgeFadeDProperty,
                       EdgeFactor(current_.y + m[1], start_.y, size_.y));
}

void EdgeFadeSlidePlayer::OnEndMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    material->DisableKeyword(EffectShaderFeatures::kEdgeFadeKeyword);
    material->SetFloat(EffectShaderFeatures::kEdgeFadeAProperty, 1.0f);
    material->SetFloat(EffectShaderFeatures::kEdgeFadeBProperty, 0.0f);
    material->SetFloat(EffectShaderFeatures::kEdgeFadeCProperty, 1.0f);
    material->SetFloat(EffectShaderFeatures::kEdgeFadeDProperty, 0.0f);
}

void EdgeFadeSlidePlayer::OnEndTransform(eng::Transform* transform) {
    if (transform != nullptr)
        transform->set_localPosition({start_.x, start_.y, 0.0f});
}

}  // namespace game
