/*
 * Records what a character should show, puts it on a sprite renderer, and separately destroys a
 * renderer's own material. SpriteSetting::Set stores the mode and, for a named one, the atlas
 * sprite; SpriteSwitcher::Apply reads both and keeps the pointer, so Refresh shows later changes
 * to the same setting. The switcher does not own the setting, which must outlive its use there.
 */
#include "game/field/actors/SpriteSetting.h"

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"

namespace game {

void SpriteSetting::Set(std::int32_t newMode, const std::string& spriteName,
                        const SpriteAnimationPlayer* atlas) {
    try {
        if (newMode < kHidden || newMode > kNamed)
            throw eng::ArgumentOutOfRangeException("sprite mode " + std::to_string(newMode) +
                                                   " is not 0, 1 or 2");
        mode = newMode;
        if (mode != kNamed)
            return;
        if (atlas == nullptr || atlas->IsReleased())
            throw eng::ArgumentException("the sprite atlas is missing or released");
        if (spriteName.empty())
            throw eng::ArgumentNullException("no sprite name was given");
        sprite = atlas->FindSprite(spriteName);
    } catch (const eng::ArgumentException& e) {
        eng::Debug::LogWarning(std::string("SpriteSetting: ") + e.what());
    }
}

void SpriteSwitcher::Apply(SpriteSetting* value) {
    if (value == nullptr)
        throw eng::NullReferenceException("SpriteSwitcher: no sprite setting to apply");
    // Stored before the renderer check, so a setting applied without a renderer can still be shown
    // by a later Refresh.
    setting = value;
    if (!renderer)
        return;
    switch (value->mode) {
        case SpriteSetting::kHidden:
            UiExtensions::SetComponentActive(renderer.get(), false);
            break;
        case SpriteSetting::kDefault:
            UiExtensions::SetComponentActive(renderer.get(), true);
            renderer->set_sprite(defaultSprite.get());
            break;
        case SpriteSetting::kNamed:
            UiExtensions::SetComponentActive(renderer.get(), true);
            // May be null, for a name the atlas does not hold; the default sprite does not stand
            // in for it.
            renderer->set_sprite(value->sprite.get());
            break;
        default:
            break;
    }
}

void SpriteSwitcher::Refresh() {
    if (setting == nullptr)
        throw eng::NullReferenceException("SpriteSwitcher: Refresh without a sprite setting");
    Apply(setting);
}

void SpriteSwitcher::Hide() {
    if (renderer)
        renderer->set_enabled(false);
}

void MaterialReleaser::Release() {
    // Other renderers may draw with a shared material, so only an owned one is destroyed.
    if (!renderer || !renderer->ownsMaterial())
        return;
    eng::Object::DestroyImmediate(renderer->sharedMaterial());
}

}  // namespace game
