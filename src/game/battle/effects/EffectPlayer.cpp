/*
 * Runs a player's virtual hooks over the targets chosen by the settings' target kind. Bind
 * supplies the sprites first; Begin, Apply, ApplyLate and End then each pass a stage to one shared
 * walk, which picks the targets and calls that stage's hooks on their materials and transforms.
 * Sprite targets may bring their companion along, while an actor or a plain object is handled
 * alone. After the hooks, apply stages mirror the single target if asked, and End restores its
 * saved x scale.
 */
#include "game/battle/effects/EffectPlayer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "game/battle/units/BattleSpriteRenderer.h"

namespace game {
namespace {

// The kinds that move the unit itself and so never touch its companion sprite.
constexpr std::array<std::int32_t, 9> kNoCompanionKinds{14, 19, 23, 24, 31, 33, 34, 35, 44};
// This kind still gets its begin-material hook, with a null material, when the target object has
// no renderer.
constexpr std::int32_t kMultiSpriteKind = 37;

// Turns a missing target into an exception naming it, so the walk can dereference the result
// without another check.
BattleSpriteRenderer* Required(BattleSpriteRenderer* sprite, const char* what) {
    if (sprite == nullptr)
        throw eng::NullReferenceException(std::string("EffectPlayer: the track has no ") + what);
    return sprite;
}

}  // namespace

// Two independent vetoes: the fixed list of kinds, and the command word, which excludes the
// companion for a kind that would otherwise reach it.
bool EffectPlayer::AffectsCompanion() const {
    if (std::find(kNoCompanionKinds.begin(), kNoCompanionKinds.end(), kind_) != kNoCompanionKinds.end())
        return false;
    return settings.command != kApplyActionCommand;
}

void EffectPlayer::Bind(BattleSpriteRenderer* sprite, std::vector<BattleSpriteRenderer*> sprites,
                        std::vector<BattleSpriteRenderer*> units) {
    targetSprite = sprite;
    targetSprites = std::move(sprites);
    targetUnits = std::move(units);
    // MirrorStep builds both the flipped and the restored scale from this copy, so it has to be
    // taken before the first Apply. A null sprite leaves the earlier value in place.
    if (targetSprite != nullptr)
        savedScale = targetSprite->transform()->localScale();
}

void EffectPlayer::WalkSprite(Pass pass, BattleSpriteRenderer* sprite, float value, float time) {
    // A target whose view is gone (its unit left the field while the effect was on its way) has nothing
    // to show the effect on: the track plays out its time without it.
    if (sprite == nullptr)
        return;
    // The list is rebuilt on each pass, so a companion is looked up afresh every time, and the
    // main sprite's hooks come before the companion's.
    std::vector<BattleSpriteRenderer*> walked{sprite};
    if (alsoCompanion && sprite->companion != nullptr && AffectsCompanion())
        walked.push_back(sprite->companion.get());
    for (BattleSpriteRenderer* one : walked) {
        eng::Material* material = one->GetMaterial();
        eng::Transform* transform = one->transform();
        switch (pass) {
            case Pass::Begin:
                OnBeginSprite(one);
                OnBeginMaterial(material);
                OnBeginTransform(transform);
                break;
            case Pass::Apply:
                // The transform goes first because a material hook may read what the transform
                // hook just stored, as EdgeFadeSlidePlayer does with its current place.
                OnApplyTransform(transform, value, time);
                OnApplyMaterial(material, value, time);
                break;
            case Pass::Late:
                OnLateTransform(transform, value, time);
                OnLateMaterial(material, value, time);
                break;
            case Pass::End:
                OnEndMaterial(material);
                OnEndTransform(transform);
                // The sprite hook closes the End pass just as it opens the Begin pass, so it
                // brackets the material and transform hooks.
                OnEndSprite(one);
                break;
        }
    }
}

void EffectPlayer::Walk(Pass pass, float value, float time) {
    switch (settings.targetKind) {
        case 0:
            for (BattleSpriteRenderer* sprite : targetSprites)
                WalkSprite(pass, sprite, value, time);
            break;
        case 3:
            WalkSprite(pass, targetSprite, value, time);
            break;
        case 1: {
            // The actor is mandatory here, unlike a sprite target, which is skipped when null. Its
            // companion and the two sprite hooks are left out of this path.
            BattleSpriteRenderer* actor = Required(targetActor, "sprite actor");
            if (pass == Pass::Begin) {
                OnBeginMaterial(actor->GetMaterial());
                OnBeginTransform(actor->transform());
            } else if (pass == Pass::Apply) {
                OnApplyTransform(actor->transform(), value, time);
                OnApplyMaterial(actor->GetMaterial(), value, time);
            } else if (pass == Pass::Late) {
                OnLateTransform(actor->transform(), value, time);
                OnLateMaterial(actor->GetMaterial(), value, time);
            } else {
                OnEndMaterial(actor->GetMaterial());
                OnEndTransform(actor->transform());
            }
            break;
        }
        case 2: {
            // An object target gets only the Begin and Apply hooks. Leaving before the lookup also
            // means that a missing object throws in those two passes alone.
            if (pass == Pass::Late || pass == Pass::End)
                break;
            eng::GameObject* object = settings.targetObject.get();
            if (object == nullptr)
                throw eng::NullReferenceException("EffectPlayer: the track's target object is missing");
            eng::Renderer* renderer = object->GetComponent<eng::Renderer>();
            if (pass == Pass::Begin) {
                if (renderer != nullptr)
                    OnBeginMaterial(renderer->material());
                else if (kind_ == kMultiSpriteKind)
                    OnBeginMaterial(nullptr);
                OnBeginTransform(object->transform());
            } else {
                // Material before transform, the reverse of the sprite path: a material hook that
                // reads state kept by the transform hook sees the previous Apply's state here.
                if (renderer != nullptr)
                    OnApplyMaterial(renderer->material(), value, time);
                OnApplyTransform(object->transform(), value, time);
            }
            break;
        }
        default:
            break;
    }
}

void EffectPlayer::MirrorStep(bool flipped) {
    if (!settings.mirrorTarget || targetSprite == nullptr)
        return;
    eng::Transform* transform = targetSprite->transform();
    eng::Vector3 scale = transform->localScale();
    scale.x = flipped ? -savedScale.x : savedScale.x;
    transform->set_localScale(scale);
}

void EffectPlayer::Begin() {
    Walk(Pass::Begin, 0.0f, 0.0f);
}

void EffectPlayer::Apply(float value, float time) {
    Walk(Pass::Apply, value, time);
    // Mirroring after the walk lets it override an x scale the hooks have just written. It acts on
    // targetSprite whatever the target kind is.
    MirrorStep(true);
}

void EffectPlayer::ApplyLate(float value, float time) {
    Walk(Pass::Late, value, time);
    MirrorStep(true);
}

void EffectPlayer::End() {
    Walk(Pass::End, 0.0f, 0.0f);
    MirrorStep(false);
}

}  // namespace game
