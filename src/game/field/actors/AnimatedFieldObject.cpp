/*
 * Turns one directional animation into four by rotating and mirroring the animator's object.
 * SetFacing chooses the state name and the transform, and PlayState then starts whatever state was
 * chosen last, so a facing has to be set before playing. Fading runs through the base actor, with
 * the resulting alpha also written to the body renderer.
 */
#include "game/field/actors/AnimatedFieldObject.h"

#include <cmath>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Material.h"
#include "game/field/actors/DirectionUtil.h"

namespace game {

// Used where an animator is indispensable, so a prefab without one fails with the object's name in
// the message. GetNormalizedTime does not go through here and answers 0 instead.
eng::Animator& AnimatedFieldObject::RequiredAnimator() const {
    if (animator == nullptr)
        throw eng::NullReferenceException("The animated field object '" + gameObject()->name() +
                                          "' has no animator");
    return *animator;
}

void AnimatedFieldObject::InitRenderState() {
    if (bodyRenderer == nullptr)
        throw eng::NullReferenceException("The animated field object '" + gameObject()->name() +
                                          "' has no renderer");
    eng::Material* material = bodyRenderer->material();
    material->renderQueue = kRenderQueue;
    material->SetFloat(kLayerProperty, 2.0f);
}

void AnimatedFieldObject::SetFacing(const eng::Vector2& direction) {
    // Only the signs count, so {0.3, 0} and {5, 0} give the same facing.
    const auto sign = [](float v) { return v > 0.0f ? 1.0f : (v < 0.0f ? -1.0f : 0.0f); };
    const eng::Vector2 signs{sign(direction.x), sign(direction.y)};
    const std::int32_t flags = DirectionUtil::ToFlags(signs);
    stateName_ = kDirectionalState;
    eng::Transform* turned = RequiredAnimator().transform();
    const eng::Vector3 angles = turned->localRotation().eulerAngles();
    eng::Vector3 scale = turned->localScale();
    // The absolute value removes the mirroring of an earlier facing: a height of -1.5 left by
    // facing down becomes 1.5 again when facing up.
    const float height = std::fabs(scale.y);
    switch (flags) {
        case 1:
            turned->set_localRotation(eng::Quaternion::Euler(angles.x, angles.y, 0.0f));
            scale.y = height;
            break;
        case 2:
            // 270 degrees is a quarter turn clockwise, which takes the upward drawing to the
            // right. With the height negated, as in case 8, the same turn points it left.
            turned->set_localRotation(eng::Quaternion::Euler(angles.x, angles.y, 270.0f));
            scale.y = height;
            break;
        case 4:
            turned->set_localRotation(eng::Quaternion::Euler(angles.x, angles.y, 0.0f));
            scale.y = -height;
            break;
        case 8:
            turned->set_localRotation(eng::Quaternion::Euler(angles.x, angles.y, 270.0f));
            scale.y = -height;
            break;
        default:
            // Diagonals combine two flags and match no case, just as zero does. Returning here
            // skips the scale write, so the last turn and mirroring remain.
            stateName_ = kNeutralState;
            return;
    }
    turned->set_localScale(scale);
}

void AnimatedFieldObject::PlayState(float normalizedTime) {
    eng::Animator& controller = RequiredAnimator();
    controller.Play(stateName_, 0, normalizedTime);
    // A zero step evaluates the new state immediately without advancing it; otherwise the old pose
    // could remain until the animator's next update.
    controller.Update(0.0f);
}

float AnimatedFieldObject::GetNormalizedTime() const {
    if (animator == nullptr || !animator->isActiveAndEnabled())
        return 0.0f;
    return animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
}

void AnimatedFieldObject::ApplyAlpha(float alpha) {
    FieldActor::ApplyAlpha(alpha);
    SetRendererAlpha(bodyRenderer.get(), alpha);
}

void AnimatedFieldObject::Update() {
    FieldActor::Update();
    // The state is tested before UpdateFade, so the step that ends a fade still gets its last
    // value applied. Outside a fade the alpha is left alone.
    if (GetFadeState() != 0) {
        UpdateFade();
        ApplyAlpha(GetFadeValue());
    }
}

}  // namespace game
