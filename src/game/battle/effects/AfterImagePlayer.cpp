/*
 * Drops a trail of copies behind a moving transform. The begin hook builds one inactive template
 * and the first image, each apply call may add one more and ages those alive, and the end hook
 * tears everything down. The material hooks work apart from this and only swap the tint out and
 * back. Images age only in the apply hook, so their lifetimes stand still while it is not called.
 */
#include "game/battle/effects/AfterImagePlayer.h"

#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {

void AfterImagePlayer::OnBeginMaterial(eng::Material* material) {
    if (material == nullptr)
        return;
    // Kept before the overwrite, as the end hook has no other source for the old tint.
    keptTint_ = material->GetColor(BattleSpriteRenderer::kTintColorProperty);
    material->SetColor(BattleSpriteRenderer::kTintColorProperty, eng::Color::white());
}

void AfterImagePlayer::OnEndMaterial(eng::Material* material) {
    if (material != nullptr)
        material->SetColor(BattleSpriteRenderer::kTintColorProperty, keptTint_);
}

void AfterImagePlayer::OnBeginTransform(eng::Transform* transform) {
    if (transform == nullptr)
        return;
    // The first image is spawned at this same point, so the spacing is measured from it.
    previous_ = transform->position();
    if (root_ == nullptr)
        root_ = eng::GameObject::Create("AfterImages");
    if (clone_ == nullptr) {
        // Taken once and then reused, so later images show the target as it looked here, not as it
        // looks when they are spawned.
        clone_ = eng::Instantiate(transform->gameObject(), nullptr);
        clone_->transform()->set_position(transform->position());
        // The effects playing on the target are not part of its look.
        for (EffectObjectInfo* effect : clone_->GetComponentsInChildren<EffectObjectInfo>(true))
            if (effect->gameObject() != clone_.get())
                eng::Object::DestroyImmediate(effect->gameObject());
        // Copies of an inactive template start inactive too, which lets Spawn finish position and
        // fade before showing them.
        clone_->SetActive(false);
    }
    Spawn(transform->position());
}

void AfterImagePlayer::Spawn(const eng::Vector3& point) {
    eng::GameObject* made = eng::Instantiate(clone_.get(), root_->transform());
    // One unit of depth away from the target, so the two do not share a plane.
    made->transform()->set_position(point + eng::Vector3(0.0f, 0.0f, 1.0f));
    auto* renderer = made->GetComponent<eng::Renderer>();
    if (renderer != nullptr)
        renderer->material()->SetFloat(BattleSpriteRenderer::kFadeSwitchProperty, 1.0f - settings.imageAlpha);
    images_.push_back({made, settings.imageFadeReference, settings.imageLifetime, renderer});
    made->SetActive(true);
}

eng::Vector3 AfterImagePlayer::Raised(eng::Transform* transform, eng::Vector3 point) const {
    if (const auto* sprite = transform->gameObject()->GetComponent<BattleSpriteRenderer>())
        point.y += sprite->GetSpriteBounds().size.y * 0.5f;
    return point;
}

void AfterImagePlayer::OnApplyTransform(eng::Transform* transform, float /*value*/, float time) {
    if (transform == nullptr || clone_ == nullptr)
        return;
    const eng::Vector3 current = Raised(transform, transform->position());
    const eng::Vector3 previous = Raised(transform, previous_);
    // At most one image per call, however far the target jumped. With a spacing of 0.5 and steps
    // of 0.2, the third step (0.6) spawns one and measuring restarts there. The cap is tested
    // before expired images are removed below, so a place freed in this call counts from the next.
    if (eng::Vector3::Distance(current, previous) >= settings.imageSpacing &&
        time < settings.imageTimeLimit && static_cast<std::int32_t>(images_.size()) < settings.imageCap) {
        Spawn(transform->position());
        previous_ = transform->position();
    }
    // Walked from the back: erase returns the position after the removed image, and the decrement
    // then lands on the one before it, so none is skipped. An image spawned just above loses this
    // frame's time as well.
    for (auto image = images_.end(); image != images_.begin();) {
        --image;
        image->remaining -= eng::Time::deltaTime();
        if (image->remaining > 0.0f)
            continue;
        eng::Object::Destroy(image->avater.get());
        image = images_.erase(image);
    }
}

void AfterImagePlayer::OnEndTransform(eng::Transform* /*transform*/) {
    previous_ = eng::Vector3::zero();
    // The images are children of this object and go with it, so the list only needs clearing. The
    // null refs make the next begin build a fresh root and template.
    if (root_ != nullptr)
        eng::Object::Destroy(root_.get());
    if (clone_ != nullptr)
        eng::Object::Destroy(clone_.get());
    root_ = nullptr;
    clone_ = nullptr;
    images_.clear();
}

const AfterImagePlayer::AfterImage* AfterImagePlayer::FindFarthest(const eng::Vector3& point) const {
    const AfterImage* farthest = nullptr;
    // Below any real distance, so an image exactly on the point (distance 0) can still be chosen.
    float distance = -1.0f;
    for (const AfterImage& image : images_) {
        if (image.avater == nullptr)
            continue;
        const float d = eng::Vector3::Distance(image.avater->transform()->position(), point);
        if (d > distance) {
            distance = d;
            farthest = &image;
        }
    }
    return farthest;
}

}  // namespace game
