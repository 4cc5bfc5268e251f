/*
 * Keeps one object placed at the target sprite while an effect runs. The begin hook chooses the
 * placement values, makes or takes over the object, sets its scale and calls Follow for the first
 * position; each apply call advances the picture in frame mode and calls Follow again. All of them
 * work on object_: while it is null, applying and ending change nothing in the scene.
 */
#include "game/battle/effects/FollowObjectPlayer.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/EffectActionContext.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/state/owned/EffectObjectInfo.h"

namespace game {
namespace {

constexpr std::int32_t kFromPrefab = 0;
constexpr std::int32_t kExisting = 1;
constexpr std::int32_t kFrames = 2;
constexpr std::int32_t kFollowScaleMirroredLayout = 4;

}  // namespace

void FollowObjectPlayer::OnPrepare() {
    frameTimer_ = 0.0f;
    frame_ = 0;
    // In mode 0 the start time goes into the prefab's own component, since the copy is not made
    // until OnBeginTransform. Mode 2 has no object yet and gets null here.
    eng::GameObject* followed = settings.followMode == kFromPrefab ? settings.followCreatePrefab.get()
                                : settings.followMode == kExisting ? settings.followExisting.get()
                                                                   : nullptr;
    if (followed != nullptr)
        if (auto* info = followed->GetComponent<EffectObjectInfo>())
            info->startTime = settings.startTime;
    // The party's raised sprites bring no horizontal shift of their own here.
    extraX_ = 0.0f;
}

void FollowObjectPlayer::OnBeginTransform(eng::Transform* transform) {
    anchorCode_ = settings.followAnchorCode;
    offset_ = settings.followOffset;
    rotation_ = settings.followRotation;
    scale_ = settings.followScale;
    // The first variant whose count equals the saved value replaces all four placement values
    // together. A saved value of 0 or less, or one that no variant lists, leaves the plain
    // settings in force.
    if (context != nullptr)
        if (const std::int32_t saved = context->GetActorSaveValue(); saved > 0)
            for (const EffectFollowVariant& variant : settings.followVariants)
                if (variant.count == saved) {
                    anchorCode_ = variant.anchorCode;
                    offset_ = variant.offset;
                    rotation_ = variant.rotation;
                    scale_ = variant.scale;
                    break;
                }
    switch (settings.followMode) {
        case kFromPrefab:
            if (settings.followCreatePrefab != nullptr) {
                object_ = eng::Instantiate(settings.followCreatePrefab.get(), parent);
                // The copy keeps the prefab's name, which may carry its side and layout codes.
                object_->set_name(settings.followCreatePrefab->name());
            }
            break;
        case kExisting:
            object_ = settings.followExisting.get();
            if (object_ != nullptr)
                object_->transform()->SetParent(parent, false);
            break;
        case kFrames:
            object_ = eng::GameObject::Create(kFrameObjectName);
            object_->AddComponent<eng::SpriteRenderer>();
            object_->transform()->SetParent(parent, false);
            break;
        default:
            break;
    }
    if (object_ == nullptr)
        return;
    eng::Transform* placed = object_->transform();
    placed->set_localRotation(eng::Quaternion::Euler(rotation_.x, rotation_.y, rotation_.z));
    if (settings.followMode == kFromPrefab)
        if (auto* info = object_->GetComponent<EffectObjectInfo>()) {
            // The bounds come from the sprite under the transform handed in, not from
            // targetSprite; without a transform or such a sprite, Setup gets empty bounds.
            const auto* handed =
                transform != nullptr
                    ? transform->gameObject()->GetComponentInChildren<BattleSpriteRenderer>(true)
                    : nullptr;
            info->Setup(handed != nullptr ? handed->GetSpriteBounds() : eng::Bounds{}, mirrored,
                        playSkippable);
        }
    const eng::Vector3 current = placed->localScale();
    float sign = 1.0f;
    // With layout 4 in a mirrored effect the object ends up facing the negative side whether its x
    // scale was 1 or -1: the sign becomes -1 for the first and 1 for the second. With a settings
    // scale of 2 both end at -2. Other objects are flipped when valueA is not 0 and followFlag is
    // set.
    if (mirrored && settings.followMode != kFrames &&
        BattleEffectLookup::GetLayoutCode(*object_) == kFollowScaleMirroredLayout)
        sign = current.x == -1.0f ? 1.0f : -1.0f;
    else
        sign = valueA == 0 || !settings.followFlag ? 1.0f : -1.0f;
    // The settings' scale multiplies the scale the object already has, so a prefab's own
    // proportions are kept.
    placed->set_localScale({scale_.x * current.x * sign, scale_.y * current.y, scale_.z * current.z});
    if (settings.followMode == kFrames && !settings.followFrames.empty())
        object_->GetComponent<eng::SpriteRenderer>()->set_sprite(settings.followFrames.front().get());
    Follow();
}

void FollowObjectPlayer::Follow() {
    if (object_ == nullptr || targetSprite == nullptr)
        return;
    // The frames' own object has no layout: it follows the target as it stands.
    const bool placedByCamera = settings.followMode == kFromPrefab || settings.followMode == kExisting;
    const std::int32_t layout = placedByCamera ? BattleEffectLookup::GetLayoutCode(*object_) : 0;
    eng::Vector3 at = targetSprite->transform()->position();
    // The flip must come before the offsets are added, because it is meant for the target's
    // position alone. A target x of 120 with a followOffset x of 10 gives -120 + 10 = -110, to
    // which the anchors are then added. Layout 4 keeps the target's x unflipped.
    if (placedByCamera && mirrored && layout != kFollowScaleMirroredLayout)
        at.x = -at.x;
    at = at + BattleEffectLookup::GetAnchorOffset(*targetSprite, anchorCode_, mirrored) + offset_;
    if (mirrored)
        at.x += extraX_;
    if (placedByCamera)
        at = at + BattleEffectLookup::GetCameraAnchor(layout);
    object_->transform()->set_position(at);
    // Written as a world rotation at every call, so a turned parent does not turn the object with
    // it.
    object_->transform()->set_rotation(eng::Quaternion::Euler(rotation_.x, rotation_.y, rotation_.z));
}

void FollowObjectPlayer::OnApplyTransform(eng::Transform* /*transform*/, float /*value*/, float /*time*/) {
    if (object_ == nullptr)
        return;
    // A frame time of 0 or less would make the division below meaningless, so the first picture
    // then simply stays.
    if (settings.followMode == kFrames && !settings.followFrames.empty() && settings.followFrameTime > 0.0f) {
        frameTimer_ += eng::Time::deltaTime();
        frame_ = static_cast<std::int32_t>(frameTimer_ / settings.followFrameTime);
        // The check comes before the list is indexed. With three frames of 0.1 s, a timer of 0.25
        // shows frame 2; at 0.32 the result is 3, so timer and frame go back to 0 and the extra
        // 0.02 s is dropped.
        if (static_cast<std::size_t>(frame_) >= settings.followFrames.size()) {
            frameTimer_ = 0.0f;
            frame_ = 0;
        }
        if (auto* renderer = object_->GetComponent<eng::SpriteRenderer>())
            renderer->set_sprite(settings.followFrames[static_cast<std::size_t>(frame_)].get());
    }
    Follow();
}

void FollowObjectPlayer::OnEndTransform(eng::Transform* /*transform*/) {
    if (object_ != nullptr && settings.followMode != kExisting)
        eng::Object::Destroy(object_.get());
    // Cleared in every mode, so a second end call cannot destroy the object twice or touch one
    // that this player did not make.
    object_ = nullptr;
}

}  // namespace game
